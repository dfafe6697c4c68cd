#pragma once
// The valuation of one instrument of a book, through its definition in the instruments layer:
// the inputs checked as the form checks them, the record's mode (every mode for a kind that
// computes all of them in one Start) in the record's model or in every model, each calculation
// under its own guard, and the sensitivities. Pure: it reads only the entry and the settings,
// so entries may be valued on any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/qvk-calc/options.h"
#include "engine/sensitivities.h"
#include "instruments/instrument.h"
#include "state/instrument_state.h"

namespace qvk::calc {

// One instrument as it was read.
struct BookEntry {
  int line = 0;  // the line of an import file, the record of a data file (from 1)
  std::string title;
  InstrumentState state;
  std::string problem;  // the German message when the entry could not be read; then no state
  // An import line whose fields are read where the entry is valued (BookSource::Prepare), so
  // that lines are parsed on the valuation threads.
  std::string unparsed;
};

struct ModeResult {
  const ModeDefinition* mode = nullptr;
  std::optional<double> value;  // none when it failed or the mode's inputs are not given
};

// The valuation in one model.
struct ValuedRow {
  const InstrumentDefinition* definition = nullptr;  // none: the module and kind are unknown
  std::string_view model;                            // its German name; empty without models
  std::vector<ModeResult> results;                   // the mode, or every mode
  std::optional<Sensitivities> sensitivities;
  std::string message;  // the first failure's German message; empty when everything passed

  bool Failed() const { return !message.empty(); }
};

// The model code a name of --modell stands for, applied where the kind offers it; then the
// model a form would choose on loading the state, so a european option keeps its closed form.
void ApplySettings(const InstrumentDefinition& definition, const ValuationSettings& settings,
                   InstrumentState& state);

// The row of the state in its model (state.model), with the sensitivities when wanted.
ValuedRow ValueInModel(const InstrumentDefinition& definition, InstrumentState state,
                       bool sensitivitiesWanted);

// One row, or with compareModels one row per model the kind offers (each valued in that
// model as the record stands, american or european).
std::vector<ValuedRow> ValueEntry(const BookEntry& entry, const ValuationSettings& settings);

// The German text of a string-table message (without a trailing blank).
std::string MessageText(int messageId);

}  // namespace qvk::calc
