#include "engine/closed_form.h"

#include <cmath>

#include "engine/numerics.h"

namespace qvk {

namespace {

bool IsCall(OptionType type) {
  return type == OptionType::Call;
}

// An amount up to expiry converted to a yield relative to the price (not for a future, whose
// yield is the rate).
bool CarryCostIsAmount(const PricingInputs& inputs) {
  return inputs.carryCost > 0.0 && !inputs.carryCostIsRate && !inputs.futureUnderlying;
}

bool ConvenienceYieldIsAmount(const PricingInputs& inputs) {
  return inputs.convenienceYield > 0.0 && !inputs.convenienceYieldIsRate &&
         !inputs.futureUnderlying;
}

// How the effective yield moves with the price: slope = T × ∂q/∂S and its derivative by S.
struct YieldSlope {
  double slope = 0.0;
  double curvature = 0.0;
};

// Each amount adds its own term to q × T, so slopes and curvatures simply add up. A carry cost
// lowers the yield and a convenience yield raises it, hence the opposite signs. A carry amount of
// 25 at price 100 gives slope 25 / 12500 = 0.002 and curvature -0.000036. With neither amount both
// stay 0 and the usual formulas remain.
YieldSlope YieldSlopeAt(const PricingInputs& inputs, double spot) {
  YieldSlope y;
  const auto add = [&](double amount, double sign) {
    y.slope += sign * amount / (spot * spot + amount * spot);
    const double root = (spot + amount) * spot;
    y.curvature -= sign * (2.0 * spot + amount) * amount / (root * root);
  };
  if (CarryCostIsAmount(inputs)) add(inputs.carryCost, 1.0);
  if (ConvenienceYieldIsAmount(inputs)) add(inputs.convenienceYield, -1.0);
  return y;
}

// The terms that several derivatives read.
struct DerivativeTerms {
  YieldSlope yield;
  double inverseSpot = 0.0;            // 1 / S
  double priceSlope = 0.0;             // 1/S - g: the slope of ln(S / E_q) by S
  double inverseSigmaRootTime = 0.0;   // 1 / (σ√T)
  double h = 0.0;                      // ∂d1/∂S = ∂d2/∂S
};

DerivativeTerms TermsOf(const PricingInputs& inputs, const ClosedForm& f) {
  DerivativeTerms d;
  d.yield = YieldSlopeAt(inputs, f.spot);
  d.inverseSpot = 1.0 / f.spot;
  d.priceSlope = d.inverseSpot - d.yield.slope;
  d.inverseSigmaRootTime = 1.0 / f.sigmaRootTime;
  d.h = d.priceSlope * d.inverseSigmaRootTime;
  return d;
}

double DeltaOf(const PricingInputs& inputs, const ClosedForm& f, const DerivativeTerms& d) {
  const double forward = IsCall(inputs.optionType) ? f.atD1.cumulative * d.priceSlope
                                                   : -f.atD1.complement * d.priceSlope;
  return f.spotFactor * (f.atD1.density * d.h + forward) - f.strikeFactor * f.atD2.density * d.h;
}

double GammaOf(const PricingInputs& inputs, const ClosedForm& f, const DerivativeTerms& d) {
  const double g = d.yield.slope;
  const double h = d.h;
  const double hPrime =
      -(d.inverseSpot * d.inverseSpot + d.yield.curvature) * d.inverseSigmaRootTime;
  // The second derivative of S / E_q, whose yield moves with S, times N(d1) for the call and
  // -N(-d1) for the put.
  const double curvature = (g - 2.0 * d.inverseSpot) * g - d.yield.curvature;
  const double weighted = IsCall(inputs.optionType) ? f.atD1.cumulative * curvature
                                                    : -f.atD1.complement * curvature;
  return std::fabs(
      f.spotFactor * (f.atD1.density * (2.0 * d.priceSlope * h - h * h * f.d1 + hPrime) +
                      weighted) -
      f.strikeFactor * f.atD2.density * (hPrime - h * h * f.d2));
}

double RhoOf(const PricingInputs& inputs, const ClosedForm& f, const DerivativeTerms& d) {
  const double t = f.time;
  // D × N / E_q as D / S × (S / E_q) × N.
  const double duration = f.dividendDuration * d.inverseSpot;
  const double phi = inputs.futureUnderlying ? 1.0 : 0.0;
  // By the continuous rate; dividing by 1 + r = exp(r_c) turns it into the derivative by the
  // annual effective rate.
  double byContinuousRate = 0.0;
  if (IsCall(inputs.optionType)) {
    const double spotTerm = f.spotFactor * f.atD1.cumulative;
    byContinuousRate =
        duration * spotTerm + t * (f.strikeFactor * f.atD2.cumulative - phi * spotTerm);
  } else {
    const double spotTerm = f.spotFactor * f.atD1.complement;
    byContinuousRate =
        -duration * spotTerm - t * (f.strikeFactor * f.atD2.complement - phi * spotTerm);
  }
  return byContinuousRate / (1.0 + inputs.rate);
}

// ln(S/K) / T, which Theta and Vega share.
double MoneynessRate(const ClosedForm& f) {
  return f.logMoneyness / f.time;
}

double ThetaOf(const PricingInputs& inputs, const ClosedForm& f, const DerivativeTerms& d,
               double moneynessRate) {
  const double t = f.time;
  const double q = f.yield;
  const double sigma = f.volatility;
  // An amount of carry spread over a longer time is a smaller rate: w = ∂q/∂T.
  const double k = CarryCostIsAmount(inputs) ? f.carryCost / t : 0.0;
  const double l = ConvenienceYieldIsAmount(inputs) ? f.convenienceYield / t : 0.0;
  const double w = k - l;
  const double shift = w == 0.0 ? 0.0 : f.rootTime * w / sigma;
  const double half = 0.5 * d.inverseSigmaRootTime;  // 1 / (2σ√T)
  const double u1 = ((f.rate - q + sigma * sigma / 2.0) - moneynessRate) * half - shift;
  const double u2 = ((f.rate - q - sigma * sigma / 2.0) - moneynessRate) * half - shift;
  if (IsCall(inputs.optionType)) {
    return f.spotFactor * (f.atD1.density * u1 - (t * w + q) * f.atD1.cumulative) -
           f.strikeFactor * (f.atD2.density * u2 - f.rate * f.atD2.cumulative);
  }
  return f.spotFactor * (f.atD1.density * u1 + (t * w + q) * f.atD1.complement) -
         f.strikeFactor * (f.atD2.density * u2 + f.rate * f.atD2.complement);
}

double VegaOf(const ClosedForm& f, double moneynessRate) {
  const double sigma = f.volatility;
  const double e1 = 0.5 - (moneynessRate + f.rate - f.yield) / (sigma * sigma);
  const double e2 = e1 - 1.0;
  return std::fabs(f.spotFactor * f.atD1.density * e1 - f.strikeFactor * f.atD2.density * e2) *
         f.rootTime;
}

}  // namespace

double ClosedFormDelta(const PricingInputs& inputs, const ClosedForm& f) {
  return DeltaOf(inputs, f, TermsOf(inputs, f));
}

double ClosedFormGamma(const PricingInputs& inputs, const ClosedForm& f) {
  return GammaOf(inputs, f, TermsOf(inputs, f));
}

double ClosedFormRho(const PricingInputs& inputs, const ClosedForm& f) {
  return RhoOf(inputs, f, TermsOf(inputs, f));
}

double ClosedFormTheta(const PricingInputs& inputs, const ClosedForm& f) {
  return ThetaOf(inputs, f, TermsOf(inputs, f), MoneynessRate(f));
}

double ClosedFormVega(const ClosedForm& f) {
  return VegaOf(f, MoneynessRate(f));
}

double ClosedFormSensitivities(const PricingInputs& inputs, double spot,
                               DividendTreatment treatment, double strike, double volatility,
                               double enteredPrice, Sensitivities& sensitivities) {
  // Formed and read here, so that the terms stay in registers.
  const ClosedForm f = MakeClosedForm(inputs, spot, treatment, strike, volatility);
  const double value = std::fabs(ClosedFormValue(f, inputs.optionType));
  const DerivativeTerms d = TermsOf(inputs, f);
  const double moneynessRate = MoneynessRate(f);
  const double delta = DeltaOf(inputs, f, d);
  const double gamma = GammaOf(inputs, f, d);
  const double rho = RhoOf(inputs, f, d);
  const double theta = ThetaOf(inputs, f, d, moneynessRate);
  const double vega = VegaOf(f, moneynessRate);
  const double omega = delta * enteredPrice / value;
  for (const double x : {delta, gamma, rho, theta, vega, omega}) RequireFinite(x);
  sensitivities.delta = delta;
  sensitivities.gamma = gamma;
  sensitivities.rho = rho;
  sensitivities.theta = theta;
  sensitivities.vega = vega;
  sensitivities.omega = omega;
  return value;
}

}  // namespace qvk
