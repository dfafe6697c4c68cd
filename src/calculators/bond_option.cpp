/*
 * Values options on a coupon bond by handing the engine the bond price as the underlying and the
 * bond's yield at that price as its income yield. The ...ValueAt helpers rebuild the parameter
 * block for each trial price, which the implied prices and the price differences for Delta and
 * Gamma depend on. Rate, volatility and expiry sensitivities work on one block with the yield
 * held. The approximation's implied price starts from the closed form's answer.
 */
#include "calculators/bond_option.h"

#include "engine/approximation.h"
#include "engine/european.h"
#include "engine/implied_volatility.h"
#include "engine/numerics.h"

namespace qvk {

namespace {

constexpr int kBisectionSteps = 21;
constexpr int kNewtonSteps = 5;
constexpr double kLowestPrice = 0.0001;
constexpr double kPriceStep = 0.00001;  // of the numerical Delta and of model 3's differences
constexpr double kGammaStep = 0.01;     // of the closed form's Gamma, a difference of Deltas
constexpr double kNewtonPriceStep = 0.001;
constexpr double kBump = 0.00001;         // of the rate and the volatility in model 3
constexpr double kOneDay = 1.0 / 365.25;  // in years

// The engine's parameter block for one unit of the bond at `price`, with the bond's yield at
// that price as the income yield. Dividends and carries keep the block's "none" (-1).
PricingInputs BondPricingInputs(const BondOptionInputs& in, double price, double first,
                                double second, double third) {
  // The meaning of first, second and third depends on the engine entry: price, strike and
  // volatility for a value; option value, price and strike for an implied volatility. All are
  // doubles, so a swapped order would still compile.
  PricingInputs p;
  p.optionType = in.optionType;
  p.first = first;
  p.second = second;
  p.third = third;
  p.rate = in.rate;
  p.incomeYield = BondImpliedYield(price, in.coupon, in.calcDate, in.maturity, in.frequency);
  p.valuationDate = in.calcDate;
  p.expiryDate = in.expiryDate;
  p.carryCostIsRate = true;
  p.convenienceYieldIsRate = true;
  return p;
}

PricingInputs ValueInputs(const BondOptionInputs& in, double price) {
  return BondPricingInputs(in, price, price, in.strike, in.volatility);
}

PricingInputs ImpliedVolatilityInputs(const BondOptionInputs& in) {
  // The engine works per unit of nominal, so the target is divided by N, which must not be 0. The
  // yield comes from the known bond price and stays fixed during the search.
  return BondPricingInputs(in, in.price, in.optionValue / in.nominal, in.price, in.strike);
}

double EuropeanValueAt(const BondOptionInputs& in, double price) {
  return in.nominal * EuropeanValue(ValueInputs(in, price));
}

double ApproximationValueAt(const BondOptionInputs& in, double price) {
  return in.nominal * ApproximationValue(ValueInputs(in, price));
}

// Forward difference with the yield derived again at the raised price. Dividing by the step times
// N gives the derivative by market value: a unit value rising by 0.000005 for a step of 0.00001 is
// a Delta of 0.5, whatever the nominal.
double EuropeanDeltaAt(const BondOptionInputs& in, double price) {
  return (EuropeanValueAt(in, price + kPriceStep) - EuropeanValueAt(in, price)) /
         (kPriceStep * in.nominal);
}

double Omega(double delta, double price, double nominal, double value) {
  return value == 0.0 ? 0.0 : delta * price * nominal / value;
}

}  // namespace

double BondOptionValue(const BondOptionInputs& in) {
  return EuropeanValueAt(in, in.price);
}

double BondOptionImpliedPrice(const BondOptionInputs& in) {
  // `high` is the bound at which the option is worth too much, `low` the other one.
  const bool call = in.optionType == OptionType::Call;
  // A call gains with the bond price and a put loses, so the bounds swap roles and the loop needs
  // no case of its own. For a put `high` is thus the smaller number.
  double high = call ? 4.0 * in.strike : kLowestPrice;
  double low = call ? kLowestPrice : 4.0 * in.strike;
  double x = 2.0 * in.strike;
  for (int step = 0; step < kBisectionSteps; ++step) {
    if (EuropeanValueAt(in, x) > in.optionValue) {
      high = x;
    } else {
      low = x;
    }
    // For a call with strike 1 that is worth too much at x = 2, `high` becomes 2 and the next
    // trial is 1.00005. After all steps the bounds are about 4 K / 2^21, or 0.0000019 K, apart.
    x = (high + low) / 2.0;
  }
  return x;
}

double BondOptionImpliedVolatility(const BondOptionInputs& in) {
  return EuropeanImpliedVolatility(ImpliedVolatilityInputs(in));
}

double BondOptionDelta(const BondOptionInputs& in) {
  return EuropeanDeltaAt(in, in.price);
}

double BondOptionGamma(const BondOptionInputs& in) {
  // Differencing two Deltas that are themselves differences magnifies rounding, which the much
  // wider step keeps down. The divisor contains N again, so Gamma shrinks as the nominal grows.
  return (EuropeanDeltaAt(in, in.price + kGammaStep) - EuropeanDeltaAt(in, in.price)) /
         (kGammaStep * in.nominal);
}

double BondOptionSensitivities(const BondOptionInputs& in, Sensitivities& sensitivities) {
  const PricingInputs p = ValueInputs(in, in.price);
  const double value = in.nominal * EuropeanValue(p);
  Sensitivities s;
  s.delta = BondOptionDelta(in);
  s.gamma = BondOptionGamma(in);
  // Rho, Theta and Vega use the block built at in.price and are per unit, hence the factor N;
  // Delta and Gamma above reprice at shifted bond prices.
  s.rho = in.nominal * EuropeanRho(p);
  s.theta = in.nominal * EuropeanTheta(p);
  s.vega = in.nominal * EuropeanVega(p);
  s.omega = Omega(s.delta, in.price, in.nominal, value);
  // The results are gathered in a local and assigned to the caller's struct only once
  // RequireFinite has returned.
  RequireFinite(s);
  sensitivities = s;
  return value;
}

double ApproximationBondOptionValue(const BondOptionInputs& in) {
  return ApproximationValueAt(in, in.price);
}

double ApproximationBondOptionImpliedPrice(const BondOptionInputs& in) {
  double x = BondOptionImpliedPrice(in);
  for (int step = 0; step < kNewtonSteps; ++step) {
    // The previous step may have gone to 0 or below, where no bond yield can be derived; the trial
    // price is raised before it is valued.
    x = MaxOf(x, kLowestPrice);
    const double value = ApproximationValueAt(in, x);
    const double slope =
        (ApproximationValueAt(in, x + kNewtonPriceStep) - value) / kNewtonPriceStep;
    // A flat value gives no direction, so x stays where it is. Otherwise a value of 3.0 against a
    // target of 2.5 with a slope of 50 lowers x by 0.01.
    if (slope != 0.0) x -= (value - in.optionValue) / slope;
  }
  return MaxOf(x, 0.0);
}

double ApproximationBondOptionImpliedVolatility(const BondOptionInputs& in) {
  return ApproximationImpliedVolatility(ImpliedVolatilityInputs(in));
}

double ApproximationBondOptionSensitivities(const BondOptionInputs& in,
                                            Sensitivities& sensitivities) {
  const PricingInputs p = ValueInputs(in, in.price);
  const double n = in.nominal;
  const double value = n * ApproximationValue(p);
  // A bumped price carries its own yield; the other bumps keep the yield of the price.
  const double up = ApproximationValueAt(in, in.price + kPriceStep);
  const double down = ApproximationValueAt(in, in.price - kPriceStep);
  // Each bump starts from a fresh copy of p, so that just one input differs from the base value.
  PricingInputs bumped = p;
  bumped.rate += kBump;
  const double byRate = n * ApproximationValue(bumped);
  bumped = p;
  bumped.expiryDate += 1;
  const double byExpiry = n * ApproximationValue(bumped);
  bumped = p;
  // In a value block `third` is the volatility.
  bumped.third += kBump;
  const double byVolatility = n * ApproximationValue(bumped);

  Sensitivities s;
  s.delta = (up - value) / (kPriceStep * n);
  // Second central difference by market value: the price step times N is squared, since both
  // derivatives are by N × P.
  s.gamma = (up - 2.0 * value + down) / ((kPriceStep * n) * (kPriceStep * n));
  s.rho = (byRate - value) / kBump;
  s.theta = (byExpiry - value) / kOneDay;
  s.vega = (byVolatility - value) / kBump;
  s.omega = Omega(s.delta, in.price, n, value);
  RequireFinite(s);
  sensitivities = s;
  return value;
}

}  // namespace qvk
