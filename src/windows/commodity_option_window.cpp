/*
 * Sets up the commodity option form from tables and adds the handling that an option needs on top
 * of the carry behaviour in CommodityWindow. Loading runs the inherited load first and then the
 * model list. Notifications are sorted here first: the model list, call and put, and the exercise
 * style are dealt with on the spot, and whatever remains goes to CommodityWindow, which takes the
 * carry radios and passes the rest to InstrumentWindow.
 */
#include "windows/commodity_option_window.h"

#include "instruments/commodity_option.h"
#include "resources/commodity_option_ids.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace co = commodity_option;
namespace ids = commodity_option_dialog;

namespace {

// Radios of one group share a record member and differ in the value they stand for: call is 0 and
// put 1 in OptionType, american 0 and european 1 in ExerciseStyle. The mode radios carry no
// member; kModes gives their meaning.
constexpr FieldDefinition kFields[] = {
    ComboField(ids::kKind),
    RealField<co::kSpotInput>(ids::kSpot, 4),
    RealField<co::kStrikeInput>(ids::kStrike, 4),
    DateField<co::kCalculationDateInput>(ids::kCalculationDate),
    DateField<co::kExpiryDateInput>(ids::kExpiryDate),
    RealField<co::kRateInput>(ids::kRate, 4),
    RealField<co::kVolatilityInput>(ids::kVolatility, 4),
    RealField<co::kOptionValueInput>(ids::kValue, 4),
    RealField<co::kCarryCostInput>(ids::kCarryCost, 4),
    RealField<co::kConvenienceYieldInput>(ids::kConvenienceYield, 4),
    RadioField(ids::kCall, member::OptionType, 0),
    RadioField(ids::kPut, member::OptionType, 1),
    RadioField(ids::kAmerican, member::ExerciseStyle, 0),
    RadioField(ids::kEuropean, member::ExerciseStyle, 1),
    RadioField(ids::kRelative, member::Flag<co::kCarryCostMode.number>, commodity::kRelative),
    RadioField(ids::kAbsolute, member::Flag<co::kCarryCostMode.number>, commodity::kAbsolute),
    ComboField(ids::kModel),
    CheckField(ids::kSensitivities),
    RadioField(ids::kTheoreticalValueMode),
    RadioField(ids::kImpliedPriceMode),
    RadioField(ids::kImpliedVolatilityMode),
};

// Only the value, the spot price and the volatility can be solved for. Strike, rate and both
// carries have no row and stay inputs in every mode.
constexpr ModeSpec kModes[] = {
    {ids::kTheoreticalValueMode, co::kTheoreticalValue, ids::kValue, ids::kValueLabel},
    {ids::kImpliedPriceMode, co::kImpliedPrice, ids::kSpot, ids::kSpotLabel},
    {ids::kImpliedVolatilityMode, co::kImpliedVolatility, ids::kVolatility, ids::kVolatilityLabel},
};

constexpr HelpEntry kHelp[] = {
    {ids::kModel, 510},
    {ids::kSensitivities, 710},
    {ids::kTheoreticalValueMode, 630},
    {ids::kImpliedPriceMode, 630},
    {ids::kImpliedVolatilityMode, 630},
    {ids::kSpot, 300},
    {ids::kStrike, 320},
    {ids::kCalculationDate, 330},
    {ids::kExpiryDate, 335},
    {ids::kRate, 360},
    {ids::kValue, 405},
    {ids::kKind, 500},
    {ids::kVolatility, 390},
    {ids::kAmerican, 605},
    {ids::kEuropean, 605},
    {ids::kCall, 600},
    {ids::kPut, 600},
    {ids::kCarryCost, 420},
    {ids::kConvenienceYield, 425},
    {ids::kRelative, 610},
    {ids::kAbsolute, 610},
};

constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kExpiryDate, ids::kDaysToExpiry}};

// Compared with the commodity future form, this one also names the model list and the European
// radio, since an option has an exercise style and a choice of model.
const FormDescription kDescription{
    .dialog = kCommodityOptionDialog,
    .module = kCommodityModule,
    .kind = kOptionKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kCommodityKinds,
    .help = kHelp,
    .kindComboId = ids::kKind,
    .modelComboId = ids::kModel,
    .europeanRadioId = ids::kEuropean,
    .sensitivitiesCheckId = ids::kSensitivities,
    .dayCounts = kDayCounts,
    .instrument = &co::Definition(),
};

// Positional like the struct: a control added to CarryControls must be added at the same place
// here. Static storage matters, as the window holds only a reference.
constexpr CarryControls kCarry{
    ids::kRelative,          ids::kAbsolute,          ids::kCarryCost,
    ids::kConvenienceYield,  ids::kCarryCostPercent,  ids::kConvenienceYieldPercent,
    ids::kRelativeCarryWidth, ids::kAbsoluteCarryWidth};

}  // namespace

CommodityOptionWindow::CommodityOptionWindow(const FormContext& context)
    : CommodityWindow(context, kDescription, kCarry) {}

// The model list is loaded last, when the base class has already loaded the form's other fields.
void CommodityOptionWindow::LoadFields() {
  CommodityWindow::LoadFields();
  LoadModelList();
}

// The model test comes before the test for a click, so that no kind of notification from the list
// is missed. A click on kPut clears the result and stops here; a click on kAbsolute matches no
// case and reaches OnCarryMode through the base class.
void CommodityOptionWindow::OnFormNotify(int controlId, Notification notification) {
  if (controlId == ids::kModel) {
    // Every notification of the list, a click without a change too.
    ReadModel();
    return;
  }
  if (notification == Notification::Clicked) {
    switch (controlId) {
      case ids::kCall:
      case ids::kPut: ClearResult(); return;
      case ids::kAmerican:
      // The exercise style has its own handler, separate from call and put, which only clear the
      // result.
      case ids::kEuropean: OnExerciseStyle(controlId); return;
      default: break;
    }
  }
  CommodityWindow::OnFormNotify(controlId, notification);
}

}  // namespace qvk
