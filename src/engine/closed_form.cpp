/*
 * Values a call or put by the Black-Scholes formula with a continuous yield and differentiates it
 * analytically. MakeClosedForm must run first: it stores d1, d2 and both growth factors, which the
 * value and the derivatives then read. Delta, gamma, rho and theta also take the pricing inputs,
 * for the option type and for whether the yield itself moves, so these inputs must be the ones the
 * form was prepared from. Nothing is cached between calls or checked here.
 */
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

}  // namespace

// Price, strike, time and volatility must all be above zero, since they go into a logarithm or a
// divisor. With price and strike 100, rate 0.05, yield 0, volatility 0.2 and one year, d1 = 0.07 /
// 0.2 = 0.35 and d2 = 0.15.
ClosedForm MakeClosedForm(const PreparedInputs& prepared, double strike, double volatility) {
  ClosedForm f;
  f.prepared = prepared;
  f.strike = strike;
  f.volatility = volatility;
  const double s = prepared.spot;
  const double t = prepared.time;
  const double q = prepared.effectiveYield;
  const double r = prepared.rate;
  f.rootTime = std::sqrt(t);
  f.d1 = (std::log(s / strike) + (r - q + volatility * volatility / 2.0) * t) /
         (volatility * f.rootTime);
  f.d2 = f.d1 - volatility * f.rootTime;
  f.yieldGrowth = std::exp(q * t);
  f.rateGrowth = std::exp(r * t);
  return f;
}

double ClosedFormValue(const ClosedForm& f, OptionType type) {
  const double s = f.prepared.spot;
  if (IsCall(type)) {
    return s * CumulativeNormal(f.d1) / f.yieldGrowth -
           f.strike * CumulativeNormal(f.d2) / f.rateGrowth;
  }
  return f.strike * CumulativeNormal(-f.d2) / f.rateGrowth -
         s * CumulativeNormal(-f.d1) / f.yieldGrowth;
}

double ClosedFormDelta(const PricingInputs& inputs, const ClosedForm& f) {
  const double s = f.prepared.spot;
  const double g = YieldSlopeAt(inputs, s).slope;
  // h is the derivative of d1 by the price, and of d2 too, as the two differ by a term without the
  // price.
  const double h = (1.0 / s - g) / (f.volatility * f.rootTime);
  const double forward = IsCall(inputs.optionType) ? CumulativeNormal(f.d1) * (1.0 / s - g)
                                                   : -CumulativeNormal(-f.d1) * (1.0 / s - g);
  // The two density terms are equal in exact arithmetic, because S / E_q × n(d1) = strike / E_r ×
  // n(d2), so delta is in effect the forward term.
  return s / f.yieldGrowth * (NormalDensity(f.d1) * h + forward) -
         f.strike / f.rateGrowth * NormalDensity(f.d2) * h;
}

double ClosedFormGamma(const PricingInputs& inputs, const ClosedForm& f) {
  const double s = f.prepared.spot;
  const YieldSlope y = YieldSlopeAt(inputs, s);
  const double g = y.slope;
  const double sigmaRootTime = f.volatility * f.rootTime;
  const double h = (1.0 / s - g) / sigmaRootTime;
  // The derivative of h by the price.
  const double hPrime = -(1.0 / (s * s) + y.curvature) / sigmaRootTime;
  // The second derivative of S / E_q, whose yield moves with S, times N(d1) for the call and
  // -N(-d1) for the put.
  const double curvature = (g - 2.0 / s) * g - y.curvature;
  const double weighted = IsCall(inputs.optionType) ? CumulativeNormal(f.d1) * curvature
                                                    : -CumulativeNormal(-f.d1) * curvature;
  return std::fabs(
      s / f.yieldGrowth *
          (NormalDensity(f.d1) * (2.0 * (1.0 / s - g) * h - h * h * f.d1 + hPrime) + weighted) -
      f.strike / f.rateGrowth * NormalDensity(f.d2) * (hPrime - h * h * f.d2));
}

double ClosedFormRho(const PricingInputs& inputs, const ClosedForm& f) {
  const double s = f.prepared.spot;
  const double t = f.prepared.time;
  // How the reduced price moves with the continuous rate, through the discounting of the
  // dividends.
  const double duration = f.prepared.dividendDuration;
  // A future's yield is the rate, so its price leg is discounted by the rate as well. Without
  // dividends, rho by the continuous rate is then -T times the value.
  const double phi = inputs.futureUnderlying ? 1.0 : 0.0;
  // By the continuous rate; dividing by 1 + r = exp(r_c) turns it into the derivative by the
  // annual effective rate.
  double byContinuousRate = 0.0;
  if (IsCall(inputs.optionType)) {
    const double n1 = CumulativeNormal(f.d1);
    byContinuousRate =
        duration * n1 / f.yieldGrowth +
        t * (f.strike * CumulativeNormal(f.d2) / f.rateGrowth - phi * s * n1 / f.yieldGrowth);
  } else {
    const double n1 = CumulativeNormal(-f.d1);
    byContinuousRate =
        -duration * n1 / f.yieldGrowth -
        t * (f.strike * CumulativeNormal(-f.d2) / f.rateGrowth - phi * s * n1 / f.yieldGrowth);
  }
  return byContinuousRate / (1.0 + inputs.rate);
}

// The derivative by time to expiry, so a positive result means that more time is worth more; the
// loss as time passes has the opposite sign.
double ClosedFormTheta(const PricingInputs& inputs, const ClosedForm& f) {
  const PreparedInputs& p = f.prepared;
  const double s = p.spot;
  const double t = p.time;
  const double q = p.effectiveYield;
  const double sigma = f.volatility;
  // An amount of carry spread over a longer time is a smaller rate: w = ∂q/∂T.
  const double k = CarryCostIsAmount(inputs) ? p.carryCost / t : 0.0;
  const double l = ConvenienceYieldIsAmount(inputs) ? p.convenienceYield / t : 0.0;
  const double w = k - l;
  const double moneyness = std::log(s / f.strike) / t;
  const double shift = f.rootTime * w / sigma;
  // u1 and u2 are the derivatives of d1 and d2 by T. The factor t × w + q below is the derivative
  // of q × T, which becomes zero when the yield consists of an amount alone.
  const double u1 =
      ((p.rate - q + sigma * sigma / 2.0) - moneyness) / (2.0 * sigma * f.rootTime) - shift;
  const double u2 =
      ((p.rate - q - sigma * sigma / 2.0) - moneyness) / (2.0 * sigma * f.rootTime) - shift;
  if (IsCall(inputs.optionType)) {
    return s / f.yieldGrowth * (NormalDensity(f.d1) * u1 - (t * w + q) * CumulativeNormal(f.d1)) -
           f.strike / f.rateGrowth * (NormalDensity(f.d2) * u2 - p.rate * CumulativeNormal(f.d2));
  }
  return s / f.yieldGrowth * (NormalDensity(f.d1) * u1 + (t * w + q) * CumulativeNormal(-f.d1)) -
         f.strike / f.rateGrowth * (NormalDensity(f.d2) * u2 + p.rate * CumulativeNormal(-f.d2));
}

// Call and put share one vega, since their difference S / E_q - strike / E_r does not contain the
// volatility.
double ClosedFormVega(const ClosedForm& f) {
  const PreparedInputs& p = f.prepared;
  const double sigma = f.volatility;
  // e1 and e2 are the derivatives of d1 and d2 by the volatility, divided by √T; they differ by 1
  // because d2 = d1 - volatility × √T.
  const double e1 =
      0.5 - (std::log(p.spot / f.strike) / p.time + p.rate - p.effectiveYield) / (sigma * sigma);
  const double e2 = e1 - 1.0;
  return std::fabs(p.spot / f.yieldGrowth * NormalDensity(f.d1) * e1 -
                   f.strike / f.rateGrowth * NormalDensity(f.d2) * e2) *
         f.rootTime;
}

}  // namespace qvk
