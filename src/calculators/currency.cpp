#include "calculators/currency.h"

#include "calculators/commodity.h"
#include "calculators/option_model.h"
#include "engine/approximation.h"
#include "engine/input_preparation.h"

namespace qvk {

namespace {

// A currency has no dividends and no carries; what it yields is an interest rate, passed as
// the income yield of the underlying.
PricingInputs CurrencySettings(OptionType type, double domesticRate, double incomeYield,
                               DayNumber calculationDate, DayNumber expiryDate) {
  PricingInputs settings;  // dividends, dividend yield and carries stay at none
  settings.optionType = type;
  settings.rate = domesticRate;
  settings.incomeYield = incomeYield;
  settings.valuationDate = calculationDate;
  settings.expiryDate = expiryDate;
  settings.carryCostIsRate = true;
  settings.convenienceYieldIsRate = true;
  settings.futureUnderlying = false;
  return settings;
}

// The spot earns the foreign rate.
PricingInputs SpotRateSettings(const CurrencyOptionInputs& in) {
  return CurrencySettings(in.optionType, in.domesticRate, in.foreignRate, in.calculationDate,
                          in.expiryDate);
}

// A yield equal to the domestic rate takes the drift out of the forward rate and leaves the
// discounting at the domestic rate.
PricingInputs ForwardRateSettings(const ForwardRateOptionInputs& in) {
  return CurrencySettings(in.optionType, in.domesticRate, in.domesticRate, in.calculationDate,
                          in.expiryDate);
}

// Holding the foreign currency earns the foreign interest rate, as holding a commodity earns
// its convenience yield; with no cost of carry the forward is priced like a commodity future.
CommodityFutureInputs AsCommodityFuture(const CurrencyForwardInputs& in) {
  CommodityFutureInputs future;
  future.spot = in.spot;
  future.futurePrice = in.forwardRate;
  future.rate = in.domesticRate;
  future.carryCost = 0.0;
  future.convenienceYield = in.foreignRate;
  future.calculationDate = in.calculationDate;
  future.deliveryDate = in.deliveryDate;
  future.carryCostIsRate = true;
  future.convenienceYieldIsRate = true;
  return future;
}

}  // namespace

double GarmanKohlhagenValue(const CurrencyOptionInputs& in) {
  return ModelValue(OptionModel::ClosedForm, SpotRateSettings(in), in.spot, in.strike,
                    in.volatility);
}

double GarmanKohlhagenImpliedPrice(const CurrencyOptionInputs& in) {
  return ModelImpliedPrice(OptionModel::ClosedForm, SpotRateSettings(in), in.optionValue, in.strike,
                           in.volatility);
}

double GarmanKohlhagenImpliedVolatility(const CurrencyOptionInputs& in) {
  return ModelImpliedVolatility(OptionModel::ClosedForm, SpotRateSettings(in), in.optionValue,
                                in.spot, in.strike);
}

double GarmanKohlhagenSensitivities(const CurrencyOptionInputs& in, Sensitivities& sensitivities) {
  return ModelSensitivities(OptionModel::ClosedForm, SpotRateSettings(in), in.spot, in.strike,
                            in.volatility, sensitivities);
}

double ApproximationCurrencyValue(const CurrencyOptionInputs& in) {
  return ModelValue(OptionModel::Approximation, SpotRateSettings(in), in.spot, in.strike,
                    in.volatility);
}

double ApproximationCurrencyImpliedPrice(const CurrencyOptionInputs& in) {
  return ModelImpliedPrice(OptionModel::Approximation, SpotRateSettings(in), in.optionValue,
                           in.strike, in.volatility);
}

double ApproximationCurrencyImpliedVolatility(const CurrencyOptionInputs& in) {
  return ModelImpliedVolatility(OptionModel::Approximation, SpotRateSettings(in), in.optionValue,
                                in.spot, in.strike);
}

double ApproximationCurrencySensitivities(const CurrencyOptionInputs& in,
                                          Sensitivities& sensitivities) {
  return ModelSensitivities(OptionModel::Approximation, SpotRateSettings(in), in.spot, in.strike,
                            in.volatility, sensitivities);
}

double ForwardRateOptionValue(const ForwardRateOptionInputs& in) {
  return ModelValue(OptionModel::ClosedForm, ForwardRateSettings(in), in.forwardRate, in.strike,
                    in.volatility);
}

double ForwardRateOptionImpliedPrice(const ForwardRateOptionInputs& in) {
  return ModelImpliedPrice(OptionModel::ClosedForm, ForwardRateSettings(in), in.optionValue,
                           in.strike, in.volatility);
}

double ForwardRateOptionImpliedVolatility(const ForwardRateOptionInputs& in) {
  return ModelImpliedVolatility(OptionModel::ClosedForm, ForwardRateSettings(in), in.optionValue,
                                in.forwardRate, in.strike);
}

double ForwardRateOptionSensitivities(const ForwardRateOptionInputs& in,
                                      Sensitivities& sensitivities) {
  // The engine's Rho moves the rate with the yield held, as if the forward rate grew with rd.
  // Held fixed, the forward rate leaves only the discounting e^(-ln(1 + rd) T) to depend on rd.
  const double value = ModelSensitivities(OptionModel::ClosedForm, ForwardRateSettings(in),
                                          in.forwardRate, in.strike, in.volatility, sensitivities);
  sensitivities.rho =
      -YearFraction(in.calculationDate, in.expiryDate) * value / (1.0 + in.domesticRate);
  return value;
}

double ApproximationForwardRateOptionValue(const ForwardRateOptionInputs& in) {
  return ModelValue(OptionModel::Approximation, ForwardRateSettings(in), in.forwardRate, in.strike,
                    in.volatility);
}

double ApproximationForwardRateOptionImpliedPrice(const ForwardRateOptionInputs& in) {
  return ModelImpliedPrice(OptionModel::Approximation, ForwardRateSettings(in), in.optionValue,
                           in.strike, in.volatility);
}

double ApproximationForwardRateOptionImpliedVolatility(const ForwardRateOptionInputs& in) {
  return ModelImpliedVolatility(OptionModel::Approximation, ForwardRateSettings(in), in.optionValue,
                                in.forwardRate, in.strike);
}

double ApproximationForwardRateOptionSensitivities(const ForwardRateOptionInputs& in,
                                                   Sensitivities& sensitivities) {
  const double value = ModelSensitivities(OptionModel::Approximation, ForwardRateSettings(in),
                                          in.forwardRate, in.strike, in.volatility, sensitivities);
  ForwardRateOptionInputs higherRate = in;
  higherRate.domesticRate += kApproximationRateStep;
  sensitivities.rho =
      (ApproximationForwardRateOptionValue(higherRate) - value) / kApproximationRateStep;
  return value;
}

double CurrencyForwardRate(const CurrencyForwardInputs& inputs) {
  return CommodityFutureFairPrice(AsCommodityFuture(inputs));
}

double CurrencyForwardImpliedSpot(const CurrencyForwardInputs& inputs) {
  return CommodityFutureImpliedSpot(AsCommodityFuture(inputs));
}

double CurrencyForwardImpliedDomesticRate(const CurrencyForwardInputs& inputs) {
  return CommodityFutureImpliedRate(AsCommodityFuture(inputs));
}

double CurrencyForwardImpliedForeignRate(const CurrencyForwardInputs& inputs) {
  return CommodityFutureImpliedConvenienceYield(AsCommodityFuture(inputs));
}

double CurrencyForwardSensitivities(const CurrencyForwardInputs& inputs,
                                    Sensitivities& sensitivities) {
  const double forward = CommodityFutureSensitivities(AsCommodityFuture(inputs), sensitivities);
  // The forward is proportional to the spot, also where both are 0.
  sensitivities.omega = 1.0;
  return forward;
}

}  // namespace qvk
