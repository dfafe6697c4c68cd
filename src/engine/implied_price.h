#pragma once
// The price of the underlying at which a model gives an entered option price, by a fixed number
// of Newton steps; no failure to reach the price is reported, and the answer is never
// negative. The leading reals of the inputs are OptionValue V, Strike K and Volatility σ. With
// discrete dividends the answer is the price including them.

#include "engine/pricing_inputs.h"

namespace qvk {

// Closed form: 20 Newton steps with the analytic Delta as slope, from K + V for a call and
// K - V for a put, searching the price without the dividends and adding their present value
// back at the end.
double EuropeanImpliedPrice(const PricingInputs& inputs);

// American approximation: 5 Newton steps with a numerical slope, from the closed-form answer.
double ApproximationImpliedPrice(const PricingInputs& inputs);

}  // namespace qvk
