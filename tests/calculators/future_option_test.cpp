#include "calculators/future_option.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qvk {
namespace {

// F 500, K 550, σ 0.2538, r 0.10505, 10 November 1991 to 31 December 1992.
FutureOptionInputs Reference(OptionType type = OptionType::Call) {
  FutureOptionInputs in;
  in.optionType = type;
  in.futurePrice = 500.0;
  in.strike = 550.0;
  in.volatility = 0.2538;
  in.rate = 0.10505;
  in.calculationDate = DateToDayNumber(10, 11, 1991);
  in.expiryDate = DateToDayNumber(31, 12, 1992);
  return in;
}

TEST(FutureOption, BlackModelDiscountsTheFuturePriceAtTheRate) {
  const FutureOptionInputs call = Reference();
  EXPECT_NEAR(BlackFutureOptionValue(call), 31.2828, 0.0001);
  Sensitivities s;
  EXPECT_NEAR(BlackFutureOptionSensitivities(call, s), 31.2828, 0.0001);
  EXPECT_NEAR(s.rho, -32.3199, 0.0001);
  // Without a drift the put lies above the call by the discounted difference of K and F.
  const double discount = std::pow(1.10505, -417.0 / 365.25);
  EXPECT_NEAR(BlackFutureOptionValue(Reference(OptionType::Put)),
              BlackFutureOptionValue(call) + 50.0 * discount, 1e-6);
  // The American option is worth at least the European one.
  EXPECT_GE(ApproximationFutureOptionValue(call), BlackFutureOptionValue(call) - 1e-9);
  EXPECT_GT(ApproximationFutureOptionSensitivities(Reference(OptionType::Put), s), 0.0);
  EXPECT_LT(s.delta, 0.0);
}

TEST(FutureOption, ImpliedValuesReturnTheInputs) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    FutureOptionInputs in = Reference(type);
    in.optionValue = BlackFutureOptionValue(in);
    EXPECT_NEAR(BlackFutureOptionImpliedPrice(in), 500.0, 0.001);
    EXPECT_NEAR(BlackFutureOptionImpliedVolatility(in), 0.2538, 0.000001);
    in.optionValue = ApproximationFutureOptionValue(in);
    EXPECT_NEAR(ApproximationFutureOptionImpliedPrice(in), 500.0, 0.01);
    EXPECT_NEAR(ApproximationFutureOptionImpliedVolatility(in), 0.2538, 0.0002);
  }
}

}  // namespace
}  // namespace qvk
