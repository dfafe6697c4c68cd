/*
 * Exercises the fair price of a commodity future, its sensitivities and the operations that solve
 * for one input. Cost of carry and convenience yield can each be a yearly rate or an absolute
 * amount, so several tests run over the four combinations of the two flags. The implied operations
 * take futurePrice as given: round trips fill it from the fair price and expect the input back.
 * Failures are seen through the guard, by way of a helper that reports only whether the operation
 * completed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/commodity.h"
#include "engine/calculation_guard.h"

namespace qvk {
namespace {

constexpr DayNumber kCalculationDate = 142000;

CommodityFutureInputs Future(double spot, double rate, double carryCost, double convenienceYield,
                             int days, bool carryCostIsRate, bool convenienceYieldIsRate) {
  // futurePrice is not set here, so a test of an implied operation has to fill it before the call.
  CommodityFutureInputs in;
  in.spot = spot;
  in.rate = rate;
  in.carryCost = carryCost;
  in.convenienceYield = convenienceYield;
  in.calculationDate = kCalculationDate;
  in.deliveryDate = kCalculationDate + days;
  in.carryCostIsRate = carryCostIsRate;
  in.convenienceYieldIsRate = convenienceYieldIsRate;
  return in;
}

// Takes a plain function pointer so that a pricing operation can be passed by name. Run returns
// false when the operation fails; the computed number is dropped.
bool Fails(double (*operation)(const CommodityFutureInputs&), const CommodityFutureInputs& in) {
  double result = 0.0;
  return !CalculationGuard::Run([&] { return operation(in); }, result);
}

struct Flags {
  bool carryCostIsRate;
  bool convenienceYieldIsRate;
};
constexpr Flags kAllFlags[] = {{true, true}, {true, false}, {false, true}, {false, false}};

// Carries that are plausible both as rates per year and as amounts per unit of a spot near 100.
struct Market {
  double spot, rate, carryCost, convenienceYield;
  int days;
};
// The last entry shows how far the two readings differ. As amounts, 4.0 and 1.5 give (95 + 4 -
// 1.5) * 1.06^T; as rates they give 95 * (1.06 * 5 / 2.5)^T, which more than doubles each year.
constexpr Market kGrid[] = {
    {100.0, 0.08, 0.03, 0.05, 180}, {250.0, 0.10505, 0.12, 0.02, 417},
    {42.5, 0.02, 0.01, 0.20, 31},   {1800.0, 0.0, 0.05, 0.05, 3650},
    {95.0, 0.06, 4.0, 1.5, 730},
};

TEST(CommodityFuture, EveryImpliedOperationReturnsTheInputItSolvesFor) {
  for (const Flags flags : kAllFlags) {
    for (const Market& m : kGrid) {
      SCOPED_TRACE(testing::Message() << "S " << m.spot << " days " << m.days << " flags "
                                      << flags.carryCostIsRate << flags.convenienceYieldIsRate);
      CommodityFutureInputs in = Future(m.spot, m.rate, m.carryCost, m.convenienceYield, m.days,
                                        flags.carryCostIsRate, flags.convenienceYieldIsRate);
      in.futurePrice = CommodityFutureFairPrice(in);
      const double tolerance = 1e-10;
      EXPECT_NEAR(CommodityFutureImpliedSpot(in), m.spot, tolerance * m.spot);
      EXPECT_NEAR(CommodityFutureImpliedRate(in), m.rate, tolerance);
      EXPECT_NEAR(CommodityFutureImpliedCostOfCarry(in), m.carryCost, tolerance);
      EXPECT_NEAR(CommodityFutureImpliedConvenienceYield(in), m.convenienceYield, tolerance);
    }
  }
}

TEST(CommodityFuture, FairPriceOfTheCarryCombinations) {
  const double t = 417 / 365.25;
  const double growth = std::exp(std::log(1.08) * t);  // e^(ρ T)
  // A relative carry compounds with the rate and acts on the spot, as in the factor (1.08 * 1.04 /
  // 1.01)^T. An absolute one is an amount added to or taken from the price that grows at the rate
  // alone, so 5 and 2 on a spot of 100 give 103 * 1.08^T. With one of each, the two parts are
  // grown separately and then combined.
  struct Case {
    const char* name;
    CommodityFutureInputs in;
    double expected;
  } cases[] = {
      {"relative cc equal to cy", Future(100.0, 0.08, 0.04, 0.04, 417, true, true), 100.0 * growth},
      {"absolute cc equal to cy", Future(100.0, 0.08, 3.0, 3.0, 417, false, false), 100.0 * growth},
      {"relative cc, absolute cy", Future(100.0, 0.08, 0.04, 3.0, 417, true, false),
       100.0 * std::exp(std::log(1.08 * 1.04) * t) - 3.0 * growth},
      {"both absolute", Future(100.0, 0.08, 5.0, 2.0, 417, false, false), 103.0 * growth},
      {"both relative", Future(100.0, 0.08, 0.04, 0.01, 417, true, true),
       100.0 * std::exp(std::log(1.08 * 1.04 / 1.01) * t)},
      {"absolute cc, relative cy", Future(100.0, 0.08, 5.0, 0.01, 417, false, true),
       100.0 * std::exp(std::log(1.08 / 1.01) * t) + 5.0 * growth},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CommodityFutureFairPrice(c.in), c.expected, 1e-10) << c.name;
  }
}

TEST(CommodityFuture, DeliveryOnTheCalculationDate) {
  const CommodityFutureInputs absolute = Future(100.0, 0.08, 5.0, 2.0, 0, false, false);
  const CommodityFutureInputs relative = Future(100.0, 0.08, 0.05, 0.02, 0, true, true);
  // Absolute amounts count in full even with no time left, 100 + 5 - 2, while rates have no days
  // to act in.
  EXPECT_DOUBLE_EQ(CommodityFutureFairPrice(absolute), 103.0);
  EXPECT_DOUBLE_EQ(CommodityFutureFairPrice(relative), 100.0);

  CommodityFutureInputs givenPrice = absolute;
  givenPrice.futurePrice = 110.0;
  EXPECT_DOUBLE_EQ(CommodityFutureImpliedCostOfCarry(givenPrice), 110.0 - 100.0 + 2.0);

  for (const Flags flags : kAllFlags) {
    CommodityFutureInputs in =
        Future(100.0, 0.08, 0.05, 0.02, 0, flags.carryCostIsRate, flags.convenienceYieldIsRate);
    // One price fits the inputs and one does not. On the same day neither determines a rate,
    // whereas an absolute carry still follows by subtraction, so failure depends on the flag of
    // the quantity solved for.
    for (const double price : {CommodityFutureFairPrice(in), 110.0}) {
      in.futurePrice = price;
      EXPECT_TRUE(Fails(CommodityFutureImpliedRate, in)) << price;
      EXPECT_EQ(Fails(CommodityFutureImpliedCostOfCarry, in), flags.carryCostIsRate) << price;
      EXPECT_EQ(Fails(CommodityFutureImpliedConvenienceYield, in), flags.convenienceYieldIsRate)
          << price;
    }
  }
}

TEST(CommodityFuture, InvalidArgumentsFail) {
  CommodityFutureInputs in = Future(100.0, 0.08, 0.05, 0.02, 180, true, true);
  in.futurePrice = 0.0;
  EXPECT_TRUE(Fails(CommodityFutureImpliedRate, in));
  EXPECT_TRUE(Fails(CommodityFutureImpliedCostOfCarry, in));
  in.futurePrice = -5.0;
  EXPECT_TRUE(Fails(CommodityFutureImpliedRate, in));
  // The price is made valid again so that the zero spot alone causes the next failure.
  in.futurePrice = 105.0;
  in.spot = 0.0;
  EXPECT_TRUE(Fails(CommodityFutureImpliedConvenienceYield, in));

  // 1 + rate becomes 0 or -0.5, and neither has a real logarithm to compound with.
  for (const double rate : {-1.0, -1.5}) {
    CommodityFutureInputs badRate = Future(100.0, rate, 0.05, 0.02, 180, true, true);
    EXPECT_TRUE(Fails(CommodityFutureFairPrice, badRate)) << rate;
    CommodityFutureInputs badCarry = Future(100.0, 0.08, rate, 0.02, 180, true, true);
    EXPECT_TRUE(Fails(CommodityFutureFairPrice, badCarry)) << rate;
  }
}

// The implied operations do not read the quantity they solve for, so an empty field (-1) in
// its place does not make them fail.
TEST(CommodityFuture, TheSolvedForQuantityIsNotRead) {
  const CommodityFutureInputs base = Future(100.0, 0.08, 0.05, 0.02, 180, true, true);
  // The price has to be taken from the filled inputs: a rate or cost of carry of -1 makes the fair
  // price itself fail, which is also how an operation that wrongly read the field would show up.
  const double price = CommodityFutureFairPrice(base);
  CommodityFutureInputs in = base;
  in.futurePrice = price;
  in.rate = -1.0;
  EXPECT_FALSE(Fails(CommodityFutureImpliedRate, in));
  in = base;
  in.futurePrice = price;
  in.carryCost = -1.0;
  EXPECT_FALSE(Fails(CommodityFutureImpliedCostOfCarry, in));
  in = base;
  in.futurePrice = price;
  in.convenienceYield = -1.0;
  EXPECT_FALSE(Fails(CommodityFutureImpliedConvenienceYield, in));
}

TEST(CommodityFuture, SensitivitiesAreTheDerivativesOfTheFairPrice) {
  for (const Flags flags : kAllFlags) {
    for (const Market& m : kGrid) {
      SCOPED_TRACE(testing::Message() << "S " << m.spot << " days " << m.days << " flags "
                                      << flags.carryCostIsRate << flags.convenienceYieldIsRate);
      const CommodityFutureInputs in =
          Future(m.spot, m.rate, m.carryCost, m.convenienceYield, m.days, flags.carryCostIsRate,
                 flags.convenienceYieldIsRate);
      Sensitivities s;
      const double price = CommodityFutureSensitivities(in, s);
      EXPECT_EQ(price, CommodityFutureFairPrice(in));

      const auto priceAt = [&](double spot, double rate, int days) {
        return CommodityFutureFairPrice(Future(spot, rate, m.carryCost, m.convenienceYield, days,
                                               flags.carryCostIsRate,
                                               flags.convenienceYieldIsRate));
      };
      const double h = 1e-6;
      // The fair price is linear in the spot, so the wide step of 0.01 adds no error of its own
      // and keeps rounding small. Gamma is 0 for the same reason.
      const double delta =
          (priceAt(m.spot + 0.01, m.rate, m.days) - priceAt(m.spot - 0.01, m.rate, m.days)) / 0.02;
      const double rho =
          (priceAt(m.spot, m.rate + h, m.days) - priceAt(m.spot, m.rate - h, m.days)) / (2 * h);
      // Over one day either side the price is smooth enough for a central difference.
      const double theta =
          (priceAt(m.spot, m.rate, m.days + 1) - priceAt(m.spot, m.rate, m.days - 1)) / 2 * 365.25;
      EXPECT_NEAR(s.delta, delta, 1e-7);
      EXPECT_NEAR(s.rho, rho, 1e-7 * price);
      // The fixed 1e-9 matters for the market with rate 0 and equal carries: its price does not
      // change with time, so the relative part of the limit is practically 0.
      EXPECT_NEAR(s.theta, theta, 1e-5 * std::abs(theta) + 1e-9);
      EXPECT_EQ(s.gamma, 0.0);
      EXPECT_EQ(s.vega, 0.0);
      EXPECT_DOUBLE_EQ(s.omega, s.delta * m.spot / price);
    }
  }
}

TEST(CommodityFuture, OmegaOfAZeroPriceIsZero) {
  // An absolute convenience yield as large as the spot price leaves nothing to deliver.
  Sensitivities s;
  EXPECT_EQ(CommodityFutureSensitivities(Future(10.0, 0.05, 0.0, 10.0, 200, false, false), s), 0.0);
  EXPECT_EQ(s.omega, 0.0);
}

TEST(CommodityFuture, NegativeAbsoluteCostOfCarryLowersThePrice) {
  // 95 instead of 100 is grown at the rate. The amount has no floor at 0 here, unlike in the
  // commodity option.
  EXPECT_LT(CommodityFutureFairPrice(Future(100.0, 0.05, -5.0, 0.0, 200, false, false)),
            CommodityFutureFairPrice(Future(100.0, 0.05, 0.0, 0.0, 200, false, false)));
}

}  // namespace
}  // namespace qvk
