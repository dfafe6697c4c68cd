#pragma once
// The common part of the sixteen instrument forms: the exchange between the controls and
// InstrumentState, the Start protocol with its guarded calculation, the display of the result
// and of the six sensitivities, validation and its error boxes, the keyboard commands that
// step through the fields, context help and the colouring of results.
//
// A form describes itself as data (FormDescription: its dialog, field table, calculation
// modes, kind list and help table) and adds only what is its own: its calculation, its
// cross-field checks and the handlers of its own controls.
//
// Hosting: the main window makes a form with MakeForm, which creates the form's dialog through
// the platform's DialogFactory; the dialog delivers its events to the form. The main window
// offers each menu or accelerator command to OnCommand first (the form takes the keyboard
// commands 801-806), and destroys the form by letting its FormPtr go.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/sensitivities.h"
#include "instruments/instrument.h"
#include "platform/dialog.h"
#include "platform/services.h"
#include "state/instrument_codes.h"
#include "state/instrument_state.h"
#include "windows/field_table.h"
#include "windows/fields.h"

namespace qvk {

// What a form needs from the program around it.
struct FormContext {
  PlatformServices services;
  HostWindow& host;
  InstrumentState& state;
};

// Control ids that all forms share.
inline constexpr int kStartButtonId = 500;
inline constexpr int kModelComboId = 101;
inline constexpr int kKindComboId = 135;
inline constexpr int kSensitivitiesCheckId = 105;
inline constexpr int kAmericanRadioId = 152;
inline constexpr int kEuropeanRadioId = 153;
inline constexpr int kIterationsScrollId = 165;
inline constexpr int kIterationsTextId = 149;
inline constexpr int kIterationsCaptionId = 150;
inline constexpr int kFirstSensitivityCaptionId = 200;  // 200-205: Delta .. Omega
inline constexpr int kFirstSensitivityValueId = 210;    // 210-215
inline constexpr int kFirstSettlementResultId = 900;    // ids from here on never take the focus

struct FormDescription {
  const DialogTemplate& dialog;
  std::uint8_t module = 0;
  std::uint8_t kind = 0;
  std::span<const FieldDefinition> fields;  // creation order
  std::span<const ModeSpec> modes;    // the first is the theoretical value, calcMode 0
  // A form without mode radios whose Start computes every mode of its instrument at once: the
  // field and caption of each mode's result, in the order they are computed (radioId unused).
  std::span<const ModeSpec> results = {};
  std::span<const KindChoice> kinds;  // items of the "Art" list
  std::span<const HelpEntry> help;
  // Stock forms: the scroll bar that picks the dividend slot and the text showing its number.
  int dividendScrollId = 0;
  int dividendNumberId = 0;
  // The controls every form has, where the form's ids differ from the stock forms'.
  int kindComboId = kKindComboId;
  int modelComboId = kModelComboId;
  int europeanRadioId = kEuropeanRadioId;
  int sensitivitiesCheckId = kSensitivitiesCheckId;
  // Stock forms: the check box "konstante Dividendenrendite", the yield field it makes required,
  // the controls of the discrete dividends it hides and those of the yield it shows.
  int constantYieldCheckId = 0;
  int yieldFieldId = 0;
  std::span<const int> discreteDividendControls = {};
  std::span<const int> yieldControls = {};
  // The closed-form model of the default model list (model 0), beside the approximation.
  std::string_view closedFormModel = "Garman-Kohlhagen-Modell";
  // Day counts beside the date fields, updated as the user types.
  std::span<const DayCountDisplay> dayCounts{};
  // What the form's record means: its checks across fields and its valuation (the default
  // CalculateResult and CalculateSensitivities call it).
  const InstrumentDefinition* instrument = nullptr;
};

// Keyboard commands of the main window's accelerators, handled by the form.
inline constexpr int kTabCommand = 801;
inline constexpr int kShiftTabCommand = 802;
inline constexpr int kEnterCommand = 803;
inline constexpr int kShiftEnterCommand = 804;
inline constexpr int kNextCommand = 805;      // Right, Down
inline constexpr int kPreviousCommand = 806;  // Left, Up

inline constexpr Colour kResultColour{255, 0, 0};
inline constexpr Colour kSmallScreenResultColour{127, 127, 127};

class InstrumentWindow : public DialogEvents {
 public:
  InstrumentWindow(const FormContext& context, const FormDescription& description);
  ~InstrumentWindow() override;

  // Construction of the form: module menu item, module and kind, LoadFields, BindControls;
  // then the dialog is created and set up.
  void Create();
  // Destruction: StoreFields, the dialog taken down, the title back to "<unbenannt>",
  // InstrumentState reset except module and kind, the module item unchecked.
  void Destroy();

  Dialog& GetDialog() { return *dialog_; }
  InstrumentState& State() { return context_.state; }
  const FormDescription& Description() const { return description_; }

  // The Start command (button 500 and Enter).
  void Start();

  // Operations every form has; the virtual ones a form may override.
  virtual void InitControls();
  virtual void BindControls();
  virtual void LoadFields();
  virtual void StoreFields();
  virtual void HideSensitivityValues();
  virtual void ClearResult();
  virtual void ResetFields();
  virtual void ShowFieldHelp();
  virtual void ShowHelpContext(int context);
  virtual void FillModelList();
  virtual void RefreshModelList() { FillModelList(); }
  virtual void ReadModel();
  virtual bool ValidateInputs() { return CheckFields(); }
  virtual bool AllFieldsValid();

  void ShowFieldError(int controlId, int messageId);
  // The checks of the instrument's definition (ValidateInstrument) on a copy of the state
  // with the controls stored into it, so that a failed check changes nothing; a failure is
  // shown on the field of its slot. True when the form has no definition.
  bool CheckInstrument();
  // The inputs on screen for a valuation in the first mode (the chart, the model comparison):
  // the form's validation (ValidateInputs), then the definition's rules for the first mode, a
  // failure shown on its field as by CheckInstrument; true with `inputs` a copy of the state
  // with the controls stored into it and calcMode the first mode. In a mode that solves for an
  // input, that input comes from Start when its result is not shown (a failing Start is
  // reported and the answer is false); otherwise the form is not changed.
  bool ValuationInputs(InstrumentState& inputs);
  // The field that shows the slot; 0 when none does.
  int FieldOfSlot(qvk::Slot slot) const;
  void ShowCalculationError(int messageId);
  bool CheckFields();
  void SelectResultField(int fieldId, int captionId);
  void ShowSensitivities(const Sensitivities& values);
  // The result and the sensitivities on screen as lines "caption<TAB>value"; empty while no
  // result is shown.
  std::string ResultText() const;
  void UpdateDayCounts();
  static std::string FormatSensitivity(double x);
  FormField* FocusedControl();
  void SetResultShown(bool shown) { resultShown_ = shown; }

  bool ResultShown() const { return resultShown_; }
  bool SensitivitiesShown() const { return sensitivitiesShown_; }
  int ResultFieldId() const { return resultFieldId_; }
  int ResultCaptionId() const { return resultCaptionId_; }
  int DividendSlot() const { return dividendSlot_; }

  // The field object of a control, or nullptr; typed access throws std::logic_error when the
  // control is not a field of that class.
  FormField* Field(int id);
  RealEdit& Real(int id);
  DateEdit& Date(int id);
  Control& Item(int id) { return dialog_->Item(id); }
  MessageBoxService& Messages() { return context_.services.messages; }

  // Events from the dialog.
  bool OnCharacter(int controlId, char32_t character) override;
  void OnFocusLost(int controlId, int nextControlId) override;
  void OnFocusGained(int controlId, int previousControlId) override;
  void OnLeftButtonDown(int controlId) override;
  void OnNotify(int controlId, Notification notification) override;
  void OnScroll(int controlId) override;
  bool OnCommand(int command) override;
  // Results, their captions and the sensitivity values are drawn in the result colour.
  std::optional<Colour> TextColour(int controlId) const override;

 protected:
  // The exchange buffer: one slot per row of the field table, holding the control's value as
  // read at the last exchange.
  struct TransferSlot {
    double real = kEmptyReal;
    DayNumber date = kNoDate;
    bool checked = false;
    std::vector<std::string> items;
    int selected = -1;
    ScrollRange range;
    int position = 0;
    std::string text;
  };
  TransferSlot& Slot(int id);
  void TransferToControls();
  void TransferFromControls();
  // Writes the exchange buffer into a state (StoreFields: into the form's state; the checks and
  // the chart: into a copy of it). A form whose record holds more than its controls say adds it
  // here, so that every copy gets it too.
  virtual void StoreTransfer(InstrumentState& state);

  // Set-up of the created dialog. Forms add their own steps in SetupForm, which runs after the
  // calculation mode has been selected.
  virtual void SetupForm() {}
  // The calculation of the checked mode (the mode as read at the last exchange), already in
  // the unit of its result field. Runs under the calculation guard. By default the mode of
  // the instrument's definition (CalculateMode) on the state.
  virtual double CalculateResult(int modeRadioId);
  // The six sensitivities. Runs under the calculation guard. By default the fields are stored
  // again (an implied value just written into its field is used) and the definition's
  // sensitivities are computed on the state.
  virtual void CalculateSensitivities(Sensitivities& values);
  // Handlers of the form's own controls (base: the model list).
  virtual void OnFormNotify(int controlId, Notification notification);
  virtual void OnFormScroll(int /*controlId*/) {}

  // Runs a calculation; a failure shows the calculation error (string 111, or 120 when an
  // implied quantity has no solution) and returns false, leaving `result` untouched.
  bool CalcErrorHook(const std::function<double()>& calculation, double& result);

  // The mode radio checked at the last exchange (the first mode when none).
  const ModeSpec& CheckedMode();
  void SelectMode(const ModeSpec& mode);
  void SetVisible(std::initializer_list<int> ids, bool visible);
  void SetEnabled(std::initializer_list<int> ids, bool enabled);
  void SetVisible(std::span<const int> ids, bool visible);
  void SetEnabled(std::span<const int> ids, bool enabled);
  bool Has(int id) const { return dialog_ != nullptr && dialog_->Find(id) != nullptr; }
  // The model list in the exchange buffer: the models of the form's instrument, with the one
  // its definition chooses for the state selected (and kept in the state).
  void LoadModelList();
  // The model of the item selected in the exchange buffer's model list into the state.
  void StoreModelList();
  // A click on "amerikanisch" or "europäisch" of a form with the default model list:
  // ClearResult; when the radio is now checked, the exercise style it stands for and the model
  // list for that style.
  void OnExerciseStyle(int radioId);
  // Whether the form has the iterations scroll bar 165, and showing or hiding it with its
  // caption and count.
  bool HasIterations() const;
  void ShowIterations(bool shown);
  void FitMainWindow(bool cut, bool redraw, int controlId);
  RealEditDiv* DividendAmountField();
  // Stock forms: the controls of the discrete dividends or of the constant yield, as the check
  // box on screen says; the yield is required while it is shown.
  void ShowConstantYield();
  void ShowSensitivityValues(bool shown);

  FormContext context_;
  const FormDescription& description_;
  std::unique_ptr<Dialog> dialog_;
  std::vector<std::unique_ptr<FormField>> fields_;
  std::vector<TransferSlot> transfer_;

 private:
  void SetupWindow();
  // CheckInstrument's work on `copy`, for the mode on screen or, with `valueMode`, the first.
  bool CheckInstrumentCopy(bool valueMode, InstrumentState& copy);
  // Start of a form with `results`: each mode whose inputs are given, under its own guard,
  // until one fails; the results computed before it stay.
  void CalculateAllResults();
  // A result field of `results` or its caption.
  bool IsResultOfAllModes(int controlId) const;
  void ResetStateKeepingModuleAndKind();
  // The validity test of every real and date field in creation order, up to the first failure;
  // with `report` the failing field shows its error box.
  bool TestFields(bool report);
  void OnSensitivitiesCheck();
  void OnKindSelected();
  void OnDividendScroll();
  void OnKeyboardCommand(int command);
  void StepFocus(bool backward);
  void StepControl(bool forward);

  int dividendSlot_ = 0;
  bool resultShown_ = false;
  bool sensitivitiesShown_ = false;
  int resultFieldId_ = 0;
  int resultCaptionId_ = 0;
  bool created_ = false;
};

struct FormDeleter {
  void operator()(InstrumentWindow* form) const;
};
using FormPtr = std::unique_ptr<InstrumentWindow, FormDeleter>;

// Constructs a form without its dialog; the form is destroyed by its protocol when the
// pointer lets it go.
template <class Form>
FormPtr ConstructForm(const FormContext& context) {
  return FormPtr(new Form(context));
}

// Constructs a form and creates its dialog.
template <class Form>
FormPtr MakeForm(const FormContext& context) {
  FormPtr form = ConstructForm<Form>(context);
  form->Create();
  return form;
}

// Builds a form of one class (ConstructForm<Form>); the form tables list them.
using FormConstructor = FormPtr (*)(const FormContext& context);

}  // namespace qvk
