/*
 * Describes the option-on-future form to InstrumentWindow through constant tables and adds the few
 * reactions that belong to this form. The tables tie control ids to record slots, calculation
 * modes, help numbers and a day count; Describe joins them with a caller's dialog, module and kind
 * list, and the constructors hand the result to the base. Loading and storing run the base step
 * first and the model list second. A click on option type or exercise style drops the result.
 */
#include "windows/stock_future_option_window.h"

#include <string_view>

#include "instruments/future_option.h"
#include "resources/dialog_templates.h"
#include "resources/stock_future_option_ids.h"
#include "state/instrument_codes.h"

namespace qvk {

namespace fo = future_option;
namespace ids = future_option_dialog;

namespace {

// A radio's last argument is the value it stands for in the record: call 0 and put 1, american 0
// and european 1. The mode radios, the model list and the iteration controls name no record member
// here.
constexpr FieldDefinition kFields[] = {
    ComboField(ids::kKind),
    RealField<fo::kFuturePriceInput>(ids::kFuturePrice, 4),
    RealField<fo::kStrikeInput>(ids::kStrike, 4),
    DateField<fo::kCalculationDateInput>(ids::kCalculationDate),
    DateField<fo::kExpiryDateInput>(ids::kExpiryDate),
    RealField<fo::kRateInput>(ids::kRate, 4),
    RealField<fo::kVolatilityInput>(ids::kVolatility, 4),
    RealField<fo::kOptionValueInput>(ids::kValue, 4),
    RadioField(ids::kCall, member::OptionType, 0),
    RadioField(ids::kPut, member::OptionType, 1),
    RadioField(ids::kAmerican, member::ExerciseStyle, 0),
    RadioField(ids::kEuropean, member::ExerciseStyle, 1),
    ComboField(ids::kModel),
    ScrollField(ids::kIterationsScroll),
    TextField(ids::kIterations),
    CheckField(ids::kSensitivities),
    RadioField(ids::kTheoreticalValueMode),
    RadioField(ids::kImpliedPriceMode),
    RadioField(ids::kImpliedVolatilityMode),
};

// Each mode names the field and label of the quantity it solves for, so the volatility field is an
// input in two modes and the result in the third.
constexpr ModeSpec kModes[] = {
    {ids::kTheoreticalValueMode, fo::kTheoreticalValue, ids::kValue, ids::kValueLabel},
    {ids::kImpliedPriceMode, fo::kImpliedPrice, ids::kFuturePrice, ids::kFuturePriceLabel},
    {ids::kImpliedVolatilityMode, fo::kImpliedVolatility, ids::kVolatility, ids::kVolatilityLabel},
};

constexpr KindChoice kKinds[] = {{"Option", kOptionKind},
                                 {"Future/Forward", kFutureKind},
                                 {"Option auf Future", kOptionOnFutureKind}};

constexpr HelpEntry kHelp[] = {
    {ids::kModel, 510},
    {ids::kSensitivities, 710},
    {ids::kValue, 405},
    {ids::kImpliedVolatilityMode, 625},
    {ids::kTheoreticalValueMode, 625},
    {ids::kImpliedPriceMode, 625},
    {ids::kVolatility, 390},
    {ids::kStrike, 320},
    {ids::kCalculationDate, 330},
    {ids::kExpiryDate, 335},
    {ids::kRate, 360},
    {ids::kFuturePrice, 305},
    {ids::kKind, 500},
    {ids::kIterations, 805},
    {ids::kIterationsScroll, 805},
    {ids::kAmerican, 605},
    {ids::kEuropean, 605},
    {ids::kCall, 600},
    {ids::kPut, 600},
};

// Linear search in the stock module's definition; an unknown code gives an empty view.
std::string_view ModelName(std::uint8_t code) {
  for (const ModelDefinition& model : fo::Definition(kStockModule).models) {
    if (model.code == code) return model.name;
  }
  return {};
}

constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kExpiryDate, ids::kDaysToExpiry}};

// Has static storage duration, so it outlives the forms made from it, as Describe asks of its
// callers.
const FormDescription kDescription =
    StockFutureOptionWindow::Describe(kStockFutureOptionDialog, kStockModule, kKinds);

}  // namespace

// Fields, modes, help and day counts are the same arrays for each caller, so a dialog passed in
// has to use the control ids of future_option_dialog. The kind is fixed as well; dialog, module,
// kind list and instrument definition vary.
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
                         .dayCounts = kDayCounts,
                         .instrument = &fo::Definition(module)};
}

StockFutureOptionWindow::StockFutureOptionWindow(const FormContext& context)
    : StockFutureOptionWindow(context, kDescription) {}

StockFutureOptionWindow::StockFutureOptionWindow(const FormContext& context,
                                                 const FormDescription& description)
    : InstrumentWindow(context, description) {}

// The model list needs its own step because its entry in kFields names no record member.
void StockFutureOptionWindow::LoadFields() {
  InstrumentWindow::LoadFields();
  LoadModelList();
}

void StockFutureOptionWindow::StoreFields() {
  InstrumentWindow::StoreFields();
  StoreModelList();
}

void StockFutureOptionWindow::OnFormNotify(int controlId, Notification notification) {
  if (controlId == ids::kModel) {
    if (notification == Notification::SelectionChanged) ReadModel();
    return;
  }
  if (notification != Notification::Clicked) return;
  switch (controlId) {
    case ids::kAmerican:
    case ids::kEuropean:
      // The exercise style itself is taken at the next store.
      ClearResult();
      // The style decides which models are on offer, so the list is rebuilt here; call and put
      // below leave it alone.
      FillModelList();
      break;
    case ids::kCall:
    case ids::kPut:
      ClearResult();
      break;
    default:
      break;
  }
}

// The check across fields runs only once the single fields have passed.
bool StockFutureOptionWindow::ValidateInputs() {
  if (!CheckFields()) return false;
  // Expiry after the calculation date and at most 25 years on.
  return CheckInstrument();
}

}  // namespace qvk
