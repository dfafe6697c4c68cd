/*
 * Values one instrument once per model and, for a single row, once per step count. CompareModels
 * first builds the rows and settles their order, then fills in values and sensitivities, and last
 * takes differences against the front row. Both functions work on copies made by RowState, so the
 * caller's state is never changed.
 */
#include "analysis/model_comparison.h"

#include <algorithm>

#include "analysis/chart.h"
#include "engine/calculation_guard.h"

namespace qvk {

namespace {

constexpr std::uint8_t kAmerican = 0;
constexpr std::uint8_t kEuropean = 1;

// The state valued in the row's model and style.
InstrumentState RowState(const InstrumentState& state, const ComparisonRow& row) {
  InstrumentState copy = state;
  copy.model = row.model;
  if (row.exerciseStyle) copy.exerciseStyle = *row.exerciseStyle;
  return copy;
}

}  // namespace

std::vector<ComparisonRow> CompareModels(const InstrumentDefinition& definition,
                                         const InstrumentState& state) {
  std::vector<ComparisonRow> european;
  std::vector<ComparisonRow> american;
  for (const ModelDefinition& model : definition.models) {
    ComparisonRow row;
    row.model = model.code;
    // The row holds a view of the name, not a copy, so the text must outlive the row.
    row.modelName = model.name;
    if (definition.loadModel != nullptr) {
      InstrumentState copy = state;
      copy.model = model.code;
      copy.exerciseStyle = kEuropean;
      // Asks loadModel with the european style set: getting the same code back means the model is
      // kept for it, any other code marks the row american.
      row.exerciseStyle = definition.loadModel(copy) == model.code ? kEuropean : kAmerican;
    }
    (row.exerciseStyle == kEuropean ? european : american).push_back(row);
  }
  std::vector<ComparisonRow> rows = european;
  rows.insert(rows.end(), american.begin(), american.end());
  if (rows.empty()) {
    ComparisonRow row;
    row.model = state.model;
    rows.push_back(row);
  }
  const std::uint8_t valueMode = definition.modes.front().calcMode;
  for (ComparisonRow& row : rows) {
    const InstrumentState copy = RowState(state, row);
    // A state that breaks the input rules keeps its row, with value and sensitivities left empty.
    if (ValidateInstrument(definition, copy, valueMode)) continue;
    double value = 0.0;
    if (CalculationGuard::Run([&] { return CalculateMode(definition, copy, valueMode); },
                              value)) {
      row.value = value;
    }
    if (definition.sensitivities == nullptr) continue;
    Sensitivities values;
    // Guarded separately from the value, so a failure here leaves a value already stored in place.
    if (CalculationGuard::Run([&] { CalculateSensitivities(definition, copy, values); })) {
      row.sensitivities = values;
    }
  }
  // Needs the front row's final value: with 10.0 in front, a row at 10.5 gets 0.5 and the front
  // row 0. If the front row has no value, no row gets a difference.
  for (ComparisonRow& row : rows) {
    if (row.value && rows.front().value) row.difference = *row.value - *rows.front().value;
  }
  return rows;
}

std::vector<StepPoint> StepSeries(const InstrumentDefinition& definition,
                                  const InstrumentState& state, const ComparisonRow& row) {
  InstrumentState copy = RowState(state, row);
  std::vector<StepPoint> points;
  for (int steps = kMinIterations; steps <= kMaxIterations; ++steps) {
    copy.iterations = static_cast<std::int16_t>(steps);
    points.push_back({steps, QuantityOf(definition, copy, ChartQuantity::Value)});
  }
  // Compares optionals, so a gap beside a number counts as variation, while a series of nothing
  // but gaps is cleared.
  const bool varies = std::any_of(points.begin(), points.end(), [&](const StepPoint& point) {
    return point.value != points.front().value;
  });
  if (!varies) points.clear();
  return points;
}

}  // namespace qvk
