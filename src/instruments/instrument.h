#pragma once
// What an InstrumentState of one module and kind means, without a window: the named slots of
// its record, the input rules and field messages, the calculation modes with the quantity each
// solves for, the models offered, the checks across fields, the import mask, and the
// valuation. The forms, the file commands, the import, qvk-calc, the chart and the model
// comparison all go through these definitions; none of them drives a form to compute.
//
// Every function that computes reads only the state it is given, so the value of a record is
// a function of the record. Computations throw CalculationError or raise the floating-point
// flags like the calculators: run each call under CalculationGuard.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/sensitivities.h"
#include "state/instrument_state.h"

namespace qvk {

// ---------------------------------------------------------------------------------------------
// Slots: the places of InstrumentState, named by each kind (e.g. stock_option::kSpot).

struct RealSlot {
  int index = 0;  // reals[index]
  double& Of(InstrumentState& state) const { return state.reals.at(static_cast<std::size_t>(index)); }
  double Of(const InstrumentState& state) const {
    return state.reals.at(static_cast<std::size_t>(index));
  }
  friend constexpr bool operator==(RealSlot, RealSlot) = default;
};

enum class DateSlotName : std::uint8_t { Date1, CalculationDate, Date3, Date4, Date5 };

struct DateSlot {
  DateSlotName name = DateSlotName::CalculationDate;
  DayNumber& Of(InstrumentState& state) const;
  DayNumber Of(const InstrumentState& state) const;
  friend constexpr bool operator==(DateSlot, DateSlot) = default;
};

// A flag of the record by its number (flag7 .. flag13).
struct FlagSlot {
  int number = 7;
  std::uint8_t& Of(InstrumentState& state) const { return state.Flag(number); }
  std::uint8_t Of(const InstrumentState& state) const { return state.Flag(number); }
  friend constexpr bool operator==(FlagSlot, FlagSlot) = default;
};

// Either a real or a date of the record (what an input or a check failure names).
struct Slot {
  enum class Type : std::uint8_t { None, Real, Date } type = Type::None;
  int index = 0;  // RealSlot::index, or the DateSlotName
  constexpr Slot() = default;
  constexpr Slot(RealSlot real) : type(Type::Real), index(real.index) {}  // NOLINT
  constexpr Slot(DateSlot date) : type(Type::Date), index(static_cast<int>(date.name)) {}  // NOLINT
  friend constexpr bool operator==(Slot, Slot) = default;
};

// ---------------------------------------------------------------------------------------------
// Inputs and modes.

// How a state uses an input: not at all (its value is ignored, and so is text that is not a
// number), as an optional value, or as a value that must be given.
enum class InputUse : std::uint8_t { Unused, Optional, Required };

// One input of the kind: its slot, the message of its field when it is missing or not a
// number, and whether it is required (a mode's result slot is never required in that mode).
// `use`, when set, says how a state uses the input where that depends on other inputs (the
// dividend yield only while the constant yield is chosen); `required` is then the rule of the
// field when the form is built.
struct InputDefinition {
  Slot slot;
  int messageId = 0;
  bool required = false;
  InputUse (*use)(const InstrumentState& state) = nullptr;
};

// How the state uses the input.
InputUse UseOf(const InputDefinition& input, const InstrumentState& state);

// How a result or an input is shown and stored: percent for rates, volatilities, yields and
// bond prices (the record holds them as typed), an amount otherwise.
enum class Unit : std::uint8_t { Amount, Percent };

// A calculation mode: the calcMode code, the slot its result is written to (in the unit the
// record keeps, so writing the result into the slot gives a consistent record), and its unit.
// A kind that computes all its modes at once keeps none of its results: their slots are slots
// the kind does not read.
// `implied` marks modes that invert the valuation (the no-solution check applies to them).
struct ModeDefinition {
  std::uint8_t calcMode = 0;
  RealSlot result;
  Unit unit = Unit::Amount;
  bool implied = false;
  std::string_view name;  // German, as the form's radio reads ("Theoretischer Wert", ...)
};

// A model the kind offers: the code kept in InstrumentState::model and its German name.
struct ModelDefinition {
  std::uint8_t code = 0;
  std::string_view name;
};

// The interval an implied mode's solver searches, in the unit of the mode's result: the
// solver's answer never leaves [low, high], and `lastBracket` is the width of the solver's last
// step (the last halving of a bisection). An answer within lastBracket of an end is an answer
// only when the value at it meets the target (see CalculateMode).
struct SearchRange {
  double low = 0.0;
  double high = 0.0;
  double lastBracket = 0.0;
};

// ---------------------------------------------------------------------------------------------
// Checks across fields.

// The slot the form reports on and the message it shows there.
struct CheckFailure {
  Slot slot;
  int messageId = 0;
  friend constexpr bool operator==(const CheckFailure&, const CheckFailure&) = default;
};

// A rule between two dates, declared as data: `later` must be after `earlier` (or equal when
// `equalAllowed`), else `notAfterMessage` on `later`; and, when `maxDays` > 0, at most
// `maxDays` days after it, else `tooFarMessage` on `later`.
struct DateRule {
  DateSlot later;
  DateSlot earlier;
  bool equalAllowed = false;
  int notAfterMessage = 0;
  int maxDays = 0;
  int tooFarMessage = 0;
};

// The first rule the state breaks, in table order.
std::optional<CheckFailure> CheckDateRules(std::span<const DateRule> rules,
                                           const InstrumentState& state);

// ---------------------------------------------------------------------------------------------
// The definition of one kind.

struct InstrumentDefinition {
  std::uint8_t module = 0;
  std::uint8_t kind = 0;
  std::string_view name{};  // German ("Option", "Future/Forward", ...)

  std::span<const InputDefinition> inputs{};  // in the order of the form's fields
  std::span<const ModeDefinition> modes{};  // the first is the theoretical value
  std::span<const ModelDefinition> models{};  // all models the kind can value
  // True when one Start computes every mode in table order (the settlement form), each under
  // its own guard; `ModeGiven` says which of them the state allows.
  bool computesAllModes = false;

  // The model a form chooses on loading this state (a model code the kind does not offer
  // becomes the kind's default).
  std::uint8_t (*loadModel)(const InstrumentState& state) = nullptr;
  // Whether the inputs of the mode are given (settlement form: the invoice amount needs the
  // future price and the nominal); nullptr: always. A mode whose inputs are not given is not
  // computed (CalculateMode throws).
  bool (*modeGiven)(const InstrumentState& state, std::uint8_t calcMode) = nullptr;
  // Checks across fields on values, after every input passed its own field check.
  std::optional<CheckFailure> (*check)(const InstrumentState& state) = nullptr;
  // The result of the mode, in the unit of its result slot; the model is state.model.
  double (*calculate)(const InstrumentState& state, std::uint8_t calcMode) = nullptr;
  // The six sensitivities in state.model; nullptr when the kind has none.
  void (*sensitivities)(const InstrumentState& state, Sensitivities& values) = nullptr;
  // The search interval of an implied mode's solver in state.model (every implied mode has
  // one).
  SearchRange (*searchRange)(const InstrumentState& state, std::uint8_t calcMode) = nullptr;

  // The import mask: the field codes of the columns of an import line, and the kind's name in
  // the import file's "Art" line ("Option", "Future", "FutureFA", "OOF", "Option(TK)"); empty
  // for kinds that cannot be imported.
  std::span<const std::uint8_t> importMask{};
  std::string_view importKindName{};

  // Options: the payoff at expiry for the state's inputs, in the unit of the first mode's
  // value (ExpiryPayoff); nullptr for kinds that are not options.
  double (*payoff)(const InstrumentState& state) = nullptr;
};

// The payoff at expiry of an option on `underlying` with `strike`: max(S - K, 0) for a call
// (optionType 0), max(K - S, 0) for a put, times `scale` (a bond option's value is for its
// nominal: scale = nominal / 100).
double ExpiryPayoff(const InstrumentState& state, RealSlot underlying, RealSlot strike,
                    double scale = 1.0);

// The definition of the module and kind, or nullptr.
const InstrumentDefinition* FindInstrument(std::uint8_t module, std::uint8_t kind);
// Every kind that has a definition.
std::span<const InstrumentDefinition* const> AllInstruments();

// The mode of the code, or nullptr.
const ModeDefinition* FindMode(const InstrumentDefinition& definition, std::uint8_t calcMode);

// The input rules: the first input that is required and missing, or holds text that is not a
// number (kInvalidReal, a real that is not finite, a day outside the calendar), as the form
// reports it; then the kind's checks across fields. The result slot of `calcMode` and the
// inputs the state does not use (InputUse::Unused) are skipped.
std::optional<CheckFailure> ValidateInstrument(const InstrumentDefinition& definition,
                                               const InstrumentState& state,
                                               std::uint8_t calcMode);

// Throws CalculationError unless every date input of the kind holds kNoDate or a day of the
// calendar (0 .. kLastDay): a record from a file may hold any number there.
void CheckDayNumbers(const InstrumentDefinition& definition, const InstrumentState& state);

// The result of the mode (definition.calculate), after CheckDayNumbers, with the no-solution
// check of implied modes: when the solver's result lies within the last bracket of an end of
// its search interval and the first mode's value at the result misses the target (the first
// mode's slot) by more than that value changes across the last bracket, the calculation throws
// NoSolutionError (the form shows string 120). Results inside the interval are never second-
// guessed. Throws CalculationError for a mode the kind does not have, or whose inputs the
// state does not give (modeGiven).
double CalculateMode(const InstrumentDefinition& definition, const InstrumentState& state,
                     std::uint8_t calcMode);

// The sensitivities (definition.sensitivities), after CheckDayNumbers, each checked to be
// finite. Throws CalculationError when the kind has none.
void CalculateSensitivities(const InstrumentDefinition& definition, const InstrumentState& state,
                            Sensitivities& values);

}  // namespace qvk
