/*
 * Runs a form from its description: tables name the controls, the record members behind them, the
 * calculation modes and the results. Values go from the record through LoadFields into transfer_,
 * and from there through TransferToControls into the controls; TransferFromControls and
 * StoreTransfer take the way back. Start validates the fields, stores them, calculates under a
 * guard and shows the figures. resultShown_ and sensitivitiesShown_ tell which figures on screen
 * belong to the present input, and handlers that change an input call ClearResult to drop them.
 * The field objects and the dialog must exist before most methods are called, which Create ensures
 * by its order of steps.
 */
#include "windows/instrument_window.h"

#include <stdexcept>
#include <string>

#include "engine/calculation_guard.h"
#include "engine/calendar.h"
#include "engine/text.h"
#include "resources/help_topics.h"
#include "resources/string_table.h"
#include "engine/number_text.h"

namespace qvk {

namespace {

constexpr int kIterationsLow = 15;
constexpr int kIterationsHigh = 55;
// The sum of the two bounds, so that the range 15 to 55 maps onto itself: 15 iterations stand at
// position 55 and 55 at position 15. A change to one bound has to change this sum too.
constexpr int kIterationsMirror = 70;  // position = 70 - iterations
constexpr int kDividendSlots = 4;
constexpr int kDefaultHelpContext = 810;
constexpr int kSensitivityCount = 6;
constexpr std::size_t kSensitivityTextLimit = 10;  // FormatSensitivity never gives more

constexpr std::string_view kApproximationModel = "Analytisches Approximationsmodell";

std::string ErrorCaption() {
  const auto caption = LoadString(kErrorCaptionString);
  return std::string(caption ? *caption : "Fehlermeldung im Zandorix");
}

// A null pointer gives false, so a caller may use the field without a further test once this
// returns true. A dividend field counts as a real field by inheritance.
bool IsTextField(const FormField* field) {
  return dynamic_cast<const RealEdit*>(field) != nullptr ||
         dynamic_cast<const DateEdit*>(field) != nullptr;
}

}  // namespace

// transfer_ gets one slot for each field definition, and the exchange loops pair the two by index.
InstrumentWindow::InstrumentWindow(const FormContext& context,
                                   const FormDescription& description)
    : context_(context), description_(description), transfer_(description.fields.size()) {}

InstrumentWindow::~InstrumentWindow() = default;

void FormDeleter::operator()(InstrumentWindow* form) const {
  // Has to come before the delete: the destructor itself neither takes the check off the module's
  // menu item nor resets the title and the record.
  form->Destroy();
  delete form;
}

// ---- Life cycle

void InstrumentWindow::Create() {
  context_.host.CheckModuleMenuItem(ModuleCommand(description_.module), true);
  // Module and kind are in the record before LoadFields reads it, and the field objects are built
  // before the dialog, which gets this form as its handler and may look fields up.
  State().module = description_.module;
  State().kind = description_.kind;  // a kind the form does not show becomes its own
  LoadFields();
  BindControls();
  dialog_ = context_.services.dialogs.CreateDialog(description_.dialog, *this);
  // Set once the dialog exists: if its creation throws, Destroy finds nothing to undo.
  created_ = true;
  for (auto& field : fields_) {
    if (dynamic_cast<RealEdit*>(field.get()) != nullptr) {
      field->Window().SetTextLimit(RealEdit::kTextLimit);
    } else if (dynamic_cast<DateEdit*>(field.get()) != nullptr) {
      // The limit follows the user's short date format and counts characters, not bytes.
      field->Window().SetTextLimit(static_cast<int>(DecodeUtf8(ShortDateFormat()).size()));
    }
  }
  // The sensitivity values: the platform makes their statics wide enough for the longest.
  for (int i = 0; i < kSensitivityCount; ++i) {
    if (Control* value = dialog_->Find(kFirstSensitivityValueId + i)) {
      value->SetTextLimit(static_cast<int>(kSensitivityTextLimit));
    }
  }
  SetupWindow();
  // As a dialog does when it opens: the first tab stop gets the focus, so that what the user
  // types lands in the form and the status line tells what that control is for.
  if (dialog_->FocusedId() == 0) dialog_->SetFocus(NextTabStop(*dialog_, 0, false));
}

void InstrumentWindow::Destroy() {
  // Makes a second call, or a call for a form that was not created, do nothing.
  if (!created_) return;
  // Reads the controls, so it has to run before the dialog goes.
  StoreFields();
  dialog_.reset();
  created_ = false;
  context_.host.SetInstrumentTitle(kUnnamedTitle);
  ResetStateKeepingModuleAndKind();
  context_.host.CheckModuleMenuItem(ModuleCommand(description_.module), false);
}

void InstrumentWindow::InitControls() {
  fields_.clear();
  // Check boxes, lists, scroll bars and plain edits get no field object: Field returns null for
  // them, and the code reaches them through Item and their transfer slot.
  for (const FieldDefinition& definition : description_.fields) {
    switch (definition.fieldClass) {
      case FieldClass::Real:
        fields_.push_back(std::make_unique<RealEdit>(*this, definition));
        break;
      case FieldClass::Dividend:
        fields_.push_back(std::make_unique<RealEditDiv>(*this, definition));
        break;
      case FieldClass::Date:
        fields_.push_back(std::make_unique<DateEdit>(*this, definition));
        break;
      case FieldClass::Radio:
        fields_.push_back(std::make_unique<RadioButton>(*this, definition));
        break;
      default: break;
    }
  }
}

void InstrumentWindow::BindControls() { InitControls(); }

void InstrumentWindow::SetupWindow() {
  // Comes first because the steps below read controls, such as the European radio in
  // FillModelList.
  TransferToControls();
  if (HasIterations()) {
    const std::uint8_t model = State().model;
    const int europeanId = description_.europeanRadioId;
    const bool european = Has(europeanId) && Slot(europeanId).checked;
    // The iterations disappear for European exercise and for models 0 and 3, the codes that
    // FillModelList gives to the closed form and the approximation.
    ShowIterations(!(european || model == 0 || model == 3));
  }
  if (!description_.modes.empty()) {
    // The first mode stands in when the recorded calcMode matches none of the form's modes.
    const ModeSpec* selected = &description_.modes.front();
    for (const ModeSpec& m : description_.modes) {
      if (m.calcMode == State().calcMode) selected = &m;
    }
    SelectMode(*selected);
    // LoadFields has checked the first mode's radio provisionally; this moves the check to the
    // selected one. The cast relies on each mode naming a control that is declared as a radio
    // field.
    static_cast<RadioButton*>(Field(selected->radioId))->Check();
  }
  SetupForm();
  UpdateDayCounts();
  ShowSensitivityValues(false);
  if (Has(description_.modelComboId)) FillModelList();
  // Both flags end up false, whatever the steps above did to them: a newly set up form shows no
  // figures.
  sensitivitiesShown_ = false;
  resultShown_ = false;
  FitMainWindow(true, false, kFirstSensitivityCaptionId);
}

// ---- Exchange

InstrumentWindow::TransferSlot& InstrumentWindow::Slot(int id) {
  for (std::size_t i = 0; i < description_.fields.size(); ++i) {
    if (description_.fields[i].id == id) return transfer_[i];
  }
  // An unknown id is a mistake in the form's tables, not something the user can cause, hence a
  // logic error.
  throw std::logic_error("no transfer slot for control " + std::to_string(id));
}

void InstrumentWindow::TransferToControls() {
  for (std::size_t i = 0; i < description_.fields.size(); ++i) {
    const FieldDefinition& definition = description_.fields[i];
    const TransferSlot& slot = transfer_[i];
    Control& control = Item(definition.id);
    switch (definition.fieldClass) {
      case FieldClass::Real:
      // Real also finds dividend fields, so both classes share this line.
      case FieldClass::Dividend: Real(definition.id).SetValue(slot.real); break;
      case FieldClass::Date: Date(definition.id).SetValue(slot.date); break;
      case FieldClass::Radio:
      case FieldClass::CheckBox: control.SetChecked(slot.checked); break;
      case FieldClass::ComboBox:
        control.ClearItems();
        for (const std::string& item : slot.items) control.AddItem(item);
        control.SetSelectedIndex(slot.selected);
        break;
      case FieldClass::ScrollBar:
        // The range goes before the position, so that the position is set within the bounds it was
        // meant for.
        control.SetRange(slot.range);
        control.SetPosition(slot.position);
        break;
      case FieldClass::Text: control.SetText(slot.text); break;
    }
  }
}

void InstrumentWindow::TransferFromControls() {
  for (std::size_t i = 0; i < description_.fields.size(); ++i) {
    const FieldDefinition& definition = description_.fields[i];
    TransferSlot& slot = transfer_[i];
    Control& control = Item(definition.id);
    switch (definition.fieldClass) {
      case FieldClass::Real:
      // Empty and unreadable texts arrive here as marker values and go on into the record as such;
      // checking them is the job of TestFields.
      case FieldClass::Dividend: slot.real = Real(definition.id).GetValue(); break;
      case FieldClass::Date: slot.date = Date(definition.id).GetValue(); break;
      case FieldClass::Radio:
      case FieldClass::CheckBox: slot.checked = control.IsChecked(); break;
      case FieldClass::ComboBox:
        // The item texts are read along with the index because StoreModelList finds the chosen
        // model by its name. Without the clear, each transfer would add the list once more.
        slot.items.clear();
        for (int k = 0; k < control.ItemCount(); ++k) slot.items.push_back(control.ItemText(k));
        slot.selected = control.SelectedIndex();
        break;
      case FieldClass::ScrollBar:
        slot.range = control.Range();
        slot.position = control.Position();
        break;
      case FieldClass::Text: slot.text = control.Text(); break;
    }
  }
}

void InstrumentWindow::LoadFields() {
  InstrumentState& state = State();
  for (std::size_t i = 0; i < description_.fields.size(); ++i) {
    const FieldDefinition& definition = description_.fields[i];
    TransferSlot& slot = transfer_[i];
    // Starts from an empty slot, as list items are appended further on; a second load, as in
    // ResetFields, would otherwise double them.
    slot = TransferSlot{};
    switch (definition.fieldClass) {
      case FieldClass::Real:
      case FieldClass::Dividend:
        // For a dividend field this is the first of the four amounts, which agrees with
        // dividendSlot_ being set to 0 below.
        if (definition.real != nullptr) slot.real = definition.real(state);
        break;
      case FieldClass::Date:
        if (definition.date != nullptr) slot.date = definition.date(state);
        break;
      case FieldClass::Radio:
        if (definition.byte != nullptr) slot.checked = definition.byte(state) == definition.value;
        break;
      case FieldClass::CheckBox:
        if (definition.byte != nullptr) slot.checked = definition.byte(state) == 1;
        break;
      default: break;
    }
  }
  // A byte that matches none of its radios checks the first of them.
  for (std::size_t i = 0; i < description_.fields.size(); ++i) {
    const FieldDefinition& definition = description_.fields[i];
    if (definition.fieldClass != FieldClass::Radio || definition.byte == nullptr) continue;
    bool matched = false;
    for (std::size_t k = 0; k < description_.fields.size(); ++k) {
      // Radios belong together when they name the same member. If the byte holds 2 and the radios
      // stand for 0 and 1, the first gets checked; at the second, that check already counts as a
      // match, so just one ends up checked.
      matched = matched || (description_.fields[k].byte == definition.byte && transfer_[k].checked);
    }
    if (!matched) transfer_[i].checked = true;
  }
  // CheckedMode and the dialog need one checked mode radio; SetupWindow moves the check to the
  // recorded mode.
  if (!description_.modes.empty()) Slot(description_.modes.front().radioId).checked = true;
  if (!description_.kinds.empty()) {
    // The list shows the form's own kind, which the record takes whatever it held.
    state.kind = description_.kind;
    TransferSlot& kinds = Slot(description_.kindComboId);
    for (std::size_t k = 0; k < description_.kinds.size(); ++k) {
      kinds.items.emplace_back(description_.kinds[k].text);
      if (description_.kinds[k].kind == description_.kind) kinds.selected = static_cast<int>(k);
    }
  }
  if (description_.dividendScrollId != 0) {
    TransferSlot& scroll = Slot(description_.dividendScrollId);
    scroll.range = {1, kDividendSlots};
    // The bar runs against the numbering: position 4 shows dividend 1 in slot 0, position 1 shows
    // dividend 4 in slot 3.
    scroll.position = kDividendSlots;
    Slot(description_.dividendNumberId).text = std::to_string(1);
    dividendSlot_ = 0;
  }
  if (HasIterations()) {
    TransferSlot& scroll = Slot(kIterationsScrollId);
    scroll.range = {kIterationsLow, kIterationsHigh};
    scroll.position = kIterationsMirror - state.iterations;
    Slot(kIterationsTextId).text = std::to_string(state.iterations);
  }
}

bool InstrumentWindow::HasIterations() const {
  // Some forms give the id of the iterations scroll bar to another control: the stock future
  // to its dividend number, others to a group box.
  if (description_.dividendScrollId == kIterationsScrollId) return false;
  for (const FieldDefinition& definition : description_.fields) {
    if (definition.id == kIterationsScrollId) return definition.fieldClass == FieldClass::ScrollBar;
  }
  return false;
}

void InstrumentWindow::StoreFields() {
  TransferFromControls();
  StoreTransfer(State());
}

// Writes to the record it is given, so that CheckInstrumentCopy can try the input on a copy and
// leave the form's own record alone.
void InstrumentWindow::StoreTransfer(InstrumentState& state) {
  for (std::size_t i = 0; i < description_.fields.size(); ++i) {
    const FieldDefinition& definition = description_.fields[i];
    const TransferSlot& slot = transfer_[i];
    switch (definition.fieldClass) {
      case FieldClass::Real:
        if (definition.real != nullptr) definition.real(state) = slot.real;
        break;
      // The amount goes to the slot on display; the other three stay as OnDividendScroll left
      // them. Unlike a plain real field, a dividend field must name its member.
      case FieldClass::Dividend: (&definition.real(state))[dividendSlot_] = slot.real; break;
      case FieldClass::Date:
        if (definition.date != nullptr) definition.date(state) = slot.date;
        break;
      case FieldClass::Radio:
        // The unchecked radios of a group share the byte and must not write, or the last of them
        // would overwrite the choice.
        if (definition.byte != nullptr && slot.checked) {
          definition.byte(state) = static_cast<std::uint8_t>(definition.value);
        }
        break;
      case FieldClass::CheckBox:
        if (definition.byte != nullptr) definition.byte(state) = slot.checked ? 1 : 0;
        // The wish for sensitivities has a member of its own, written even when the check box
        // names no byte.
        if (definition.id == description_.sensitivitiesCheckId) {
          state.sensitivitiesWanted = slot.checked ? 1 : 0;
        }
        break;
      case FieldClass::ScrollBar:
        // HasIterations is asked as well, because on some forms this id belongs to the dividend
        // scroll bar, whose position is no number of iterations.
        if (definition.id == kIterationsScrollId && HasIterations()) {
          state.iterations = static_cast<std::int16_t>(kIterationsMirror - slot.position);
        }
        break;
      default: break;
    }
  }
  // The mode comes from the transfer slots of the mode radios, so they have to be up to date by
  // now.
  if (!description_.modes.empty()) state.calcMode = CheckedMode().calcMode;
}

void InstrumentWindow::ResetStateKeepingModuleAndKind() {
  // Both are copied out first, since Reset overwrites the whole record.
  const std::uint8_t module = State().module;
  const std::uint8_t kind = State().kind;
  State().Reset(Today());
  State().module = module;
  State().kind = kind;
}

void InstrumentWindow::ResetFields() {
  ResetStateKeepingModuleAndKind();
  LoadFields();
  TransferToControls();
}

// ---- Fields

FormField* InstrumentWindow::Field(int id) {
  for (auto& field : fields_) {
    if (field->Id() == id) return field.get();
  }
  // Null is a normal answer, for a control without a field object as well as for id 0; callers
  // test for it.
  return nullptr;
}

RealEdit& InstrumentWindow::Real(int id) {
  if (auto* field = dynamic_cast<RealEdit*>(Field(id))) return *field;
  throw std::logic_error("control " + std::to_string(id) + " is no real field");
}

DateEdit& InstrumentWindow::Date(int id) {
  if (auto* field = dynamic_cast<DateEdit*>(Field(id))) return *field;
  throw std::logic_error("control " + std::to_string(id) + " is no date field");
}

FormField* InstrumentWindow::FocusedControl() {
  return dialog_ == nullptr ? nullptr : Field(dialog_->FocusedId());
}

RealEditDiv* InstrumentWindow::DividendAmountField() {
  for (auto& field : fields_) {
    if (auto* amount = dynamic_cast<RealEditDiv*>(field.get())) return amount;
  }
  return nullptr;
}

bool InstrumentWindow::CheckFields() { return TestFields(true); }

bool InstrumentWindow::AllFieldsValid() { return TestFields(false); }

// Goes through the fields in table order and stops at the first bad one, so the user gets one box
// and the focus lands on that field. Without report it asks the same question silently, which
// SelectResultField needs while modes change.
bool InstrumentWindow::TestFields(bool report) {
  for (auto& field : fields_) {
    if (auto* real = dynamic_cast<RealEdit*>(field.get())) {
      if (!(report ? real->Validate() : real->IsValid())) return false;
    } else if (auto* date = dynamic_cast<DateEdit*>(field.get())) {
      if (!(report ? date->Validate() : date->IsValid())) return false;
    }
  }
  return true;
}

// ---- Messages

void InstrumentWindow::ShowFieldError(int controlId, int messageId) {
  const auto text = LoadString(messageId);
  Messages().Show(text ? *text : kFieldErrorFallback, ErrorCaption(), MessageIcon::Information,
                  MessageButtons::Ok);
  dialog_->SetFocus(controlId);
  Control& control = Item(controlId);
  // Selects the whole text, so that the next key typed replaces the refused value.
  control.SetSelection({0, static_cast<int>(DecodeUtf8(control.Text()).size())});
}

void InstrumentWindow::ShowCalculationError(int messageId) {
  const auto text = LoadString(messageId);
  Messages().Show(text ? *text : kCalculationErrorFallback, ErrorCaption(),
                  MessageIcon::Information, MessageButtons::Ok);
}

// ---- Start

bool InstrumentWindow::CalcErrorHook(const std::function<double()>& calculation,
                                     double& result) {
  // Tells a search that found no solution from other failures, so that each gets its own message.
  // On false the user has already been told, and the caller leaves result unused.
  CalculationFailure failure = CalculationFailure::None;
  if (CalculationGuard::Run(calculation, result, failure)) return true;
  ShowCalculationError(failure == CalculationFailure::NoSolution ? kNoSolutionString
                                                                 : kCalculationErrorString);
  return false;
}

// Calculates from the record, not from the controls: StoreFields has to run first, as it does in
// Start.
double InstrumentWindow::CalculateResult(int modeRadioId) {
  if (description_.instrument == nullptr) throw std::logic_error("the form has no valuation");
  for (const ModeSpec& mode : description_.modes) {
    if (mode.radioId == modeRadioId) {
      return CalculateMode(*description_.instrument, State(), mode.calcMode);
    }
  }
  throw std::logic_error("no mode radio " + std::to_string(modeRadioId));
}

void InstrumentWindow::CalculateSensitivities(Sensitivities& values) {
  if (description_.instrument == nullptr) throw std::logic_error("the form has no valuation");
  // Stores the fields itself, so that the figures belong to the present input whoever calls.
  StoreFields();
  // The qualifier is needed: inside the class, the member of the same name hides the free
  // function.
  qvk::CalculateSensitivities(*description_.instrument, State(), values);
}

bool InstrumentWindow::CheckInstrument() {
  // Thrown away afterwards; the check needs the input put together as a record but changes nothing
  // in the form's own.
  InstrumentState copy;
  return CheckInstrumentCopy(false, copy);
}

bool InstrumentWindow::ValuationInputs(InstrumentState& inputs) {
  if (description_.instrument == nullptr || description_.instrument->modes.empty()) return false;
  // The valuation needs every input, and in a mode that solves for one of them (an implied
  // volatility, price or rate) that input is the mode's result, a field the user cannot type
  // into: while it is not shown, Start computes it first, as the user would.
  const bool solvesForAnInput = !description_.modes.empty() && resultFieldId_ != 0 &&
                                resultFieldId_ != description_.modes.front().resultFieldId;
  if (solvesForAnInput && !resultShown_) {
    Start();
    if (!resultShown_) return false;  // Start has said why
  }
  // Each field is checked by itself first, then the fields against each other. On false, inputs
  // may already have been overwritten.
  if (!ValidateInputs() || !CheckInstrumentCopy(true, inputs)) return false;
  // The copy may still name the mode that solves for an input; the caller gets one that asks for
  // the value.
  inputs.calcMode = description_.instrument->modes.front().calcMode;
  return true;
}

bool InstrumentWindow::CheckInstrumentCopy(bool valueMode, InstrumentState& copy) {
  if (description_.instrument == nullptr) return true;
  TransferFromControls();
  copy = State();
  // The copy starts from the record, so members without a control keep their values, and the input
  // on screen is laid over it.
  StoreTransfer(copy);
  const std::uint8_t mode =
      valueMode ? description_.instrument->modes.front().calcMode : copy.calcMode;
  const std::optional<CheckFailure> failure =
      ValidateInstrument(*description_.instrument, copy, mode);
  if (!failure) return true;
  // The failing slot leads to the field that shows it. With 0 the form has no such field, and the
  // message appears without moving the focus.
  const int field = FieldOfSlot(failure->slot);
  if (field == 0) {
    ShowCalculationError(failure->messageId);
  } else {
    ShowFieldError(field, failure->messageId);
  }
  return false;
}

int InstrumentWindow::FieldOfSlot(qvk::Slot slot) const {
  for (const FieldDefinition& definition : description_.fields) {
    if (definition.slot.type == qvk::Slot::Type::None || definition.slot.type != slot.type) continue;
    if (definition.slot == slot) return definition.id;
    // The dividend field shows any of the four amounts from its first.
    if (definition.fieldClass == FieldClass::Dividend && slot.index > definition.slot.index &&
        slot.index < definition.slot.index + kDividendSlots) {
      return definition.id;
    }
  }
  return 0;
}

void InstrumentWindow::Start() {
  // Leaves before the cursor changes, so that this way out has no hourglass to take back.
  if (!ValidateInputs()) return;
  context_.services.cursor.SetCursor(Cursor::Hourglass);
  StoreFields();
  bool passed = true;
  // A form lists either results, all calculated at once, or modes with one result field. A result
  // still on screen is not calculated again, so that Start after checking the sensitivities box
  // adds just the sensitivities.
  if (!description_.results.empty()) {
    if (!resultShown_) CalculateAllResults();
  } else if (!resultShown_ && resultFieldId_ != 0) {
    // Read after StoreFields, which has brought the transfer slots of the mode radios up to date.
    const int modeRadio = CheckedMode().radioId;
    double value = 0.0;
    passed = CalcErrorHook(
        [&] {
          const double result = CalculateResult(modeRadio);
          // A figure the result field cannot show is no result the user could read.
          if (!Real(resultFieldId_).ShowsResult(result)) {
            // Thrown inside the guarded call, so that such a figure takes the same way as a failed
            // valuation: a message and no result.
            throw CalculationError("result the field cannot show");
          }
          return result;
        },
        value);
    if (passed) {
      resultShown_ = true;
      Real(resultFieldId_).SetValue(value);
    }
  }
  // A form without the check box has no sensitivities, whatever a loaded record wishes.
  if (passed && Has(description_.sensitivitiesCheckId) && State().sensitivitiesWanted == 1 &&
      !sensitivitiesShown_) {
    Sensitivities values;
    // The guard expects one number. The sensitivities leave through the captured values instead,
    // and the 0.0 returned below is ignored.
    double unused = 0.0;
    if (CalcErrorHook(
            [&] {
              CalculateSensitivities(values);
              // Inside the guard, so that an infinite or undefined sensitivity is reported and not
              // shown.
              RequireFinite(values);
              return 0.0;
            },
            unused)) {
      // The texts are written while the statics are still hidden, so that no old figures flash up.
      ShowSensitivities(values);
      sensitivitiesShown_ = true;
      ShowSensitivityValues(true);
    }
  }
  context_.services.cursor.SetCursor(Cursor::Arrow);
}

void InstrumentWindow::CalculateAllResults() {
  if (description_.instrument == nullptr) throw std::logic_error("the form has no valuation");
  const InstrumentDefinition& instrument = *description_.instrument;
  for (const ModeSpec& mode : description_.results) {
    // A result whose inputs are not given is skipped without a message and its field stays as it
    // is.
    if (instrument.modeGiven != nullptr && !instrument.modeGiven(State(), mode.calcMode)) continue;
    RealEdit& field = Real(mode.resultFieldId);
    double value = 0.0;
    const bool passed = CalcErrorHook(
        [&] {
          const double result = CalculateMode(instrument, State(), mode.calcMode);
          if (!field.ShowsResult(result)) throw CalculationError("result the field cannot show");
          return result;
        },
        value);
    // The first failure ends the run with one message; the results before it stay on screen.
    if (!passed) return;
    // Set with the first figure, not after the loop: if a later one fails, ClearResult still knows
    // that there are fields to empty.
    resultShown_ = true;
    field.SetValue(value);
  }
}

// Looks at the transfer slots, not at the controls, so it answers for the last transfer. The first
// mode is the fallback if no radio is checked.
const ModeSpec& InstrumentWindow::CheckedMode() {
  for (const ModeSpec& mode : description_.modes) {
    if (Slot(mode.radioId).checked) return mode;
  }
  return description_.modes.front();
}

void InstrumentWindow::ClearResult() {
  const auto clear = [&](int fieldId) {
    RealEdit& field = Real(fieldId);
    field.SetValue(kEmptyReal);
    field.Window().Redraw();
    field.Window().SetVisible(true);
  };
  // Without a shown result the text stays: after a change of mode, the new result field may still
  // hold what the user typed there as an input.
  if (resultShown_ && resultFieldId_ != 0) clear(resultFieldId_);
  if (resultShown_) {
    for (const ModeSpec& mode : description_.results) clear(mode.resultFieldId);
  }
  // Cleared before the call below, which hides the sensitivities on the condition that no result
  // is shown.
  resultShown_ = false;
  HideSensitivityValues();
}

void InstrumentWindow::HideSensitivityValues() {
  // The values belong to the result they were computed with, whether or not the box was
  // checked at the last store: without that result they are stale.
  if (!resultShown_) {
    sensitivitiesShown_ = false;
    ShowSensitivityValues(false);
  }
}

void InstrumentWindow::SelectResultField(int fieldId, int captionId) {
  // The colours follow the new ids, so both change before anything is redrawn.
  const int previousCaption = resultCaptionId_;
  resultFieldId_ = fieldId;
  resultCaptionId_ = captionId;
  for (const ModeSpec& mode : description_.modes) {
    Item(mode.resultFieldId).Redraw();
    Item(mode.resultFieldId).SetVisible(true);
  }
  for (int caption : {previousCaption, captionId}) {
    if (Control* control = dialog_->Find(caption)) {
      control->Redraw();
      control->SetVisible(true);
    }
  }
  if (!AllFieldsValid()) {
    // Makes ClearResult empty the new result field, which it would skip while no result counts as
    // shown; it sets the flag back to false itself. This happens when the change of mode leaves a
    // required input empty.
    resultShown_ = true;
    ClearResult();
  }
}

void InstrumentWindow::SelectMode(const ModeSpec& mode) {
  const int previous = resultFieldId_;
  SelectResultField(mode.resultFieldId, mode.captionId);
  // Another quantity is asked for: whatever is shown was not computed for it.
  if (previous != resultFieldId_) {
    resultShown_ = false;
    HideSensitivityValues();
  }
}

// ---- Sensitivities

std::string InstrumentWindow::FormatSensitivity(double x) {
  std::string text = FormatReal(x, 4);
  const std::u32string characters = DecodeUtf8(text);
  if (characters.find(DecimalSeparator()) != std::u32string::npos &&
      characters.size() > kSensitivityTextLimit) {
    // Cuts and does not round: "123456,7891" has 11 characters and becomes "123456,78".
    text = EncodeUtf8(characters.substr(0, kSensitivityTextLimit - 1));
  }
  return text;
}

std::string InstrumentWindow::ResultText() const {
  // Gives an empty text unless a result stands on screen, so what is handed out belongs to the
  // present input. Each line is caption, tab, value.
  if (!resultShown_ || dialog_ == nullptr) return {};
  if (resultFieldId_ == 0 && description_.results.empty()) return {};
  std::string text;
  const auto line = [&](int captionId, int valueId) {
    const Control* caption = dialog_->Find(captionId);
    const Control* value = dialog_->Find(valueId);
    if (value != nullptr) text += (caption ? caption->Text() : std::string()) + "\t" + value->Text() + "\n";
  };
  line(resultCaptionId_, resultFieldId_);
  for (const ModeSpec& mode : description_.results) {
    // An empty field is a result that was not given or not reached, and gets no line.
    if (!dialog_->Item(mode.resultFieldId).Text().empty()) line(mode.captionId, mode.resultFieldId);
  }
  if (sensitivitiesShown_) {
    for (int i = 0; i < kSensitivityCount; ++i) {
      line(kFirstSensitivityCaptionId + i, kFirstSensitivityValueId + i);
    }
  }
  return text;
}

void InstrumentWindow::UpdateDayCounts() {
  if (dialog_ == nullptr) return;
  for (const DayCountDisplay& count : description_.dayCounts) {
    Control* display = dialog_->Find(count.displayId);
    if (display == nullptr) continue;
    const DayNumber from = Date(count.fromDateId).GetValue();
    const DayNumber to = Date(count.toDateId).GetValue();
    std::string text;
    // A negative day number means no date; the display is then emptied, so that no old count
    // remains. Day numbers 100 and 130 give "30 Tage", and 100 and 99 give "-1 Tag".
    if (from >= 0 && to >= 0) {
      const int days = to - from;
      text = std::to_string(days) + (days == 1 || days == -1 ? " Tag" : " Tage");
    }
    display->SetText(text);
  }
}

void InstrumentWindow::ShowSensitivities(const Sensitivities& values) {
  // The order has to match the ids of the statics, which run on from kFirstSensitivityValueId, and
  // the captions beside them.
  const double shown[kSensitivityCount] = {values.delta, values.gamma, values.theta,
                                           values.vega,  values.rho,   values.omega};
  for (int i = 0; i < kSensitivityCount; ++i) {
    Item(kFirstSensitivityValueId + i).SetText(FormatSensitivity(shown[i]));
  }
}

void InstrumentWindow::ShowSensitivityValues(bool shown) {
  for (int i = 0; i < kSensitivityCount; ++i) {
    if (Control* value = dialog_->Find(kFirstSensitivityValueId + i)) value->SetVisible(shown);
  }
}

void InstrumentWindow::OnSensitivitiesCheck() {
  const bool checked = Item(description_.sensitivitiesCheckId).IsChecked();
  for (int i = 0; i < kSensitivityCount; ++i) {
    if (Control* caption = dialog_->Find(kFirstSensitivityCaptionId + i)) {
      caption->SetVisible(checked);
    }
  }
  // Values are shown only for the result on screen.
  ShowSensitivityValues(checked && resultShown_ && sensitivitiesShown_);
  if (checked) {
    FitMainWindow(false, true, 0);
  } else {
    FitMainWindow(true, true, kFirstSensitivityCaptionId);
  }
}

// ---- Models, kinds, dividends, iterations

void InstrumentWindow::FillModelList() {
  if (!Has(description_.modelComboId)) return;  // a form without models
  Control& models = Item(description_.modelComboId);
  models.ClearItems();
  const int europeanId = description_.europeanRadioId;
  // European exercise leaves the closed form as the one choice; otherwise the approximation heads
  // the list and is preselected. The code in the record changes with the list, so an earlier
  // choice of model is lost on refilling.
  if (Has(europeanId) && Item(europeanId).IsChecked()) {
    models.AddItem(description_.closedFormModel);
    State().model = 0;
  } else {
    models.AddItem(kApproximationModel);
    models.AddItem(description_.closedFormModel);
    State().model = 3;
  }
  models.SetSelectedIndex(0);
}

void InstrumentWindow::ReadModel() {
  ClearResult();
  const std::string model = Item(description_.modelComboId).Text();
  // The list holds texts alone, so the name leads back to the code; a text that matches neither
  // name leaves the model as it was.
  if (model == description_.closedFormModel) State().model = 0;
  if (model == kApproximationModel) State().model = 3;
}

void InstrumentWindow::OnKindSelected() {
  ClearResult();
  const int index = Item(description_.kindComboId).SelectedIndex();
  if (index < 0 || index >= static_cast<int>(description_.kinds.size())) return;
  const std::uint8_t kind = description_.kinds[static_cast<std::size_t>(index)].kind;
  // Choosing the form's own kind again needs no new form.
  if (kind == description_.kind) return;
  StoreFields();
  State().kind = kind;
  // The new kind is already in the record when the module's command runs. It is posted and not
  // carried out here, since this handler still belongs to the form being replaced; Destroy keeps
  // the kind through its reset.
  context_.host.PostCommand(ModuleCommand(description_.module));
}

void InstrumentWindow::OnDividendScroll() {
  ClearResult();
  RealEditDiv* amount = DividendAmountField();
  double* amounts = &amount->Definition().real(State());
  // The amount on screen is saved under the old slot before dividendSlot_ changes; the other way
  // round it would land in the slot scrolled to. A form with a dividend scroll bar must therefore
  // have a dividend field.
  amounts[dividendSlot_] = amount->GetValue();
  const int position = Item(description_.dividendScrollId).Position();
  // Position 4 gives slot 0 and number 1, position 1 gives slot 3 and number 4. The bar's range of
  // 1 to 4 keeps the index within the four amounts.
  dividendSlot_ = kDividendSlots - position;
  amount->SetValue(amounts[dividendSlot_]);
  Item(description_.dividendNumberId).SetText(std::to_string(kDividendSlots + 1 - position));
  // Last, because it judges by the new slot and the new text.
  amount->UpdateLinkedDate();
}

void InstrumentWindow::ShowConstantYield() {
  const bool constantYield = Item(description_.constantYieldCheckId).IsChecked();
  SetVisible(description_.discreteDividendControls, !constantYield);
  SetVisible(description_.yieldControls, constantYield);
  // The yield blocks the calculation just while its field is in use; without the check mark an
  // empty yield is accepted.
  Real(description_.yieldFieldId).SetRequired(constantYield);
}

void InstrumentWindow::LoadModelList() {
  InstrumentState& state = State();
  const InstrumentDefinition& instrument = *description_.instrument;
  state.model = instrument.loadModel(state);
  // Fills the transfer slot, not the control, so it belongs between LoadFields, which empties the
  // slot, and TransferToControls, which shows it.
  TransferSlot& models = Slot(description_.modelComboId);
  for (const ModelDefinition& model : instrument.models) {
    models.items.emplace_back(model.name);
    // The model was just appended, so its index is the size less one.
    if (model.code == state.model) models.selected = static_cast<int>(models.items.size()) - 1;
  }
}

void InstrumentWindow::StoreModelList() {
  const TransferSlot& models = Slot(description_.modelComboId);
  // Without a selection the record keeps its model. The slot has to come fresh from
  // TransferFromControls.
  if (models.selected < 0 || models.selected >= static_cast<int>(models.items.size())) return;
  const std::string& name = models.items[static_cast<std::size_t>(models.selected)];
  for (const ModelDefinition& model : description_.instrument->models) {
    if (model.name == name) State().model = model.code;
  }
}

void InstrumentWindow::OnExerciseStyle(int radioId) {
  ClearResult();
  // A radio that is not checked has nothing to say about the style; the one that holds the check
  // sets it.
  if (!Item(radioId).IsChecked()) return;
  const bool european = radioId == description_.europeanRadioId;
  State().exerciseStyle = european ? 1 : 0;
  if (european) {
    RefreshModelList();
  } else {
    FillModelList();
  }
}

void InstrumentWindow::ShowIterations(bool shown) {
  if (!HasIterations()) return;
  SetVisible({kIterationsScrollId, kIterationsCaptionId, kIterationsTextId}, shown);
}

void InstrumentWindow::SetVisible(std::initializer_list<int> ids, bool visible) {
  SetVisible(std::span<const int>(ids.begin(), ids.size()), visible);
}

void InstrumentWindow::SetEnabled(std::initializer_list<int> ids, bool enabled) {
  SetEnabled(std::span<const int>(ids.begin(), ids.size()), enabled);
}

void InstrumentWindow::SetVisible(std::span<const int> ids, bool visible) {
  for (int id : ids) {
    // Ids that the dialog does not have are passed over, so one list can serve forms with
    // different controls.
    if (Control* control = dialog_->Find(id)) control->SetVisible(visible);
  }
}

void InstrumentWindow::SetEnabled(std::span<const int> ids, bool enabled) {
  for (int id : ids) {
    if (Control* control = dialog_->Find(id)) control->SetEnabled(enabled);
  }
}

void InstrumentWindow::FitMainWindow(bool cut, bool redraw, int controlId) {
  context_.host.FitToForm(cut, redraw, controlId);
}

// ---- Help

void InstrumentWindow::ShowFieldHelp() {
  const int focused = dialog_->FocusedId();
  if (focused == 0) return;
  int context = kDefaultHelpContext;
  for (const HelpEntry& entry : description_.help) {
    if (entry.controlId == focused) context = entry.context;
  }
  ShowHelpContext(context);
}

void InstrumentWindow::ShowHelpContext(int context) { context_.services.help.ShowContext(context); }

// ---- Events

bool InstrumentWindow::OnCharacter(int controlId, char32_t character) {
  FormField* field = Field(controlId);
  if (field == nullptr) return false;
  field->OnCharacter(character);
  UpdateDayCounts();
  return true;
}

void InstrumentWindow::OnFocusLost(int controlId, int /*nextControlId*/) {
  if (FormField* field = Field(controlId)) field->OnFocusLost();
  // After the field's own reaction, because a date field completes its text when it loses the
  // focus.
  UpdateDayCounts();
}

void InstrumentWindow::OnFocusGained(int controlId, int previousControlId) {
  if (FormField* field = Field(controlId)) field->OnFocusGained(previousControlId);
  // The status line tells what the control is for, unless the control passed the focus on.
  if (dialog_->FocusedId() != controlId) return;
  int context = 0;
  for (const HelpEntry& entry : description_.help) {
    if (entry.controlId == controlId) context = entry.context;
  }
  context_.host.ShowHint(context != 0 ? HelpHint(context) : std::string());
}

void InstrumentWindow::OnLeftButtonDown(int controlId) {
  if (FormField* field = Field(controlId)) field->OnLeftButtonDown();
}

void InstrumentWindow::OnNotify(int controlId, Notification notification) {
  if (notification == Notification::Edited) {
    // Pasted or cut text changes an input as typing does.
    FormField* field = Field(controlId);
    // The result field is left out: a change of its text is no new input and must not clear the
    // result.
    if (!IsTextField(field) || controlId == resultFieldId_) return;
    ClearResult();
    // Pasting does not pass through the field's OnCharacter, so the linked date is brought into
    // line here.
    if (auto* amount = dynamic_cast<RealEditDiv*>(field)) amount->UpdateLinkedDate();
    UpdateDayCounts();
    return;
  }
  if (notification == Notification::Clicked) {
    // The controls common to the forms are served first; what none of these tests claims goes on
    // to OnFormNotify.
    if (controlId == kStartButtonId) return Start();
    if (controlId == description_.sensitivitiesCheckId) return OnSensitivitiesCheck();
    for (const ModeSpec& mode : description_.modes) {
      if (mode.radioId == controlId) return SelectMode(mode);
    }
  }
  if (controlId == description_.kindComboId && !description_.kinds.empty()) {
    if (notification == Notification::SelectionChanged) OnKindSelected();
    return;
  }
  OnFormNotify(controlId, notification);
}

void InstrumentWindow::OnFormNotify(int controlId, Notification notification) {
  if (controlId == description_.modelComboId && notification == Notification::SelectionChanged) {
    ReadModel();
  }
}

void InstrumentWindow::OnScroll(int controlId) {
  // Tested before the iterations, since a form may use the same id for its dividend scroll bar.
  // The test for 0 covers forms without dividends.
  if (controlId == description_.dividendScrollId && controlId != 0) return OnDividendScroll();
  if (controlId == kIterationsScrollId) {
    ClearResult();
    State().iterations =
        static_cast<std::int16_t>(kIterationsMirror - Item(kIterationsScrollId).Position());
    if (Control* text = dialog_->Find(kIterationsTextId)) {
      text->SetText(std::to_string(State().iterations));
    }
    return;
  }
  OnFormScroll(controlId);
}

bool InstrumentWindow::OnCommand(int command) {
  // One comparison covers the keyboard commands, which relies on their ids forming an unbroken
  // range from kTabCommand to kPreviousCommand.
  if (command < kTabCommand || command > kPreviousCommand) return false;
  OnKeyboardCommand(command);
  return true;
}

bool InstrumentWindow::IsResultOfAllModes(int controlId) const {
  for (const ModeSpec& mode : description_.results) {
    if (controlId == mode.resultFieldId || controlId == mode.captionId) return true;
  }
  return false;
}

std::optional<Colour> InstrumentWindow::TextColour(int controlId) const {
  // The tests for 0 keep a control with id 0 from being coloured as a result on a form that has no
  // single result field or caption.
  const bool result = (resultFieldId_ != 0 && controlId == resultFieldId_) ||
                      (resultCaptionId_ != 0 && controlId == resultCaptionId_) ||
                      (controlId >= kFirstSensitivityValueId && controlId <= 219) ||
                      IsResultOfAllModes(controlId);
  if (!result) return std::nullopt;
  return context_.host.IsSmallScreen() ? kSmallScreenResultColour : kResultColour;
}

// ---- Keyboard commands

void InstrumentWindow::OnKeyboardCommand(int command) {
  switch (command) {
    case kTabCommand: return StepFocus(false);
    case kShiftTabCommand: return StepFocus(true);
    case kEnterCommand: {
      const int focused = dialog_->FocusedId();
      Control* control = dialog_->Find(focused);
      if (control != nullptr && control->Class() == ControlClass::ComboBox) {
        // On a list, Enter closes the open part and does not start a calculation.
        control->ShowDropDown(false);
        return;
      }
      FormField* field = FocusedControl();
      // Enter does not take the focus from the field, so the tidying that normally follows a loss
      // of focus is done here, before Start reads the text.
      if (auto* real = dynamic_cast<RealEdit*>(field)) real->Reformat();
      if (auto* date = dynamic_cast<DateEdit*>(field)) date->Normalise();
      Start();
      // Start may have moved the focus to a bad field, which selected its own text.
      field = FocusedControl();
      if (IsTextField(field)) field->SelectFirstCharacters();
      return;
    }
    case kShiftEnterCommand: {
      Control* control = dialog_->Find(dialog_->FocusedId());
      if (control != nullptr && control->Class() == ControlClass::ComboBox) {
        control->ShowDropDown(true);
      }
      return;
    }
    case kNextCommand: return StepControl(true);
    case kPreviousCommand: return StepControl(false);
    default: return;
  }
}

void InstrumentWindow::StepFocus(bool backward) {
  ClearResult();
  const int focused = dialog_->FocusedId();
  if (auto* amount = dynamic_cast<RealEditDiv*>(Field(focused))) amount->UpdateLinkedDate();
  const int next = NextTabStop(*dialog_, focused, backward);
  // The start button and the result field are stepped over by going one stop further. The result
  // field would send the focus straight back, and Tab could not get past it.
  if (next != kStartButtonId && next != resultFieldId_ && focused < kFirstSettlementResultId) {
    dialog_->SetFocus(next);
  } else {
    dialog_->SetFocus(NextTabStop(*dialog_, next, backward));
  }
}

void InstrumentWindow::StepControl(bool forward) {
  const int focused = dialog_->FocusedId();
  Control* control = dialog_->Find(focused);
  if (control == nullptr) return;
  switch (control->Class()) {
    case ControlClass::ScrollBar:
      control->SetPosition(control->Position() + (forward ? 1 : -1));
      // Called directly, so that a step by key has the same effect as moving the bar with the
      // mouse.
      OnScroll(focused);
      return;
    case ControlClass::RadioButton: {
      const auto group = GroupOf(dialog_->Template(), focused);
      std::vector<int> radios;
      for (const ControlTemplate& mate : group) {
        if (mate.controlClass == ControlClass::RadioButton) radios.push_back(mate.id);
      }
      const int count = static_cast<int>(radios.size());
      int index = 0;
      for (int k = 0; k < count; ++k) {
        if (radios[static_cast<std::size_t>(k)] == focused) index = k;
      }
      const int target =
          radios[static_cast<std::size_t>(((index + (forward ? 1 : -1)) % count + count) % count)];
      dialog_->SetFocus(target);
      // The checks are set before the click is reported, because its handlers read them from the
      // controls.
      for (int id : radios) Item(id).SetChecked(id == target);
      OnNotify(target, Notification::Clicked);
      return;
    }
    case ControlClass::ComboBox: {
      const int selected = control->SelectedIndex();
      // Unlike the radios, the list stops at its ends, and without a move no change is reported.
      if (forward && selected + 1 < control->ItemCount()) {
        control->SetSelectedIndex(selected + 1);
        OnNotify(focused, Notification::SelectionChanged);
      } else if (!forward && selected > 0) {
        control->SetSelectedIndex(selected - 1);
        OnNotify(focused, Notification::SelectionChanged);
      }
      return;
    }
    case ControlClass::Edit: {
      if (!IsTextField(Field(focused))) return;
      ClearResult();
      const TextSelection selection = control->Selection();
      // Counts from the end of the selection and leaves a bare caret: with 2 to 5 selected, a step
      // forward goes to 6 and a step back to 4.
      const int caret = selection.end + (forward ? 1 : -1);
      control->SetSelection({caret, caret});
      return;
    }
    default: return;
  }
}

}  // namespace qvk
