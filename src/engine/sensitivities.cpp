/*
 * Hands the sensitivities one by one to the check for a single value.
 */
#include "engine/sensitivities.h"

#include "engine/calculation_guard.h"

namespace qvk {

void RequireFinite(const Sensitivities& s) {
  for (const double value : {s.delta, s.gamma, s.rho, s.theta, s.vega, s.omega}) {
    RequireFinite(value);
  }
}

}  // namespace qvk
