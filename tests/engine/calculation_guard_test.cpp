/*
 * Checks that CalculationGuard::Run reports a failed calculation by returning false, whether it
 * comes from a floating-point fault, a thrown CalculationError or a result that is not finite. One
 * form hands over the returned value when the calculation succeeds; the other runs a calculation
 * that writes its own outputs, which must then be passed to RequireFinite.
 */
#include "engine/calculation_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qvk {
namespace {

// The operands come from volatile reads so that the compiler cannot fold the faults away.
volatile double zero = 0.0;
volatile double big = 1000.0;

TEST(CalculationGuard, PassesAndStoresAGoodResult) {
  double result = -1.0;
  EXPECT_TRUE(CalculationGuard::Run([] { return 2.5; }, result));
  EXPECT_EQ(result, 2.5);
}

TEST(CalculationGuard, RealFaultsFailAndLeaveTheResult) {
  const struct {
    const char* name;
    double (*calculation)();
  } faults[] = {
      {"division by zero", [] { return 1.0 / zero; }},
      {"log of zero", [] { return std::log(zero); }},
      {"sqrt of a negative", [] { return std::sqrt(-big); }},
      {"overflow of exp", [] { return std::exp(big); }},
      {"0/0", [] { return zero / zero; }},
      {"own failure", []() -> double { throw CalculationError("does not converge"); }},
      {"not finite", [] { return std::numeric_limits<double>::quiet_NaN(); }},
  };
  for (const auto& fault : faults) {
    // 7.0 is a marker that must survive, so a caller's old value is not overwritten on failure.
    double result = 7.0;
    EXPECT_FALSE(CalculationGuard::Run(fault.calculation, result)) << fault.name;
    EXPECT_EQ(result, 7.0) << fault.name;
  }
}

TEST(CalculationGuard, AFaultBeforeTheGuardDoesNotCount) {
  // Raises a division fault outside Run, which must not be blamed on the calculation that follows.
  volatile double stale = 1.0 / zero;
  (void)stale;
  double result = 0.0;
  EXPECT_TRUE(CalculationGuard::Run([] { return 1.0; }, result));
}

TEST(CalculationGuard, OutputArgumentsAreCheckedByRequireFinite) {
  double out = 0.0;
  EXPECT_FALSE(CalculationGuard::Run([&] { out = std::log(zero); }));
  // The infinity is a ready constant and raises no fault, so RequireFinite alone has to reject it.
  EXPECT_FALSE(CalculationGuard::Run([&] { RequireFinite(std::numeric_limits<double>::infinity()); }));
  EXPECT_TRUE(CalculationGuard::Run([&] { out = 3.0; RequireFinite(out); }));
}

}  // namespace
}  // namespace qvk
