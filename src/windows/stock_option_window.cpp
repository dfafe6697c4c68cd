#include "windows/stock_option_window.h"

#include <string_view>

#include "instruments/stock_option.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace so = stock_option;

namespace {

// Controls of this form beyond the shared ones.
constexpr int kKurs = 124;
constexpr int kBasispreis = 116;
constexpr int kBerDatum = 118;
constexpr int kVerfalldatum = 120;
constexpr int kZins = 122;
constexpr int kVolatilitaet = 114;
constexpr int kTheorWert = 107;
constexpr int kCall = 156;
constexpr int kPut = 157;
constexpr int kProtected = 155;
constexpr int kConstantYield = 167;
constexpr int kYield = 169;
constexpr int kDividendScroll = 166;
constexpr int kDividendNumber = 161;
constexpr int kDividend = 164;
constexpr int kNextDividendDate = 136;
constexpr int kAnnual = 138;
constexpr int kQuarterly = 139;
constexpr int kDividendGroup = 143;
constexpr int kTheoreticalValueMode = 111;
constexpr int kImpliedPriceMode = 112;
constexpr int kImpliedVolatilityMode = 110;

constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField<so::kSpotInput>(kKurs, 2),
    RealField<so::kStrikeInput>(kBasispreis, 2),
    DateField<so::kCalculationDateInput>(kBerDatum),
    DateField<so::kExpiryDateInput>(kVerfalldatum),
    RealField<so::kRateInput>(kZins, 4),
    RealField<so::kVolatilityInput>(kVolatilitaet, 4),
    RealField<so::kOptionValueInput>(kTheorWert, 2),
    RadioField(kCall, member::OptionType, 0),
    RadioField(kPut, member::OptionType, 1),
    RadioField(kAmericanRadioId, member::ExerciseStyle, 0),
    RadioField(kEuropeanRadioId, member::ExerciseStyle, 1),
    CheckField(kProtected, member::Flag<so::kProtected.number>),
    CheckField(kConstantYield, member::Flag<so::kConstantYield.number>),
    RealField<so::kDividendYieldInput>(kYield, 2),
    ScrollField(kDividendScroll),
    TextField(kDividendNumber),
    DividendField<so::kDividendInput>(kDividend, 2, kNextDividendDate),
    DateField<so::kNextDividendDateInput>(kNextDividendDate),
    RadioField(kAnnual, member::Flag<so::kDividendFrequency.number>, so::kAnnual),
    RadioField(kQuarterly, member::Flag<so::kDividendFrequency.number>, so::kQuarterly),
    ComboField(kModelComboId),
    ScrollField(kIterationsScrollId),
    TextField(kIterationsTextId),
    CheckField(kSensitivitiesCheckId),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedPriceMode),
    RadioField(kImpliedVolatilityMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, so::kTheoreticalValue, kTheorWert, 121},
    {kImpliedPriceMode, so::kImpliedPrice, kKurs, 123},
    {kImpliedVolatilityMode, so::kImpliedVolatility, kVolatilitaet, 117},
};

constexpr KindChoice kKinds[] = {
    {"Option", kOptionKind}, {"Future/Forward", kFutureKind}, {"Option auf Future", kOptionOnFutureKind}};

constexpr HelpEntry kHelp[] = {
    {101, 510}, {105, 710}, {107, 405}, {110, 626}, {111, 626}, {112, 626}, {114, 390},
    {116, 320}, {118, 330}, {120, 335}, {122, 360}, {124, 317}, {135, 500}, {136, 340},
    {138, 607}, {139, 607}, {149, 805}, {165, 805}, {152, 605}, {153, 605}, {155, 700},
    {156, 600}, {157, 600}, {161, 410}, {164, 410}, {166, 410}, {167, 705}, {169, 415},
};

constexpr int kDaysToExpiry = 240;
constexpr DayCount kDayCounts[] = {{kBerDatum, kVerfalldatum, kDaysToExpiry}};

const FormDescription kDescription{.dialog = kStockOptionDialog,
                                   .module = kStockModule,
                                   .kind = kOptionKind,
                                   .fields = kFields,
                                   .modes = kModes,
                                   .kinds = kKinds,
                                   .help = kHelp,
                                   .dividendScrollId = kDividendScroll,
                                   .dividendNumberId = kDividendNumber,
                                   .dayCounts = kDayCounts,
                                   .instrument = &so::Definition()};

// Controls of the discrete dividends, and of the constant yield that replaces them.
constexpr std::initializer_list<int> kDiscreteDividendControls = {
    166, 161, 164, 160, 162, 141, 136, 142, 138, 139};
constexpr std::initializer_list<int> kYieldControls = {168, 169, 170};

std::string_view ModelName(std::uint8_t code) {
  for (const ModelDefinition& model : so::Definition().models) {
    if (model.code == code) return model.name;
  }
  return {};
}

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
  InstrumentState& state = State();
  state.model = so::Definition().loadModel(state);
  TransferSlot& models = Slot(kModelComboId);
  for (const ModelDefinition& model : so::Definition().models) {
    models.items.emplace_back(model.name);
    if (model.code == state.model) models.selected = static_cast<int>(models.items.size()) - 1;
  }
}

void StockOptionWindow::StoreFields() {
  InstrumentWindow::StoreFields();
  const TransferSlot& models = Slot(kModelComboId);
  if (models.selected >= 0 && models.selected < static_cast<int>(models.items.size())) {
    const int code = ModelCode(models.items[static_cast<std::size_t>(models.selected)]);
    if (code >= 0) State().model = static_cast<std::uint8_t>(code);
  }
}

void StockOptionWindow::SetupForm() {
  DividendAmountField()->UpdateLinkedDate();
  // The constant yield is kept in the record: a reopened instrument shows it again.
  if (Item(kConstantYield).IsChecked()) OnConstantYield();
  if (Item(kProtected).IsChecked()) OnProtected();
}

void StockOptionWindow::FillModelList() {
  const bool european = Item(kEuropeanRadioId).IsChecked();
  const bool call = Item(kCall).IsChecked();
  const bool isProtected = Item(kProtected).IsChecked();
  const bool constantYield = Item(kConstantYield).IsChecked();
  Control& models = Item(kModelComboId);
  models.ClearItems();
  if (european || (call && isProtected)) {
    models.AddItem(ModelName(so::kBlackScholes));
  } else if (constantYield || isProtected) {
    models.AddItem(ModelName(so::kApproximation));
    models.AddItem(ModelName(so::kBlackScholes));
  } else {
    for (const ModelDefinition& model : so::Definition().models) models.AddItem(model.name);
  }
  models.SetSelectedIndex(0);
  OnModelSelected();
}

void StockOptionWindow::OnModelSelected() {
  ClearResult();
  const int code = ModelCode(Item(kModelComboId).Text());
  if (code < 0) return;
  State().model = static_cast<std::uint8_t>(code);
  ShowIterations(code == so::kBinomial || code == so::kYieldBinomial);
}

void StockOptionWindow::OnProtected() {
  const bool isProtected = Item(kProtected).IsChecked();
  SetEnabled({kDividendGroup, kConstantYield}, !isProtected);
  EnableDividendInputs(!isProtected);
  RefreshModelList();
}

void StockOptionWindow::EnableDividendInputs(bool enabled) {
  if (Item(kConstantYield).IsChecked()) {
    SetEnabled(kYieldControls, enabled);
    return;
  }
  SetEnabled({166, 161, 164, 160, 162, 141, 142, 138, 139}, enabled);
  if (enabled) {
    DividendAmountField()->UpdateLinkedDate();
  } else {
    Item(kNextDividendDate).SetEnabled(false);
  }
}

void StockOptionWindow::OnConstantYield() {
  const bool constantYield = Item(kConstantYield).IsChecked();
  SetVisible(kDiscreteDividendControls, !constantYield);
  SetVisible(kYieldControls, constantYield);
  Real(kYield).SetRequired(constantYield);
  if (constantYield || !Item(kEuropeanRadioId).IsChecked()) RefreshModelList();
}

void StockOptionWindow::OnFormNotify(int controlId, Notification notification) {
  if (controlId == kModelComboId) {
    if (notification == Notification::SelectionChanged) OnModelSelected();
    return;
  }
  if (notification != Notification::Clicked) return;
  switch (controlId) {
    case kCall:
    case kPut:
      ClearResult();
      RefreshModelList();
      break;
    case kAmericanRadioId:
    case kEuropeanRadioId:
      ClearResult();
      if (Item(controlId).IsChecked()) {
        State().exerciseStyle = controlId == kEuropeanRadioId ? 1 : 0;
        RefreshModelList();
      }
      break;
    case kProtected:
      ClearResult();
      OnProtected();
      break;
    case kConstantYield:
      ClearResult();
      OnConstantYield();
      break;
    case kAnnual:
    case kQuarterly:
      ClearResult();
      break;
    default:
      break;
  }
}

bool StockOptionWindow::ValidateInputs() {
  if (!CheckFields()) return false;
  if (!Item(kProtected).IsChecked()) DividendAmountField()->UpdateLinkedDate();
  // Expiry after the calculation date and at most 25 years on; a dividend in any slot needs
  // its next date after the calculation date.
  return CheckInstrument();
}

}  // namespace qvk
