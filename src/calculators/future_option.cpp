/*
 * Prices options on a future by mapping FutureOptionInputs onto the engine's PricingInputs and
 * handing the rest to the Model functions of option_model. Each public function builds a fresh
 * block with FutureSettings, then passes the three quantities its operation needs. The Black
 * functions and the Approximation functions differ only in the OptionModel they name. No state is
 * kept between calls.
 */
#include "calculators/future_option.h"

#include "calculators/option_model.h"

namespace qvk {

namespace {

// The engine's parameter block with the future settings: no dividends, carries or income, and
// a yield equal to the interest rate, so that the future price is discounted at the rate.
PricingInputs FutureSettings(const FutureOptionInputs& inputs) {
  // The three leading reals are not set here; the Model functions write them into their own copy
  // of the block.
  PricingInputs p;
  p.optionType = inputs.optionType;
  p.rate = inputs.rate;
  // -1 is the mark for an amount that was not entered, as in StockDividendInputs.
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
  // The one setting here that marks the underlying as a future; dividendYield itself stays at -1.
  p.futureUnderlying = true;
  return p;
}

}  // namespace

double BlackFutureOptionValue(const FutureOptionInputs& inputs) {
  return ModelValue(OptionModel::ClosedForm, FutureSettings(inputs), inputs.futurePrice,
                    inputs.strike, inputs.volatility);
}

// Here optionValue takes the place of the future price, so inputs.futurePrice is ignored.
double BlackFutureOptionImpliedPrice(const FutureOptionInputs& inputs) {
  return ModelImpliedPrice(OptionModel::ClosedForm, FutureSettings(inputs), inputs.optionValue,
                           inputs.strike, inputs.volatility);
}

// Solves for the volatility, so inputs.volatility is ignored and the future price is passed ahead
// of the strike.
double BlackFutureOptionImpliedVolatility(const FutureOptionInputs& inputs) {
  return ModelImpliedVolatility(OptionModel::ClosedForm, FutureSettings(inputs), inputs.optionValue,
                                inputs.futurePrice, inputs.strike);
}

double BlackFutureOptionSensitivities(const FutureOptionInputs& inputs,
                                      Sensitivities& sensitivities) {
  return ModelSensitivities(OptionModel::ClosedForm, FutureSettings(inputs), inputs.futurePrice,
                            inputs.strike, inputs.volatility, sensitivities);
}

double ApproximationFutureOptionValue(const FutureOptionInputs& inputs) {
  return ModelValue(OptionModel::Approximation, FutureSettings(inputs), inputs.futurePrice,
                    inputs.strike, inputs.volatility);
}

double ApproximationFutureOptionImpliedPrice(const FutureOptionInputs& inputs) {
  return ModelImpliedPrice(OptionModel::Approximation, FutureSettings(inputs), inputs.optionValue,
                           inputs.strike, inputs.volatility);
}

double ApproximationFutureOptionImpliedVolatility(const FutureOptionInputs& inputs) {
  return ModelImpliedVolatility(OptionModel::Approximation, FutureSettings(inputs),
                                inputs.optionValue, inputs.futurePrice, inputs.strike);
}

// Fills sensitivities and returns the option value from the same call.
double ApproximationFutureOptionSensitivities(const FutureOptionInputs& inputs,
                                              Sensitivities& sensitivities) {
  return ModelSensitivities(OptionModel::Approximation, FutureSettings(inputs), inputs.futurePrice,
                            inputs.strike, inputs.volatility, sensitivities);
}

}  // namespace qvk
