#pragma once
// The search intervals of the engine's and the lattice's solvers, as the implied modes of every
// kind that calls them state them (in the unit of their result: volatilities in percent).

#include <limits>

#include "instruments/instrument.h"

namespace qvk::search_ranges {

inline constexpr double kPercent = 100.0;
// The implied prices are Newton searches kept at 0 or above; their last step is taken as the
// lattice's price shift.
inline constexpr SearchRange kPrice{0.0, std::numeric_limits<double>::infinity(), 0.001};
// The volatility bisections: 20 halvings of [0, 1]; 13 of [0.0001, 1] from 0.2 (the wider
// first half is 0.8); 13 of [0.0001, 1] from the middle.
inline constexpr SearchRange kClosedFormVolatility{0.0, kPercent, kPercent / (1 << 20)};
inline constexpr SearchRange kApproximationVolatility{0.01, kPercent, 0.8 * kPercent / (1 << 12)};
inline constexpr SearchRange kBinomialVolatility{0.01, kPercent, 0.9999 * kPercent / (1 << 13)};

}  // namespace qvk::search_ranges
