#pragma once
// Every calculation runs under a guard. Arithmetic is not checked step by step: a division by
// zero, an invalid operation (log or square root of a bad argument) or an overflow anywhere
// abandons the calculation, and so does the engine's own failure, CalculationError.

#include <cmath>
#include <functional>
#include <stdexcept>

namespace qvk {

// Thrown by the engine and the calculators for a failure of their own (an iteration that does
// not converge where the model requires it, a real that cannot become an index or a count).
class CalculationError : public std::runtime_error {
 public:
  explicit CalculationError(const char* what) : std::runtime_error(what) {}
};

// Thrown where an implied quantity has no solution in the solver's range: the entered value
// is one that no input of that range reproduces.
class NoSolutionError : public CalculationError {
 public:
  explicit NoSolutionError(const char* what) : CalculationError(what) {}
};

// Why a guarded calculation failed.
enum class CalculationFailure {
  None,
  Fault,       // an arithmetic fault, a result that is not finite or a CalculationError
  NoSolution,  // NoSolutionError
};

// Runs one calculation. Clears the floating-point exception flags first; the calculation
// fails when it throws CalculationError, raises FE_DIVBYZERO, FE_INVALID or FE_OVERFLOW, or
// returns a result that is not finite.
class CalculationGuard {
 public:
  // Returns true and stores the result when the calculation passed; false otherwise, and the
  // result is left untouched.
  static bool Run(const std::function<double()>& calculation, double& result);
  // The same, and says why it failed (None when it passed).
  static bool Run(const std::function<double()>& calculation, double& result,
                  CalculationFailure& failure);

  // For calculations that hand their results back through output arguments; such a
  // calculation checks its outputs itself with RequireFinite.
  static bool Run(const std::function<void()>& calculation);
};

// Raises CalculationError; the cold half of RequireFinite.
[[noreturn]] void ThrowNotFinite();

// Raises CalculationError unless the real is finite; used by callers that check values which
// the guard does not see as the result (output arguments).
inline void RequireFinite(double value) {
  if (!std::isfinite(value)) ThrowNotFinite();
}

}  // namespace qvk
