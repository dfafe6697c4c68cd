#pragma once
// The generalised Black-Scholes formula with a continuous yield, evaluated at one prepared
// price, and its analytic derivatives. With a future underlying the yield equals the rate (the
// Black model); with the foreign rate as income yield it is the Garman-Kohlhagen model.

#include "engine/input_preparation.h"
#include "engine/pricing_inputs.h"

namespace qvk {

struct ClosedForm {
  PreparedInputs prepared;
  double strike = 0.0;
  double volatility = 0.0;
  double rootTime = 0.0;  // √T
  double d1 = 0.0;
  double d2 = 0.0;
  double yieldGrowth = 0.0;  // E_q = exp(q × T)
  double rateGrowth = 0.0;   // E_r = exp(r_c × T)
};

ClosedForm MakeClosedForm(const PreparedInputs& prepared, double strike, double volatility);

// The value of the call or put, as a difference that can come out a rounding below zero.
double ClosedFormValue(const ClosedForm& form, OptionType type);

// Derivatives by the price, the annual effective rate, the time to expiry and the volatility.
// A cost of carry or convenience yield given as an amount makes the yield depend on the price
// and on the time, and discrete dividends make the reduced price depend on the rate; the
// inputs say which of these apply.
double ClosedFormDelta(const PricingInputs& inputs, const ClosedForm& form);
double ClosedFormGamma(const PricingInputs& inputs, const ClosedForm& form);
double ClosedFormRho(const PricingInputs& inputs, const ClosedForm& form);
double ClosedFormTheta(const PricingInputs& inputs, const ClosedForm& form);
double ClosedFormVega(const ClosedForm& form);

}  // namespace qvk
