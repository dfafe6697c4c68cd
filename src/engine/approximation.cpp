#include "engine/approximation.h"

#include <cmath>

#include "engine/calculation_guard.h"
#include "engine/closed_form.h"
#include "engine/input_preparation.h"
#include "engine/numerics.h"

namespace qvk {

namespace {

// The quantities that one valuation forms once.
struct Model {
  double spot = 0.0;
  double strike = 0.0;
  double volatility = 0.0;
  double time = 0.0;
  double rate = 0.0;   // r_c
  double yield = 0.0;  // q
  double sigmaRootTime = 0.0;
  double inverseSigmaRootTime = 0.0;
  double inverseStrike = 0.0;
  double drift = 0.0;           // (r_c - q + σ²/2) × T
  double yieldDiscount = 0.0;   // exp(-q × T)
  double yieldGrowth = 0.0;     // exp(q × T)
  double discount = 0.0;        // exp(-r_c × T)
  double strikeDiscount = 0.0;  // K × exp(-r_c × T)
};

// Dividends enter the yield, compounded to expiry; the price is not reduced.
PreparedInputs Prepare(const PricingInputs& inputs) {
  return PrepareInputs(inputs, inputs.first, DividendTreatment::kYieldToExpiry);
}

Model MakeModel(const PricingInputs& inputs, const PreparedInputs& p) {
  Model m;
  m.spot = p.spot;
  m.strike = inputs.second;
  m.volatility = inputs.third;
  m.time = p.time;
  m.rate = p.rate;
  m.yield = p.effectiveYield;
  m.sigmaRootTime = m.volatility * std::sqrt(m.time);
  m.inverseSigmaRootTime = 1.0 / m.sigmaRootTime;
  m.inverseStrike = 1.0 / m.strike;
  m.drift = (m.rate - m.yield + m.volatility * m.volatility / 2.0) * m.time;
  // Without a yield both exponentials are exactly 1.
  const bool noYield = m.yield == 0.0;
  m.yieldDiscount = noYield ? 1.0 : std::exp(-m.yield * m.time);
  m.yieldGrowth = noYield ? 1.0 : std::exp(m.yield * m.time);
  m.discount = std::exp(-m.rate * m.time);
  m.strikeDiscount = m.strike * m.discount;
  return m;
}

double D1(const Model& m, double x) {
  return (std::log(x / m.strike) + m.drift) / m.sigmaRootTime;
}

// The same with the reciprocals formed once, for the put's iteration.
double PutD1(const Model& m, double x) {
  return (std::log(x * m.inverseStrike) + m.drift) * m.inverseSigmaRootTime;
}

// The root of the quadratic that the early-exercise premium grows with: the positive one for
// the call, the negative one for the put.
double ExerciseExponent(const Model& m, double sign) {
  const double variance = m.volatility * m.volatility;
  const double nb = 2.0 * (m.rate - m.yield) / variance;
  const double mk = 2.0 * m.rate / (variance * (1.0 - m.discount));
  return ((1.0 - nb) + sign * std::sqrt((nb - 1.0) * (nb - 1.0) + 4.0 * mk)) / 2.0;
}

// The European call at the trial price x, given the distribution at d1(x) and d2(x).
double CallAt(const Model& m, double x, const NormalValues& atD1, const NormalValues& atD2) {
  return x * atD1.cumulative / m.yieldGrowth - m.strikeDiscount * atD2.cumulative;
}

// The put at a trial price x: e^{-qT} N(-d1) and the European put p(x). Two reals, so that
// they come back in registers.
struct PutTrial {
  double exercised = 0.0;
  double value = 0.0;
};

PutTrial PutAt(const Model& m, double x, double densityRatio) {
  const double d1 = PutD1(m, x);
  NormalValues atD1;
  NormalValues atD2;
  // x e^{-qT} n(d1) = K e^{-rT} n(d2).
  NormalValuesOfPair(d1, d1 - m.sigmaRootTime, x * densityRatio, atD1, atD2);
  PutTrial trial;
  trial.exercised = m.yieldDiscount * atD1.complement;
  trial.value = m.strikeDiscount * atD2.complement - x * trial.exercised;
  return trial;
}

}  // namespace

double ApproximationValue(const PricingInputs& inputs) {
  return inputs.optionType == OptionType::Call ? ApproximationCall(inputs)
                                               : ApproximationPut(inputs);
}

double ApproximationCall(const PricingInputs& inputs) {
  const PreparedInputs p = Prepare(inputs);
  // The European value, by the closed form's own arithmetic.
  if (p.effectiveYield <= 0.0)
    return ClosedFormValue(MakeClosedForm(p, inputs.second, inputs.third), OptionType::Call);
  const Model m = MakeModel(inputs, p);
  const double s = m.spot;
  const double k = m.strike;

  // The critical price S*, above which the call is exercised at once.
  const double q2 = ExerciseExponent(m, 1.0);
  double x = s;
  double exercised = 0.0;  // e^{-qT} N(d1) at the iterate before the final update
  bool settled = false;
  for (int iteration = 1; iteration < 25 && !settled; ++iteration) {
    const double d = D1(m, x);
    const NormalValues atD1 = NormalValuesAt(d);
    exercised = m.yieldDiscount * atD1.cumulative;
    const double lhs = x - k;
    const double rhs =
        CallAt(m, x, atD1, NormalValuesAt(d - m.sigmaRootTime)) + (1.0 - exercised) * x / q2;
    const double bi = exercised * (1.0 - 1.0 / q2) +
                      (1.0 - m.yieldDiscount * atD1.density / m.sigmaRootTime) / q2;
    settled = std::fabs(lhs - rhs) / k < 0.000001;
    x = (k + rhs - bi * x) / (1.0 - bi);
  }
  if (!settled) throw CalculationError("critical price of the American call does not settle");

  const double critical = x;
  if (critical > s) {
    const double d = D1(m, s);
    const double european =
        CallAt(m, s, NormalValuesAt(d), NormalValuesAt(d - m.sigmaRootTime));
    const double a2 = (critical / q2) * (1.0 - exercised);
    return MaxOf(european + a2 * Power(s / critical, q2), 0.0);
  }
  return s - k;
}

double ApproximationPut(const PricingInputs& inputs) {
  const Model m = MakeModel(inputs, Prepare(inputs));
  const double s = m.spot;
  const double k = m.strike;
  const double q1 = ExerciseExponent(m, -1.0);
  const double inverseQ1 = 1.0 / q1;
  const double densityRatio = m.yieldDiscount / m.strikeDiscount;

  // The critical price S** is the root of f; below it the put is exercised at once.
  double exercised = 0.0;  // e^{-qT} N(-d1) of the last evaluation of f
  const auto f = [&](double x) {
    const PutTrial trial = PutAt(m, x, densityRatio);
    exercised = trial.exercised;
    return (k - x) - trial.value + (1.0 - exercised) * x * inverseQ1;
  };
  double x0 = 0.8 * s;
  double x1 = 1.2 * s;
  double x2 = 0.0;
  double fa = f(x0);
  double fb = f(x1);
  const auto secantStep = [&] {
    double denominator = fa - fb;
    if (denominator == 0.0) denominator = 0.00001;
    x2 = (x1 - x0) * fb / denominator + x1;
    x0 = x1;
    x1 = std::fabs(x2);
  };
  secantStep();
  // Formed here, so that it is worked out alongside the iteration, which does not need it.
  const double european = PutAt(m, s, densityRatio).value;
  int steps = 0;
  while (steps < 100 && std::fabs(x0 - x1) > s / 100000.0) {
    fa = fb;
    fb = f(x1);
    secantStep();
    ++steps;
  }
  // Without a critical price there is no early-exercise premium.
  if (steps == 100) x2 = s;

  double value = european;
  if (x2 < s) {
    value = MaxOf(european - (x1 / q1) * (1.0 - exercised) * Power(s / x1, q1), european);
  }
  return MaxOf(value, k - s);
}

double ApproximationSensitivities(const PricingInputs& inputs, Sensitivities& sensitivities) {
  const auto valueWith = [&](auto change) {
    PricingInputs changed = inputs;
    change(changed);
    return ApproximationValue(changed);
  };
  constexpr double kPriceStep = 0.01;
  constexpr double kVolatilityStep = 0.00001;
  const double v0 = ApproximationValue(inputs);
  const double up = valueWith([](PricingInputs& c) { c.first += kPriceStep; });
  const double down = valueWith([](PricingInputs& c) { c.first -= kPriceStep; });
  const double rateUp = valueWith([](PricingInputs& c) { c.rate += kApproximationRateStep; });
  const double dayLater = valueWith([](PricingInputs& c) { c.expiryDate += 1; });
  const double volatilityUp = valueWith([](PricingInputs& c) { c.third += kVolatilityStep; });

  Sensitivities s;
  s.delta = (up - v0) / kPriceStep;
  s.gamma = (up - 2.0 * v0 + down) / (kPriceStep * kPriceStep);
  s.rho = (rateUp - v0) / kApproximationRateStep;
  s.theta = (dayLater - v0) / (1.0 / 365.25);
  s.vega = (volatilityUp - v0) / kVolatilityStep;
  s.omega = v0 != 0.0 ? s.delta * inputs.first / v0 : 0.0;
  RequireFinite(s);
  sensitivities = s;
  return v0;
}

}  // namespace qvk
