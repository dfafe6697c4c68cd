/*
 * Moves values between the controls of a form and the program: text becomes a number or day number
 * on reading, and values become text in the user's locale on writing. Keystrokes, clicks and focus
 * changes arrive through the handlers, which drop the form's shown result where the input may
 * change and then pass the character on, replace it or step the value. Empty and unreadable reals
 * travel as two marker values inside the ordinary double, so readers test for them before using a
 * number. Validation builds on the same reading, and a failed check shows a box and returns the
 * focus to the field.
 */
#include "windows/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/text.h"
#include "resources/string_table.h"
#include "windows/instrument_window.h"
#include "engine/number_text.h"

namespace qvk {

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kTab = 9;
constexpr int kSelectLength = 20;   // the whole text of any field
constexpr std::size_t kDateReadLength = 40;

// Counts code points, not bytes, so that a character of several UTF-8 bytes moves a selection or a
// limit by one.
int Length(const Control& control) {
  return static_cast<int>(DecodeUtf8(control.Text()).size());
}

bool IsSentinel(double value) { return value == kEmptyReal || value == kInvalidReal; }

// The most digits of x in exponent form ("1,5e+20") that a real field holds.
std::string ExponentText(double x) {
  char buffer[64];
  std::string text;
  // Precision falls until the text fits. For 1.5e20 precision 14 gives 20 characters, and 8 is the
  // first to fit: "1.50000000e+20" has exactly 14.
  for (int precision = RealEdit::kTextLimit; precision >= 0; --precision) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x,
                                      std::chars_format::scientific, precision);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    text.assign(buffer, result.ptr);
    if (static_cast<int>(text.size()) <= RealEdit::kTextLimit) break;
  }
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    text.replace(point, 1, EncodeUtf8(std::u32string(1, DecimalSeparator())));
  }
  return text;
}

}  // namespace

Control& FormField::Window() const { return form_.Item(definition_.id); }

bool FormField::IsRequired() const { return required_ && Window().IsEnabled(); }

void FormField::OnCharacter(char32_t character) { PassOn(character); }

void FormField::OnFocusGained(int /*previousId*/) {}

void FormField::ClearResultOnFocus(int previousId) const {
  // The focus coming back from a result field that refused it is no new input: the result
  // stays, so that it can be selected and copied.
  if (previousId == 0 || previousId != form_.ResultFieldId()) form_.ClearResult();
}

void FormField::SelectFirstCharacters() const {
  Window().SetSelection({0, std::min(Length(Window()), kSelectLength)});
}

bool FormField::ReportInvalid(std::string_view fallback, std::string_view caption,
                              bool selectAll) const {
  const std::optional<std::string_view> text = LoadString(definition_.messageId);
  form_.Messages().Show(text ? *text : fallback, caption, MessageIcon::Information,
                        MessageButtons::Ok);
  form_.GetDialog().SetFocus(definition_.id);
  // Comes after the focus move, because a field gaining the focus selects at most 20 characters,
  // while a pasted text can be longer.
  if (selectAll) Window().SetSelection({0, Length(Window())});
  return false;
}

// ---- RealEdit

double RealEdit::GetValue() const {
  const Control& control = Window();
  // Only a pasted text can be longer than the field holds.
  if (Length(control) > kTextLimit) return kInvalidReal;
  const double value = ParseReal(control.Text());
  // A short text can stand for a long number: "1e14" takes four characters, but its fixed-point
  // form has 15 digits and counts as invalid.
  if (!IsSentinel(value) && !Fits(value)) return kInvalidReal;
  return value;
}

bool RealEdit::Fits(double x) const {
  if (!std::isfinite(x)) return false;
  // The integer digits alone decide; no text of 300 digits is made to find out.
  if (std::fabs(x) >= 1e15) return false;
  return static_cast<int>(FormatReal(x, definition_.decimals).size()) <= kTextLimit;
}

bool RealEdit::ShowsResult(double x) const {
  return Fits(x) && !IsSentinel(ParseReal(FormatReal(x, definition_.decimals)));
}

void RealEdit::SetValue(double x) {
  Control& control = Window();
  // Read before the text is replaced. If a range was selected, the whole new text is selected
  // afterwards; a bare caret is left to the control.
  const TextSelection before = control.Selection();
  if (IsSentinel(x)) {
    control.SetText("");
    return;
  }
  // The exponent form is for display: GetValue reads a number that does not fit in fixed point
  // back as kInvalidReal.
  control.SetText(Fits(x) ? FormatReal(x, definition_.decimals) : ExponentText(x));
  if (before.start != before.end) control.SetSelection({0, Length(control)});
}

void RealEdit::Reformat() {
  const double value = GetValue();
  // An empty or unreadable text stays as typed, so that the user can correct it.
  if (IsSentinel(value)) return;
  Control& control = Window();
  const TextSelection before = control.Selection();
  control.SetText(FormatReal(value, definition_.decimals));
  if (before.start != before.end) control.SetSelection({0, Length(control) - 1});
}

bool RealEdit::IsValid() const {
  if (!IsSentinel(GetValue())) return true;
  // The result field may be empty because the calculation fills it. An optional or disabled field
  // also passes, even with a text that is no number.
  return form_.ResultFieldId() == definition_.id || !IsRequired();
}

bool RealEdit::Validate() {
  if (IsValid()) return true;
  return ReportInvalid(kFieldErrorFallback, kRealFieldErrorCaption, true);
}

void RealEdit::OnCharacter(char32_t character) {
  form_.ClearResult();
  if ((character >= U'0' && character <= U'9') || character == kBackspace || character == U'E' ||
      character == U'e' || character == kTab) {
    PassOn(character);
  } else if (character == U',' || character == U'.') {
    // Comma and point both enter the locale's decimal separator, whichever of them the keyboard
    // offers.
    PassOn(DecimalSeparator());
  } else if (character == U'+' || character == U'-') {
    // Plus and minus step the value by 1 and do not enter the text. Both markers are negative, so
    // an empty or unreadable field fails the lower bound and stays as it is; so does 0.5 on minus,
    // since the step would pass below 0.
    const double value = GetValue();
    if (character == U'+' && kMinValue >= 0 && kMinValue <= value && value < kMaxValue - 1) {
      SetValue(value + 1);
    } else if (character == U'-' && kMinValue >= 0 && kMinValue + 1 <= value &&
               value < kMaxValue) {
      SetValue(value - 1);
    }
  } else {
    form_.Messages().Beep();
  }
}

void RealEdit::OnFocusGained(int previousId) {
  // A result takes no input, so it hands the focus straight back to the control it came from.
  if (form_.ResultFieldId() == definition_.id || definition_.id >= kFirstSettlementResultId) {
    form_.GetDialog().SetFocus(previousId);
    return;
  }
  ClearResultOnFocus(previousId);
  SelectFirstCharacters();
}

void RealEdit::OnLeftButtonDown() {
  // A click on the result leaves it standing. Without a single result field, ids from
  // kFirstSettlementResultId upwards count as results and the lower ones as inputs.
  const int result = form_.ResultFieldId();
  if ((result != 0 && result != definition_.id) ||
      (result == 0 && definition_.id < kFirstSettlementResultId)) {
    form_.ClearResult();
  }
}

// ---- RealEditDiv

void RealEditDiv::UpdateLinkedDate() {
  Control* date = form_.GetDialog().Find(definition_.linkedDateId);
  if (date == nullptr) return;
  const double value = GetValue();
  if (!IsSentinel(value) && !Window().Text().empty()) {
    date->SetEnabled(true);
    return;
  }
  // An amount in any other slot needs the date too.
  const double* amounts = &definition_.real(form_.State());
  bool others = false;
  for (int slot = 0; slot < 4; ++slot) {
    // The shown slot is left out because the record may still hold its older amount; the text
    // tested above decides for it.
    if (slot != form_.DividendSlot()) others = others || amounts[slot] != kEmptyReal;
  }
  date->SetEnabled(others);
}

void RealEditDiv::OnCharacter(char32_t character) {
  // The character has to be in the text before the date field is enabled or disabled by it.
  RealEdit::OnCharacter(character);
  UpdateLinkedDate();
}

void RealEditDiv::OnFocusLost() {
  RealEdit::OnFocusLost();
  UpdateLinkedDate();
}

void RealEditDiv::OnLeftButtonDown() {
  RealEdit::OnLeftButtonDown();
  UpdateLinkedDate();
}

// ---- DateEdit

DateEdit::DateEdit(InstrumentWindow& form, const FieldDefinition& definition)
    : FormField(form, definition), lastText_(FormatDayNumber(std::string(kPattern), Today())) {}

// lastText_ is the reference for completing a partial date. It starts as today's date and changes
// when SetValue writes a date, not while the user types.
std::string DateEdit::Expanded() const {
  std::u32string text = DecodeUtf8(Window().Text());
  if (text.size() > kDateReadLength) text.resize(kDateReadLength);
  return ExpandDateText(std::string(kPattern), EncodeUtf8(text), lastText_);
}

DayNumber DateEdit::GetValue() {
  empty_ = Window().Text().empty();
  // Answered before the expansion, so that lastText_ cannot stand in for a date the user left out.
  if (empty_) return kNoDate;
  return TextToDayNumber(std::string(kPattern), Expanded());
}

void DateEdit::SetValue(DayNumber d) {
  Control& control = Window();
  const TextSelection before = control.Selection();
  if (d == kNoDate) {
    control.SetText("");
  } else {
    lastText_ = FormatDayNumber(std::string(kPattern), d);
    control.SetText(lastText_);
  }
  control.SetSelection(before);
}

void DateEdit::Normalise() {
  Control& control = Window();
  const TextSelection before = control.Selection();
  control.SetText(Expanded());
  control.SetSelection(before);
}

bool DateEdit::IsValid() {
  return !((GetValue() == kNoDate || Window().Text().empty()) && IsRequired());
}

bool DateEdit::Validate() {
  if (IsValid()) return true;
  // lastText_ gives the user a sample of the expected form, in case the string table has no text
  // for this field.
  const std::string fallback =
      std::string(kDateErrorFallbackBefore) + lastText_ + std::string(kDateErrorFallbackAfter);
  return ReportInvalid(fallback, kDateFieldErrorCaption, false);
}

void DateEdit::StepDays(int days) {
  const DayNumber d = GetValue();
  if (d == kNoDate) {
    form_.Messages().Beep();
    return;
  }
  SetValue(AddToDate(d, days, 0, 0));
}

void DateEdit::OnCharacter(char32_t character) {
  form_.ClearResult();
  const char32_t separator = DecodeUtf8(DateSeparator()).front();
  // Tested first, so that a locale whose separator is a point, hyphen or slash can still type it;
  // in such a locale that key does not step the date.
  if (character == separator) {
    PassOn(character);
  } else if (character == U'+') {
    StepDays(1);
  } else if (character == U',' || character == U'-' || character == U'.' || character == U'/') {
    const int patternLength = static_cast<int>(DecodeUtf8(ShortDateFormat()).size());
    // The same key ends a part of a short text and steps a complete date back one day. With a
    // format of 10 characters the bound is 8: "01.02" gets a separator, "01.02.24" becomes the day
    // before.
    if (Length(Window()) >= patternLength - 2) {
      StepDays(-1);
    } else {
      PassOn(separator);
    }
  } else {
    PassOn(character);
  }
}

void DateEdit::OnFocusGained(int previousId) {
  ClearResultOnFocus(previousId);
  SelectFirstCharacters();
}

void DateEdit::OnLeftButtonDown() { form_.ClearResult(); }

// ---- RadioButton

void RadioButton::Check() {
  // The group comes from the dialog template, so radios without a field object are switched as
  // well; other controls in the group are left alone.
  for (const ControlTemplate& mate : GroupOf(form_.GetDialog().Template(), definition_.id)) {
    if (mate.controlClass == ControlClass::RadioButton) {
      form_.Item(mate.id).SetChecked(mate.id == definition_.id);
    }
  }
}

}  // namespace qvk
