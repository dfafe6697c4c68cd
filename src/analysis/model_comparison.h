#pragma once
// The model comparison: the value and the sensitivities of one instrument in every model of
// its kind, each model with the exercise style it values, and how a lattice model's value
// moves with its step count. Through the instrument's definition only, for every kind.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/sensitivities.h"
#include "instruments/instrument.h"

namespace qvk {

struct ComparisonRow {
  std::uint8_t model = 0;
  std::string_view modelName;
  // The exercise style the model values (InstrumentState::exerciseStyle: 0 american,
  // 1 european); nothing for kinds without one.
  std::optional<std::uint8_t> exerciseStyle;
  std::optional<double> value;  // nothing when the calculation failed
  std::optional<double> difference;  // value minus the first row's value
  std::optional<Sensitivities> sensitivities;  // kinds with sensitivities, when they passed
};

// One row per model of the kind. A kind that picks its model by the exercise style (its
// loadModel) values each model in the style the kind keeps it for: the european style where
// the kind keeps the model for a european instrument, else the american one; the european
// rows come first, so the difference to the first row is the early-exercise premium. A kind
// without models gives one row in the state's model. Each value and the sensitivities are
// those of the single-model valuation (CalculateMode, CalculateSensitivities under the guard,
// after the input rules of the first mode).
std::vector<ComparisonRow> CompareModels(const InstrumentDefinition& definition,
                                         const InstrumentState& state);

// The step counts of a lattice model: kMinIterations .. kMaxIterations.
struct StepPoint {
  int steps = 0;
  std::optional<double> value;
};

// The value of the row's model and style for every step count; empty when the model's value
// does not depend on the step count (a closed form or an approximation).
std::vector<StepPoint> StepSeries(const InstrumentDefinition& definition,
                                  const InstrumentState& state, const ComparisonRow& row);

}  // namespace qvk
