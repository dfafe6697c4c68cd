#pragma once
// A form declares its controls as one table, in creation order: the order in which they are
// checked and exchanged with InstrumentState. Each row names the control, its class and, where
// it has one, the InstrumentState member it maps to.

#include <cstdint>
#include <string_view>

#include "instruments/instrument.h"
#include "state/instrument_state.h"

namespace qvk {

enum class FieldClass {
  Real,       // RealEdit
  Dividend,   // RealEditDiv: shows the dividend amount of the form's dividend slot
  Date,       // DateEdit
  Radio,      // RadioButton
  CheckBox,
  ComboBox,
  ScrollBar,
  Text,       // a plain edit
};

using RealMember = double& (*)(InstrumentState&);
using DateMember = DayNumber& (*)(InstrumentState&);
using ByteMember = std::uint8_t& (*)(InstrumentState&);

// The members, to be named in field tables.
namespace member {
template <int N>
double& Real(InstrumentState& s) {
  static_assert(N >= 0 && N < 18);
  return s.reals[N];
}
template <int N>
std::uint8_t& Flag(InstrumentState& s) {
  return s.Flag(N);
}
template <DateSlotName N>
DayNumber& Date(InstrumentState& s) {
  return DateSlot{N}.Of(s);
}
inline DayNumber& Date1(InstrumentState& s) { return s.date1; }
inline DayNumber& CalculationDate(InstrumentState& s) { return s.calculationDate; }
inline DayNumber& Date3(InstrumentState& s) { return s.date3; }
inline DayNumber& Date4(InstrumentState& s) { return s.date4; }
inline DayNumber& Date5(InstrumentState& s) { return s.date5; }
inline std::uint8_t& OptionType(InstrumentState& s) { return s.optionType; }
inline std::uint8_t& ExerciseStyle(InstrumentState& s) { return s.exerciseStyle; }
}  // namespace member

inline constexpr bool kRequired = true;
inline constexpr bool kOptional = false;

struct FieldDefinition {
  int id = 0;
  FieldClass fieldClass = FieldClass::Text;
  int decimals = 0;    // Real, Dividend
  int messageId = 0;   // Real, Dividend, Date: string of the field's error box
  bool required = false;
  int linkedDateId = 0;  // Dividend: the date field of the next dividend
  // At most one of these: the real of a real field (of a dividend field the first of the four
  // amounts), the date of a date field, the byte of a radio (which holds `value` when the
  // radio is checked) or of a check box (1 when checked).
  RealMember real = nullptr;
  DateMember date = nullptr;
  ByteMember byte = nullptr;
  int value = 0;
  // The slot of the instrument's record that the field shows (None for fields declared by
  // member alone): a check across fields that names the slot names this field.
  Slot slot;
};

constexpr FieldDefinition RealField(int id, int decimals, int messageId, bool required,
                              RealMember real = nullptr) {
  return {id, FieldClass::Real, decimals, messageId, required, 0, real, nullptr, nullptr, 0, Slot{}};
}
constexpr FieldDefinition DividendField(int id, int decimals, int messageId, int linkedDateId,
                                  RealMember firstAmount) {
  return {id, FieldClass::Dividend, decimals, messageId, kOptional, linkedDateId,
          firstAmount, nullptr, nullptr, 0, Slot{}};
}
constexpr FieldDefinition DateField(int id, int messageId, bool required, DateMember date) {
  return {id, FieldClass::Date, 0, messageId, required, 0, nullptr, date, nullptr, 0, Slot{}};
}
constexpr FieldDefinition RadioField(int id, ByteMember byte = nullptr, int value = 0) {
  return {id, FieldClass::Radio, 0, 0, false, 0, nullptr, nullptr, byte, value, Slot{}};
}
constexpr FieldDefinition CheckField(int id, ByteMember byte = nullptr) {
  return {id, FieldClass::CheckBox, 0, 0, false, 0, nullptr, nullptr, byte, 1, Slot{}};
}
// Fields of an instrument's input: slot, message and required rule come from its definition.
template <const InputDefinition& input>
constexpr FieldDefinition RealField(int id, int decimals) {
  static_assert(input.slot.type == Slot::Type::Real);
  FieldDefinition field = RealField(id, decimals, input.messageId, input.required,
                                    &member::Real<input.slot.index>);
  field.slot = input.slot;
  return field;
}
template <const InputDefinition& input>
constexpr FieldDefinition DividendField(int id, int decimals, int linkedDateId) {
  static_assert(input.slot.type == Slot::Type::Real);
  FieldDefinition field = DividendField(id, decimals, input.messageId, linkedDateId,
                                        &member::Real<input.slot.index>);
  field.slot = input.slot;
  return field;
}
template <const InputDefinition& input>
constexpr FieldDefinition DateField(int id) {
  static_assert(input.slot.type == Slot::Type::Date);
  FieldDefinition field =
      DateField(id, input.messageId, input.required,
                &member::Date<static_cast<DateSlotName>(input.slot.index)>);
  field.slot = input.slot;
  return field;
}

constexpr FieldDefinition PlainField(int id, FieldClass fieldClass) {
  FieldDefinition field;
  field.id = id;
  field.fieldClass = fieldClass;
  return field;
}
constexpr FieldDefinition ComboField(int id) { return PlainField(id, FieldClass::ComboBox); }
constexpr FieldDefinition ScrollField(int id) { return PlainField(id, FieldClass::ScrollBar); }
constexpr FieldDefinition TextField(int id) { return PlainField(id, FieldClass::Text); }

// A calculation-mode radio: the calcMode code it stands for, the field that receives the
// result in that mode and the caption drawn in the result colour with it.
struct ModeSpec {
  int radioId = 0;
  std::uint8_t calcMode = 0;
  int resultFieldId = 0;
  int captionId = 0;
};

// An entry of the "Art" list and the kind it stands for.
struct KindChoice {
  std::string_view text;
  std::uint8_t kind = 0;
};

// A day count shown beside the date fields: the days from one date field to another, in a
// static of the form's dialog.
struct DayCountDisplay {
  int fromDateId = 0;
  int toDateId = 0;
  int displayId = 0;
};

// Help context of a control.
struct HelpEntry {
  int controlId = 0;
  int context = 0;
};

}  // namespace qvk
