/*
 * Checks that the implied volatility and implied price searches invert the European and the
 * approximation model. A target value comes either from a known figure of the example or from the
 * model itself. ForVolatility or ForPrice then moves it into the leading reals, and the search has
 * to return the input that produced it. Other cases take targets that cannot be reached and inputs
 * for which the model is undefined, where Fails turns an abandoned calculation into a bool.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/approximation.h"
#include "engine/european.h"
#include "engine/implied_price.h"
#include "engine/implied_volatility.h"
#include "example_inputs.h"

namespace qvk {
namespace {

TEST(ImpliedVolatility, FiguresOfTheExample) {
  EXPECT_NEAR(EuropeanImpliedVolatility(ForVolatility(ExampleInputs(), 58.1941)), 0.2538, 1e-6);
  EXPECT_NEAR(EuropeanImpliedVolatility(ForVolatility(ExampleInputs(OptionType::Put), 48.9147)),
              0.2538, 1e-6);
  // The tolerance is wider than for the European search because 13 halvings of an interval of up
  // to 0.8 still leave about 0.0001 of uncertainty.
  EXPECT_NEAR(
      ApproximationImpliedVolatility(ForVolatility(ExampleInputs(OptionType::Put), 62.2298)),
      0.2538, 0.0002);
}

TEST(ImpliedVolatility, TargetsOutsideTheIntervalGiveItsEnds) {
  // 2^-21 is the midpoint of 0 to 2^-20, the piece that 20 halvings of 0 to 1 leave at the lower
  // end. Powers of two are exact in a double, so the ends can be compared with EXPECT_EQ.
  const double lowest = std::ldexp(1.0, -21);
  EXPECT_EQ(EuropeanImpliedVolatility(ForVolatility(ExampleInputs(), 0.0)), lowest);
  // A call is worth less than its underlying, so no volatility gives 500 at S 500 and the search
  // runs to its upper end.
  EXPECT_EQ(EuropeanImpliedVolatility(ForVolatility(ExampleInputs(), 500.0)), 1.0 - lowest);
  // The approximation's first trial at 0.2 splits its interval unevenly: 13 halvings leave
  // 0.1999 / 2^13 above the lower end, 0.8 / 2^13 below the upper end.
  EXPECT_NEAR(ApproximationImpliedVolatility(ForVolatility(ExampleInputs(), 0.0)),
              0.0001 + 0.1999 / 8192.0, 1e-15);
  EXPECT_NEAR(ApproximationImpliedVolatility(ForVolatility(ExampleInputs(), 500.0)),
              1.0 - 0.8 / 8192.0, 1e-15);
}

TEST(ImpliedVolatility, FailsWhereTheModelFails) {
  // After the rearrangement the reals are V 58.1941, S 500 and K 550. Only the expiry is then made
  // invalid, so the failure comes from the zero lifetime and not from the target.
  PricingInputs in = ForVolatility(ExampleInputs(), 58.1941);
  in.expiryDate = in.valuationDate;
  EXPECT_TRUE(Fails([&] { return EuropeanImpliedVolatility(in); }));
  EXPECT_TRUE(Fails([&] { return ApproximationImpliedVolatility(in); }));
}

TEST(ImpliedPrice, FiguresOfTheExample) {
  // ForPrice overwrites only the spot, so K 550 and σ 0.2538 stay where the model expects them.
  EXPECT_NEAR(EuropeanImpliedPrice(ForPrice(ExampleInputs(), 58.1941)), 500.0, 0.001);
  EXPECT_NEAR(EuropeanImpliedPrice(ForPrice(ExampleInputs(OptionType::Put), 48.9147)), 500.0,
              0.001);
  EXPECT_NEAR(ApproximationImpliedPrice(ForPrice(ExampleInputs(OptionType::Put), 62.2298)), 500.0,
              0.001);
}

TEST(ImpliedPrice, UnreachablePutValues) {
  // Above the discounted strike (490.7) no price gives the value.
  EXPECT_EQ(EuropeanImpliedPrice(ForPrice(ExampleInputs(OptionType::Put), 495.0)), 0.0);
  // A put's value approaches zero only as the price grows without limit, so there is no exact
  // answer. The test asks only for a price beyond twice the strike, 2 × 550.
  EXPECT_GT(EuropeanImpliedPrice(ForPrice(ExampleInputs(OptionType::Put), 0.0)), 1100.0);
}

TEST(ImpliedPrice, FailsWhereTheModelFails) {
  // The unary plus turns each lambda into a plain function pointer. Without it the three lambdas
  // have three different types and the list has no common element type.
  for (const auto set :
       {+[](PricingInputs& in) { in.third = 0.0; }, +[](PricingInputs& in) { in.second = 0.0; },
        +[](PricingInputs& in) { in.expiryDate = in.valuationDate; }}) {
    // Built anew in each pass, so that one invalid input does not carry over into the next case.
    PricingInputs in = ForPrice(ExampleInputs(), 58.1941);
    set(in);
    EXPECT_TRUE(Fails([&] { return EuropeanImpliedPrice(in); }));
    EXPECT_TRUE(Fails([&] { return ApproximationImpliedPrice(in); }));
  }
}

// Every implied quantity gives back the input it inverts: calls and puts, in and out of the
// money, without dividends, with a yield, with discrete dividends and with an amount of carry.
TEST(ImpliedQuantities, RoundTrips) {
  // The changes leave the spot, strike and volatility alone, so they can be applied after the
  // loops have set those and the expected answers stay valid.
  const InputChange variants[] = {
      {"no dividends", NoChange},
      {"dividend yield", [](PricingInputs& in) { in.dividendYield = 0.04; }},
      {"discrete dividends", [](PricingInputs& in) { in = WithQuarterlyDividends(in, 8.0); }},
      {"carry amount", [](PricingInputs& in) { in.carryCost = 20.0; }},
  };
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    // Against the strike of 550 these spots put a call out of, at and in the money, and a put the
    // other way round. With two types, two volatilities and four variants this makes 48
    // combinations.
    for (const double spot : {450.0, 550.0, 650.0}) {
      for (const double volatility : {0.15, 0.4}) {
        for (const auto& v : variants) {
          PricingInputs in = ExampleInputs(type);
          in.first = spot;
          in.third = volatility;
          v.apply(in);
          const std::string name = std::string(v.name) +
                                   (type == OptionType::Call ? " call" : " put") + " S " +
                                   std::to_string(spot) + " sigma " + std::to_string(volatility);
          const double european = EuropeanValue(in);
          const double american = ApproximationValue(in);
          EXPECT_NEAR(EuropeanImpliedVolatility(ForVolatility(in, european)), volatility, 1e-6)
              << name;
          EXPECT_NEAR(EuropeanImpliedPrice(ForPrice(in, european)), spot, 1e-6) << name;
          // An American put at immediate exercise has no unique volatility or price.
          const double exercise = type == OptionType::Call ? spot - 550.0 : 550.0 - spot;
          // For a put at spot 450 the exercise value is 100, so a model value below 100.01 is
          // skipped. Out of the money the exercise value is negative and nothing is skipped. The
          // European checks stand above this line and therefore run for every combination.
          if (american - exercise < 0.01) continue;
          EXPECT_NEAR(ApproximationImpliedVolatility(ForVolatility(in, american)), volatility,
                      0.0002)
              << name;
          EXPECT_NEAR(ApproximationImpliedPrice(ForPrice(in, american)), spot, 1e-4) << name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qvk
