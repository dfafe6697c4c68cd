#pragma once
// The generalised Black-Scholes formula with a continuous yield, evaluated at one prepared
// price, and its analytic derivatives. With a future underlying the yield equals the rate (the
// Black model); with the foreign rate as income yield it is the Garman-Kohlhagen model.

#include <cmath>

#include "engine/input_preparation.h"
#include "engine/numerics.h"
#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// Everything the value and its derivatives share, formed once per price.
struct ClosedForm {
  // The prepared inputs that the formulas read (PreparedInputs).
  double spot = 0.0;
  double time = 0.0;
  double rate = 0.0;
  double yield = 0.0;  // the effective yield q
  double dividendPresentValue = 0.0;
  double dividendDuration = 0.0;
  double carryCost = 0.0;
  double convenienceYield = 0.0;
  double strike = 0.0;
  double volatility = 0.0;
  double rootTime = 0.0;       // √T
  double sigmaRootTime = 0.0;  // σ√T
  double logMoneyness = 0.0;   // ln(S / K)
  double d1 = 0.0;
  double d2 = 0.0;
  double yieldGrowth = 0.0;   // E_q = exp(q × T)
  double rateGrowth = 0.0;    // E_r = exp(r_c × T)
  double spotFactor = 0.0;    // S / E_q
  double strikeFactor = 0.0;  // K / E_r
  NormalValues atD1;          // N(±d1), n(d1)
  NormalValues atD2;          // N(±d2), n(d2)
};

// The terms at inputs prepared already. Defined here, as the next two, so that they compile
// into the valuations that call them.
inline ClosedForm MakeClosedForm(const PreparedInputs& prepared, double strike, double volatility) {
  ClosedForm f;
  f.spot = prepared.spot;
  f.time = prepared.time;
  f.rate = prepared.rate;
  f.yield = prepared.effectiveYield;
  f.dividendPresentValue = prepared.dividendPresentValue;
  f.dividendDuration = prepared.dividendDuration;
  f.carryCost = prepared.carryCost;
  f.convenienceYield = prepared.convenienceYield;
  f.strike = strike;
  f.volatility = volatility;
  const double s = prepared.spot;
  const double t = prepared.time;
  const double q = prepared.effectiveYield;
  const double r = prepared.rate;
  f.rootTime = std::sqrt(t);
  f.sigmaRootTime = volatility * f.rootTime;
  const double moneyness = s / strike;
  f.logMoneyness = std::log(moneyness);
  f.d1 = (f.logMoneyness + (r - q + volatility * volatility / 2.0) * t) / f.sigmaRootTime;
  f.d2 = f.d1 - f.sigmaRootTime;
  // Without a yield E_q is exactly 1.
  const bool noYield = q == 0.0;
  f.yieldGrowth = noYield ? 1.0 : std::exp(q * t);
  f.rateGrowth = std::exp(r * t);
  f.spotFactor = noYield ? s : s / f.yieldGrowth;
  f.strikeFactor = strike / f.rateGrowth;
  // S n(d1) / E_q = K n(d2) / E_r.
  const double ratio =
      noYield ? moneyness * f.rateGrowth : moneyness * f.rateGrowth / f.yieldGrowth;
  NormalValuesOfPair(f.d1, f.d2, ratio, f.atD1, f.atD2);
  return f;
}

// Prepares the inputs at the given price (PrepareInputs) and forms the terms there.
inline ClosedForm MakeClosedForm(const PricingInputs& inputs, double spot,
                                 DividendTreatment treatment, double strike, double volatility) {
  return MakeClosedForm(PrepareInputs(inputs, spot, treatment), strike, volatility);
}

// The value of the call or put, as a difference that can come out a rounding below zero.
inline double ClosedFormValue(const ClosedForm& f, OptionType type) {
  if (type == OptionType::Call)
    return f.spotFactor * f.atD1.cumulative - f.strikeFactor * f.atD2.cumulative;
  return f.strikeFactor * f.atD2.complement - f.spotFactor * f.atD1.complement;
}

// Derivatives by the price, the annual effective rate, the time to expiry and the volatility.
// A cost of carry or convenience yield given as an amount makes the yield depend on the price
// and on the time, and discrete dividends make the reduced price depend on the rate; the
// inputs say which of these apply.
double ClosedFormDelta(const PricingInputs& inputs, const ClosedForm& form);
double ClosedFormGamma(const PricingInputs& inputs, const ClosedForm& form);
double ClosedFormRho(const PricingInputs& inputs, const ClosedForm& form);
double ClosedFormTheta(const PricingInputs& inputs, const ClosedForm& form);
double ClosedFormVega(const ClosedForm& form);

// The value |ClosedFormValue| and all six sensitivities at once, each derivative exactly as the
// function of its name gives it; Omega is Delta × enteredPrice / value. The sensitivities are
// set only when all six are finite (CalculationError otherwise).
double ClosedFormSensitivities(const PricingInputs& inputs, double spot,
                               DividendTreatment treatment, double strike, double volatility,
                               double enteredPrice, Sensitivities& sensitivities);

}  // namespace qvk
