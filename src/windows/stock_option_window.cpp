#include "windows/stock_option_window.h"

#include <array>
#include <string_view>

#include "resources/dialog_templates.h"

namespace qvk {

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

constexpr int kMaxDaysToExpiry = 9131;  // 25 years

constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField(kKurs, 2, 3, kRequired, member::Real<9>),
    RealField(kBasispreis, 2, 6, kRequired, member::Real<0>),
    DateField(kBerDatum, 17, kRequired, member::CalculationDate),
    DateField(kVerfalldatum, 18, kRequired, member::Date3),
    RealField(kZins, 4, 8, kRequired, member::Real<16>),
    RealField(kVolatilitaet, 4, 11, kRequired, member::Real<14>),
    RealField(kTheorWert, 2, 22, kRequired, member::Real<13>),
    RadioField(kCall, member::OptionType, 0),
    RadioField(kPut, member::OptionType, 1),
    RadioField(kAmericanRadioId, member::ExerciseStyle, 0),
    RadioField(kEuropeanRadioId, member::ExerciseStyle, 1),
    CheckField(kProtected, member::Flag<12>),
    CheckField(kConstantYield),
    RealField(kYield, 2, 13, kOptional, member::Real<15>),
    ScrollField(kDividendScroll),
    TextField(kDividendNumber),
    DividendField(kDividend, 2, 12, kNextDividendDate, member::Real<3>),
    DateField(kNextDividendDate, 19, kOptional, member::Date1),
    RadioField(kAnnual, member::Flag<9>, 0),
    RadioField(kQuarterly, member::Flag<9>, 2),
    ComboField(kModelComboId),
    ScrollField(kIterationsScrollId),
    TextField(kIterationsTextId),
    CheckField(kSensitivitiesCheckId),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedPriceMode),
    RadioField(kImpliedVolatilityMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, 0, kTheorWert, 121},
    {kImpliedPriceMode, 1, kKurs, 123},
    {kImpliedVolatilityMode, 2, kVolatilitaet, 117},
};

constexpr KindChoice kKinds[] = {{"Option", 0}, {"Future/Forward", 1}, {"Option auf Future", 3}};

constexpr HelpEntry kHelp[] = {
    {101, 510}, {105, 710}, {107, 405}, {110, 626}, {111, 626}, {112, 626}, {114, 390},
    {116, 320}, {118, 330}, {120, 335}, {122, 360}, {124, 317}, {135, 500}, {136, 340},
    {138, 607}, {139, 607}, {149, 805}, {165, 805}, {152, 605}, {153, 605}, {155, 700},
    {156, 600}, {157, 600}, {161, 410}, {164, 410}, {166, 410}, {167, 705}, {169, 415},
};

// Controls of the discrete dividends, and of the constant yield that replaces them.
constexpr int kDiscreteDividendControls[] = {166, 161, 164, 160, 162, 141, 136, 142, 138, 139};
constexpr int kYieldControls[] = {168, 169, 170};

const FormDescription kDescription{.dialog = kStockOptionDialog,
                                   .module = 0,
                                   .kind = 0,
                                   .fields = kFields,
                                   .modes = kModes,
                                   .kinds = kKinds,
                                   .help = kHelp,
                                   .dividendScrollId = kDividendScroll,
                                   .dividendNumberId = kDividendNumber,
                                   .constantYieldCheckId = kConstantYield,
                                   .yieldFieldId = kYield,
                                   .discreteDividendControls = kDiscreteDividendControls,
                                   .yieldControls = kYieldControls};

// The models by their code in InstrumentState.
constexpr std::array<std::string_view, 4> kModelNames = {
    "Black/Scholes-Modell", "Binomialmodell", "Binomialmodell mit konstanter Dividendenrendite",
    "Analytisches Approximationsmodell"};
constexpr int kModelOrder[] = {1, 2, 3, 0};  // the full list, as offered

int ModelCode(std::string_view text) {
  for (std::size_t code = 0; code < kModelNames.size(); ++code) {
    if (kModelNames[code] == text) return static_cast<int>(code);
  }
  return -1;
}

}  // namespace

StockOptionWindow::StockOptionWindow(const FormContext& context)
    : InstrumentWindow(context, kDescription) {}

void StockOptionWindow::LoadFields() {
  InstrumentWindow::LoadFields();
  InstrumentState& state = State();
  if (state.exerciseStyle == 1) state.model = 0;
  if (state.model > 3) state.model = 1;
  TransferSlot& models = Slot(kModelComboId);
  for (int code : kModelOrder) {
    models.items.emplace_back(kModelNames[static_cast<std::size_t>(code)]);
    if (code == state.model) models.selected = static_cast<int>(models.items.size()) - 1;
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
    models.AddItem(kModelNames[0]);
  } else if (constantYield || isProtected) {
    models.AddItem(kModelNames[3]);
    models.AddItem(kModelNames[0]);
  } else {
    for (int code : kModelOrder) models.AddItem(kModelNames[static_cast<std::size_t>(code)]);
  }
  models.SetSelectedIndex(0);
  OnModelSelected();
}

void StockOptionWindow::OnModelSelected() {
  ClearResult();
  const int code = ModelCode(Item(kModelComboId).Text());
  if (code < 0) return;
  State().model = static_cast<std::uint8_t>(code);
  ShowIterations(code == 1 || code == 2);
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
  ShowConstantYield();
  if (Item(kConstantYield).IsChecked() || !Item(kEuropeanRadioId).IsChecked()) {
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
  TransferFromControls();
  const DayNumber calculation = Slot(kBerDatum).date;
  const DayNumber expiry = Slot(kVerfalldatum).date;
  if (expiry <= calculation) {
    ShowFieldError(kVerfalldatum, 42);
    return false;
  }
  if (expiry - calculation > kMaxDaysToExpiry) {
    ShowFieldError(kVerfalldatum, 45);
    return false;
  }
  return Slot(kProtected).checked || ValidateDividendDate(calculation);
}

StockOptionInputs StockOptionWindow::CalculatorInputs() {
  const InstrumentState& state = State();
  StockOptionInputs inputs;
  inputs.optionType = state.optionType == 1 ? OptionType::Put : OptionType::Call;
  inputs.spot = state.reals[9];
  inputs.strike = state.reals[0];
  inputs.volatility = state.reals[14] / 100;
  inputs.rate = state.reals[16] / 100;
  inputs.optionValue = state.reals[13];
  StockDividendInputs& dividends = inputs.dividends;
  dividends.dividend1 = state.reals[3];
  dividends.dividend2 = state.reals[4];
  dividends.dividend3 = state.reals[5];
  dividends.dividend4 = state.reals[6];
  double yieldPercent = kEmptyReal;
  if (Slot(kConstantYield).checked) {
    yieldPercent = state.reals[15] == kEmptyReal ? 0.0 : state.reals[15];
  }
  if (state.Flag(12) == 1) {
    dividends.dividend1 = dividends.dividend2 = dividends.dividend3 = dividends.dividend4 =
        kEmptyReal;
    yieldPercent = kEmptyReal;
  }
  const bool anyDividend = dividends.dividend1 != kEmptyReal ||
                           dividends.dividend2 != kEmptyReal ||
                           dividends.dividend3 != kEmptyReal || dividends.dividend4 != kEmptyReal;
  dividends.nextDividendDate = anyDividend ? state.date1 : kNoDate;
  dividends.dividendYield = yieldPercent / 100;
  dividends.dividendFrequency =
      state.Flag(9) == 2 ? DividendFrequency::Quarterly : DividendFrequency::Annual;
  inputs.calculationDate = state.calculationDate;
  inputs.expiryDate = state.date3;
  inputs.steps = state.iterations;
  return inputs;
}

double StockOptionWindow::CalculateResult(int modeRadioId) {
  const StockOptionInputs inputs = CalculatorInputs();
  const int model = State().model;
  const bool put = inputs.optionType == OptionType::Put;
  switch (modeRadioId) {
    case kImpliedPriceMode:
      switch (model) {
        case 0: return BlackScholesStockImpliedPrice(inputs);
        case 3: return ApproximationStockImpliedPrice(inputs);
        default: return BinomialImpliedPrice(inputs, model == 2);
      }
    case kImpliedVolatilityMode:
      switch (model) {
        case 0: return BlackScholesStockImpliedVolatility(inputs) * 100;
        case 3: return ApproximationStockImpliedVolatility(inputs) * 100;
        default: return BinomialImpliedVolatility(inputs, model == 2) * 100;
      }
    default:
      switch (model) {
        case 0: return BlackScholesStockValue(inputs);
        case 3: return ApproximationStockValue(inputs);
        case 2: return put ? YieldBinomialPutValue(inputs) : YieldBinomialCallValue(inputs);
        default: return put ? BinomialPutValue(inputs) : BinomialCallValue(inputs);
      }
  }
}

void StockOptionWindow::CalculateSensitivities(Sensitivities& values) {
  // An implied value just written into its field is used.
  StoreFields();
  const StockOptionInputs inputs = CalculatorInputs();
  switch (State().model) {
    case 0: BlackScholesStockSensitivities(inputs, values); break;
    case 3: ApproximationStockSensitivities(inputs, values); break;
    default: BinomialSensitivities(inputs, State().model == 2, values); break;
  }
}

}  // namespace qvk
