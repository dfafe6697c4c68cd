#pragma once
// Small real functions that every valuation uses, with the cut-offs that keep the closed-form
// and approximation formulas finite in the tails. The ones that the pricing kernels call in
// their inner loops are defined here, so that they compile into the loops.

#include <cmath>

namespace qvk {

// a when a > b, else b (so b when they are equal); used as a floor: MaxOf(0, S - PV).
inline double MaxOf(double a, double b) { return a > b ? a : b; }

// x to the power y; -1 for a base that is not positive, 0 when y * ln x is below -75.
double Power(double x, double y);

// x to the power n by repeated multiplication; for n < 0 the reciprocal of that product.
double IntPower(double x, int n);

namespace normal {

inline constexpr double kInverseSqrtTwoPi = 0.39894228040143268;  // 1 / √(2π)

// The tail probability of the five-term polynomial at |x| <= 7, given z = 0.39894228 ×
// exp(-x²/2). The polynomial is summed in pairs of terms (b1 + b2 t) + t² ((b3 + b4 t) +
// t² b5), whose steps overlap, rather than by Horner's rule, whose steps wait on each other;
// the sums differ in the last binary digits only.
inline double PolynomialTail(double absoluteX, double z) {
  constexpr double p = 0.2316419;
  constexpr double b1 = 0.31938153;
  constexpr double b2 = -0.356563782;
  constexpr double b3 = 1.781477937;
  constexpr double b4 = -1.821255978;
  constexpr double b5 = 1.330274429;
  const double t = 1.0 / (1.0 + p * absoluteX);
  const double t2 = t * t;
  return z * t * ((b1 + b2 * t) + t2 * ((b3 + b4 * t) + t2 * b5));
}

}  // namespace normal

// Standard normal density; 1e-20 beyond |x| > 9.5.
inline double NormalDensity(double x) {
  if (std::fabs(x) > 9.5) return 1e-20;
  return std::exp(-x * x / 2.0) * normal::kInverseSqrtTwoPi;
}

// Standard normal distribution by the five-term polynomial approximation; the tail value is
// 1e-20 beyond |x| > 7, never 0.
inline double CumulativeNormal(double x) {
  double tail = 1e-20;
  if (std::fabs(x) <= 7.0)
    tail = normal::PolynomialTail(std::fabs(x), 0.39894228 * std::exp(-x * x / 2.0));
  return x > 0.0 ? 1.0 - tail : tail;
}

// The distribution on both sides of x and the density at x. The polynomial's exp(-x²/2) is the
// density's, so one exponential serves all three; each member equals the function named in
// its comment exactly.
struct NormalValues {
  double cumulative = 0.0;  // CumulativeNormal(x)
  double complement = 0.0;  // CumulativeNormal(-x)
  double density = 0.0;     // NormalDensity(x)
};

// The three values, with exponential = exp(-x²/2) formed by the caller (read only for
// |x| <= 9.5).
inline NormalValues NormalValuesFrom(double x, double exponential) {
  const double absoluteX = std::fabs(x);
  NormalValues v;
  double tail = 1e-20;
  if (absoluteX > 9.5) {
    v.density = 1e-20;
  } else {
    v.density = exponential * normal::kInverseSqrtTwoPi;
    if (absoluteX <= 7.0) tail = normal::PolynomialTail(absoluteX, 0.39894228 * exponential);
  }
  v.cumulative = x > 0.0 ? 1.0 - tail : tail;
  v.complement = x < 0.0 ? 1.0 - tail : tail;
  return v;
}

inline NormalValues NormalValuesAt(double x) {
  return NormalValuesFrom(x, std::fabs(x) > 9.5 ? 0.0 : std::exp(-x * x / 2.0));
}

// The values at d1 and at d2 = d1 - σ√T, whose exponentials stand in a ratio known from the
// prices: exp(-d2²/2) = exp(-d1²/2) × S e^(-qT) / (K e^(-rT)), since S e^(-qT) n(d1) =
// K e^(-rT) n(d2). One exponential serves both while |d1| <= 7, where it stays above 2e-11;
// beyond that each takes its own.
inline void NormalValuesOfPair(double d1, double d2, double ratio, NormalValues& atD1,
                               NormalValues& atD2) {
  if (std::fabs(d1) <= 7.0) {
    const double exponential = std::exp(-d1 * d1 / 2.0);
    atD1 = NormalValuesFrom(d1, exponential);
    atD2 = NormalValuesFrom(d2, exponential * ratio);
  } else {
    atD1 = NormalValuesAt(d1);
    atD2 = NormalValuesAt(d2);
  }
}

}  // namespace qvk
