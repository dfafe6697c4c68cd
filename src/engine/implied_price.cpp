#include "engine/implied_price.h"

#include "engine/approximation.h"
#include "engine/closed_form.h"
#include "engine/input_preparation.h"
#include "engine/numerics.h"

namespace qvk {

namespace {

// Each step starts from a price no lower than this, so that the logarithm of the price stays
// defined when a step has overshot below zero.
constexpr double kLowestTrialPrice = 0.0001;

}  // namespace

double EuropeanImpliedPrice(const PricingInputs& inputs) {
  const double target = inputs.first;
  const double strike = inputs.second;
  const double volatility = inputs.third;
  double x = inputs.optionType == OptionType::Call ? strike + target : strike - target;
  double dividendPresentValue = 0.0;
  for (int step = 0; step < 20; ++step) {
    x = MaxOf(x, kLowestTrialPrice);
    // An amount of carry is converted relative to the trial price, so the yield moves with it.
    const ClosedForm form =
        MakeClosedForm(inputs, x, DividendTreatment::kPriceExDividend, strike, volatility);
    dividendPresentValue = form.dividendPresentValue;
    x -= (ClosedFormValue(form, inputs.optionType) - target) / ClosedFormDelta(inputs, form);
  }
  return MaxOf(x + dividendPresentValue, 0.0);
}

double ApproximationImpliedPrice(const PricingInputs& inputs) {
  constexpr double kPriceStep = 0.001;
  const double target = inputs.first;
  PricingInputs trial = inputs;
  const auto valueAt = [&](double price) {
    trial.first = price;
    return ApproximationValue(trial);
  };
  double x = EuropeanImpliedPrice(inputs);
  for (int step = 0; step < 5; ++step) {
    x = MaxOf(x, kLowestTrialPrice);
    const double value = valueAt(x);
    const double slope = (valueAt(x + kPriceStep) - value) / kPriceStep;
    if (slope != 0.0) x -= (value - target) / slope;
  }
  return MaxOf(x, 0.0);
}

}  // namespace qvk
