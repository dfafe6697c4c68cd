/*
 * ValueEntry looks up the kind of an entry, lays the settings over a copy of its state and has
 * ValueInModel make one row for each model wanted. Within a row the modes are fixed first, then
 * the inputs are checked, and only then is anything calculated. A failure becomes the row's
 * message, which also serves as its failed flag, so sensitivities are tried only for a row without
 * one. ValueInModel takes the state by value, so the results of one model do not reach the next.
 */
#include "app/qvk-calc/valuation.h"

#include <algorithm>

#include "engine/calculation_guard.h"
#include "resources/string_table.h"

namespace qvk::calc {

namespace {

constexpr std::string_view kUnknownKind =
    "Modul und Art dieses Instruments kennt das Programm nicht; es kann nicht bewertet werden.";

bool Offers(const InstrumentDefinition& definition, std::uint8_t model) {
  return std::any_of(definition.models.begin(), definition.models.end(),
                     [&](const ModelDefinition& m) { return m.code == model; });
}

std::string_view ModelNameOf(const InstrumentDefinition& definition, std::uint8_t model) {
  for (const ModelDefinition& m : definition.models) {
    if (m.code == model) return m.name;
  }
  return {};
}

// The modes one Start computes: the record's mode (the first when the record holds none of
// the kind's, as the form checks the first radio then), or every mode.
void ModesOf(const InstrumentDefinition& definition, InstrumentState& state, ValuedRow& row) {
  // The results hold pointers into the definition, which must outlive the row. Their values start
  // empty.
  if (definition.computesAllModes) {
    for (const ModeDefinition& mode : definition.modes) row.results.push_back({&mode, {}});
    return;
  }
  const ModeDefinition* mode = FindMode(definition, state.calcMode);
  if (mode == nullptr) {
    mode = &definition.modes.front();
    // Written back so that the check and the calculation use the mode that the row reports.
    state.calcMode = mode->calcMode;
  }
  row.results.push_back({mode, {}});
}

std::string FailureText(CalculationFailure failure) {
  return MessageText(failure == CalculationFailure::NoSolution ? kNoSolutionString
                                                               : kCalculationErrorString);
}

}  // namespace

ValuedRow ValueInModel(const InstrumentDefinition& definition, InstrumentState state,
                       bool sensitivitiesWanted) {
  ValuedRow row;
  row.definition = &definition;
  row.model = ModelNameOf(definition, state.model);
  // ModesOf takes the first mode as its fallback, so a kind without modes must end here.
  if (definition.modes.empty()) {
    row.message = MessageText(kCalculationErrorString);
    return row;
  }
  ModesOf(definition, state, row);
  // Comes after ModesOf, which may have replaced calcMode. On failure the row keeps its modes,
  // without values.
  if (const std::optional<CheckFailure> failure =
          ValidateInstrument(definition, state, state.calcMode)) {
    row.message = MessageText(failure->messageId);
    return row;
  }
  // The sensitivities belong to the record with its results in place, as the form stores
  // its result field before it computes them.
  InstrumentState solved = state;
  for (ModeResult& result : row.results) {
    const std::uint8_t calcMode = result.mode->calcMode;
    // A mode whose inputs are not given keeps an empty value and sets no message, so it does not
    // make the row fail.
    if (definition.computesAllModes && definition.modeGiven != nullptr &&
        !definition.modeGiven(state, calcMode)) {
      continue;
    }
    double value = 0.0;
    CalculationFailure failure = CalculationFailure::None;
    // Calculates from `state`, not `solved`, so the result of one mode does not become an input of
    // the next.
    if (CalculationGuard::Run([&] { return CalculateMode(definition, state, calcMode); }, value,
                              failure)) {
      result.value = value;
      result.mode->result.Of(solved) = value;
    } else if (row.message.empty()) {
      // Only the first failure is kept, but the remaining modes are still calculated: if the first
      // of two fails and the second succeeds, the row has the second value and the first one's
      // message.
      row.message = FailureText(failure);
    }
  }
  if (sensitivitiesWanted && definition.sensitivities != nullptr && !row.Failed()) {
    Sensitivities values;
    double unused = 0.0;
    CalculationFailure failure = CalculationFailure::None;
    if (CalculationGuard::Run(
            [&] {
              // The guard expects a number, so the lambda returns a dummy and the figures leave
              // through `values`, which reaches the row only on success.
              CalculateSensitivities(definition, solved, values);
              return 0.0;
            },
            unused, failure)) {
      row.sensitivities = values;
    } else {
      // The row now counts as failed, although its calculated results stay in it.
      row.message = FailureText(failure);
    }
  }
  return row;
}

std::string MessageText(int messageId) {
  const std::optional<std::string_view> text = LoadString(messageId);
  // An id without a string gives the fallback text, so the message is still there to mark the row
  // as failed.
  std::string message(text ? *text : kCalculationErrorFallback);
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

void ApplySettings(const InstrumentDefinition& definition, const ValuationSettings& settings,
                   InstrumentState& state) {
  if (settings.calculationDate) state.calculationDate = *settings.calculationDate;
  if (settings.steps) state.iterations = *settings.steps;
  // A model the kind does not offer is passed over without a message, and the record's own model
  // stays.
  if (settings.model && Offers(definition, *settings.model)) state.model = *settings.model;
  // Comes last, so that it sees the date, steps and model set above and has the final say.
  if (definition.loadModel != nullptr) state.model = definition.loadModel(state);
}

std::vector<ValuedRow> ValueEntry(const BookEntry& entry, const ValuationSettings& settings) {
  std::vector<ValuedRow> rows;
  const InstrumentDefinition* definition = FindInstrument(entry.state.module, entry.state.kind);
  if (!entry.problem.empty() || definition == nullptr) {
    ValuedRow& row = rows.emplace_back();
    row.definition = definition;
    // A reading problem takes precedence over an unknown kind, since the state cannot be relied on
    // then.
    row.message = entry.problem.empty() ? std::string(kUnknownKind) : entry.problem;
    return rows;
  }
  InstrumentState state = entry.state;
  ApplySettings(*definition, settings, state);
  // A kind without models still gets its one row when models are compared.
  if (!settings.compareModels || definition->models.empty()) {
    rows.push_back(ValueInModel(*definition, state, settings.sensitivities));
    return rows;
  }
  for (const ModelDefinition& model : definition->models) {
    // Replaces whatever model ApplySettings chose, so each model is calculated as such.
    state.model = model.code;
    rows.push_back(ValueInModel(*definition, state, settings.sensitivities));
  }
  return rows;
}

}  // namespace qvk::calc
