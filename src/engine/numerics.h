#pragma once
// Small real functions that every valuation uses, with the cut-offs that keep the closed-form
// and approximation formulas finite in the tails.

namespace qvk {

// a when a > b, else b (so b when they are equal); used as a floor: MaxOf(0, S - PV).
double MaxOf(double a, double b);

// x to the power y; -1 for a base that is not positive, 0 when y * ln x is below -75.
double Power(double x, double y);

// x to the power n by repeated multiplication; for n < 0 the reciprocal of that product.
double IntPower(double x, int n);

// Standard normal density; 1e-20 beyond |x| > 9.5.
double NormalDensity(double x);

// Standard normal distribution by the five-term polynomial approximation; the tail value is
// 1e-20 beyond |x| > 7, never 0.
double CumulativeNormal(double x);

}  // namespace qvk
