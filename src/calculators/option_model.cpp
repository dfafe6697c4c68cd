/*
 * Routes each option operation to the engine entry of the chosen model. Every Model function first
 * copies the caller's settings through WithLeadingReals, then calls the European entry for
 * ClosedForm and the Approximation entry for any other model.
 */
#include "calculators/option_model.h"

#include "engine/approximation.h"
#include "engine/european.h"
#include "engine/implied_price.h"
#include "engine/implied_volatility.h"

namespace qvk {

namespace {

// Takes the block by value, so the caller's settings stay unchanged. What the three slots mean
// depends on the entry called afterwards. All are doubles, so a swapped order compiles without
// complaint.
PricingInputs WithLeadingReals(PricingInputs inputs, double first, double second, double third) {
  inputs.first = first;
  inputs.second = second;
  inputs.third = third;
  return inputs;
}

}  // namespace

double ModelValue(OptionModel model, const PricingInputs& settings, double spot, double strike,
                  double volatility) {
  const PricingInputs inputs = WithLeadingReals(settings, spot, strike, volatility);
  return model == OptionModel::ClosedForm ? EuropeanValue(inputs) : ApproximationValue(inputs);
}

// The option value fills the first slot, where ModelValue puts the spot.
double ModelImpliedPrice(OptionModel model, const PricingInputs& settings, double optionValue,
                         double strike, double volatility) {
  const PricingInputs inputs = WithLeadingReals(settings, optionValue, strike, volatility);
  return model == OptionModel::ClosedForm ? EuropeanImpliedPrice(inputs)
                                          : ApproximationImpliedPrice(inputs);
}

// The spot moves to the second slot and the strike to the third, because the volatility is the
// unknown.
double ModelImpliedVolatility(OptionModel model, const PricingInputs& settings, double optionValue,
                              double spot, double strike) {
  const PricingInputs inputs = WithLeadingReals(settings, optionValue, spot, strike);
  return model == OptionModel::ClosedForm ? EuropeanImpliedVolatility(inputs)
                                          : ApproximationImpliedVolatility(inputs);
}

double ModelSensitivities(OptionModel model, const PricingInputs& settings, double spot,
                          double strike, double volatility, Sensitivities& sensitivities) {
  const PricingInputs inputs = WithLeadingReals(settings, spot, strike, volatility);
  return model == OptionModel::ClosedForm ? EuropeanSensitivities(inputs, sensitivities)
                                          : ApproximationSensitivities(inputs, sensitivities);
}

}  // namespace qvk
