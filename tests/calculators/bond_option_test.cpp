/*
 * Tests the closed-form and the approximating valuation of options on a coupon bond. The closed
 * form is compared with a separate Black-Scholes formula that takes the bond's implied yield as a
 * continuous yield, and sensitivities are compared with differences of the value. The implied
 * operations read optionValue, so the round trips first fill it from the same model and then
 * expect the original price or volatility back. Further cases cover a worthless option and values
 * that no price can reach.
 */
#include "calculators/bond_option.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculators/test_support.h"

namespace qvk {
namespace {

// An option for half a year on a 6 % bond with nine and a half years to run.
BondOptionInputs HalfYearOption(OptionType type) {
  return {.optionType = type,
          .price = 0.98,
          .nominal = 1000000.0,
          .coupon = 0.06,
          .strike = 1.0,
          .volatility = 0.06,
          .rate = 0.05,
          .calcDate = Day(15, 9, 2000),
          .expiryDate = Day(15, 3, 2001),
          .maturity = Day(15, 3, 2010),
          .frequency = CouponFrequency::Annual};
}

double Normal(double x) {
  // erfc keeps its precision in the lower tail, where 1 + erf would cancel. Normal(0) is 0.5.
  return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// The closed form with a continuous yield, per unit of nominal.
double BlackScholesWithYield(bool call, double s, double k, double sigma, double rate, double yield,
                             double years) {
  const double r = std::log(1.0 + rate);
  const double q = std::log(1.0 + yield);
  const double d1 =
      (std::log(s / k) + (r - q + sigma * sigma / 2.0) * years) / (sigma * std::sqrt(years));
  const double d2 = d1 - sigma * std::sqrt(years);
  // Despite its name this is the spot discounted by the yield over the term, not a forward price;
  // strike is likewise the present value of k.
  const double forward = s * std::exp(-q * years);
  const double strike = k * std::exp(-r * years);
  return call ? forward * Normal(d1) - strike * Normal(d2)
              : strike * Normal(-d2) - forward * Normal(-d1);
}

TEST(BondOption, ClosedFormWithTheBondsYield) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    const BondOptionInputs in = HalfYearOption(type);
    const double yield = BondImpliedYield(0.98, 0.06, in.calcDate, in.maturity, in.frequency);
    const double perUnit =
        BlackScholesWithYield(type == OptionType::Call, 0.98, 1.0, 0.06, 0.05, yield, 181 / 365.25);
    EXPECT_NEAR(BondOptionValue(in), 1000000.0 * perUnit, 0.2);
  }
}

// Delta and Gamma are by the market value N × P, and a moved price carries its own yield. Gamma
// is a difference of Deltas 0.01 apart, the second derivative halfway between them.
TEST(BondOption, DeltaAndGammaByTheMarketValue) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    const BondOptionInputs in = HalfYearOption(type);
    const auto valueAt = [&](double price) {
      BondOptionInputs moved = in;
      moved.price = price;
      return BondOptionValue(moved);
    };
    const double h = 0.001;
    const double n = in.nominal;
    // A step h in price is a step of h * n = 1000 in market value, so the first difference is
    // divided by n once and the second difference below by its square.
    EXPECT_NEAR(BondOptionDelta(in), (valueAt(0.98 + h) - valueAt(0.98 - h)) / (2 * h * n), 2e-3);
    const double mid = 0.985;
    EXPECT_NEAR(BondOptionGamma(in),
                (valueAt(mid + h) - 2 * valueAt(mid) + valueAt(mid - h)) / (h * h * n * n), 1e-7);
  }
}

TEST(BondOption, ScalesWithTheNominal) {
  for (const bool approximation : {false, true}) {
    for (const OptionType type : {OptionType::Call, OptionType::Put}) {
      BondOptionInputs in = HalfYearOption(type);
      // The lambda holds in by reference, so the second call sees the doubled nominal.
      const auto sensitivities = [&](Sensitivities& s) {
        return approximation ? ApproximationBondOptionSensitivities(in, s)
                             : BondOptionSensitivities(in, s);
      };
      Sensitivities one;
      const double value = sensitivities(one);
      in.nominal *= 2.0;
      Sensitivities two;
      EXPECT_DOUBLE_EQ(sensitivities(two), 2.0 * value);
      EXPECT_DOUBLE_EQ(two.rho, 2.0 * one.rho);
      EXPECT_DOUBLE_EQ(two.theta, 2.0 * one.theta);
      EXPECT_DOUBLE_EQ(two.vega, 2.0 * one.vega);
      // Value, rho, theta and vega are amounts of money and double. Delta is money per money and
      // stays, while gamma is delta per unit of market value, so twice the nominal halves it.
      EXPECT_DOUBLE_EQ(two.delta, one.delta);
      EXPECT_DOUBLE_EQ(two.omega, one.omega);
      EXPECT_DOUBLE_EQ(two.gamma, one.gamma / 2.0);
      EXPECT_DOUBLE_EQ(one.omega, one.delta * 0.98 * 1000000.0 / value);
    }
  }
}

TEST(BondOption, ApproximationSensitivitiesAreDifferences) {
  const BondOptionInputs in = HalfYearOption(OptionType::Put);
  Sensitivities s;
  const double value = ApproximationBondOptionSensitivities(in, s);
  EXPECT_EQ(value, ApproximationBondOptionValue(in));
  BondOptionInputs later = in;
  later.expiryDate += 1;
  // The steps go one way only, one day or 0.00001 upwards, to match the differences the
  // sensitivities are made of; central differences would miss these narrow limits by the
  // curvature.
  EXPECT_NEAR(s.theta, (ApproximationBondOptionValue(later) - value) * 365.25, 1e-6);
  BondOptionInputs bumped = in;
  bumped.rate += 0.00001;
  EXPECT_NEAR(s.rho, (ApproximationBondOptionValue(bumped) - value) / 0.00001, 1e-6);
  bumped = in;
  bumped.volatility += 0.00001;
  EXPECT_NEAR(s.vega, (ApproximationBondOptionValue(bumped) - value) / 0.00001, 1e-6);
  // The early exercise right is worth something.
  EXPECT_GT(value, BondOptionValue(in));
}

TEST(BondOption, OmegaOfAWorthlessOptionIsZero) {
  // Far out of the money for a month: the approximation gives exactly 0.
  BondOptionInputs in = HalfYearOption(OptionType::Call);
  // Over 30 days the price spreads by about 0.02 * sqrt(30 / 365.25) = 0.0057, while ln(1.5 /
  // 0.98) is 0.43, some 74 times as far. Omega would divide by the value, so a value of 0 needs
  // its own answer.
  in.strike = 1.5;
  in.volatility = 0.02;
  in.expiryDate = Day(15, 10, 2000);
  Sensitivities s;
  EXPECT_EQ(ApproximationBondOptionSensitivities(in, s), 0.0);
  EXPECT_EQ(s.omega, 0.0);
}

TEST(BondOption, ImpliedPriceAndVolatilityRoundTrip) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    for (const double strike : {0.94, 1.0, 1.04}) {
      BondOptionInputs in = HalfYearOption(type);
      in.strike = strike;
      in.optionValue = BondOptionValue(in);
      // 21 halvings of [0.0001, 4 K] leave about 2e-6 K.
      EXPECT_NEAR(BondOptionImpliedPrice(in), 0.98, 4e-6 * strike);
      EXPECT_NEAR(BondOptionImpliedVolatility(in), 0.06, 1e-6);

      // The approximation includes early exercise and gives a different value, so it needs its own
      // optionValue before it can be inverted.
      in.optionValue = ApproximationBondOptionValue(in);
      EXPECT_NEAR(ApproximationBondOptionImpliedPrice(in), 0.98, 1e-8);
      // 13 halvings from 0.2 leave about 0.0002.
      EXPECT_NEAR(ApproximationBondOptionImpliedVolatility(in), 0.06, 2e-4);
    }
  }
}

TEST(BondOption, ImpliedPriceOfAnUnreachableValue) {
  BondOptionInputs call = HalfYearOption(OptionType::Call);
  // No price in the search range makes a call worth ten times the nominal. The halving closes in
  // on the upper end, 4.0 for strike 1, and stays just below it because each midpoint lies inside
  // the range.
  call.optionValue = 10.0 * call.nominal;
  EXPECT_NEAR(BondOptionImpliedPrice(call), 4.0, 4.0 / (1 << 20));
  EXPECT_LT(BondOptionImpliedPrice(call), 4.0);

  BondOptionInputs put = HalfYearOption(OptionType::Put);
  // A put gains as the price falls, so here the search runs to the lower end instead.
  put.optionValue = 10.0 * put.nominal;
  EXPECT_NEAR(BondOptionImpliedPrice(put), 0.0001, 4.0 / (1 << 20));
  EXPECT_GT(BondOptionImpliedPrice(put), 0.0001);
  // Newton steps from there would run below zero.
  EXPECT_EQ(ApproximationBondOptionImpliedPrice(put), 0.0);
}

}  // namespace
}  // namespace qvk
