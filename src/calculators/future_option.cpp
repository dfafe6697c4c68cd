#include "calculators/future_option.h"

#include "engine/approximation.h"
#include "engine/european.h"
#include "engine/implied_price.h"
#include "engine/implied_volatility.h"

namespace qvk {

namespace {

// The engine's parameter block with the future settings: no dividends, carries or income, and
// a yield equal to the interest rate, so that the future price is discounted at the rate.
PricingInputs FuturePricingInputs(const FutureOptionInputs& inputs, double first, double second,
                                  double third) {
  PricingInputs p;
  p.optionType = inputs.optionType;
  p.first = first;
  p.second = second;
  p.third = third;
  p.rate = inputs.rate;
  p.dividend1 = -1.0;
  p.dividend2 = -1.0;
  p.dividend3 = -1.0;
  p.dividend4 = -1.0;
  p.dividendYield = -1.0;
  p.carryCost = -1.0;
  p.convenienceYield = -1.0;
  p.incomeYield = -1.0;
  p.valuationDate = inputs.calculationDate;
  p.expiryDate = inputs.expiryDate;
  p.nextDividendDate = kNoDate;
  p.dividendFrequency = DividendFrequency::Annual;
  p.carryCostIsRate = true;
  p.convenienceYieldIsRate = true;
  p.futureUnderlying = true;
  return p;
}

PricingInputs ValueInputs(const FutureOptionInputs& inputs) {
  return FuturePricingInputs(inputs, inputs.futurePrice, inputs.strike, inputs.volatility);
}

PricingInputs ImpliedPriceInputs(const FutureOptionInputs& inputs) {
  return FuturePricingInputs(inputs, inputs.optionValue, inputs.strike, inputs.volatility);
}

PricingInputs ImpliedVolatilityInputs(const FutureOptionInputs& inputs) {
  return FuturePricingInputs(inputs, inputs.optionValue, inputs.futurePrice, inputs.strike);
}

}  // namespace

double BlackFutureOptionValue(const FutureOptionInputs& inputs) {
  return EuropeanValue(ValueInputs(inputs));
}

double BlackFutureOptionImpliedPrice(const FutureOptionInputs& inputs) {
  return EuropeanImpliedPrice(ImpliedPriceInputs(inputs));
}

double BlackFutureOptionImpliedVolatility(const FutureOptionInputs& inputs) {
  return EuropeanImpliedVolatility(ImpliedVolatilityInputs(inputs));
}

double BlackFutureOptionSensitivities(const FutureOptionInputs& inputs,
                                      Sensitivities& sensitivities) {
  return EuropeanSensitivities(ValueInputs(inputs), sensitivities);
}

double ApproximationFutureOptionValue(const FutureOptionInputs& inputs) {
  return ApproximationValue(ValueInputs(inputs));
}

double ApproximationFutureOptionImpliedPrice(const FutureOptionInputs& inputs) {
  return ApproximationImpliedPrice(ImpliedPriceInputs(inputs));
}

double ApproximationFutureOptionImpliedVolatility(const FutureOptionInputs& inputs) {
  return ApproximationImpliedVolatility(ImpliedVolatilityInputs(inputs));
}

double ApproximationFutureOptionSensitivities(const FutureOptionInputs& inputs,
                                              Sensitivities& sensitivities) {
  return ApproximationSensitivities(ValueInputs(inputs), sensitivities);
}

}  // namespace qvk
