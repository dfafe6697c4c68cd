// The bond form: coupon, maturity, calculation date, yield and price on the left, the coupon
// frequency and what Start computes on the right. The form has no sensitivities.

#include "resources/bond_ids.h"
#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace bond_dialog;

constexpr auto kControls =
    Join(std::to_array<ControlTemplate>({
             Label(kKindLabel, "Art", {6, 6, 50, 8}),
             Combo(kKind, {58, 4, 82, 12}),
             Label(kCouponLabel, "Nominalzins", {6, 22, 50, 8}),
             Field(kCoupon, {58, 20, 54, 12}),
             Label(kCouponPercent, "%", {114, 22, 8, 8}),
             Label(kMaturityLabel, "Fälligkeit", {6, 36, 50, 8}),
             Field(kMaturity, {58, 34, 54, 12}),
             Label(kCalculationDateLabel, "Ber.datum", {6, 50, 50, 8}),
             Field(kCalculationDate, {58, 48, 54, 12}),
             Label(kYieldLabel, "Rendite", {6, 64, 50, 8}),
             Field(kYield, {58, 62, 54, 12}),
             Label(kYieldPercent, "%", {114, 64, 8, 8}),
             Label(kPriceLabel, "Anleihekurs", {6, 78, 50, 8}),
             Field(kPrice, {58, 76, 54, 12}),
             Label(kPricePercent, "%", {114, 78, 8, 8}),
         }),
         CouponFrequencyControls(kFrequencyGroup, kAnnual, {148, 2, 104, 46}),
         std::to_array<ControlTemplate>({
             Frame(kCalculationGroup, "Berechnung", {148, 50, 104, 35}),
             FirstRadio(kTheoreticalPriceMode, "Theoretischer Anleihekurs", {154, 60, 96, 10}),
             NextRadio(kImpliedYieldMode, "Implizite Rendite", {154, 71, 96, 10}),
             Button(500, "Start", {212, 90, 40, 18}, kStyleDefaultButton),
         }));

}  // namespace

const DialogTemplate kBondDialog{
    "QVK_RENTEN_ANLEIHE", "KELDAN : Zandorix : RENTEN", 258, 114, "Helv", 7, kControls};

}  // namespace qvk
