/*
 * Describes the commodity future form by tables alone: which control holds which input, which
 * field each mode solves for, and which controls make up the carry group. The constructor passes
 * kDescription and kCarry to CommodityWindow, which supplies the behaviour, including the switch
 * between relative and absolute carries. Adding an input or a mode therefore means changing
 * several tables together, not writing a handler.
 */
#include "windows/commodity_future_window.h"

#include "instruments/commodity_future.h"
#include "resources/commodity_future_ids.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace cf = commodity_future;
namespace ids = commodity_future_dialog;

namespace {

// Both carry radios write the same flag, kCarryCostMode, with different values. No row stores the
// convenience yield's mode; CommodityWindow::StoreTransfer copies it from this flag.
constexpr FieldDefinition kFields[] = {
    ComboField(ids::kKind),
    RealField<cf::kSpotInput>(ids::kSpot, 4),
    DateField<cf::kCalculationDateInput>(ids::kCalculationDate),
    DateField<cf::kDeliveryDateInput>(ids::kDeliveryDate),
    RealField<cf::kFuturePriceInput>(ids::kValue, 4),
    RealField<cf::kCarryCostInput>(ids::kCarryCost, 4),
    RealField<cf::kConvenienceYieldInput>(ids::kConvenienceYield, 4),
    RealField<cf::kRateInput>(ids::kRate, 4),
    RadioField(ids::kRelative, member::Flag<cf::kCarryCostMode.number>, commodity::kRelative),
    RadioField(ids::kAbsolute, member::Flag<cf::kCarryCostMode.number>, commodity::kAbsolute),
    CheckField(ids::kSensitivities),
    RadioField(ids::kTheoreticalValueMode),
    RadioField(ids::kImpliedSpotMode),
    RadioField(ids::kImpliedRateMode),
    RadioField(ids::kImpliedCarryCostMode),
    RadioField(ids::kImpliedConvenienceYieldMode),
};

// The field named in a row is the result in that mode and an input in the others: kValue is
// computed under kTheoreticalValue, but must be given to find the implied spot, rate, cost of
// carry or convenience yield.
constexpr ModeSpec kModes[] = {
    {ids::kTheoreticalValueMode, cf::kTheoreticalValue, ids::kValue, ids::kValueLabel},
    {ids::kImpliedSpotMode, cf::kImpliedSpot, ids::kSpot, ids::kSpotLabel},
    {ids::kImpliedRateMode, cf::kImpliedRate, ids::kRate, ids::kRateLabel},
    {ids::kImpliedCarryCostMode, cf::kImpliedCostOfCarry, ids::kCarryCost, ids::kCarryCostLabel},
    {ids::kImpliedConvenienceYieldMode, cf::kImpliedConvenienceYield, ids::kConvenienceYield,
     ids::kConvenienceYieldLabel},
};

constexpr HelpEntry kHelp[] = {
    {ids::kSpot, 300},
    {ids::kCalculationDate, 330},
    {ids::kDeliveryDate, 345},
    {ids::kRate, 360},
    {ids::kValue, 405},
    {ids::kCarryCost, 420},
    {ids::kConvenienceYield, 425},
    {ids::kRelative, 610},
    {ids::kAbsolute, 610},
    {ids::kKind, 500},
    {ids::kSensitivities, 710},
    {ids::kTheoreticalValueMode, 650},
    {ids::kImpliedSpotMode, 650},
    {ids::kImpliedRateMode, 650},
    {ids::kImpliedCarryCostMode, 650},
    {ids::kImpliedConvenienceYieldMode, 650},
};

constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kDeliveryDate, ids::kDaysToDelivery}};

// Designated initializers must follow the order in which FormDescription declares its members; a
// member left out takes its default.
const FormDescription kDescription{
    .dialog = kCommodityFutureDialog,
    .module = kCommodityModule,
    .kind = kFutureKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kCommodityKinds,
    .help = kHelp,
    .kindComboId = ids::kKind,
    .sensitivitiesCheckId = ids::kSensitivities,
    .dayCounts = kDayCounts,
    .instrument = &cf::Definition(),
};

// Filled by position, and every member of CarryControls is an int, so two swapped ids still
// compile. The order is radios, fields, "%" captions, widths. It has to live as long as the
// windows do, because CommodityWindow keeps a reference to it.
constexpr CarryControls kCarry{
    ids::kRelative,          ids::kAbsolute,          ids::kCarryCost,
    ids::kConvenienceYield,  ids::kCarryCostPercent,  ids::kConvenienceYieldPercent,
    ids::kRelativeCarryWidth, ids::kAbsoluteCarryWidth};

}  // namespace

CommodityFutureWindow::CommodityFutureWindow(const FormContext& context)
    : CommodityWindow(context, kDescription, kCarry) {}

}  // namespace qvk
