// The form of the future on a notional bond: the cheapest-to-deliver bond, the notional coupon,
// the rate, the value and the dates on the left; coupon frequency, exchange, what Start
// computes and the sensitivities box on the right; the sensitivities further right, outside
// the window until they are asked for.

#include "resources/bond_future_layout.h"
#include "resources/dialog_templates.h"
#include "resources/notional_future_ids.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace bond_future_layout;
using namespace notional_future_dialog;

constexpr auto kControls =
    Join(std::to_array<ControlTemplate>({
             RowCaption(kKindLabel, "Art", 0),
             Combo(kKind, {kFieldX, RowTop(0), 104, 12}),
             RowCaption(kPriceLabel, "Kurs CTD-Anleihe", 1),
             RowField(kPrice, 1),
             RowUnit(kPricePercent, "%", 1),
             RowCaption(kNotionalCouponLabel, "Nominalzins", 2),
             RowField(kNotionalCoupon, 2),
             RowUnit(kNotionalCouponPercent, "%", 2),
             RowCaption(kCtdCouponLabel, "Nominalzins CTD-Anl.", 3),
             RowField(kCtdCoupon, 3),
             RowUnit(kCtdCouponPercent, "%", 3),
             RowCaption(kRateLabel, "Zins bis Lieferdatum", 4),
             RowField(kRate, 4),
             RowUnit(kRatePercent, "%", 4),
             RowCaption(kValueLabel, "Theor. Wert", 5),
             RowField(kValue, 5),
             RowCaption(kMaturityLabel, "Fälligkeit CTD-Anleihe", 6),
             RowField(kMaturity, 6),
             RowCaption(kCalculationDateLabel, "Berechnungsdatum", 7),
             RowField(kCalculationDate, 7),
             RowCaption(kDeliveryDateLabel, "Lieferdatum", 8),
             RowField(kDeliveryDate, 8),
             RowUnit(kDeliveryDays, "", 8, kDayCountWidth),
         }),
         CouponFrequencyControls(kFrequencyGroup, kAnnual, {kRightX, 2, kRightWidth, 46}),
         ExchangeControls(kExchangeGroup, kDtbBund, kCbotTBond, kLiffeGilts, "CBoT TBond", 50),
         std::to_array<ControlTemplate>({
             Frame(kCalculationGroup, "Berechnung", {kRightX, 98, kRightWidth, 46}),
             FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {kRightX + 6, 108, 100, 10}),
             NextRadio(kImpliedRateMode, "Impliziter Zins", {kRightX + 6, 119, 100, 10}),
             NextRadio(kImpliedPriceMode, "Impliziter Anleihekurs", {kRightX + 6, 130, 100, 10}),
             Check(kSensitivities, "Sensitivitätskennzahlen", {kRightX, 148, kRightWidth, 10}),
             Button(500, "Start", {kRightX + kRightWidth - 40, 162, 40, 18}, kStyleDefaultButton),
         }),
         SensitivityColumn(kRightX + kRightWidth + 8));

}  // namespace

const DialogTemplate kNotionalFutureDialog{
    "QVK_RENTEN_FFA", "KELDAN : Zandorix : RENTEN", 384, 186, "Helv", 7, kControls};

}  // namespace qvk
