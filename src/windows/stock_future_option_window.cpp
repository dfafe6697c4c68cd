#include "windows/stock_future_option_window.h"

#include <string_view>

#include "instruments/future_option.h"
#include "resources/dialog_templates.h"
#include "state/instrument_codes.h"

namespace qvk {

namespace fo = future_option;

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

constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField<fo::kFuturePriceInput>(kFuturePrice, 4),
    RealField<fo::kStrikeInput>(kStrike, 4),
    DateField<fo::kCalculationDateInput>(kCalculationDate),
    DateField<fo::kExpiryDateInput>(kExpiryDate),
    RealField<fo::kRateInput>(kRate, 4),
    RealField<fo::kVolatilityInput>(kVolatility, 4),
    RealField<fo::kOptionValueInput>(kValue, 4),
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
    {kTheoreticalValueMode, fo::kTheoreticalValue, kValue, 121},
    {kImpliedPriceMode, fo::kImpliedPrice, kFuturePrice, 123},
    {kImpliedVolatilityMode, fo::kImpliedVolatility, kVolatility, 117},
};

constexpr KindChoice kKinds[] = {{"Option", kOptionKind},
                                 {"Future/Forward", kFutureKind},
                                 {"Option auf Future", kOptionOnFutureKind}};

constexpr HelpEntry kHelp[] = {
    {101, 510}, {105, 710}, {107, 405}, {110, 625}, {111, 625}, {112, 625}, {114, 390},
    {116, 320}, {118, 330}, {120, 335}, {122, 360}, {124, 305}, {135, 500}, {149, 805},
    {165, 805}, {152, 605}, {153, 605}, {156, 600}, {157, 600},
};

std::string_view ModelName(std::uint8_t code) {
  for (const ModelDefinition& model : fo::Definition(kStockModule).models) {
    if (model.code == code) return model.name;
  }
  return {};
}

const FormDescription kDescription =
    StockFutureOptionWindow::Describe(kStockFutureOptionDialog, kStockModule, kKinds);

}  // namespace

FormDescription StockFutureOptionWindow::Describe(const DialogTemplate& dialog, std::uint8_t module,
                                                  std::span<const KindChoice> kinds) {
  return FormDescription{.dialog = dialog,
                         .module = module,
                         .kind = kOptionOnFutureKind,
                         .fields = kFields,
                         .modes = kModes,
                         .kinds = kinds,
                         .help = kHelp,
                         .closedFormModel = ModelName(fo::kBlack),
                         .instrument = &fo::Definition(module)};
}

StockFutureOptionWindow::StockFutureOptionWindow(const FormContext& context)
    : StockFutureOptionWindow(context, kDescription) {}

StockFutureOptionWindow::StockFutureOptionWindow(const FormContext& context,
                                                 const FormDescription& description)
    : InstrumentWindow(context, description) {}

void StockFutureOptionWindow::LoadFields() {
  InstrumentWindow::LoadFields();
  InstrumentState& state = State();
  state.model = Description().instrument->loadModel(state);
  TransferSlot& models = Slot(kModelComboId);
  for (const ModelDefinition& model : Description().instrument->models) {
    models.items.emplace_back(model.name);
    if (model.code == state.model) models.selected = static_cast<int>(models.items.size()) - 1;
  }
}

void StockFutureOptionWindow::StoreFields() {
  InstrumentWindow::StoreFields();
  const TransferSlot& models = Slot(kModelComboId);
  if (models.selected < 0 || models.selected >= static_cast<int>(models.items.size())) return;
  const std::string& name = models.items[static_cast<std::size_t>(models.selected)];
  for (const ModelDefinition& model : Description().instrument->models) {
    if (model.name == name) State().model = model.code;
  }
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
  // Expiry after the calculation date and at most 25 years on.
  return CheckInstrument();
}

}  // namespace qvk
