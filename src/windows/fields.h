#pragma once
// The input fields of the forms: real numbers, dividend amounts, dates and radio buttons. A
// field decides what it accepts while typing, how its text becomes a value and a value becomes
// text in the user's locale, when it counts as valid and how it reports a bad value. Every
// change of input through a field first clears a shown result of its form.

#include <string>
#include <string_view>

#include "engine/calendar.h"
#include "platform/control.h"
#include "windows/field_table.h"

namespace qvk {

class InstrumentWindow;

class FormField {
 public:
  FormField(InstrumentWindow& form, const FieldDefinition& definition)
      : form_(form), definition_(definition), required_(definition.required) {}
  virtual ~FormField() = default;
  FormField(const FormField&) = delete;
  FormField& operator=(const FormField&) = delete;

  virtual std::string_view ClassName() const = 0;
  int Id() const { return definition_.id; }
  const FieldDefinition& Definition() const { return definition_; }
  Control& Window() const;  // the control of the form's dialog
  // An empty field blocks the calculation (some forms make a field required while a check box
  // is checked); a disabled field never does, since the user cannot reach it.
  bool IsRequired() const;
  void SetRequired(bool required) { required_ = required; }

  // Reactions to the user; the defaults hand everything to the control.
  virtual void OnCharacter(char32_t character);
  virtual void OnFocusGained(int previousId);
  virtual void OnFocusLost() {}
  virtual void OnLeftButtonDown() {}

  // Selects the first 20 characters: the whole text of any field.
  void SelectFirstCharacters() const;

 protected:
  // Gaining the focus clears a shown result, unless the focus comes back from the result
  // field.
  void ClearResultOnFocus(int previousId) const;
  // Lets the control take the character as if the field were not there.
  void PassOn(char32_t character) const { Window().TypeCharacter(character); }
  // Shows the error box of the field (caption, the string messageId or fallback), then focuses
  // the field; returns false.
  bool ReportInvalid(std::string_view fallback, std::string_view caption, bool selectAll) const;

  InstrumentWindow& form_;
  const FieldDefinition& definition_;
  bool required_;
};

class RealEdit : public FormField {
 public:
  static constexpr int kTextLimit = 14;
  static constexpr double kMinValue = 0.0;
  static constexpr double kMaxValue = 1e11;  // bound of the + and - keys

  RealEdit(InstrumentWindow& form, const FieldDefinition& definition)
      : FormField(form, definition) {}
  std::string_view ClassName() const override { return "RealEdit"; }

  // The value of the text; kInvalidReal also for a text longer than the field holds and for a
  // number whose text would not fit the field.
  double GetValue() const;
  // A value that does not fit the field in fixed point is written in exponent form.
  void SetValue(double x);
  // Whether the field shows x with its decimals within its text limit.
  bool Fits(double x) const;
  // Whether x can be shown as a result: it fits, and its text does not read back as an empty
  // field or a text that is no number (-1 and -25 to the field's decimals).
  bool ShowsResult(double x) const;
  void Reformat();
  bool IsValid() const;
  bool Validate();

  void OnCharacter(char32_t character) override;
  void OnFocusGained(int previousId) override;
  void OnFocusLost() override { Reformat(); }
  void OnLeftButtonDown() override;
};

// The dividend amount of the form's dividend slot; its date field is enabled exactly when an
// amount is given.
class RealEditDiv final : public RealEdit {
 public:
  RealEditDiv(InstrumentWindow& form, const FieldDefinition& definition)
      : RealEdit(form, definition) {}
  std::string_view ClassName() const override { return "RealEditDiv"; }

  void UpdateLinkedDate();

  void OnCharacter(char32_t character) override;
  void OnFocusLost() override;
  void OnLeftButtonDown() override;
};

class DateEdit final : public FormField {
 public:
  static constexpr std::string_view kPattern = "dd/mm/yyyy";  // "/": the locale separator

  DateEdit(InstrumentWindow& form, const FieldDefinition& definition);
  std::string_view ClassName() const override { return "DateEdit"; }

  DayNumber GetValue();
  void SetValue(DayNumber d);
  void Normalise();
  bool IsValid();
  bool Validate();
  const std::string& LastText() const { return lastText_; }

  void OnCharacter(char32_t character) override;
  void OnFocusGained(int previousId) override;
  void OnFocusLost() override { Normalise(); }
  void OnLeftButtonDown() override;

 private:
  std::string Expanded() const;
  void StepDays(int days);

  std::string lastText_;
  bool empty_ = true;
};

class RadioButton final : public FormField {
 public:
  RadioButton(InstrumentWindow& form, const FieldDefinition& definition)
      : FormField(form, definition) {}
  std::string_view ClassName() const override { return "RadioButton"; }
  // Checks this button and unchecks the other radios of its group.
  void Check();
};

}  // namespace qvk
