// The bond future form: the bond, the rate, the value and the dates on the left, the coupon
// frequency, what Start computes and the sensitivities box on the right; the sensitivities
// further right, outside the window until they are asked for.

#include "resources/bond_future_ids.h"
#include "resources/bond_future_layout.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace bond_future_layout;
using namespace bond_future_dialog;

// The last argument of the row helpers is the row number, 0 to 8, shared by the caption, field and
// unit of one line; inserting a row means renumbering those below it. The right column is placed
// relative to kRightX and kRightWidth, so it moves as a whole. The check box caption takes two
// lines: its second half is a separate label directly below, indented 11 units. The sensitivities
// start 8 units past the right column's edge.
constexpr auto kControls =
    Join(std::to_array<ControlTemplate>({
             RowCaption(kKindLabel, "Art", 0),
             Combo(kKind, {kFieldX, RowTop(0), 104, 12}),
             RowCaption(kPriceLabel, "Anleihekurs", 1),
             RowField(kPrice, 1),
             RowUnit(kPricePercent, "%", 1),
             RowCaption(kNominalLabel, "Nominalwert", 2),
             RowField(kNominal, 2),
             RowCaption(kCouponLabel, "Nominalzins", 3),
             RowField(kCoupon, 3),
             RowUnit(kCouponPercent, "%", 3),
             RowCaption(kRateLabel, "Zins", 4),
             RowField(kRate, 4),
             RowUnit(kRatePercent, "%", 4),
             RowCaption(kValueLabel, "Theor. Wert", 5),
             RowField(kValue, 5),
             RowCaption(kMaturityLabel, "Fälligkeit der Anleihe", 6),
             RowField(kMaturity, 6),
             RowCaption(kCalculationDateLabel, "Berechnungsdatum", 7),
             RowField(kCalculationDate, 7),
             RowCaption(kDeliveryDateLabel, "Lieferdatum", 8),
             RowField(kDeliveryDate, 8),
             RowUnit(kDeliveryDays, "", 8, kDayCountWidth),
         }),
         CouponFrequencyControls(kFrequencyGroup, kAnnual, {kRightX, 2, kRightWidth, 46}),
         std::to_array<ControlTemplate>({
             Frame(kCalculationGroup, "Berechnung", {kRightX, 50, kRightWidth, 46}),
             FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {kRightX + 6, 60, 100, 10}),
             NextRadio(kImpliedRateMode, "Impliziter Zins", {kRightX + 6, 71, 100, 10}),
             NextRadio(kImpliedPriceMode, "Impliziter Anleihekurs", {kRightX + 6, 82, 100, 10}),
             Check(kSensitivities, "Sensitivitäts-", {kRightX, 100, 64, 10}),
             Label(kSensitivitiesSecondLine, "kennzahlen", {kRightX + 11, 110, 50, 8}),
             Button(500, "Start", {kRightX + kRightWidth - 40, 114, 40, 18}, kStyleDefaultButton),
         }),
         SensitivityColumn(kRightX + kRightWidth + 8));

}  // namespace

// The height of 138 leaves 6 units below the Start button, which spans 114 to 132. kControls has
// static storage duration, so it exists for as long as this template does. The width has to be
// kept in step with kRightX and kRightWidth, since those decide where the right column ends and
// the sensitivities begin.
const DialogTemplate kBondFutureDialog{
    "QVK_RENTEN_FUTURE", "KELDAN : Zandorix : RENTEN", 384, 138, "Helv", 7, kControls};

}  // namespace qvk
