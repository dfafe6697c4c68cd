/*
 * Brackets a calculation between clearing and reading the floating-point flags, so one test at the
 * end catches a fault raised anywhere inside; every Run overload goes through Guarded.
 */
#include "engine/calculation_guard.h"

#include <cfenv>
#include <cmath>

namespace qvk {

namespace {

// Inexact and underflow are left out: ordinary rounding, as in 1.0 / 3.0, raises inexact.
constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

template <typename Body>
CalculationFailure Guarded(const Body& body) {
  std::feclearexcept(FE_ALL_EXCEPT);
  // NoSolutionError derives from CalculationError, so its handler must come first. Other exception
  // types pass through to the caller.
  try {
    body();
  } catch (const NoSolutionError&) {
    std::feclearexcept(FE_ALL_EXCEPT);
    return CalculationFailure::NoSolution;
  } catch (const CalculationError&) {
    std::feclearexcept(FE_ALL_EXCEPT);
    return CalculationFailure::Fault;
  }
  const bool faulted = std::fetestexcept(kFaults) != 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  return faulted ? CalculationFailure::Fault : CalculationFailure::None;
}

}  // namespace

bool CalculationGuard::Run(const std::function<double()>& calculation, double& result) {
  CalculationFailure failure = CalculationFailure::None;
  return Run(calculation, result, failure);
}

bool CalculationGuard::Run(const std::function<double()>& calculation, double& result,
                           CalculationFailure& failure) {
  double value = 0.0;
  failure = Guarded([&] { value = calculation(); });
  // A quiet NaN or an infinity can be copied through without raising a flag.
  if (failure == CalculationFailure::None && !std::isfinite(value)) {
    failure = CalculationFailure::Fault;
  }
  if (failure != CalculationFailure::None) return false;
  result = value;
  return true;
}

bool CalculationGuard::Run(const std::function<void()>& calculation) {
  return Guarded([&] { calculation(); }) == CalculationFailure::None;
}

void ThrowNotFinite() {
  throw CalculationError("result is not finite");
}

}  // namespace qvk
