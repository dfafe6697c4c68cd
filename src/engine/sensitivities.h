#pragma once

#include "engine/calculation_guard.h"

namespace qvk {

// The six sensitivities, always in this order. Theta is the derivative by the time to expiry
// per year; Rho and Vega are per 1.00 of rate and of volatility.
struct Sensitivities {
  double delta = 0.0;
  double gamma = 0.0;
  double rho = 0.0;
  double theta = 0.0;
  double vega = 0.0;
  double omega = 0.0;
};

// Raises CalculationError unless all six are finite; the guard sees only a calculation's
// result, not its output arguments.
inline void RequireFinite(const Sensitivities& s) {
  RequireFinite(s.delta);
  RequireFinite(s.gamma);
  RequireFinite(s.rho);
  RequireFinite(s.theta);
  RequireFinite(s.vega);
  RequireFinite(s.omega);
}

}  // namespace qvk
