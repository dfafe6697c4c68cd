#include "windows/stock_future_option_window.h"

#include <string_view>

#include "resources/dialog_templates.h"

namespace qvk {

namespace {

// Controls of this form beyond the shared ones.
constexpr int kFuturePrice = 124;
constexpr int kStrike = 116;
constexpr int kCalculationDate = 118;
constexpr int kExpiryDate = 120;
constexpr int kRate = 122;
constexpr int kVolatility = 114;
constexpr int kValue = 107;
constexpr int kCall = 156;
constexpr int kPut = 157;
constexpr int kTheoreticalValueMode = 111;
constexpr int kImpliedPriceMode = 112;
constexpr int kImpliedVolatilityMode = 110;

constexpr int kMaxDaysToExpiry = 9131;  // 25 years

constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField(kFuturePrice, 4, 2, kRequired, member::Real<9>),
    RealField(kStrike, 4, 6, kRequired, member::Real<0>),
    DateField(kCalculationDate, 17, kRequired, member::CalculationDate),
    DateField(kExpiryDate, 18, kRequired, member::Date3),
    RealField(kRate, 4, 8, kRequired, member::Real<16>),
    RealField(kVolatility, 4, 11, kRequired, member::Real<14>),
    RealField(kValue, 4, 22, kRequired, member::Real<13>),
    RadioField(kCall, member::OptionType, 0),
    RadioField(kPut, member::OptionType, 1),
    RadioField(kAmericanRadioId, member::ExerciseStyle, 0),
    RadioField(kEuropeanRadioId, member::ExerciseStyle, 1),
    ComboField(kModelComboId),
    ScrollField(kIterationsScrollId),
    TextField(kIterationsTextId),
    CheckField(kSensitivitiesCheckId),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedPriceMode),
    RadioField(kImpliedVolatilityMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, 0, kValue, 121},
    {kImpliedPriceMode, 1, kFuturePrice, 123},
    {kImpliedVolatilityMode, 2, kVolatility, 117},
};

constexpr KindChoice kKinds[] = {{"Option", 0}, {"Future/Forward", 1}, {"Option auf Future", 3}};

constexpr HelpEntry kHelp[] = {
    {101, 510}, {105, 710}, {107, 405}, {110, 625}, {111, 625}, {112, 625}, {114, 390},
    {116, 320}, {118, 330}, {120, 335}, {122, 360}, {124, 305}, {135, 500}, {149, 805},
    {165, 805}, {152, 605}, {153, 605}, {156, 600}, {157, 600},
};

constexpr std::string_view kBlackModel = "Black-Modell";
constexpr std::string_view kApproximationModel = "Analytisches Approximationsmodell";

const FormDescription kDescription =
    StockFutureOptionWindow::Describe(kStockFutureOptionDialog, 0, kKinds);

}  // namespace

FormDescription StockFutureOptionWindow::Describe(const DialogTemplate& dialog, std::uint8_t module,
                                                  std::span<const KindChoice> kinds) {
  return FormDescription{.dialog = dialog,
                         .module = module,
                         .kind = 3,
                         .fields = kFields,
                         .modes = kModes,
                         .kinds = kinds,
                         .help = kHelp,
                         .closedFormModel = kBlackModel};
}

StockFutureOptionWindow::StockFutureOptionWindow(const FormContext& context)
    : StockFutureOptionWindow(context, kDescription) {}

StockFutureOptionWindow::StockFutureOptionWindow(const FormContext& context,
                                                 const FormDescription& description)
    : InstrumentWindow(context, description) {}

void StockFutureOptionWindow::LoadFields() {
  InstrumentWindow::LoadFields();
  InstrumentState& state = State();
  if (state.exerciseStyle == 1) state.model = 0;
  if (state.model != 0) state.model = 3;
  TransferSlot& models = Slot(kModelComboId);
  models.items = {std::string(kApproximationModel), std::string(kBlackModel)};
  models.selected = state.model == 0 ? 1 : 0;
}

void StockFutureOptionWindow::StoreFields() {
  InstrumentWindow::StoreFields();
  const TransferSlot& models = Slot(kModelComboId);
  if (models.selected < 0 || models.selected >= static_cast<int>(models.items.size())) return;
  const std::string& model = models.items[static_cast<std::size_t>(models.selected)];
  if (model == kBlackModel) State().model = 0;
  if (model == kApproximationModel) State().model = 3;
}

void StockFutureOptionWindow::OnFormNotify(int controlId, Notification notification) {
  if (controlId == kModelComboId) {
    if (notification == Notification::SelectionChanged) ReadModel();
    return;
  }
  if (notification != Notification::Clicked) return;
  switch (controlId) {
    case kAmericanRadioId:
    case kEuropeanRadioId:
      // The exercise style itself is taken at the next store.
      ClearResult();
      FillModelList();
      break;
    case kCall:
    case kPut:
      ClearResult();
      break;
    default:
      break;
  }
}

bool StockFutureOptionWindow::ValidateInputs() {
  if (!CheckFields()) return false;
  TransferFromControls();
  const DayNumber calculation = Slot(kCalculationDate).date;
  const DayNumber expiry = Slot(kExpiryDate).date;
  if (expiry <= calculation) {
    ShowFieldError(kExpiryDate, 42);
    return false;
  }
  if (expiry - calculation > kMaxDaysToExpiry) {
    ShowFieldError(kExpiryDate, 45);
    return false;
  }
  return true;
}

FutureOptionInputs StockFutureOptionWindow::CalculatorInputs() {
  const InstrumentState& state = State();
  FutureOptionInputs inputs;
  inputs.optionType = state.optionType == 1 ? OptionType::Put : OptionType::Call;
  inputs.futurePrice = state.reals[9];
  inputs.strike = state.reals[0];
  inputs.volatility = state.reals[14] / 100;
  inputs.rate = state.reals[16] / 100;
  inputs.optionValue = state.reals[13];
  inputs.calculationDate = state.calculationDate;
  inputs.expiryDate = state.date3;
  return inputs;
}

double StockFutureOptionWindow::CalculateResult(int modeRadioId) {
  const FutureOptionInputs inputs = CalculatorInputs();
  const bool black = State().model == 0;
  switch (modeRadioId) {
    case kImpliedPriceMode:
      return black ? BlackFutureOptionImpliedPrice(inputs)
                   : ApproximationFutureOptionImpliedPrice(inputs);
    case kImpliedVolatilityMode:
      return (black ? BlackFutureOptionImpliedVolatility(inputs)
                    : ApproximationFutureOptionImpliedVolatility(inputs)) *
             100;
    default:
      return black ? BlackFutureOptionValue(inputs) : ApproximationFutureOptionValue(inputs);
  }
}

void StockFutureOptionWindow::CalculateSensitivities(Sensitivities& values) {
  // An implied value just written into its field is used.
  StoreFields();
  const FutureOptionInputs inputs = CalculatorInputs();
  if (State().model == 0) {
    BlackFutureOptionSensitivities(inputs, values);
  } else {
    ApproximationFutureOptionSensitivities(inputs, values);
  }
}

}  // namespace qvk
