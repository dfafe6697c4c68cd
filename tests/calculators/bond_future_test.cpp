/*
 * Checks the pricing of a future on a coupon bond and of a notional future, whose price is that of
 * a bond future divided by a conversion factor. Expected values come from formulas written out in
 * the tests, from finite differences of the fair price, or from round trips in which a fair price
 * is stored as futureValue and an implied operation must return the input behind it. Calls that
 * must fail run through CalculationGuard::Run, which then returns false.
 */
#include "calculators/bond_future.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculators/test_support.h"
#include "engine/calculation_guard.h"

namespace qvk {
namespace {

// Annual coupons of 6 % on 15 July; the coupon of 15 July 2005 falls between the calculation
// date and the delivery.
BondFutureInputs AcrossACoupon() {
  return {.price = 0.98,
          .nominal = 100000.0,
          .coupon = 0.06,
          .rate = 0.04,
          .calcDate = Day(1, 6, 2005),
          .deliveryDate = Day(1, 9, 2005),
          .maturity = Day(15, 7, 2010),
          .frequency = CouponFrequency::Annual};
}

TEST(BondFuture, CarriesTheDirtyPriceLessTheCouponAndItsInterest) {
  BondFutureInputs in = AcrossACoupon();
  // The yearly rate compounds over actual days, so exp(y * 92) is 1.04^(92 / 365.25), about
  // 1.0099.
  const double y = std::log(1.04) / 365.25;
  // Accrued interest counts 30-day months in a 360-day year, about 16.67 a day. From 15 July to 1
  // September it sees 46 days, while the compounding sees 48.
  const double perDay = 100000.0 * 0.06 / 360.0;
  // 316 days accrued on 1 June, 46 on 1 September; the coupon is paid 48 days before delivery.
  const double withCoupon = std::exp(y * 92) * (98000.0 + 316 * perDay) - 46 * perDay;
  EXPECT_NEAR(BondFutureFairPrice(in), withCoupon - 6000.0 * std::exp(y * 48), 1e-8);

  // Bought after the coupon, the future carries no coupon.
  in.calcDate = Day(16, 7, 2005);
  EXPECT_NEAR(BondFutureFairPrice(in), std::exp(y * 47) * (98000.0 + perDay) - 46 * perDay, 1e-8);
}

TEST(BondFuture, DeliveryOnTheCalculationDate) {
  BondFutureInputs in = AcrossACoupon();
  in.deliveryDate = in.calcDate;
  Sensitivities s;
  EXPECT_NEAR(BondFutureSensitivities(in, s), 98000.0, 1e-9);
  EXPECT_EQ(s.delta, 1.0);
  EXPECT_EQ(s.gamma, 0.0);
  EXPECT_EQ(s.vega, 0.0);
  // The rate has no time to act; a rate asked for has no slope to find it by.
  EXPECT_EQ(s.rho, 0.0);
  // Even the matching value 98000 fails: with zero days every rate gives this price, so none can
  // be singled out.
  in.futureValue = 98000.0;
  double result = -7.0;
  EXPECT_FALSE(CalculationGuard::Run([&] { return BondFutureImpliedRate(in); }, result));
}

// A month-end maturity pays on the 31st: the value runs on smoothly over a delivery on that
// coupon date instead of counting the coupon twice.
TEST(BondFuture, NoJumpOverACouponOnTheDeliveryDate) {
  // deliveryDate is left out because the lambda below sets it for each day it prices. The limit of
  // 100 lies between the daily drift and a whole coupon, so a coupon missed or counted twice would
  // show.
  BondFutureInputs in{.price = 1.01,
                      .nominal = 100000.0,
                      .coupon = 0.08,
                      .rate = 0.05,
                      .calcDate = Day(1, 6, 2002),
                      .maturity = Day(31, 8, 2003),
                      .frequency = CouponFrequency::SemiAnnual};
  // A coupon is 4000; a day moves the value by a few tens.
  ExpectNoJump(Day(28, 8, 2002), Day(3, 9, 2002), 100.0, [&](DayNumber delivery) {
    in.deliveryDate = delivery;
    return BondFutureFairPrice(in);
  });
}

TEST(BondFuture, SensitivitiesAreDerivatives) {
  const BondFutureInputs in = AcrossACoupon();
  Sensitivities s;
  const double value = BondFutureSensitivities(in, s);
  EXPECT_EQ(value, BondFutureFairPrice(in));

  const double h = 1e-6;
  BondFutureInputs up = in;
  BondFutureInputs down = in;
  up.rate += h;
  down.rate -= h;
  EXPECT_NEAR(s.rho, (BondFutureFairPrice(up) - BondFutureFairPrice(down)) / (2 * h), 1e-3);
  // Both copies go back to the base inputs, otherwise the rate steps would leak into the price
  // differences.
  up = down = in;
  up.price += h;
  down.price -= h;
  // Delta is per unit of market value, not of quoted price: a price step of 1e-6 moves the market
  // value by 0.1, hence the nominal in the divisor.
  const double byMarketValue =
      (BondFutureFairPrice(up) - BondFutureFairPrice(down)) / (2 * h * in.nominal);
  EXPECT_NEAR(s.delta, byMarketValue, 1e-7);
  EXPECT_DOUBLE_EQ(s.delta, std::pow(1.04, 92 / 365.25));

  BondFutureInputs later = in;
  later.deliveryDate += 1;
  // Theta is the change for one more day to delivery, scaled to a year, and not a true derivative,
  // which is why it can be matched this closely.
  EXPECT_DOUBLE_EQ(s.theta, (BondFutureFairPrice(later) - value) * 365.25);
  EXPECT_DOUBLE_EQ(s.omega, 98000.0 * s.delta / value);
}

TEST(BondFuture, ImpliedRateForABelowZeroRateIsZero) {
  BondFutureInputs in = AcrossACoupon();
  // At rate 0 the fair price is 98000 + 5266.67 - 766.67 - 6000 = 96500. A future at 96000 would
  // need a negative rate, which is reported as 0 instead of failing.
  in.rate = 0.0;
  in.futureValue = BondFutureFairPrice(in) - 500.0;
  EXPECT_EQ(BondFutureImpliedRate(in), 0.0);
}

TEST(BondFuture, ImpliedPriceAndRateRoundTrip) {
  const DayNumber calcDate = Day(17, 11, 2003);
  // The deliveries run from one day ahead to several coupons ahead. 31 December 2004 is itself a
  // coupon date, because the bond matures on a 31 December.
  const DayNumber deliveries[] = {Day(18, 11, 2003), Day(10, 3, 2004), Day(31, 12, 2004),
                                  Day(15, 6, 2008)};
  const double coupons[] = {0.0, 0.035, 0.12};
  const double rates[] = {0.001, 0.03, 0.08, 0.2};
  for (const CouponFrequency frequency :
       {CouponFrequency::Annual, CouponFrequency::SemiAnnual, CouponFrequency::Quarterly}) {
    for (const DayNumber delivery : deliveries) {
      for (const double coupon : coupons) {
        for (const double rate : rates) {
          BondFutureInputs in{.price = 0.97,
                              .nominal = 250000.0,
                              .coupon = coupon,
                              .rate = rate,
                              .calcDate = calcDate,
                              .deliveryDate = delivery,
                              .maturity = Day(31, 12, 2018),
                              .frequency = frequency};
          in.futureValue = BondFutureFairPrice(in);
          EXPECT_NEAR(BondFutureImpliedPrice(in), 0.97, 1e-12) << DateText(delivery);
          EXPECT_NEAR(BondFutureImpliedRate(in), rate, 1e-9) << DateText(delivery);
        }
      }
    }
  }
}

NotionalFutureInputs BundFuture() {
  // No coupon falls between the two dates, as the bond pays on 4 July. Its coupon of 7.25 %
  // exceeds the rate of 4.5 %, which the theta test relies on.
  return {.price = 1.03,
          .notionalCoupon = 0.06,
          .coupon = 0.0725,
          .rate = 0.045,
          .calcDate = Day(12, 12, 2000),
          .deliveryDate = Day(12, 3, 2001),
          .maturity = Day(4, 7, 2010),
          .frequency = CouponFrequency::Annual,
          .mode = ConversionFactorMode::DtbBund};
}

// The bond future on 100 nominal of the cheapest-to-deliver bond.
BondFutureInputs HundredOfTheCheapestToDeliver(const NotionalFutureInputs& in) {
  return {.price = in.price,
          .nominal = 100.0,
          .coupon = in.coupon,
          .rate = in.rate,
          .calcDate = in.calcDate,
          .deliveryDate = in.deliveryDate,
          .maturity = in.maturity,
          .frequency = in.frequency};
}

TEST(NotionalFuture, BondFutureOnTheCheapestToDeliverOverItsFactor) {
  const NotionalFutureInputs in = BundFuture();
  const BondFutureInputs ctd = HundredOfTheCheapestToDeliver(in);
  const double factor = ConversionFactor(0.06, 0.0725, in.deliveryDate, in.maturity, in.mode);
  EXPECT_DOUBLE_EQ(NotionalFutureFairPrice(in), BondFutureFairPrice(ctd) / factor);
  Sensitivities s;
  EXPECT_DOUBLE_EQ(NotionalFutureSensitivities(in, s), BondFutureFairPrice(ctd) / factor);
  EXPECT_DOUBLE_EQ(s.delta, BondFutureDelta(ctd) / factor);
  EXPECT_DOUBLE_EQ(s.rho, BondFutureRho(ctd) / factor);
  EXPECT_EQ(s.gamma, 0.0);
  EXPECT_EQ(s.vega, 0.0);
  // 103 is the market value of 100 nominal at price 1.03. The factor is already inside both delta
  // and the fair price.
  EXPECT_DOUBLE_EQ(s.omega, 103.0 * s.delta / NotionalFutureFairPrice(in));
}

TEST(NotionalFuture, ThetaIsNeverNegative) {
  // A coupon above the rate makes the future cheaper for a later delivery.
  NotionalFutureInputs in = BundFuture();
  Sensitivities s;
  NotionalFutureSensitivities(in, s);
  EXPECT_EQ(s.theta, 0.0);
  NotionalFutureInputs later = in;
  later.deliveryDate += 1;
  // The plain one-day difference is below 0, so the 0 above is a cut-off and not a flat price.
  EXPECT_LT(NotionalFutureFairPrice(later), NotionalFutureFairPrice(in));
  // The bond future's own theta keeps its sign.
  Sensitivities bond;
  BondFutureSensitivities(HundredOfTheCheapestToDeliver(in), bond);
  EXPECT_LT(bond.theta, 0.0);

  // At 12 % the financing costs more than the coupon brings in, so the sign turns and theta is the
  // uncut difference. Both copies need the new rate, because later was taken before the change.
  in.rate = 0.12;
  later.rate = 0.12;
  NotionalFutureSensitivities(in, s);
  EXPECT_GT(s.theta, 0.0);
  EXPECT_DOUBLE_EQ(s.theta,
                   (NotionalFutureFairPrice(later) - NotionalFutureFairPrice(in)) * 365.25);
}

TEST(NotionalFuture, ImpliedPriceAndRateRoundTrip) {
  for (const ConversionFactorMode mode :
       {ConversionFactorMode::DtbBund, ConversionFactorMode::LiffeGilts,
        ConversionFactorMode::CbotTBond}) {
    for (const double rate : {0.02, 0.045, 0.11}) {
      NotionalFutureInputs in = BundFuture();
      in.mode = mode;
      in.rate = rate;
      in.futureValue = NotionalFutureFairPrice(in);
      EXPECT_NEAR(NotionalFutureImpliedPrice(in), 1.03, 1e-12);
      EXPECT_NEAR(NotionalFutureImpliedRate(in), rate, 1e-9);
    }
  }
}

TEST(NotionalFuture, NotionalCouponZeroFails) {
  NotionalFutureInputs in = BundFuture();
  in.notionalCoupon = 0.0;
  double result = -7.0;
  EXPECT_FALSE(CalculationGuard::Run([&] { return NotionalFutureFairPrice(in); }, result));
  // A failed run leaves the caller's result as it was.
  EXPECT_EQ(result, -7.0);
}

}  // namespace
}  // namespace qvk
