/*
 * Checks how PrepareInputs turns contract inputs and a price into the quantities the models work
 * with: time in years, a continuous rate, an adjusted spot and a single effective yield. Expected
 * values are computed here from the formulas instead of being read back from the engine. The price
 * is passed separately from the inputs, and the amounts of carry and convenience are converted
 * relative to it. The DividendTreatment argument decides whether discrete dividends lower the
 * spot, are only reported, or enter the yield.
 */
#include "engine/input_preparation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "example_inputs.h"

namespace qvk {
namespace {

// 417 days in years of 365.25 days, about 1.1417.
constexpr double kT = 417.0 / 365.25;

TEST(InputPreparation, TimeAndContinuousRate) {
  const PreparedInputs p = PrepareInputs(ExampleInputs(), 500.0, DividendTreatment::kReducePrice);
  EXPECT_NEAR(p.time, 1.14168378, 1e-8);
  EXPECT_DOUBLE_EQ(p.rate, std::log(1.10505));
  EXPECT_EQ(p.spot, 500.0);
  EXPECT_EQ(p.effectiveYield, 0.0);
}

// Yields and convenience raise the effective yield, carry costs lower it. Annual rates enter as
// log(1 + rate), while amounts are also divided by T because they cover the whole life.
TEST(InputPreparation, CarriesAndYieldsBecomeOneEffectiveYield) {
  const struct {
    const char* name;
    void (*set)(PricingInputs&);
    double expected;  // effective yield
  } cases[] = {
      {"dividend yield", [](PricingInputs& in) { in.dividendYield = 0.03; }, std::log(1.03)},
      {"dividend yield 0", [](PricingInputs& in) { in.dividendYield = 0.0; }, 0.0},
      // An amount of 10 on a price of 100 is the rate that grows 100 into 110 over T.
      {"carry amount", [](PricingInputs& in) { in.carryCost = 10.0; }, -std::log(1.1) / kT},
      {"carry rate",
       [](PricingInputs& in) {
         // The flag changes the meaning of the number: 0.1 is now an annual rate and gives
         // -log(1.1), about -0.0953, with no division by T. The amount of 10 above gives about
         // -0.0835.
         in.carryCost = 0.1;
         in.carryCostIsRate = true;
       },
       -std::log(1.1)},
      {"convenience amount", [](PricingInputs& in) { in.convenienceYield = 5.0; },
       std::log(1.05) / kT},
      {"convenience rate",
       [](PricingInputs& in) {
         in.convenienceYield = 0.05;
         in.convenienceYieldIsRate = true;
       },
       std::log(1.05)},
      {"income yield", [](PricingInputs& in) { in.incomeYield = 0.07; }, std::log(1.07)},
      {"all together",
       [](PricingInputs& in) {
         // The parts simply add up: 0.0296 - 0.0835 + 0.0488 + 0.0677, about 0.0625.
         in.dividendYield = 0.03;
         in.carryCost = 10.0;
         in.convenienceYield = 0.05;
         in.convenienceYieldIsRate = true;
         in.incomeYield = 0.07;
       },
       std::log(1.03) - std::log(1.1) / kT + std::log(1.05) + std::log(1.07)},
      {"zero and negative carries are none",
       [](PricingInputs& in) {
         in.carryCost = 0.0;
         in.convenienceYield = -1.0;
         in.incomeYield = 0.0;
       },
       0.0},
      {"future underlying: the rate",
       [](PricingInputs& in) {
         // The income yield of 0.07 has to be ignored here: the result is the continuous rate
         // alone, about 0.0999, so rate and yield cancel.
         in.futureUnderlying = true;
         in.incomeYield = 0.07;
       },
       std::log(1.10505)},
  };
  for (const auto& c : cases) {
    PricingInputs in = ExampleInputs();
    c.set(in);
    const PreparedInputs p = PrepareInputs(in, 100.0, DividendTreatment::kReducePrice);
    EXPECT_NEAR(p.effectiveYield, c.expected, 1e-14) << c.name;
  }
}

TEST(InputPreparation, DiscreteDividendsReduceThePriceOrBecomeAYield) {
  PricingInputs in = WithQuarterlyDividends(ExampleInputs(), 5.0);
  // A carry amount next to the dividends shows which price the conversion uses, the full or the
  // reduced one.
  in.carryCost = 10.0;
  const double r = std::log(1.10505);
  const DayNumber valuation = in.valuationDate;
  const DayNumber expiry = in.expiryDate;
  double presentValue = 0.0;
  double futureValue = 0.0;
  // These dates lie 182, 274 and 366 days after valuation. The next quarterly date, 10 February
  // 1993, is past the expiry and must not count. The present values add up to about 13.92, the
  // values at expiry to about 15.60.
  for (const DayNumber date : {Day(10, 5, 1992), Day(10, 8, 1992), Day(10, 11, 1992)}) {
    presentValue += 5.0 / std::exp(r * (date - valuation) / 365.25);
    futureValue += 5.0 * std::exp(r * (expiry - date) / 365.25);
  }

  const PreparedInputs reduced = PrepareInputs(in, 100.0, DividendTreatment::kReducePrice);
  EXPECT_NEAR(reduced.dividendPresentValue, presentValue, 1e-12);
  EXPECT_NEAR(reduced.spot, 100.0 - presentValue, 1e-12);
  // The amount of carry is converted relative to the reduced price.
  EXPECT_NEAR(reduced.effectiveYield, -std::log(1.0 + 10.0 / reduced.spot) / kT, 1e-14);

  // The price counts as already being without the dividends, so their present value is reported
  // but not subtracted a second time.
  const PreparedInputs exDividend = PrepareInputs(in, 100.0, DividendTreatment::kPriceExDividend);
  EXPECT_NEAR(exDividend.dividendPresentValue, presentValue, 1e-12);
  EXPECT_EQ(exDividend.spot, 100.0);

  // The dividends, compounded to expiry, are treated as growth on the full price: log(1.156) / T
  // is about 0.127, and the carry on 100 takes off 0.0835.
  const PreparedInputs asYield = PrepareInputs(in, 100.0, DividendTreatment::kYieldToExpiry);
  EXPECT_EQ(asYield.spot, 100.0);
  EXPECT_NEAR(asYield.effectiveYield, std::log(1.0 + futureValue / 100.0) / kT - std::log(1.1) / kT,
              1e-14);
}

}  // namespace
}  // namespace qvk
