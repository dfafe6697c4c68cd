#pragma once
// American options by the quadratic approximation ("Analytisches Approximationsmodell"): the
// European value plus an early-exercise premium found through the critical price. The leading
// reals of the inputs are Spot S, Strike K and Volatility σ. Discrete dividends enter as a
// yield: compounded to expiry and set against the price, which is not reduced.

#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// ApproximationCall for a call, ApproximationPut for any other option type.
double ApproximationValue(const PricingInputs& inputs);

// Without a positive yield an American call is worth its European value. Otherwise the critical
// price comes from a fixed-point iteration; one that has not settled within 24 iterations
// abandons the calculation with CalculationError.
double ApproximationCall(const PricingInputs& inputs);

// The critical price comes from a secant iteration; when that has not settled within 100 steps
// the put is worth its European value. Never less than immediate exercise.
double ApproximationPut(const PricingInputs& inputs);

// The step of the forward difference by the rate r behind the approximation's Rho.
inline constexpr double kApproximationRateStep = 0.00001;

// Returns ApproximationValue and sets the six sensitivities from finite differences of it:
// forward differences by S (0.01), r (kApproximationRateStep), one day of expiry and σ
// (0.00001), and the central second difference by S. Omega is 0 when the value is 0.
double ApproximationSensitivities(const PricingInputs& inputs, Sensitivities& sensitivities);

}  // namespace qvk
