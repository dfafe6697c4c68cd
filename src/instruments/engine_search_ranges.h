#pragma once
// The search intervals of the implied-value solvers, for every kind that calls them, in the
// units the record keeps (percent for a volatility).

#include <limits>

#include "instruments/instrument.h"

namespace qvk {

// The implied prices are Newton searches kept at 0 or above; their last step is taken as a
// price shift of 0.001.
inline constexpr SearchRange kImpliedPriceRange{0.0, std::numeric_limits<double>::infinity(),
                                                0.001};
// The volatility bisections: closed form 20 halvings of [0, 1]; approximation 13 of
// [0.0001, 1] from 0.2 (the wider first half is 0.8).
inline constexpr SearchRange kClosedFormVolatilityRange{0.0, 100.0, 100.0 / (1 << 20)};
inline constexpr SearchRange kApproximationVolatilityRange{0.01, 100.0,
                                                           0.8 * 100.0 / (1 << 12)};

// An implied value solved in closed form: no interval, so never at an end of one.
inline constexpr SearchRange kClosedFormSolution{-std::numeric_limits<double>::infinity(),
                                                 std::numeric_limits<double>::infinity(), 0.0};

}  // namespace qvk
