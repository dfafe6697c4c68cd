#pragma once
// The volatility at which a model gives an entered option price, by bisection with a fixed
// number of halvings; the answer never leaves the search interval and no failure to reach the
// price is reported. The leading reals of the inputs are OptionValue V, Spot S and Strike K.

#include "engine/pricing_inputs.h"

namespace qvk {

// Closed form: 20 halvings of [0, 1], the first trial at 0.5.
double EuropeanImpliedVolatility(const PricingInputs& inputs);

// American approximation: 13 halvings of [0.0001, 1], the first trial at 0.2.
double ApproximationImpliedVolatility(const PricingInputs& inputs);

}  // namespace qvk
