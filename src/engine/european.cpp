/*
 * Reads the three leading inputs as price, strike and volatility for the closed form. The
 * single-result functions each form its terms anew, while EuropeanSensitivities forms them once
 * for all results.
 */
#include "engine/european.h"

#include <cmath>

#include "engine/calculation_guard.h"
#include "engine/closed_form.h"
#include "engine/input_preparation.h"

namespace qvk {

namespace {

ClosedForm EuropeanForm(const PricingInputs& inputs) {
  return MakeClosedForm(inputs, inputs.first, DividendTreatment::kReducePrice, inputs.second,
                        inputs.third);
}

}  // namespace

double EuropeanValue(const PricingInputs& inputs) {
  // For a nearly worthless option the difference can round to something like -1e-17; fabs keeps
  // the value from being negative.
  return std::fabs(ClosedFormValue(EuropeanForm(inputs), inputs.optionType));
}

double EuropeanDelta(const PricingInputs& inputs) {
  return ClosedFormDelta(inputs, EuropeanForm(inputs));
}

double EuropeanGamma(const PricingInputs& inputs) {
  return ClosedFormGamma(inputs, EuropeanForm(inputs));
}

double EuropeanRho(const PricingInputs& inputs) {
  return ClosedFormRho(inputs, EuropeanForm(inputs));
}

double EuropeanTheta(const PricingInputs& inputs) {
  return ClosedFormTheta(inputs, EuropeanForm(inputs));
}

double EuropeanVega(const PricingInputs& inputs) {
  return ClosedFormVega(EuropeanForm(inputs));
}

double EuropeanSensitivities(const PricingInputs& inputs, Sensitivities& sensitivities) {
  // The entered price goes in twice: to be prepared, and unreduced as Omega's factor. Delta 0.5,
  // price 100 and value 5 give Omega 10.
  return ClosedFormSensitivities(inputs, inputs.first, DividendTreatment::kReducePrice,
                                 inputs.second, inputs.third, inputs.first, sensitivities);
}

}  // namespace qvk
