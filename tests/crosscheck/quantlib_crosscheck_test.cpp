// The engine against an independent library. That library uses the exact normal distribution,
// the engine the five-term polynomial, whose error of at most 7.5e-8 in each probability puts
// a price at most 7.5e-8 × (S + K) from the library's.

#include <gtest/gtest.h>

#include <cmath>
#include <ql/exercise.hpp>
#include <ql/instruments/vanillaoption.hpp>
#include <ql/pricingengines/blackscholescalculator.hpp>
#include <ql/pricingengines/vanilla/baroneadesiwhaleyengine.hpp>
#include <ql/processes/blackscholesprocess.hpp>
#include <ql/quotes/simplequote.hpp>
#include <ql/settings.hpp>
#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual36525.hpp>
#include <string>
#include <vector>

#include "engine/approximation.h"
#include "engine/european.h"
#include "engine/example_inputs.h"

namespace qvk {
namespace {

namespace ql = QuantLib;

constexpr double kT = 417.0 / 365.25;
constexpr double kStrike = 550.0;  // the example's strike

// How far the polynomial distribution function can move a price.
double PolynomialError(double spot) {
  return 7.5e-8 * (spot + kStrike);
}

struct Case {
  OptionType type;
  double spot;
  double volatility;
  double dividendYield;  // annual effective, as the engine takes it
  bool futureUnderlying;
};

std::vector<Case> Grid() {
  std::vector<Case> cases;
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    for (const double spot : {450.0, 500.0, 650.0}) {
      for (const double volatility : {0.15, 0.2538, 0.4}) {
        for (const double yield : {0.0, 0.03})
          cases.push_back({type, spot, volatility, yield, false});
        cases.push_back({type, spot, volatility, 0.0, true});
      }
    }
  }
  return cases;
}

PricingInputs Inputs(const Case& c) {
  PricingInputs in = ExampleInputs(c.type);
  in.first = c.spot;
  in.third = c.volatility;
  in.dividendYield = c.dividendYield;
  in.futureUnderlying = c.futureUnderlying;
  return in;
}

std::string Name(const Case& c) {
  return std::string(c.type == OptionType::Call ? "call" : "put") + " S " + std::to_string(c.spot) +
         " sigma " + std::to_string(c.volatility) + " yield " + std::to_string(c.dividendYield) +
         (c.futureUnderlying ? " future" : "");
}

const double kRate = std::log(1.10505);

double Yield(const Case& c) {
  return c.futureUnderlying ? kRate : std::log(1.0 + c.dividendYield);
}

ql::Option::Type Type(const Case& c) {
  return c.type == OptionType::Call ? ql::Option::Call : ql::Option::Put;
}

ql::BlackScholesCalculator Calculator(const Case& c) {
  return ql::BlackScholesCalculator(Type(c), kStrike, c.spot, std::exp(-Yield(c) * kT),
                                    c.volatility * std::sqrt(kT), std::exp(-kRate * kT));
}

double AmericanValue(const Case& c) {
  const ql::Date today(10, ql::November, 1991);
  const ql::Date expiry(31, ql::December, 1992);
  ql::Settings::instance().evaluationDate() = today;
  const ql::DayCounter days = ql::Actual36525();
  const auto curve = [&](double rate) {
    return ql::Handle<ql::YieldTermStructure>(
        ql::ext::make_shared<ql::FlatForward>(today, rate, days, ql::Continuous));
  };
  const auto process = ql::ext::make_shared<ql::BlackScholesMertonProcess>(
      ql::Handle<ql::Quote>(ql::ext::make_shared<ql::SimpleQuote>(c.spot)), curve(Yield(c)),
      curve(kRate),
      ql::Handle<ql::BlackVolTermStructure>(ql::ext::make_shared<ql::BlackConstantVol>(
          today, ql::NullCalendar(), c.volatility, days)));
  ql::VanillaOption option(ql::ext::make_shared<ql::PlainVanillaPayoff>(Type(c), kStrike),
                           ql::ext::make_shared<ql::AmericanExercise>(today, expiry));
  option.setPricingEngine(ql::ext::make_shared<ql::BaroneAdesiWhaleyApproximationEngine>(process));
  return option.NPV();
}

TEST(QuantLibCrossCheck, ClosedForm) {
  for (const Case& c : Grid()) {
    EXPECT_NEAR(EuropeanValue(Inputs(c)), Calculator(c).value(), PolynomialError(c.spot))
        << Name(c);
  }
}

TEST(QuantLibCrossCheck, ClosedFormSensitivities) {
  for (const Case& c : Grid()) {
    const ql::BlackScholesCalculator reference = Calculator(c);
    Sensitivities s;
    EuropeanSensitivities(Inputs(c), s);
    const auto near = [&](const char* what, double ours, double theirs, double tolerance) {
      EXPECT_NEAR(ours, theirs, tolerance * std::fmax(1.0, std::fabs(theirs)))
          << what << " " << Name(c);
    };
    near("delta", s.delta, reference.delta(), 1e-6);
    near("gamma", s.gamma, reference.gamma(), 1e-7);
    // The library's Rho is by the continuous rate and holds the yield, which for a future is
    // the rate as well; its Theta is the decay with passing time.
    const double rho = reference.rho(kT) + (c.futureUnderlying ? reference.dividendRho(kT) : 0.0);
    near("rho", s.rho * 1.10505, rho, 1e-5);
    near("theta", s.theta, -reference.theta(kT), 1e-5);
    near("vega", s.vega, reference.vega(kT), 1e-5);
  }
}

// The put's premium takes N(-d1) at the iterate before the final secant step, not at the
// critical price itself, which moves it by up to 3e-4 from the library's.
TEST(QuantLibCrossCheck, Approximation) {
  for (const Case& c : Grid()) {
    const double tolerance = c.type == OptionType::Call ? PolynomialError(c.spot) : 4e-4;
    EXPECT_NEAR(ApproximationValue(Inputs(c)), AmericanValue(c), tolerance) << Name(c);
  }
}

}  // namespace
}  // namespace qvk
