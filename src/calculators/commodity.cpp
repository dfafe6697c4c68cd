/*
 * Prices commodity futures in closed form, solves that formula for each of its quantities, and
 * passes commodity options to the shared option models. For futures, GrowthRate and Amount split
 * each carry into a rate part and an amount part, one of which is 0, so a single equation covers
 * all combinations of flags. The fair price, implied spot and sensitivities share
 * MakeFairPriceTerms; the other implied operations build their own terms, leaving out the unknown.
 * Options hand over their carries unconverted, together with the flags.
 */
#include "calculators/commodity.h"

#include <cmath>

#include "calculators/option_model.h"
#include "engine/input_preparation.h"

namespace qvk {

namespace {

// A carry given as a rate per year enters the growth rate of the spot price continuously...
double GrowthRate(double carry, bool isRate) {
  // A relative carry of 0.03 gives ln(1.03) = 0.02956 here and 0 from Amount; an absolute carry of
  // 2 gives 0 here and 2 there.
  return isRate ? std::log(1.0 + carry) : 0.0;
}

// ...one given as an amount per unit enters the price as that amount.
double Amount(double carry, bool isRate) {
  return isRate ? 0.0 : carry;
}

// The parts of the fair price F = S × spotGrowth + amountPart.
struct FairPriceTerms {
  double term = 0.0;        // T, years to delivery
  double rate = 0.0;        // ρ
  double growthRate = 0.0;  // ρ + κ − γ
  double spotGrowth = 0.0;  // e^((ρ + κ − γ) T)
  double rateGrowth = 0.0;  // e^(ρ T)
  double amountPart = 0.0;  // (a − b) × rateGrowth
};

// Reads neither the spot nor the future price, so the implied spot can use the same terms as the
// fair price.
FairPriceTerms MakeFairPriceTerms(const CommodityFutureInputs& in) {
  FairPriceTerms f;
  f.term = YearFraction(in.calculationDate, in.deliveryDate);
  f.rate = std::log(1.0 + in.rate);
  f.growthRate = f.rate + GrowthRate(in.carryCost, in.carryCostIsRate) -
                 GrowthRate(in.convenienceYield, in.convenienceYieldIsRate);
  f.spotGrowth = std::exp(f.growthRate * f.term);
  f.rateGrowth = std::exp(f.rate * f.term);
  // Amounts grow at the interest rate alone, not at the spot's growth rate.
  f.amountPart = (Amount(in.carryCost, in.carryCostIsRate) -
                  Amount(in.convenienceYield, in.convenienceYieldIsRate)) *
                 f.rateGrowth;
  return f;
}

PricingInputs CommoditySettings(const CommodityOptionInputs& in) {
  PricingInputs settings;  // dividends, dividend yield and income yield stay at none
  settings.optionType = in.optionType;
  settings.rate = in.rate;
  // The carries go in as entered; converting them with GrowthRate or Amount first would contradict
  // the flags passed below.
  settings.carryCost = in.carryCost;
  settings.convenienceYield = in.convenienceYield;
  settings.valuationDate = in.calculationDate;
  settings.expiryDate = in.expiryDate;
  settings.carryCostIsRate = in.carryCostIsRate;
  settings.convenienceYieldIsRate = in.convenienceYieldIsRate;
  settings.futureUnderlying = false;
  return settings;
}

}  // namespace

double CommodityFutureFairPrice(const CommodityFutureInputs& inputs) {
  const FairPriceTerms f = MakeFairPriceTerms(inputs);
  return inputs.spot * f.spotGrowth + f.amountPart;
}

double CommodityFutureImpliedSpot(const CommodityFutureInputs& inputs) {
  const FairPriceTerms f = MakeFairPriceTerms(inputs);
  // The price is linear in the spot, so the amounts are taken off before dividing by the growth:
  // with amounts of 2 at 5 % over one year, (107.1 - 2.1) / 1.05 = 100.
  return (inputs.futurePrice - f.amountPart) / f.spotGrowth;
}

double CommodityFutureImpliedRate(const CommodityFutureInputs& in) {
  const double t = YearFraction(in.calculationDate, in.deliveryDate);
  const double kappa = GrowthRate(in.carryCost, in.carryCostIsRate);
  const double gamma = GrowthRate(in.convenienceYield, in.convenienceYieldIsRate);
  double x = 0.0;
  // Without amounts the equation is S × e^((ρ + κ − γ) T) = F, and ρ follows from the logarithm
  // directly.
  if (in.carryCostIsRate && in.convenienceYieldIsRate) {
    x = std::log(in.futurePrice / in.spot) / t - kappa + gamma;
  } else {
    const double netAmount = Amount(in.carryCost, in.carryCostIsRate) -
                             Amount(in.convenienceYield, in.convenienceYieldIsRate);
    // e^(ρ T) is a common factor of both parts of the price and can be divided out even with
    // amounts present. With S = 100, a net amount of 2, T = 1 and F = 107.1, the quotient is 107.1
    // / 102 = 1.05, a rate of 5 %.
    x = std::log(in.futurePrice / (in.spot * std::exp((kappa - gamma) * t) + netAmount)) / t;
  }
  return std::exp(x) - 1.0;
}

// Solves for κ or for a, whichever the carry's flag selects; the other is 0 in the equation.
// in.carryCost itself is not read.
double CommodityFutureImpliedCostOfCarry(const CommodityFutureInputs& in) {
  const double t = YearFraction(in.calculationDate, in.deliveryDate);
  const double rho = std::log(1.0 + in.rate);
  const double gamma = GrowthRate(in.convenienceYield, in.convenienceYieldIsRate);
  const double b = Amount(in.convenienceYield, in.convenienceYieldIsRate);
  const double rateGrowth = std::exp(rho * t);
  if (in.carryCostIsRate) {
    // With a = 0, adding b × e^(ρ T) back to F leaves the spot part alone. For S = 100, r = 5 %, T
    // = 1, F = 107.1 and no convenience yield, 1.071 / 1.05 = 1.02, a carry of 2 % per year.
    const double x = std::log((in.futurePrice + b * rateGrowth) / in.spot) / t - rho + gamma;
    return std::exp(x) - 1.0;
  }
  // With κ = 0 the excess of F over the grown spot is discounted to the calculation date: the same
  // numbers give (107.1 - 105) / 1.05 = 2 per unit. No division by the term occurs here, unlike in
  // the relative case.
  return (in.futurePrice - in.spot * std::exp((rho - gamma) * t)) / rateGrowth + b;
}

// Mirrors the implied cost of carry with the signs reversed, because the convenience yield lowers
// the price. The flag again selects the unknown, and in.convenienceYield is not read.
double CommodityFutureImpliedConvenienceYield(const CommodityFutureInputs& in) {
  const double t = YearFraction(in.calculationDate, in.deliveryDate);
  const double rho = std::log(1.0 + in.rate);
  const double kappa = GrowthRate(in.carryCost, in.carryCostIsRate);
  const double a = Amount(in.carryCost, in.carryCostIsRate);
  const double rateGrowth = std::exp(rho * t);
  if (in.convenienceYieldIsRate) {
    // The logarithm needs F above the carried amount a × e^(ρ T). With S = 100, r = 5 %, T = 1, F
    // = 102.9 and no cost of carry, 1.05 / 1.029 gives about 2.04 % per year.
    const double x = rho + kappa - std::log((in.futurePrice - a * rateGrowth) / in.spot) / t;
    return std::exp(x) - 1.0;
  }
  // The same numbers as an amount: (105 - 102.9) / 1.05 = 2 per unit.
  return (in.spot * std::exp((rho + kappa) * t) - in.futurePrice) / rateGrowth + a;
}

double CommodityFutureSensitivities(const CommodityFutureInputs& inputs,
                                    Sensitivities& sensitivities) {
  const FairPriceTerms f = MakeFairPriceTerms(inputs);
  // The two parts of the price are kept apart because Theta needs a different growth rate for
  // each.
  const double spotPart = inputs.spot * f.spotGrowth;
  const double price = spotPart + f.amountPart;
  sensitivities.delta = f.spotGrowth;
  sensitivities.gamma = 0.0;
  // Every term of the price carries the factor e^(ρ T), so dF/dr = F × T / (1 + r).
  sensitivities.rho = price * f.term / (1.0 + inputs.rate);
  // Positive when a later delivery raises the price.
  sensitivities.theta = spotPart * f.growthRate + f.amountPart * f.rate;
  sensitivities.vega = 0.0;
  // Without amounts this is 1, the price being proportional to the spot. With S = 100, a grown
  // spot of 105 and an amount part of 2.1 it is 105 / 107.1, about 0.98.
  sensitivities.omega = price == 0.0 ? 0.0 : sensitivities.delta * inputs.spot / price;
  RequireFinite(sensitivities);
  return price;
}

double CommodityOptionValue(const CommodityOptionInputs& in) {
  // The order of the trailing arguments differs between the Model... functions: spot, strike,
  // volatility here; option value, strike, volatility for the implied price; option value, spot,
  // strike for the implied volatility. Since all are doubles, the compiler cannot catch a mix-up.
  return ModelValue(OptionModel::ClosedForm, CommoditySettings(in), in.spot, in.strike,
                    in.volatility);
}

double CommodityOptionImpliedPrice(const CommodityOptionInputs& in) {
  return ModelImpliedPrice(OptionModel::ClosedForm, CommoditySettings(in), in.optionValue,
                           in.strike, in.volatility);
}

double CommodityOptionImpliedVolatility(const CommodityOptionInputs& in) {
  return ModelImpliedVolatility(OptionModel::ClosedForm, CommoditySettings(in), in.optionValue,
                                in.spot, in.strike);
}

double CommodityOptionSensitivities(const CommodityOptionInputs& in, Sensitivities& sensitivities) {
  return ModelSensitivities(OptionModel::ClosedForm, CommoditySettings(in), in.spot, in.strike,
                            in.volatility, sensitivities);
}

double ApproximationCommodityOptionValue(const CommodityOptionInputs& in) {
  // The approximation operations build the same settings as the closed form ones and differ in the
  // model selector alone, so a change in CommoditySettings reaches both models.
  return ModelValue(OptionModel::Approximation, CommoditySettings(in), in.spot, in.strike,
                    in.volatility);
}

double ApproximationCommodityOptionImpliedPrice(const CommodityOptionInputs& in) {
  return ModelImpliedPrice(OptionModel::Approximation, CommoditySettings(in), in.optionValue,
                           in.strike, in.volatility);
}

double ApproximationCommodityOptionImpliedVolatility(const CommodityOptionInputs& in) {
  return ModelImpliedVolatility(OptionModel::Approximation, CommoditySettings(in), in.optionValue,
                                in.spot, in.strike);
}

double ApproximationCommodityOptionSensitivities(const CommodityOptionInputs& in,
                                                 Sensitivities& sensitivities) {
  // The sensitivities output is filled by the shared model code, and its return value is passed on
  // unchanged.
  return ModelSensitivities(OptionModel::Approximation, CommoditySettings(in), in.spot, in.strike,
                            in.volatility, sensitivities);
}

}  // namespace qvk
