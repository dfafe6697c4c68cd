/*
 * Describes the stock option form to InstrumentWindow through constant tables and keeps its
 * dividend controls and model list in step with the choices made. Option type, exercise style,
 * dividend protection and constant yield together decide which models are on offer. A click on one
 * of them first clears the result, then adjusts the dependent controls and asks for the model list
 * again. FillModelList selects the first model it offers, and OnModelSelected writes that model's
 * code to the record and shows or hides the iteration controls.
 */
#include "windows/stock_option_window.h"

#include <string_view>

#include "instruments/stock_option.h"
#include "resources/dialog_templates.h"
#include "resources/stock_option_ids.h"

namespace qvk {

namespace so = stock_option;
namespace ids = stock_option_dialog;

namespace {

// Protection, constant yield and dividend frequency are flags of the record; the two frequency
// radios share one flag and differ in value. Exercise style is 0 for american and 1 for european,
// the same values OnFormNotify writes directly. The model combo names no record member, because
// OnModelSelected and StoreModelList look after it.
constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField<so::kSpotInput>(ids::kSpot, 2),
    RealField<so::kStrikeInput>(ids::kStrike, 2),
    DateField<so::kCalculationDateInput>(ids::kCalculationDate),
    DateField<so::kExpiryDateInput>(ids::kExpiryDate),
    RealField<so::kRateInput>(ids::kRate, 4),
    RealField<so::kVolatilityInput>(ids::kVolatility, 4),
    RealField<so::kOptionValueInput>(ids::kValue, 2),
    RadioField(ids::kCall, member::OptionType, 0),
    RadioField(ids::kPut, member::OptionType, 1),
    RadioField(kAmericanRadioId, member::ExerciseStyle, 0),
    RadioField(kEuropeanRadioId, member::ExerciseStyle, 1),
    CheckField(ids::kProtected, member::Flag<so::kProtected.number>),
    CheckField(ids::kConstantYield, member::Flag<so::kConstantYield.number>),
    RealField<so::kDividendYieldInput>(ids::kYield, 2),
    ScrollField(ids::kDividendScroll),
    TextField(ids::kDividendNumber),
    DividendField<so::kDividendInput>(ids::kDividend, 2, ids::kNextDividendDate),
    DateField<so::kNextDividendDateInput>(ids::kNextDividendDate),
    RadioField(ids::kAnnual, member::Flag<so::kDividendFrequency.number>, so::kAnnual),
    RadioField(ids::kQuarterly, member::Flag<so::kDividendFrequency.number>, so::kQuarterly),
    ComboField(kModelComboId),
    ScrollField(kIterationsScrollId),
    TextField(kIterationsTextId),
    CheckField(kSensitivitiesCheckId),
    RadioField(ids::kTheoreticalValueMode),
    RadioField(ids::kImpliedPriceMode),
    RadioField(ids::kImpliedVolatilityMode),
};

// Each mode points at the field and label of the quantity it solves for, so the spot field is the
// result in the implied price mode and an input in the other two.
constexpr ModeSpec kModes[] = {
    {ids::kTheoreticalValueMode, so::kTheoreticalValue, ids::kValue, ids::kValueLabel},
    {ids::kImpliedPriceMode, so::kImpliedPrice, ids::kSpot, ids::kSpotLabel},
    {ids::kImpliedVolatilityMode, so::kImpliedVolatility, ids::kVolatility, ids::kVolatilityLabel},
};

constexpr KindChoice kKinds[] = {
    {"Option", kOptionKind}, {"Future/Forward", kFutureKind}, {"Option auf Future", kOptionOnFutureKind}};

constexpr HelpEntry kHelp[] = {
    {ids::kModel, 510},
    {ids::kSensitivities, 710},
    {ids::kValue, 405},
    {ids::kImpliedVolatilityMode, 626},
    {ids::kTheoreticalValueMode, 626},
    {ids::kImpliedPriceMode, 626},
    {ids::kVolatility, 390},
    {ids::kStrike, 320},
    {ids::kCalculationDate, 330},
    {ids::kExpiryDate, 335},
    {ids::kRate, 360},
    {ids::kSpot, 317},
    {ids::kKind, 500},
    {ids::kNextDividendDate, 340},
    {ids::kAnnual, 607},
    {ids::kQuarterly, 607},
    {ids::kIterations, 805},
    {ids::kIterationsScroll, 805},
    {ids::kAmerican, 605},
    {ids::kEuropean, 605},
    {ids::kProtected, 700},
    {ids::kCall, 600},
    {ids::kPut, 600},
    {ids::kDividendNumber, 410},
    {ids::kDividend, 410},
    {ids::kDividendScroll, 410},
    {ids::kConstantYield, 705},
    {ids::kYield, 415},
};

constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kExpiryDate, ids::kDaysToExpiry}};

const FormDescription kDescription{.dialog = kStockOptionDialog,
                                   .module = kStockModule,
                                   .kind = kOptionKind,
                                   .fields = kFields,
                                   .modes = kModes,
                                   .kinds = kKinds,
                                   .help = kHelp,
                                   .dividendScrollId = ids::kDividendScroll,
                                   .dividendNumberId = ids::kDividendNumber,
                                   .constantYieldCheckId = ids::kConstantYield,
                                   .yieldFieldId = ids::kYield,
                                   .discreteDividendControls = ids::kDiscreteDividendControls,
                                   .yieldControls = ids::kYieldControls,
                                   .dayCounts = kDayCounts,
                                   .instrument = &so::Definition()};

std::string_view ModelName(std::uint8_t code) {
  for (const ModelDefinition& model : so::Definition().models) {
    if (model.code == code) return model.name;
  }
  return {};
}

// Reverse of ModelName, by exact text. It returns int because each value of the unsigned code
// could be a real model, which leaves -1 free to mean no match.
int ModelCode(std::string_view text) {
  for (const ModelDefinition& model : so::Definition().models) {
    if (model.name == text) return model.code;
  }
  return -1;
}

}  // namespace

StockOptionWindow::StockOptionWindow(const FormContext& context)
    : InstrumentWindow(context, kDescription) {}

void StockOptionWindow::LoadFields() {
  InstrumentWindow::LoadFields();
  LoadModelList();
}

// Mirrors LoadFields: the base handles the entries of kFields, then the model list follows as a
// separate step.
void StockOptionWindow::StoreFields() {
  InstrumentWindow::StoreFields();
  StoreModelList();
}

// The order matters: OnConstantYield chooses between the dividend groups first, and OnProtected
// comes last so that its disabling is not followed by another switch of the groups.
void StockOptionWindow::SetupForm() {
  DividendAmountField()->UpdateLinkedDate();
  // The constant yield is kept in the record: a reopened instrument shows it again.
  if (Item(ids::kConstantYield).IsChecked()) OnConstantYield();
  if (Item(ids::kProtected).IsChecked()) OnProtected();
}

// Offers the models that fit the current controls, which are read directly and not from the
// record. An american put without protection or constant yield gets the whole list of the
// definition; the same put with protection gets the approximation and Black/Scholes; a european
// option gets Black/Scholes alone.
void StockOptionWindow::FillModelList() {
  const bool european = Item(kEuropeanRadioId).IsChecked();
  const bool call = Item(ids::kCall).IsChecked();
  const bool isProtected = Item(ids::kProtected).IsChecked();
  const bool constantYield = Item(ids::kConstantYield).IsChecked();
  Control& models = Item(kModelComboId);
  models.ClearItems();
  // An american call that loses nothing to dividends gains nothing from early exercise at a
  // non-negative rate, so the european closed form serves for a protected call too.
  if (european || (call && isProtected)) {
    models.AddItem(ModelName(so::kBlackScholes));
  } else if (constantYield || isProtected) {
    // Reached by american options with a constant yield and by protected american puts. The
    // approximation is added first, which makes it the preselected model.
    models.AddItem(ModelName(so::kApproximation));
    models.AddItem(ModelName(so::kBlackScholes));
  } else {
    for (const ModelDefinition& model : so::Definition().models) models.AddItem(model.name);
  }
  // The former choice is not kept here: the selection goes to the first entry. The explicit call
  // below then brings the record and the iteration controls in line without relying on a
  // notification from the list.
  models.SetSelectedIndex(0);
  OnModelSelected();
}

void StockOptionWindow::OnModelSelected() {
  ClearResult();
  const int code = ModelCode(Item(kModelComboId).Text());
  // Text that matches no model leaves the record's model as it was, although the result has
  // already been cleared. Without this exit the cast below would turn -1 into 255.
  if (code < 0) return;
  State().model = static_cast<std::uint8_t>(code);
  // The step count matters to the two binomial models only.
  ShowIterations(code == so::kBinomial || code == so::kYieldBinomial);
}

// Protection makes the dividend data irrelevant, so the group and the constant yield box itself
// are disabled. The box keeps its tick, which EnableDividendInputs reads next to find the group in
// use. The model list comes last, since protection is one of its conditions.
void StockOptionWindow::OnProtected() {
  const bool isProtected = Item(ids::kProtected).IsChecked();
  SetEnabled({ids::kDividendGroup, ids::kConstantYield}, !isProtected);
  EnableDividendInputs(!isProtected);
  RefreshModelList();
}

void StockOptionWindow::EnableDividendInputs(bool enabled) {
  // Touches only the group in use: the yield controls when the box is ticked, otherwise the
  // discrete dividend controls.
  if (Item(ids::kConstantYield).IsChecked()) {
    SetEnabled(ids::kYieldControls, enabled);
    return;
  }
  SetEnabled({ids::kDividendScroll, ids::kDividendNumber, ids::kDividend, ids::kDividendLabel,
              ids::kDividendPoint, ids::kFrequencyGroup, ids::kNextDividendDateLabel, ids::kAnnual,
              ids::kQuarterly},
             enabled);
  // The next date is left out of the list above because its state depends on the dividend:
  // enabling leaves the decision to UpdateLinkedDate, while disabling turns it off outright.
  if (enabled) {
    DividendAmountField()->UpdateLinkedDate();
  } else {
    Item(ids::kNextDividendDate).SetEnabled(false);
  }
}

void StockOptionWindow::OnConstantYield() {
  ShowConstantYield();
  // Clearing the box on a european option cannot change the list, which is Black/Scholes either
  // way, so that one case skips the refresh.
  if (Item(ids::kConstantYield).IsChecked() || !Item(kEuropeanRadioId).IsChecked()) {
    RefreshModelList();
  }
}

void StockOptionWindow::OnFormNotify(int controlId, Notification notification) {
  if (controlId == kModelComboId) {
    if (notification == Notification::SelectionChanged) OnModelSelected();
    return;
  }
  if (notification != Notification::Clicked) return;
  switch (controlId) {
    case ids::kCall:
    case ids::kPut:
      ClearResult();
      RefreshModelList();
      break;
    case kAmericanRadioId:
    case kEuropeanRadioId:
      ClearResult();
      // Only the radio that ended up checked writes its style. The record is updated at once,
      // before the model list is refreshed, and does not wait for the next StoreFields.
      if (Item(controlId).IsChecked()) {
        State().exerciseStyle = controlId == kEuropeanRadioId ? 1 : 0;
        RefreshModelList();
      }
      break;
    case ids::kProtected:
      ClearResult();
      OnProtected();
      break;
    case ids::kConstantYield:
      ClearResult();
      OnConstantYield();
      break;
    case ids::kAnnual:
    case ids::kQuarterly:
      ClearResult();
      break;
    default:
      break;
  }
}

bool StockOptionWindow::ValidateInputs() {
  if (!CheckFields()) return false;
  // With protection on, OnProtected has disabled the next date, and refreshing the link here could
  // undo that.
  if (!Item(ids::kProtected).IsChecked()) DividendAmountField()->UpdateLinkedDate();
  // Expiry after the calculation date and at most 25 years on; a dividend in any slot needs
  // its next date after the calculation date.
  return CheckInstrument();
}

}  // namespace qvk
