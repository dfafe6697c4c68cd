/*
 * Checks the numeric helpers at ordinary points and at the edges where they return fixed values
 * instead of computing.
 */
#include "engine/numerics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qvk {
namespace {

TEST(Numerics, MaxOfPrefersTheSecondWhenEqual) {
  EXPECT_EQ(MaxOf(0.0, -3.0), 0.0);
  // The two zeros compare equal, so only the sign bit tells which argument came back.
  EXPECT_TRUE(std::signbit(MaxOf(0.0, -0.0)));
}

// A base of zero or below gives the marker -1, and a tiny base gives exactly 0 although 1e-80
// would fit in a double.
TEST(Numerics, PowerGuards) {
  EXPECT_EQ(Power(0.0, 2.0), -1.0);
  EXPECT_EQ(Power(-8.0, 1.0 / 3.0), -1.0);
  EXPECT_EQ(Power(1e-40, 2.0), 0.0);
  EXPECT_NEAR(Power(2.0, 0.5), 1.41421356, 1e-8);
}

TEST(Numerics, IntPower) {
  EXPECT_EQ(IntPower(2.0, -2), 0.25);
  EXPECT_EQ(IntPower(5.0, 0), 1.0);
  EXPECT_EQ(IntPower(3.0, 4), 81.0);
}

TEST(Numerics, NormalDensityCutOff) {
  EXPECT_NEAR(NormalDensity(0.0), 0.39894228, 1e-8);
  EXPECT_DOUBLE_EQ(NormalDensity(9.5), std::exp(-45.125) / std::sqrt(2.0 * M_PI));
  EXPECT_EQ(NormalDensity(9.51), 1e-20);
  EXPECT_EQ(NormalDensity(-9.51), 1e-20);
}

TEST(Numerics, CumulativeNormalFiguresAndCutOffs) {
  EXPECT_NEAR(CumulativeNormal(0.0), 0.5, 2e-9);
  EXPECT_NEAR(CumulativeNormal(1.96), 0.9750021, 1e-7);
  EXPECT_EQ(CumulativeNormal(-7.01), 1e-20);
  // In a double 1 - 1e-20 is exactly 1.
  EXPECT_EQ(CumulativeNormal(7.01), 1.0 - 1e-20);
  EXPECT_NE(CumulativeNormal(-7.0), 1e-20);  // still the polynomial at the boundary
}

TEST(Numerics, CumulativeNormalIsSymmetric) {
  for (double x = -8.0; x <= 8.0; x += 0.125) {
    // At zero both terms are the same approximation of 0.5, and twice its error can exceed the
    // tolerance.
    if (x == 0.0) continue;
    EXPECT_NEAR(CumulativeNormal(x) + CumulativeNormal(-x), 1.0, 1e-15) << x;
  }
}

}  // namespace
}  // namespace qvk
