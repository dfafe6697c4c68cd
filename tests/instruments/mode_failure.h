#pragma once
// How the calculation of a mode ends under the calculation guard, as a form would run it.

#include "engine/calculation_guard.h"
#include "instruments/instrument.h"

namespace qvk {

inline CalculationFailure Failure(const InstrumentDefinition& definition,
                                  const InstrumentState& state, std::uint8_t calcMode,
                                  double& result) {
  CalculationFailure failure = CalculationFailure::None;
  CalculationGuard::Run([&] { return CalculateMode(definition, state, calcMode); }, result,
                        failure);
  return failure;
}

inline CalculationFailure Failure(const InstrumentDefinition& definition,
                                  const InstrumentState& state, std::uint8_t calcMode) {
  double result = 0.0;
  return Failure(definition, state, calcMode, result);
}

}  // namespace qvk
