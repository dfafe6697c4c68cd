/*
 * Compares commodity options, in closed form and by the approximation, with other contracts that
 * must have the same value: an option on the fair future, a share option with the net yield, and
 * the same option with its carries restated as rates. One fixed contract serves as the base,
 * varied only in type, carries and the two flags. The remaining tests run values back through the
 * implied operations and check that each sensitivity function returns the value of its own model.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/commodity.h"
#include "calculators/future_option.h"
#include "option_round_trip.h"
#include "stock_example.h"

namespace qvk {
namespace {

constexpr DayNumber kCalculationDate = 142000;

CommodityOptionInputs Option(OptionType type, double carryCost, double convenienceYield,
                             bool carryCostIsRate, bool convenienceYieldIsRate) {
  CommodityOptionInputs in;
  in.optionType = type;
  // With a spot of 100 an amount of 6 is also 6 % of the spot, which the conversion to rates below
  // builds on.
  in.spot = 100.0;
  in.strike = 105.0;
  in.volatility = 0.25;
  in.rate = 0.07;
  in.carryCost = carryCost;
  in.convenienceYield = convenienceYield;
  in.calculationDate = kCalculationDate;
  in.expiryDate = kCalculationDate + 270;
  in.carryCostIsRate = carryCostIsRate;
  in.convenienceYieldIsRate = convenienceYieldIsRate;
  return in;
}

TEST(CommodityOption, WithRelativeCarriesItIsTheBlackOptionOnItsFairFuture) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    const CommodityOptionInputs option = Option(type, 0.04, 0.09, true, true);

    CommodityFutureInputs future;
    future.spot = option.spot;
    future.rate = option.rate;
    future.carryCost = option.carryCost;
    future.convenienceYield = option.convenienceYield;
    future.calculationDate = option.calculationDate;
    // Delivery on the expiry date makes the future end at the spot price, so both options pay the
    // same. The carry flags of the future keep their defaults, which must mean rates for the two
    // values to agree.
    future.deliveryDate = option.expiryDate;

    FutureOptionInputs onFuture;
    onFuture.optionType = type;
    onFuture.futurePrice = CommodityFutureFairPrice(future);
    onFuture.strike = option.strike;
    onFuture.volatility = option.volatility;
    onFuture.rate = option.rate;
    onFuture.calculationDate = option.calculationDate;
    onFuture.expiryDate = option.expiryDate;
    EXPECT_NEAR(CommodityOptionValue(option), BlackFutureOptionValue(onFuture), 1e-12);
  }
}

// The engine spreads an amount up to expiryDate over the option's life as the rate that grows the
// spot into spot plus the amount.
TEST(CommodityOption, AnAbsoluteCarryIsTheRateThatAddsItsAmountByExpiry) {
  const double t = 270 / 365.25;
  // For 270 days 1 / t is about 1.353, so 1.06^1.353 - 1 gives a yearly rate of about 0.0820, and
  // the yield below comes to about 0.0272. Over the option's life they turn 100 into 106 and 102.
  const double carryRate = std::pow(1.0 + 6.0 / 100.0, 1.0 / t) - 1.0;
  const double yieldRate = std::pow(1.0 + 2.0 / 100.0, 1.0 / t) - 1.0;
  for (const auto value : {CommodityOptionValue, ApproximationCommodityOptionValue}) {
    for (const OptionType type : {OptionType::Call, OptionType::Put}) {
      EXPECT_NEAR(value(Option(type, 6.0, 2.0, false, false)),
                  value(Option(type, carryRate, yieldRate, true, true)), 1e-10);
      // With mixed flags the same converted rate must still fit, so an amount is measured against
      // the bare spot whatever the other carry is.
      EXPECT_NEAR(value(Option(type, 6.0, 0.03, false, true)),
                  value(Option(type, carryRate, 0.03, true, true)), 1e-10);
      EXPECT_NEAR(value(Option(type, 0.04, 2.0, true, false)),
                  value(Option(type, 0.04, yieldRate, true, true)), 1e-10);
    }
  }
}

// Relative carries make one yield, ln(1 + cy) - ln(1 + cc): the American option on the
// commodity is the share option whose dividend yield compounds to the same.
TEST(CommodityOption, TheApproximationIsTheShareOptionWithTheNetYield) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    const CommodityOptionInputs commodity = Option(type, 0.04, 0.09, true, true);
    // 1.09 / 1.04 - 1 is about 0.0481, and its logarithmic form ln(1.0481) equals ln(1.09) -
    // ln(1.04): the cost of carry offsets part of the yield.
    const StockOptionInputs share =
        ShareWithYield(type, commodity.spot, commodity.strike, commodity.volatility, commodity.rate,
                       1.09 / 1.04 - 1.0, commodity.calculationDate, commodity.expiryDate);
    Sensitivities s;
    Sensitivities shareS;
    EXPECT_NEAR(ApproximationCommodityOptionSensitivities(commodity, s),
                ApproximationStockSensitivities(share, shareS), 1e-10);
    EXPECT_NEAR(s.delta, shareS.delta, 1e-8);
    EXPECT_NEAR(s.rho, shareS.rho, 1e-6);
    EXPECT_NEAR(s.theta, shareS.theta, 1e-6);
    EXPECT_NEAR(s.vega, shareS.vega, 1e-6);
  }
}

TEST(CommodityOption, ANegativeAbsoluteCostOfCarryCountsAsNone) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    // The equality is exact, so -5 has the effect of 0 and not of a small negative rate. In the
    // commodity future a negative amount does lower the price.
    EXPECT_EQ(CommodityOptionValue(Option(type, -5.0, 2.0, false, false)),
              CommodityOptionValue(Option(type, 0.0, 2.0, false, false)));
    EXPECT_EQ(ApproximationCommodityOptionValue(Option(type, -5.0, 2.0, false, false)),
              ApproximationCommodityOptionValue(Option(type, 0.0, 2.0, false, false)));
  }
}

TEST(CommodityOption, ImpliedPriceAndVolatilityReproduceTheirInputs) {
  const OptionOperations<CommodityOptionInputs> models[] = {
      {"closed form", CommodityOptionValue, CommodityOptionImpliedPrice,
       CommodityOptionImpliedVolatility, 1e-9, 1e-6},
      {"approximation", ApproximationCommodityOptionValue, ApproximationCommodityOptionImpliedPrice,
       ApproximationCommodityOptionImpliedVolatility, 1e-6, 2e-4},
  };
  // One entry for each combination of the flags. With an amount, the rate that stands for it
  // depends on the spot, which is the very quantity the implied price has to find.
  const CommodityOptionInputs carries[] = {
      Option(OptionType::Call, 0.04, 0.09, true, true),
      Option(OptionType::Call, 0.04, 3.0, true, false),
      Option(OptionType::Call, 6.0, 0.09, false, true),
      Option(OptionType::Call, 6.0, 3.0, false, false),
  };
  for (const auto& operations : models) {
    for (const CommodityOptionInputs& in : carries) {
      // The member pointer names the field that holds the underlying price, since input types call
      // it differently, such as futurePrice for an option on a future.
      ExpectImpliedRoundTrips(operations, in, &CommodityOptionInputs::spot);
    }
  }
}

TEST(CommodityOption, SensitivitiesComeWithTheValueOfTheirModel) {
  const CommodityOptionInputs in = Option(OptionType::Put, 6.0, 3.0, false, false);
  Sensitivities closedForm;
  Sensitivities approximation;
  // Exact equality holds both entry points of a model to one result, so a caller can take the
  // value from the sensitivities without a second valuation.
  EXPECT_EQ(CommodityOptionSensitivities(in, closedForm), CommodityOptionValue(in));
  EXPECT_EQ(ApproximationCommodityOptionSensitivities(in, approximation),
            ApproximationCommodityOptionValue(in));
}

}  // namespace
}  // namespace qvk
