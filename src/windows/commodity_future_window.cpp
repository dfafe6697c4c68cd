#include "windows/commodity_future_window.h"

#include "instruments/commodity_future.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace cf = commodity_future;

namespace {

// Controls of this form.
constexpr int kArt = 122;
constexpr int kKurs = 102;
constexpr int kBerDatum = 103;
constexpr int kLieferdatum = 104;
constexpr int kZins = 105;
constexpr int kTheorWert = 106;
constexpr int kCostOfCarry = 114;
constexpr int kConvenienceYield = 116;
constexpr int kRelativ = 120;
constexpr int kAbsolut = 121;
constexpr int kSensitivities = 123;
constexpr int kTheoreticalValueMode = 124;
constexpr int kImpliedSpotMode = 125;
constexpr int kImpliedRateMode = 126;
constexpr int kImpliedCostOfCarryMode = 130;
constexpr int kImpliedConvenienceYieldMode = 131;

constexpr FieldDefinition kFields[] = {
    ComboField(kArt),
    RealField<cf::kSpotInput>(kKurs, 4),
    DateField<cf::kCalculationDateInput>(kBerDatum),
    DateField<cf::kDeliveryDateInput>(kLieferdatum),
    RealField<cf::kFuturePriceInput>(kTheorWert, 4),
    RealField<cf::kCarryCostInput>(kCostOfCarry, 4),
    RealField<cf::kConvenienceYieldInput>(kConvenienceYield, 4),
    RealField<cf::kRateInput>(kZins, 4),
    RadioField(kRelativ, member::Flag<cf::kCarryCostMode.number>, commodity::kRelative),
    RadioField(kAbsolut, member::Flag<cf::kCarryCostMode.number>, commodity::kAbsolute),
    CheckField(kSensitivities),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedSpotMode),
    RadioField(kImpliedRateMode),
    RadioField(kImpliedCostOfCarryMode),
    RadioField(kImpliedConvenienceYieldMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, cf::kTheoreticalValue, kTheorWert, 111},
    {kImpliedSpotMode, cf::kImpliedSpot, kKurs, 112},
    {kImpliedRateMode, cf::kImpliedRate, kZins, 110},
    {kImpliedCostOfCarryMode, cf::kImpliedCostOfCarry, kCostOfCarry, 113},
    {kImpliedConvenienceYieldMode, cf::kImpliedConvenienceYield, kConvenienceYield, 115},
};

constexpr HelpEntry kHelp[] = {
    {102, 300}, {103, 330}, {104, 345}, {105, 360}, {106, 405}, {114, 420}, {116, 425},
    {120, 610}, {121, 610}, {122, 500}, {123, 710}, {124, 650}, {125, 650}, {126, 650},
    {130, 650}, {131, 650},
};

const FormDescription kDescription{
    .dialog = kCommodityFutureDialog,
    .module = kCommodityModule,
    .kind = kFutureKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kCommodityKinds,
    .help = kHelp,
    .kindComboId = kArt,
    .sensitivitiesCheckId = kSensitivities,
    .instrument = &cf::Definition(),
};

// The carry fields leave room for their "%" captions: 54 units wide, 69 over them.
constexpr CarryControls kCarry{kRelativ, kAbsolut, kCostOfCarry, kConvenienceYield, 117, 119,
                               54, 69};

}  // namespace

CommodityFutureWindow::CommodityFutureWindow(const FormContext& context)
    : CommodityWindow(context, kDescription, kCarry) {}

}  // namespace qvk
