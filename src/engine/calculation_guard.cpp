#include "engine/calculation_guard.h"

#include <cfenv>
#include <cmath>

namespace qvk {

namespace {

constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

template <typename Body>
bool Guarded(const Body& body) {
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    body();
  } catch (const CalculationError&) {
    std::feclearexcept(FE_ALL_EXCEPT);
    return false;
  }
  const bool faulted = std::fetestexcept(kFaults) != 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  return !faulted;
}

}  // namespace

bool CalculationGuard::Run(const std::function<double()>& calculation, double& result) {
  double value = 0.0;
  if (!Guarded([&] { value = calculation(); })) return false;
  if (!std::isfinite(value)) return false;
  result = value;
  return true;
}

bool CalculationGuard::Run(const std::function<void()>& calculation) {
  return Guarded([&] { calculation(); });
}

void ThrowNotFinite() {
  throw CalculationError("result is not finite");
}

}  // namespace qvk
