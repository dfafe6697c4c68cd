#pragma once
// What the option kinds share that are valued with one calculator per model: the operations of
// a model, and the three modes theoretical value, implied price and implied volatility.

#include <cstdint>

#include "engine/calculation_guard.h"
#include "engine/sensitivities.h"
#include "instruments/engine_search_ranges.h"
#include "instruments/instrument.h"

namespace qvk {

// The modes (calcMode).
inline constexpr std::uint8_t kOptionValueMode = 0;
inline constexpr std::uint8_t kOptionImpliedPriceMode = 1;
inline constexpr std::uint8_t kOptionImpliedVolatilityMode = 2;

// The calculator operations of one model.
template <class Inputs>
struct OptionOperations {
  double (*value)(const Inputs&);
  double (*impliedPrice)(const Inputs&);
  double (*impliedVolatility)(const Inputs&);  // a fraction
  double (*sensitivities)(const Inputs&, Sensitivities&);
  SearchRange volatilityRange;  // percent
};

// The result of the mode, in the unit of its slot (the volatility in percent).
template <class Inputs>
double CalculateOptionMode(const OptionOperations<Inputs>& operations, const Inputs& inputs,
                           std::uint8_t calcMode) {
  switch (calcMode) {
    case kOptionValueMode: return operations.value(inputs);
    case kOptionImpliedPriceMode: return operations.impliedPrice(inputs);
    case kOptionImpliedVolatilityMode: return operations.impliedVolatility(inputs) * 100.0;
    default: throw CalculationError("the option has no such mode");
  }
}

// The search interval of an implied mode.
template <class Inputs>
SearchRange OptionSearchRange(const OptionOperations<Inputs>& operations, std::uint8_t calcMode) {
  return calcMode == kOptionImpliedPriceMode ? kImpliedPriceRange : operations.volatilityRange;
}

}  // namespace qvk
