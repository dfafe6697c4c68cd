/*
 * Checks the fair price of a future on a share, its inversion to spot and rate, and its
 * sensitivities. A base case is copied and varied with dividend amounts or a yield, and the
 * results are compared with growth formulas written out in the tests. The inversion tests first
 * store the computed fair price in the inputs, then solve back from it.
 */
#include "calculators/stock_future.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calculation_guard.h"

namespace qvk {
namespace {

// S 500, r 0.10505, 10 November 1991 to delivery on 31 December 1992 (417 days).
StockFutureInputs Reference() {
  StockFutureInputs in;
  in.spot = 500.0;
  in.rate = 0.10505;
  in.calculationDate = DateToDayNumber(10, 11, 1991);
  in.deliveryDate = DateToDayNumber(31, 12, 1992);
  // A negative yield leaves the dividend amounts in force; the tests with amounts rely on this.
  in.dividends.dividendYield = -0.01;  // what the form passes without a yield
  return in;
}

constexpr double kTerm = 417.0 / 365.25;

StockFutureInputs WithDividends(StockFutureInputs in, double amount, DayNumber next,
                                DividendFrequency frequency) {
  in.dividends.dividend1 = amount;
  in.dividends.nextDividendDate = next;
  in.dividends.dividendFrequency = frequency;
  return in;
}

TEST(StockFuture, WithoutDividendsTheSpotGrowsAtTheRate) {
  StockFutureInputs in = Reference();
  const double f = StockFutureFairPrice(in);
  // 1.10505^1.1417 is about 1.1208, which gives a price near 560.40.
  EXPECT_NEAR(f, 500.0 * std::pow(1.10505, kTerm), 1e-9);
  in.futurePrice = f;
  EXPECT_NEAR(StockFutureImpliedRate(in), 0.10505, 1e-12);
  EXPECT_NEAR(StockFutureImpliedSpot(in), 500.0, 1e-9);
}

TEST(StockFuture, AYieldReplacesTheDividendAmounts) {
  StockFutureInputs in =
      WithDividends(Reference(), 10.0, DateToDayNumber(10, 5, 1992), DividendFrequency::Quarterly);
  // The quarterly amounts stay in the inputs but must have no effect. The price is about 541.80.
  in.dividends.dividendYield = 0.03;
  EXPECT_NEAR(StockFutureFairPrice(in), 500.0 * std::pow(1.10505 / 1.03, kTerm), 1e-9);
}

TEST(StockFuture, DividendsAreCarriedToDelivery) {
  const StockFutureInputs none = Reference();
  const double growth = StockFutureFairPrice(none) / 500.0;
  // On the delivery date: subtracted at face value. On the calculation date: already paid.
  const StockFutureInputs onDelivery =
      WithDividends(none, 5.0, none.deliveryDate, DividendFrequency::Annual);
  EXPECT_NEAR(StockFutureFairPrice(onDelivery), 500.0 * growth - 5.0, 1e-9);
  StockFutureInputs onCalculation =
      WithDividends(none, 5.0, none.calculationDate, DividendFrequency::Annual);
  // An annual dividend of 10 November 1991 recurs on 10 November 1992, inside the original term.
  // Delivery one day earlier leaves only the dividend on the calculation date.
  onCalculation.deliveryDate = DateToDayNumber(9, 11, 1992);
  StockFutureInputs plain = none;
  plain.deliveryDate = onCalculation.deliveryDate;
  EXPECT_EQ(StockFutureFairPrice(onCalculation), StockFutureFairPrice(plain));

  // One dividend of 5 on 10 May 1992, carried over 235 days.
  const StockFutureInputs may =
      WithDividends(none, 5.0, DateToDayNumber(10, 5, 1992), DividendFrequency::Annual);
  // The next annual payment falls after delivery, so one dividend counts: 5 grows to about 5.33
  // and the price is near 555.07.
  EXPECT_NEAR(StockFutureFairPrice(may),
              500.0 * growth - 5.0 * std::pow(1.10505, 235.0 / 365.25), 1e-9);
}

TEST(StockFuture, ImpliedSpotAndRateReturnTheInputs) {
  StockFutureInputs quarterly =
      WithDividends(Reference(), 6.0, DateToDayNumber(10, 1, 1992), DividendFrequency::Quarterly);
  quarterly.dividends.dividend2 = 7.0;
  StockFutureInputs withYield = Reference();
  withYield.dividends.dividendYield = 0.04;
  // Iterates by value because the fair price is written into each copy.
  for (StockFutureInputs in : {quarterly, withYield}) {
    in.futurePrice = StockFutureFairPrice(in);
    EXPECT_NEAR(StockFutureImpliedSpot(in), in.spot, 1e-9);
    EXPECT_NEAR(StockFutureImpliedRate(in), in.rate, 1e-12);
  }
}

TEST(StockFuture, Sensitivities) {
  StockFutureInputs in =
      WithDividends(Reference(), 6.0, DateToDayNumber(10, 1, 1992), DividendFrequency::Quarterly);
  Sensitivities s;
  const double f = StockFutureSensitivities(in, s);
  EXPECT_EQ(f, StockFutureFairPrice(in));
  // Cash dividends do not depend on the spot, so Delta is the growth factor alone and Gamma is
  // zero.
  EXPECT_NEAR(s.delta, std::pow(1.10505, kTerm), 1e-12);
  EXPECT_EQ(s.gamma, 0.0);
  EXPECT_EQ(s.vega, 0.0);
  EXPECT_NEAR(s.theta, std::log(1.10505) * f, 1e-9);
  EXPECT_NEAR(s.omega, s.delta * 500.0 / f, 1e-12);
  const double h = 1e-6;
  StockFutureInputs up = in;
  StockFutureInputs down = in;
  up.rate += h;
  down.rate -= h;
  // The rate moves both the spot's growth and the carried dividends, so the whole price is
  // recomputed on each side.
  EXPECT_NEAR(s.rho, (StockFutureFairPrice(up) - StockFutureFairPrice(down)) / (2 * h), 1e-4);

  // A fair price of 0 gives Omega 0.
  in = Reference();
  // With dividends left in, a spot of 0 would give a negative price, hence the fresh inputs. Omega
  // divides by the price and needs a defined result at 0.
  in.spot = 0.0;
  EXPECT_EQ(StockFutureSensitivities(in, s), 0.0);
  EXPECT_EQ(s.omega, 0.0);
}

TEST(StockFuture, ARateOfMinusOneHundredPercentFails) {
  StockFutureInputs in = Reference();
  in.rate = -1.0;
  double result = 0.0;
  // At -1 the growth base 1 + r is 0, and its power would be a plain 0 that looks like a price;
  // the calculation must report failure instead.
  EXPECT_FALSE(CalculationGuard::Run([&] { return StockFutureFairPrice(in); }, result));
}

}  // namespace
}  // namespace qvk
