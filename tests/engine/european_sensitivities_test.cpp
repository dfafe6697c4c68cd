/*
 * Checks EuropeanSensitivities, which returns the option value and fills in delta, gamma, rho,
 * theta, vega and omega. Fixed figures pin down an example, and finite differences of
 * EuropeanValue confirm the formulas for various yields, carry costs and dividends. The functions
 * for single sensitivities must agree exactly with the combined call, and a failed calculation
 * must leave the caller's delta alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/european.h"
#include "example_inputs.h"

namespace qvk {
namespace {

TEST(EuropeanSensitivities, FiguresOfTheExample) {
  Sensitivities call;
  EXPECT_NEAR(EuropeanSensitivities(ExampleInputs(), call), 58.1941, 0.0001);
  EXPECT_NEAR(call.delta, 0.58109, 0.00001);
  EXPECT_NEAR(call.gamma, 0.00288, 0.00001);
  EXPECT_NEAR(call.rho, 240.051, 0.001);
  EXPECT_NEAR(call.theta, 46.409, 0.001);
  EXPECT_NEAR(call.vega, 208.716, 0.001);
  // Omega is the delta times the price over the value: 0.58109 * 500 / 58.1941 is about 4.9927.
  EXPECT_NEAR(call.omega, 4.99265, 0.00001);

  Sensitivities put;
  EXPECT_NEAR(EuropeanSensitivities(ExampleInputs(OptionType::Put), put), 48.9147, 0.0001);
  EXPECT_NEAR(put.delta, -0.41891, 0.00001);
  // Follows from put-call parity. The difference is exactly 1 because the example has no yield;
  // with one it would be the yield's discount factor. Gamma and vega agree for the same reason.
  EXPECT_NEAR(put.delta, call.delta - 1.0, 1e-12);
  EXPECT_NEAR(put.gamma, call.gamma, 1e-15);
  EXPECT_NEAR(put.vega, call.vega, 1e-10);
  EXPECT_NEAR(put.rho, -266.937, 0.001);
  EXPECT_NEAR(put.theta, -2.610, 0.001);
  EXPECT_NEAR(put.omega, put.delta * 500.0 / 48.9147, 0.0001);
}

TEST(EuropeanSensitivities, RhoOfACallOnAFuture) {
  PricingInputs in = ExampleInputs();
  in.futureUnderlying = true;
  Sensitivities s;
  const double value = EuropeanSensitivities(in, s);
  EXPECT_NEAR(value, 31.2828, 0.0001);
  EXPECT_NEAR(s.rho, -32.3199, 0.0001);
  // On a future the rate enters through discounting alone, so the value is proportional to (1 +
  // rate)^(-T). Its derivative is -T * value / (1 + rate), which shows that rho refers to the
  // annual rate as entered and not to its logarithm.
  EXPECT_NEAR(s.rho, -(417.0 / 365.25) * value / 1.10505, 1e-9);
}

TEST(EuropeanSensitivities, OmegaUsesThePriceAsEntered) {
  const PricingInputs in = WithQuarterlyDividends(ExampleInputs(), 5.0);
  Sensitivities s;
  const double value = EuropeanSensitivities(in, s);
  // The dividends reduce the price used in the valuation, but omega must still be formed with the
  // 500 entered.
  EXPECT_DOUBLE_EQ(s.omega, s.delta * 500.0 / value);
}

// The analytic sensitivities against central differences of EuropeanValue, relative to the
// difference and, where that is small against the terms it is the sum of, to 1. Gamma is
// allowed more, since the polynomial distribution function is not exactly the integral of the
// density.
TEST(EuropeanSensitivities, AgreeWithFiniteDifferences) {
  const InputChange cases[] = {
      {"plain", NoChange},
      {"dividend yield", [](PricingInputs& in) { in.dividendYield = 0.03; }},
      {"discrete dividends", [](PricingInputs& in) { in = WithQuarterlyDividends(in, 2.0); }},
      {"carry amount", [](PricingInputs& in) { in.carryCost = 5.0; }},
      {"carry rate",
       [](PricingInputs& in) {
         // The flag makes 0.04 a yearly rate; without it the same field is an amount, as in the
         // case before.
         in.carryCost = 0.04;
         in.carryCostIsRate = true;
       }},
      {"convenience amount", [](PricingInputs& in) { in.convenienceYield = 4.0; }},
      {"carry and convenience amounts",
       [](PricingInputs& in) {
         in.carryCost = 5.0;
         in.convenienceYield = 3.0;
       }},
      {"income yield", [](PricingInputs& in) { in.incomeYield = 0.05; }},
      {"future underlying", [](PricingInputs& in) { in.futureUnderlying = true; }},
  };
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    for (const auto& c : cases) {
      PricingInputs in = ExampleInputs(type);
      in.first = 100.0;
      in.second = 110.0;
      in.third = 0.3;
      in.rate = 0.08;
      c.apply(in);
      // Works on a copy, so each shifted value starts from the same unshifted inputs.
      const auto valueWith = [&](auto change) {
        PricingInputs changed = in;
        change(changed);
        return EuropeanValue(changed);
      };
      // The step for the price is much larger than for rate and volatility because gamma divides
      // by its square. With 0.2 that is 0.04; with 1e-5 it would be 1e-10, and rounding errors
      // would swamp the result.
      const double h = 0.2;
      const double v = EuropeanValue(in);
      const double up = valueWith([&](PricingInputs& x) { x.first += h; });
      const double down = valueWith([&](PricingInputs& x) { x.first -= h; });
      const double delta = (up - down) / (2.0 * h);
      const double gamma = (up - 2.0 * v + down) / (h * h);
      const double rho = (valueWith([](PricingInputs& x) { x.rate += 1e-5; }) -
                          valueWith([](PricingInputs& x) { x.rate -= 1e-5; })) /
                         2e-5;
      // Dates move in whole days, so the smallest central step is one day each way, or 2 / 365.25
      // years. Moving the expiry and not the valuation date makes theta the gain from a longer
      // life, per year, so it is positive for the example's call.
      const double theta = (valueWith([](PricingInputs& x) { x.expiryDate += 1; }) -
                            valueWith([](PricingInputs& x) { x.expiryDate -= 1; })) /
                           (2.0 / 365.25);
      const double vega = (valueWith([](PricingInputs& x) { x.third += 1e-4; }) -
                           valueWith([](PricingInputs& x) { x.third -= 1e-4; })) /
                          2e-4;

      Sensitivities s;
      // Exact equality is intended: the combined call must not value the option differently from
      // EuropeanValue.
      EXPECT_EQ(EuropeanSensitivities(in, s), v);
      const auto relative = [](double analytic, double numeric) {
        return std::fabs(analytic - numeric) / std::fmax(std::fabs(numeric), 1.0);
      };
      const std::string name = std::string(c.name) + (type == OptionType::Call ? " call" : " put");
      EXPECT_LT(relative(s.delta, delta), 1e-4) << name << ": " << s.delta << " vs " << delta;
      // Divides by gamma itself, without the floor of 1 used for the others. Gamma is only about
      // 0.01 here, so with that floor an error of nearly ten percent would pass.
      EXPECT_LT(std::fabs(s.gamma - gamma) / gamma, 1e-3)
          << name << ": " << s.gamma << " vs " << gamma;
      EXPECT_LT(relative(s.rho, rho), 1e-4) << name << ": " << s.rho << " vs " << rho;
      EXPECT_LT(relative(s.theta, theta), 1e-4) << name << ": " << s.theta << " vs " << theta;
      EXPECT_LT(relative(s.vega, vega), 1e-4) << name << ": " << s.vega << " vs " << vega;
      // Each operation on its own gives the same as the combined entry.
      EXPECT_EQ(EuropeanDelta(in), s.delta) << name;
      // Compared without a tolerance, so a change to a single function has to be carried into the
      // combined call and the other way round.
      EXPECT_EQ(EuropeanGamma(in), s.gamma) << name;
      EXPECT_EQ(EuropeanRho(in), s.rho) << name;
      EXPECT_EQ(EuropeanTheta(in), s.theta) << name;
      EXPECT_EQ(EuropeanVega(in), s.vega) << name;
    }
  }
}

TEST(EuropeanSensitivities, FailWhereTheValueFails) {
  PricingInputs in = ExampleInputs();
  in.third = 0.0;
  Sensitivities s;
  // The guard protects no variable captured by the lambda. The marker 9.0 survives only if
  // EuropeanSensitivities itself holds back its delta when it fails.
  s.delta = 9.0;
  EXPECT_FALSE(CalculationGuard::Run([&] { EuropeanSensitivities(in, s); }));
  EXPECT_EQ(s.delta, 9.0);
}

}  // namespace
}  // namespace qvk
