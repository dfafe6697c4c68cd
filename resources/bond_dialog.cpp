// The bond form: coupon, maturity, calculation date, yield and price on the left, the coupon
// frequency and what Start computes on the right. The form has no sensitivities.

#include "resources/bond_ids.h"
#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace bond_dialog;

// The left rows are 14 units apart, with each caption 2 units below the top of its field. Captions
// end at x 56, fields run from 58 to 120 and units start at 122; the day count label is wider and
// ends at 160, just short of the right column at 164. A new row therefore means moving the y
// values of all rows below it by hand.
constexpr auto kControls =
    Join(std::to_array<ControlTemplate>({
             Label(kKindLabel, "Art", {6, 6, 50, 8}),
             Combo(kKind, {58, 4, 82, 12}),
             Label(kCouponLabel, "Nominalzins", {6, 22, 50, 8}),
             Field(kCoupon, {58, 20, 62, 12}),
             Label(kCouponPercent, "%", {122, 22, 8, 8}),
             Label(kMaturityLabel, "Fälligkeit", {6, 36, 50, 8}),
             Field(kMaturity, {58, 34, 62, 12}),
             Label(kDaysToMaturity, "", {122, 36, 38, 8}),
             Label(kCalculationDateLabel, "Ber.datum", {6, 50, 50, 8}),
             Field(kCalculationDate, {58, 48, 62, 12}),
             Label(kYieldLabel, "Rendite", {6, 64, 50, 8}),
             Field(kYield, {58, 62, 62, 12}),
             Label(kYieldPercent, "%", {122, 64, 8, 8}),
             Label(kPriceLabel, "Anleihekurs", {6, 78, 50, 8}),
             Field(kPrice, {58, 76, 62, 12}),
             Label(kPricePercent, "%", {122, 78, 8, 8}),
         }),
         CouponFrequencyControls(kFrequencyGroup, kAnnual, {164, 2, 110, 46}),
         std::to_array<ControlTemplate>({
             Frame(kCalculationGroup, "Berechnung", {164, 50, 110, 35}),
             FirstRadio(kTheoreticalPriceMode, "Theoretischer Anleihekurs", {170, 60, 102, 10}),
             NextRadio(kImpliedYieldMode, "Implizite Rendite", {170, 71, 102, 10}),
             Button(500, "Start", {234, 90, 40, 18}, kStyleDefaultButton),
         }));

}  // namespace

// The 280 by 114 size leaves 6 units beyond the right column, which ends at 274, and 6 below the
// Start button, which ends at 108. Moving either means changing the size too.
const DialogTemplate kBondDialog{
    "QVK_RENTEN_ANLEIHE", "KELDAN : Zandorix : RENTEN", 280, 114, "Helv", 7, kControls};

}  // namespace qvk
