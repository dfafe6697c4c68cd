/*
 * Validates and values a record through the tables and function pointers of its
 * InstrumentDefinition, so the same steps serve each kind. Validation reports a bad field as a
 * slot and a message, whereas the calculating functions throw. CalculateMode finds the mode,
 * confirms its inputs and day numbers, calls the kind's calculate, and then tests an implied
 * result by valuing it forwards. The caller's record is not changed; trial results go into a copy.
 */
#include "instruments/instrument.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "engine/calculation_guard.h"

namespace qvk {

namespace {

// Only the empty marker counts as missing; unreadable or impossible values are left to IsInvalid.
// A slot of type None is neither.
bool IsMissing(const InstrumentState& state, Slot slot) {
  if (slot.type == Slot::Type::Real) return RealSlot{slot.index}.Of(state) == kEmptyReal;
  if (slot.type == Slot::Type::Date) {
    return DateSlot{static_cast<DateSlotName>(slot.index)}.Of(state) == kNoDate;
  }
  return false;
}

bool IsInvalid(const InstrumentState& state, Slot slot) {
  if (slot.type == Slot::Type::Real) {
    const double value = RealSlot{slot.index}.Of(state);
    return value == kInvalidReal || !std::isfinite(value);
  }
  if (slot.type == Slot::Type::Date) {
    const DayNumber day = DateSlot{static_cast<DateSlotName>(slot.index)}.Of(state);
    // An absent date is not invalid in itself, since an optional input may be empty; IsMissing
    // catches it for required ones.
    return day != kNoDate && (day < 0 || day > kLastDay);
  }
  return false;
}

// The first mode's value with the result of an implied mode written into its slot.
double ValueAt(const InstrumentDefinition& definition, const InstrumentState& state,
               RealSlot resultSlot, double result) {
  // The copy keeps the caller's result slot and target as they were, as CheckSolution values two
  // different results against the same state.
  InstrumentState trial = state;
  resultSlot.Of(trial) = result;
  return definition.calculate(trial, definition.modes.front().calcMode);
}

// An implied result at an end of the solver's interval is an answer only when the value at it
// meets the target as closely as the last bracket can resolve.
void CheckSolution(const InstrumentDefinition& definition, const InstrumentState& state,
                   const ModeDefinition& mode, double result) {
  const SearchRange range = definition.searchRange(state, mode.calcMode);
  // With the closed-form volatility range the last bracket is about 0.000095, so a result of
  // 0.00005 is at the low end and 20 is not. An infinite end is never near: the distance stays
  // infinite, and such results return below without a check.
  const bool atLow = result - range.low <= range.lastBracket;
  const bool atHigh = range.high - result <= range.lastBracket;
  if (!atLow && !atHigh) return;
  const double target = definition.modes.front().result.Of(state);
  // One bracket inwards from the result; the change in value between the two points is the
  // tolerance. With a value of 4.99 at the result and 4.97 inside, a target of 5 is accepted (0.01
  // against 0.02) and a target of 6 is not.
  const double inner = atLow ? result + range.lastBracket : result - range.lastBracket;
  // The values at the end of the range may fault (a volatility or a price of 0): a result
  // whose value cannot be computed is no answer either. The flags of the calculation itself
  // stay as they were.
  std::fexcept_t flags;
  // Saved and then cleared, so that the test below sees only flags raised by the two trial
  // valuations.
  std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  bool solved = false;
  try {
    const double value = ValueAt(definition, state, mode.result, result);
    const double change = std::abs(ValueAt(definition, state, mode.result, inner) - value);
    solved = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) == 0 &&
             std::abs(value - target) <= change;
  } catch (const CalculationError&) {
    solved = false;
  }
  // Restored before the throw, so the caller finds the calculation's own flags on either outcome.
  // This call sets the flags without raising the exceptions.
  std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
  if (!solved) throw NoSolutionError("no value of the search interval reproduces the target");
}

}  // namespace

DayNumber& DateSlot::Of(InstrumentState& state) const {
  switch (name) {
    case DateSlotName::Date1: return state.date1;
    case DateSlotName::CalculationDate: return state.calculationDate;
    case DateSlotName::Date3: return state.date3;
    case DateSlotName::Date4: return state.date4;
    case DateSlotName::Date5: return state.date5;
  }
  // Reached only if name holds none of the listed enumerators, which a cast from an integer index
  // allows.
  return state.calculationDate;
}

// Reuses the switch above; returning by value lets no writable reference to a const record escape.
DayNumber DateSlot::Of(const InstrumentState& state) const {
  return Of(const_cast<InstrumentState&>(state));  // NOLINT: reads only
}

InputUse UseOf(const InputDefinition& input, const InstrumentState& state) {
  if (input.use != nullptr) return input.use(state);
  return input.required ? InputUse::Required : InputUse::Optional;
}

// A maxDays of 0 means no upper limit. An absent date is compared like any other day number, so a
// kind with optional dates has to rule that case out before calling.
std::optional<CheckFailure> CheckDateRules(std::span<const DateRule> rules,
                                           const InstrumentState& state) {
  for (const DateRule& rule : rules) {
    const DayNumber later = rule.later.Of(state);
    const DayNumber earlier = rule.earlier.Of(state);
    const bool after = rule.equalAllowed ? later >= earlier : later > earlier;
    if (!after) return CheckFailure{rule.later, rule.notAfterMessage};
    if (rule.maxDays > 0 && later - earlier > rule.maxDays) {
      return CheckFailure{rule.later, rule.tooFarMessage};
    }
  }
  return std::nullopt;
}

// The pointer leads into the definition's own mode table and is valid only as long as that table.
const ModeDefinition* FindMode(const InstrumentDefinition& definition, std::uint8_t calcMode) {
  const auto it = std::find_if(definition.modes.begin(), definition.modes.end(),
                               [&](const ModeDefinition& mode) { return mode.calcMode == calcMode; });
  return it == definition.modes.end() ? nullptr : &*it;
}

std::optional<CheckFailure> ValidateInstrument(const InstrumentDefinition& definition,
                                               const InstrumentState& state,
                                               std::uint8_t calcMode) {
  // An unknown code gives nullptr here, and then no input is skipped as a result slot.
  const ModeDefinition* mode = FindMode(definition, calcMode);
  for (const InputDefinition& input : definition.inputs) {
    // The field being solved for may hold anything: for an implied volatility the volatility may
    // be empty, but the option value must be given.
    if (mode != nullptr && input.slot == Slot(mode->result)) continue;
    const InputUse use = UseOf(input, state);
    if (use == InputUse::Unused) continue;
    const bool bad = IsInvalid(state, input.slot) ||
                     (use == InputUse::Required && IsMissing(state, input.slot));
    if (bad) return CheckFailure{input.slot, input.messageId};
  }
  // Runs last, so the kind's check can rely on every used input except the result slot having
  // passed.
  if (definition.check != nullptr) return definition.check(state);
  return std::nullopt;
}

void CheckDayNumbers(const InstrumentDefinition& definition, const InstrumentState& state) {
  const auto inCalendar = [](DayNumber day) { return day >= kNoDate && day <= kLastDay; };
  // Nearly always every date of the record is a day or none: then no input needs a look.
  if (inCalendar(state.date1) && inCalendar(state.calculationDate) && inCalendar(state.date3) &&
      inCalendar(state.date4) && inCalendar(state.date5)) {
    return;
  }
  // The quick test covers all five dates, even those this kind does not read. An odd number in an
  // unread date gets this far but does not throw.
  for (const InputDefinition& input : definition.inputs) {
    if (input.slot.type == Slot::Type::Date && IsInvalid(state, input.slot)) {
      throw CalculationError("a day number outside the calendar");
    }
  }
}

double CalculateMode(const InstrumentDefinition& definition, const InstrumentState& state,
                     std::uint8_t calcMode) {
  const ModeDefinition* mode = FindMode(definition, calcMode);
  if (mode == nullptr || definition.calculate == nullptr) {
    throw CalculationError("the kind has no such mode");
  }
  if (definition.modeGiven != nullptr && !definition.modeGiven(state, calcMode)) {
    throw CalculationError("the inputs of the mode are not given");
  }
  CheckDayNumbers(definition, state);
  const double result = definition.calculate(state, calcMode);
  // The check needs a finite distance to the interval's ends; a result that is not finite is
  // returned as it is.
  if (mode->implied && definition.searchRange != nullptr && std::isfinite(result)) {
    CheckSolution(definition, state, *mode, result);
  }
  return result;
}

void CalculateSensitivities(const InstrumentDefinition& definition, const InstrumentState& state,
                            Sensitivities& values) {
  if (definition.sensitivities == nullptr) throw CalculationError("the kind has no sensitivities");
  CheckDayNumbers(definition, state);
  definition.sensitivities(state, values);
  // By now values is already filled, so a caller that catches the exception must not use it.
  RequireFinite(values);
}

double ExpiryPayoff(const InstrumentState& state, RealSlot underlying, RealSlot strike,
                    double scale) {
  const double difference = underlying.Of(state) - strike.Of(state);
  // For a put the difference changes sign: 90 against a strike of 100 pays 10. With a nominal of
  // 5000 the scale is 50 and the payoff 500.
  return scale * std::max(state.optionType == 1 ? -difference : difference, 0.0);
}

}  // namespace qvk
