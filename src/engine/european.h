#pragma once
// European options in closed form: the value and its sensitivities. The leading reals of the
// inputs are Spot S, Strike K and Volatility σ.

#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// The value of the European call or put; never negative.
double EuropeanValue(const PricingInputs& inputs);

double EuropeanDelta(const PricingInputs& inputs);
double EuropeanGamma(const PricingInputs& inputs);
double EuropeanRho(const PricingInputs& inputs);    // per 1.00 of the annual effective rate
double EuropeanTheta(const PricingInputs& inputs);  // by the time to expiry, per year
double EuropeanVega(const PricingInputs& inputs);   // per 1.00 of volatility

// Returns EuropeanValue and sets all six sensitivities; Omega is Delta × S / value with the
// price as entered. A value of 0 makes Omega, and so the calculation, fail.
double EuropeanSensitivities(const PricingInputs& inputs, Sensitivities& sensitivities);

}  // namespace qvk
