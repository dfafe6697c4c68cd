/*
 * Forms powers as exp(y ln x) for a real exponent and by a loop of |n| multiplications for a whole
 * one.
 */
#include "engine/numerics.h"

#include <cmath>
#include <cstdlib>

namespace qvk {

double Power(double x, double y) {
  if (x <= 0.0) return -1.0;
  const double t = y * std::log(x);
  if (t < -75.0) return 0.0;
  return std::exp(t);
}

double IntPower(double x, int n) {
  double product = 1.0;
  for (int i = 0, count = std::abs(n); i < count; ++i) product *= x;
  return n < 0 ? 1.0 / product : product;
}

}  // namespace qvk
