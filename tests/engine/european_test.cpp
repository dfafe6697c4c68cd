/*
 * Checks EuropeanValue for calls and puts against fixed figures, against put-call parity over a
 * grid of prices and volatilities, and for inputs that have no defined value. Most cases start
 * from ExampleInputs and change a few fields, so a figure can be traced to its change.
 */
#include "engine/european.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/dividend_schedule.h"
#include "example_inputs.h"

namespace qvk {
namespace {

// 417 days run from 10 November 1991 to 31 December 1992, counted in years of 365.25 days.
constexpr double kT = 417.0 / 365.25;
// The annual rate of 10.505 percent as a continuous one, about 0.0999, so that exp(-kRate * t)
// discounts over t years.
const double kRate = std::log(1.10505);

TEST(EuropeanValue, Figures) {
  // The two future figures can be checked by hand: call less put is -44.611, which is 500 - 550
  // discounted by 1.10505^(-417 / 365.25), about 0.8922.
  const Figure figures[] = {
      {"call", OptionType::Call, NoChange, 58.1941},
      {"put", OptionType::Put, NoChange, 48.9147},
      {"call with yield", OptionType::Call, [](PricingInputs& in) { in.dividendYield = 0.03; },
       48.9568},
      {"call on a future", OptionType::Call, [](PricingInputs& in) { in.futureUnderlying = true; },
       31.2828},
      {"put on a future", OptionType::Put, [](PricingInputs& in) { in.futureUnderlying = true; },
       75.8938},
      {"yield 0 is no yield", OptionType::Call, [](PricingInputs& in) { in.dividendYield = 0.0; },
       58.1941},
  };
  for (const Figure& f : figures) {
    PricingInputs in = ExampleInputs(f.type);
    f.apply(in);
    EXPECT_NEAR(EuropeanValue(in), f.expected, 0.0001) << f.name;
  }
}

TEST(EuropeanValue, AnyTypeOtherThanCallIsAPut) {
  PricingInputs in = ExampleInputs();
  in.optionType = static_cast<OptionType>(7);
  EXPECT_EQ(EuropeanValue(in), EuropeanValue(ExampleInputs(OptionType::Put)));
}

// C - P = S e^(-qT) - K e^(-r_c T), with S already reduced by the dividends.
TEST(EuropeanValue, PutCallParity) {
  // Discounts the three dividends of 4 independently of the engine, each from its own date back to
  // the valuation date.
  double presentValue = 0.0;
  for (const DayNumber date : {Day(10, 5, 1992), Day(10, 8, 1992), Day(10, 11, 1992)}) {
    presentValue += 4.0 / std::exp(kRate * (date - Day(10, 11, 1991)) / 365.25);
  }
  for (const bool discrete : {false, true}) {
    for (const double spot : {400.0, 550.0, 700.0}) {
      for (const double volatility : {0.1, 0.4}) {
        PricingInputs in = ExampleInputs();
        in.first = spot;
        in.third = volatility;
        double s = spot;
        double q = std::log(1.03);
        // A case has either discrete dividends or a yield. The former lower the price and leave q
        // at 0; the latter keeps the price and discounts it by q.
        if (discrete) {
          in = WithQuarterlyDividends(in, 4.0);
          s -= presentValue;
          q = 0.0;
        } else {
          in.dividendYield = 0.03;
        }
        PricingInputs put = in;
        put.optionType = OptionType::Put;
        // Volatility does not appear on the right-hand side, so its effects on call and put must
        // cancel.
        EXPECT_NEAR(EuropeanValue(in) - EuropeanValue(put),
                    s * std::exp(-q * kT) - 550.0 * std::exp(-kRate * kT), 1e-6)
            << "discrete " << discrete << " S " << spot << " sigma " << volatility;
      }
    }
  }
}

TEST(EuropeanValue, UndefinedInputsFailTheCalculation) {
  std::vector<InputChange> cases = UndefinedInputs();
  cases.push_back({"dividends reach the price", [](PricingInputs& in) {
                     in = WithQuarterlyDividends(in, 5.0);
                     // Three dividends of 5 are worth about 13.9 today, more than the price of 12,
                     // so the reduced price is negative and has no logarithm.
                     in.first = 12.0;
                   }});
  // Both types are tried, so a failure noticed for calls alone would not be enough.
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    for (const InputChange& c : cases) {
      PricingInputs in = ExampleInputs(type);
      c.apply(in);
      EXPECT_TRUE(Fails([&] { return EuropeanValue(in); })) << c.name;
    }
  }
}

}  // namespace
}  // namespace qvk
