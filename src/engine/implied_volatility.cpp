#include "engine/implied_volatility.h"

#include <cmath>

#include "engine/approximation.h"
#include "engine/input_preparation.h"
#include "engine/numerics.h"

namespace qvk {

namespace {

// Halves [lower, upper] the given number of times, starting at the trial volatility, keeping
// the half in which the model price crosses the target.
template <typename Price>
double Bisect(double target, double volatility, double lower, double upper, int halvings,
              const Price& price) {
  for (int i = 0; i < halvings; ++i) {
    // Relies on the price rising with volatility. A target out of reach above drives the trials
    // 0.5, 0.75, 0.875 and so on towards the upper end.
    if (price(volatility) > target) {
      upper = volatility;
    } else {
      lower = volatility;
    }
    volatility = (upper + lower) / 2.0;
  }
  return volatility;
}

}  // namespace

double EuropeanImpliedVolatility(const PricingInputs& inputs) {
  const double target = inputs.first;
  const double strike = inputs.third;
  const PreparedInputs p = PrepareInputs(inputs, inputs.second, DividendTreatment::kReducePrice);
  const double rootTime = std::sqrt(p.time);
  const double discountedStrike = strike / std::exp(p.rate * p.time);
  // Without a yield the spot is not discounted.
  const double discountedSpot =
      p.effectiveYield == 0.0 ? p.spot : p.spot / std::exp(p.effectiveYield * p.time);
  const double m = std::log(p.spot / strike) / p.time + p.rate - p.effectiveYield;
  // S e^(-qT) n(d1) = K e^(-rT) n(d2) at every trial volatility.
  const double densityRatio = discountedSpot / discountedStrike;
  const bool call = inputs.optionType == OptionType::Call;
  const auto price = [&](double sigma) {
    const double d1 = (sigma / 2.0 + m / sigma) * rootTime;
    NormalValues atD1;
    NormalValues atD2;
    NormalValuesOfPair(d1, d1 - sigma * rootTime, densityRatio, atD1, atD2);
    return call ? discountedSpot * atD1.cumulative - discountedStrike * atD2.cumulative
                : discountedStrike * atD2.complement - discountedSpot * atD1.complement;
  };
  return Bisect(target, 0.5, 0.0, 1.0, 20, price);
}

double ApproximationImpliedVolatility(const PricingInputs& inputs) {
  PricingInputs trial = inputs;
  // The approximation expects spot, strike and volatility, so the entered spot and strike move up
  // one place.
  trial.first = inputs.second;
  trial.second = inputs.third;
  return Bisect(inputs.first, 0.2, 0.0001, 1.0, 13, [&](double sigma) {
    trial.third = sigma;
    return ApproximationValue(trial);
  });
}

}  // namespace qvk
