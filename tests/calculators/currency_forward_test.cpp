/*
 * Checks the currency forward against spot * ((1 + domestic) / (1 + foreign))^T, with T in years
 * of 365.25 days, and its sensitivities against the derivatives of that formula. The forward is
 * then stored as forwardRate, from which each implied operation must recover its input. Failing
 * inputs are run through the guard, which reports them by returning false.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/currency.h"
#include "engine/calculation_guard.h"

namespace qvk {
namespace {

constexpr DayNumber kCalculationDate = 142000;

CurrencyForwardInputs Forward(double spot, double domesticRate, double foreignRate, int days) {
  CurrencyForwardInputs in;
  in.spot = spot;
  in.domesticRate = domesticRate;
  in.foreignRate = foreignRate;
  in.calculationDate = kCalculationDate;
  in.deliveryDate = kCalculationDate + days;
  return in;
}

bool Fails(double (*operation)(const CurrencyForwardInputs&), const CurrencyForwardInputs& in) {
  double result = 0.0;
  return !CalculationGuard::Run([&] { return operation(in); }, result);
}

TEST(CurrencyForward, EqualRatesLeaveTheSpot) {
  Sensitivities s;
  const CurrencyForwardInputs in = Forward(1.6925, 0.07, 0.07, 300);
  // The growth factor is exactly 1, so the spot comes back unrounded and theta is 0.
  EXPECT_EQ(CurrencyForwardSensitivities(in, s), 1.6925);
  EXPECT_EQ(CurrencyForwardRate(in), 1.6925);
  EXPECT_EQ(s.delta, 1.0);
  EXPECT_EQ(s.gamma, 0.0);
  EXPECT_EQ(s.theta, 0.0);
  EXPECT_EQ(s.vega, 0.0);
  EXPECT_EQ(s.omega, 1.0);
  // Rho moves the domestic rate alone, so it is not 0 even where the rates cancel: 1.6925 * 0.8214
  // / 1.07 is about 1.299.
  EXPECT_DOUBLE_EQ(s.rho, 1.6925 * 300 / 365.25 / 1.07);
}

TEST(CurrencyForward, RateAndSensitivities) {
  // The domestic rate lies above the foreign one, then below it, then at 0 over some ten years. In
  // the first case the forward is 1.6925 * (1.09 / 1.055)^0.4928, about 1.7199.
  const struct {
    double spot, domesticRate, foreignRate;
    int days;
  } cases[] = {{1.6925, 0.09, 0.055, 180}, {0.85, 0.03, 0.08, 417}, {150.0, 0.0, 0.12, 3650}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    const CurrencyForwardInputs in = Forward(c.spot, c.domesticRate, c.foreignRate, c.days);
    const double t = c.days / 365.25;
    const double growth = std::pow((1 + c.domesticRate) / (1 + c.foreignRate), t);
    Sensitivities s;
    const double forward = CurrencyForwardSensitivities(in, s);
    EXPECT_NEAR(forward, c.spot * growth, 1e-12 * forward);
    EXPECT_EQ(CurrencyForwardRate(in), forward);
    EXPECT_NEAR(s.delta, growth, 1e-12);
    EXPECT_NEAR(s.rho, forward * t / (1 + c.domesticRate), 1e-12 * forward);
    EXPECT_NEAR(s.theta, forward * std::log((1 + c.domesticRate) / (1 + c.foreignRate)),
                1e-12 * forward);
    // The forward is proportional to the spot, so a change of 1 % in one is 1 % in the other.
    EXPECT_EQ(s.omega, 1.0);

    // Every implied operation fed with the forward rate returns what it solves for.
    CurrencyForwardInputs given = in;
    given.forwardRate = forward;
    EXPECT_NEAR(CurrencyForwardImpliedSpot(given), c.spot, 1e-12 * c.spot);
    EXPECT_NEAR(CurrencyForwardImpliedDomesticRate(given), c.domesticRate, 1e-12);
    EXPECT_NEAR(CurrencyForwardImpliedForeignRate(given), c.foreignRate, 1e-12);
  }
}

TEST(CurrencyForward, FailuresReachTheGuard) {
  CurrencyForwardInputs sameDay = Forward(1.6925, 0.09, 0.055, 0);
  // With no time to delivery the rates drop out: 1.6925 fits every pair of rates and 1.7 fits
  // none, so both must fail.
  for (const double forward : {1.6925, 1.7}) {
    sameDay.forwardRate = forward;
    EXPECT_TRUE(Fails(CurrencyForwardImpliedDomesticRate, sameDay)) << forward;
    EXPECT_TRUE(Fails(CurrencyForwardImpliedForeignRate, sameDay)) << forward;
  }
  EXPECT_FALSE(Fails(CurrencyForwardRate, sameDay));

  CurrencyForwardInputs in = Forward(1.6925, 0.09, 0.055, 180);
  in.forwardRate = 0.0;
  EXPECT_TRUE(Fails(CurrencyForwardImpliedDomesticRate, in));
  // The forward is valid again, so that only the negative spot can cause the failure.
  in.forwardRate = 1.7;
  in.spot = -1.0;
  EXPECT_TRUE(Fails(CurrencyForwardImpliedForeignRate, in));

  // At these rates 1 + rate is 0 or -1 and cannot be compounded. The implied spot reads the
  // domestic rate, so it must fail as well.
  for (const double rate : {-1.0, -2.0}) {
    EXPECT_TRUE(Fails(CurrencyForwardRate, Forward(1.6925, rate, 0.055, 180))) << rate;
    EXPECT_TRUE(Fails(CurrencyForwardRate, Forward(1.6925, 0.09, rate, 180))) << rate;
    CurrencyForwardInputs given = Forward(1.6925, rate, 0.055, 180);
    given.forwardRate = 1.7;
    EXPECT_TRUE(Fails(CurrencyForwardImpliedSpot, given)) << rate;
  }
}

}  // namespace
}  // namespace qvk
