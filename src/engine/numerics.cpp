/*
 * Supplies the floor, power and normal-distribution functions beneath the valuation formulas.
 * Power and the two normal functions answer extreme arguments with fixed values.
 */
#include "engine/numerics.h"

#include <cmath>
#include <cstdlib>

namespace qvk {

// A NaN in a fails the comparison, so b is returned.
double MaxOf(double a, double b) { return a > b ? a : b; }

double Power(double x, double y) {
  if (x <= 0.0) return -1.0;
  const double t = y * std::log(x);
  if (t < -75.0) return 0.0;
  return std::exp(t);
}

double IntPower(double x, int n) {
  // For n = 0 the loop does not run and the result is 1, whatever x is.
  double product = 1.0;
  for (int i = 0, count = std::abs(n); i < count; ++i) product *= x;
  return n < 0 ? 1.0 / product : product;
}

double NormalDensity(double x) {
  static const double kSqrtTwoPi = std::sqrt(2.0 * 3.14159265358979323846);
  if (std::fabs(x) > 9.5) return 1e-20;
  return std::exp(-x * x / 2.0) / kSqrtTwoPi;
}

double CumulativeNormal(double x) {
  constexpr double p = 0.2316419;
  constexpr double b1 = 0.31938153;
  constexpr double b2 = -0.356563782;
  constexpr double b3 = 1.781477937;
  constexpr double b4 = -1.821255978;
  constexpr double b5 = 1.330274429;
  double tail = 1e-20;
  if (std::fabs(x) <= 7.0) {
    const double t = 1.0 / (1.0 + p * std::fabs(x));
    const double z = 0.39894228 * std::exp(-x * x / 2.0);
    tail = z * t * (b1 + t * (b2 + t * (b3 + t * (b4 + t * b5))));
  }
  // The polynomial gives the upper tail for |x|, so a positive x takes the complement.
  return x > 0.0 ? 1.0 - tail : tail;
}

}  // namespace qvk
