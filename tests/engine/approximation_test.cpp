#include "engine/approximation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/european.h"
#include "engine/input_preparation.h"
#include "example_inputs.h"

namespace qvk {
namespace {

TEST(ApproximationValue, Figures) {
  const Figure figures[] = {
      // Without a yield the call is worth its European value.
      {"call", OptionType::Call, NoChange, 58.1941},
      {"put", OptionType::Put, NoChange, 62.2298},
      {"call with yield", OptionType::Call, [](PricingInputs& in) { in.dividendYield = 0.03; },
       48.9679},
      {"call on a future", OptionType::Call, [](PricingInputs& in) { in.futureUnderlying = true; },
       32.5964},
      {"put on a future", OptionType::Put, [](PricingInputs& in) { in.futureUnderlying = true; },
       79.5622},
  };
  for (const Figure& f : figures) {
    PricingInputs in = ExampleInputs(f.type);
    f.apply(in);
    EXPECT_NEAR(ApproximationValue(in), f.expected, 0.0001) << f.name;
  }
  EXPECT_EQ(ApproximationValue(ExampleInputs()), EuropeanValue(ExampleInputs()));
  EXPECT_EQ(ApproximationCall(ExampleInputs()), ApproximationValue(ExampleInputs()));
  EXPECT_EQ(ApproximationPut(ExampleInputs()), ApproximationValue(ExampleInputs(OptionType::Put)));
}

// Beyond the critical price the option is worth immediate exercise, exactly. The put's
// critical price lies near 445.56, the call's (with yield 0.03) near 2255.9.
TEST(ApproximationValue, ImmediateExerciseBeyondTheCriticalPrice) {
  const struct {
    OptionType type;
    double dividendYield;
    double spot;
    bool exercised;
  } cases[] = {
      {OptionType::Put, -1.0, 300.0, true},   {OptionType::Put, -1.0, 445.5, true},
      {OptionType::Put, -1.0, 445.6, false},  {OptionType::Call, 0.03, 2250.0, false},
      {OptionType::Call, 0.03, 2260.0, true}, {OptionType::Call, 0.03, 5000.0, true},
  };
  for (const auto& c : cases) {
    PricingInputs in = ExampleInputs(c.type);
    in.dividendYield = c.dividendYield;
    in.first = c.spot;
    const double exercise = c.type == OptionType::Call ? c.spot - 550.0 : 550.0 - c.spot;
    if (c.exercised) {
      EXPECT_EQ(ApproximationValue(in), exercise) << c.spot;
    } else {
      EXPECT_GT(ApproximationValue(in), exercise + 1e-6) << c.spot;
    }
  }
}

TEST(ApproximationValue, DividendsEnterAsAYieldCompoundedToExpiry) {
  const PricingInputs discrete = WithQuarterlyDividends(ExampleInputs(), 10.0);
  const double r = std::log(1.10505);
  double futureValue = 0.0;
  for (const DayNumber date : {Day(10, 5, 1992), Day(10, 8, 1992), Day(10, 11, 1992)}) {
    futureValue += 10.0 * std::exp(r * (discrete.expiryDate - date) / 365.25);
  }
  PricingInputs asYield = ExampleInputs();
  asYield.dividendYield = std::exp(std::log(1.0 + futureValue / 500.0) / (417.0 / 365.25)) - 1.0;
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    PricingInputs a = discrete;
    PricingInputs b = asYield;
    a.optionType = b.optionType = type;
    EXPECT_NEAR(ApproximationValue(a), ApproximationValue(b), 1e-9);
  }
}

// The critical price of a call with a tiny yield lies around 10^14, where the tolerance is
// below the rounding of the iterates: this one does not settle within 24 iterations.
TEST(ApproximationValue, ACallWhoseCriticalPriceDoesNotSettleFails) {
  PricingInputs in = ExampleInputs();
  in.dividendYield = 1.4e-12;
  EXPECT_THROW(ApproximationCall(in), CalculationError);
  EXPECT_TRUE(Fails([&] { return ApproximationValue(in); }));
}

// With a tiny rate and a low volatility the secant search for the put's critical price does
// not settle within 100 steps: the put is then worth its European value. (The premium at the
// last secant iterate would add about 0.0014 here.)
TEST(ApproximationValue, APutWhoseCriticalPriceIsNotFoundIsWorthItsEuropeanValue) {
  PricingInputs in = ExampleInputs(OptionType::Put);
  in.first = 530.0;
  in.third = 0.05;
  in.rate = 0.001;
  const double value = ApproximationValue(in);
  EXPECT_NEAR(value, EuropeanValue(in), 1e-9);
  EXPECT_GT(value, 20.0);
}

TEST(ApproximationValue, ACallWithoutYieldIsEuropeanEvenAtAZeroRate) {
  PricingInputs call = ExampleInputs();
  call.rate = 0.0;
  EXPECT_EQ(ApproximationValue(call), EuropeanValue(call));
  PricingInputs put = call;
  put.optionType = OptionType::Put;
  EXPECT_TRUE(Fails([&] { return ApproximationValue(put); }));
  call.dividendYield = 0.03;
  EXPECT_TRUE(Fails([&] { return ApproximationValue(call); }));
}

TEST(ApproximationValue, UndefinedInputsFailTheCalculation) {
  std::vector<InputChange> cases = UndefinedInputs();
  cases.push_back({"no price", [](PricingInputs& in) { in.first = 0.0; }});
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    for (const InputChange& c : cases) {
      PricingInputs in = ExampleInputs(type);
      in.dividendYield = 0.03;
      c.apply(in);
      EXPECT_TRUE(Fails([&] { return ApproximationValue(in); })) << c.name;
    }
  }
}

// Where the approximation is the closed form (a call without yield), its finite differences
// come close to the analytic sensitivities.
TEST(ApproximationSensitivities, NearTheAnalyticOnesForAEuropeanCall) {
  Sensitivities numeric;
  Sensitivities analytic;
  EXPECT_EQ(ApproximationSensitivities(ExampleInputs(), numeric), EuropeanValue(ExampleInputs()));
  EuropeanSensitivities(ExampleInputs(), analytic);
  EXPECT_NEAR(numeric.delta, analytic.delta, 2e-5);
  EXPECT_NEAR(numeric.gamma, analytic.gamma, 1e-6);
  EXPECT_NEAR(numeric.rho, analytic.rho, 0.001);
  EXPECT_NEAR(numeric.theta, analytic.theta, 0.02);
  EXPECT_NEAR(numeric.vega, analytic.vega, 0.001);
  EXPECT_NEAR(numeric.omega, analytic.omega, 0.0002);
}

TEST(ApproximationSensitivities, OfTheAmericanPut) {
  const PricingInputs in = ExampleInputs(OptionType::Put);
  Sensitivities s;
  const double v0 = ApproximationSensitivities(in, s);
  EXPECT_EQ(v0, ApproximationValue(in));
  EXPECT_DOUBLE_EQ(s.omega, s.delta * 500.0 / v0);
  EXPECT_LT(s.delta, 0.0);
  EXPECT_GT(s.gamma, 0.0);
  EXPECT_LT(s.rho, 0.0);
  EXPECT_GT(s.vega, 0.0);

  // The differences are taken over S ± 0.01, r + 0.00001, one more day and σ + 0.00001.
  const auto valueWith = [&](void (*change)(PricingInputs&)) {
    PricingInputs changed = in;
    change(changed);
    return ApproximationValue(changed);
  };
  const double up = valueWith([](PricingInputs& c) { c.first = 500.01; });
  const double down = valueWith([](PricingInputs& c) { c.first = 499.99; });
  EXPECT_NEAR(s.delta, (up - v0) / 0.01, 1e-9);
  EXPECT_NEAR(s.gamma, (up - 2.0 * v0 + down) / 0.0001, 1e-6);
  EXPECT_NEAR(s.rho, (valueWith([](PricingInputs& c) { c.rate = 0.10506; }) - v0) / 0.00001, 1e-4);
  EXPECT_NEAR(s.theta, (valueWith([](PricingInputs& c) { ++c.expiryDate; }) - v0) * 365.25, 1e-9);
  EXPECT_NEAR(s.vega, (valueWith([](PricingInputs& c) { c.third = 0.25381; }) - v0) / 0.00001,
              1e-4);
}

TEST(ApproximationSensitivities, OmegaIsZeroWhenTheValueIsZero) {
  PricingInputs in = ExampleInputs();
  in.first = 5.0;
  in.third = 0.1;
  in.dividendYield = 0.03;
  Sensitivities s;
  s.omega = 9.0;
  double value = -1.0;
  ASSERT_TRUE(CalculationGuard::Run([&] { return ApproximationSensitivities(in, s); }, value));
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(s.omega, 0.0);
}

}  // namespace
}  // namespace qvk
