// The bond option form: the bond and the option's terms on the left, option type, coupon
// frequency and the calculation mode on the right, model and Start at the bottom; the
// sensitivities further right, outside the window until they are asked for.

#include "resources/bond_option_ids.h"
#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace bond_option_dialog;

// Join strings four pieces into one array in the order given; the coupon frequency frame comes
// from its own helper, so the list is split around it to keep it between the option type and the
// calculation mode. Rows on the left step by 14 units, with each caption 2 below the top of its
// field; a unit caption starts at 144, which is 80 + 62 plus a gap of 2. Call/Put and
// amerikanisch/europäisch share one frame but are separate choices, so each pair starts with its
// own FirstRadio. The day count beside the expiry date starts empty.
constexpr auto kControls =
    Join(std::to_array<ControlTemplate>({
             Label(kKindLabel, "Art", {6, 6, 72, 8}),
             Combo(kKind, {80, 4, 64, 12}),
             Label(kPriceLabel, "Anleihekurs", {6, 22, 72, 8}),
             Field(kPrice, {80, 20, 62, 12}),
             Label(kPricePercent, "%", {144, 22, 8, 8}),
             Label(kNominalLabel, "Nominalwert", {6, 36, 72, 8}),
             Field(kNominal, {80, 34, 62, 12}),
             Label(kCouponLabel, "Nominalzins", {6, 50, 72, 8}),
             Field(kCoupon, {80, 48, 62, 12}),
             Label(kCouponPercent, "%", {144, 50, 8, 8}),
             Label(kMaturityLabel, "Fälligkeit", {6, 64, 72, 8}),
             Field(kMaturity, {80, 62, 62, 12}),
             Label(kStrikeLabel, "Basispreis", {6, 78, 72, 8}),
             Field(kStrike, {80, 76, 62, 12}),
             Label(kStrikePercent, "%", {144, 78, 8, 8}),
             Label(kCalculationDateLabel, "Ber.datum", {6, 92, 72, 8}),
             Field(kCalculationDate, {80, 90, 62, 12}),
             Label(kExpiryDateLabel, "Verfalldatum", {6, 106, 72, 8}),
             Field(kExpiryDate, {80, 104, 62, 12}),
             Label(kDaysToExpiry, "", {144, 106, 38, 8}),
             Label(kRateLabel, "kurzfristiger Zins", {6, 120, 72, 8}),
             Field(kRate, {80, 118, 62, 12}),
             Label(kRatePercent, "%", {144, 120, 8, 8}),
             Label(kVolatilityLabel, "Volatilität der Anleihe", {6, 134, 72, 8}),
             Field(kVolatility, {80, 132, 62, 12}),
             Label(kVolatilityPercent, "%", {144, 134, 8, 8}),
             Label(kValueLabel, "Theoretischer Wert", {6, 148, 72, 8}),
             Field(kValue, {80, 146, 62, 12}),

             Frame(kOptionTypeGroup, "Optionstyp", {186, 2, 110, 46}),
             FirstRadio(kCall, "Call", {192, 12, 36, 10}),
             NextRadio(kPut, "Put", {240, 12, 36, 10}),
             FirstRadio(kAmerican, "amerikanisch", {192, 24, 96, 10}),
             NextRadio(kEuropean, "europäisch", {192, 35, 96, 10}),
         }),
         CouponFrequencyControls(kFrequencyGroup, kAnnual, {186, 50, 110, 46}),
         std::to_array<ControlTemplate>({
             Frame(kCalculationGroup, "Berechnung", {186, 98, 110, 46}),
             FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {192, 108, 100, 10}),
             NextRadio(kImpliedPriceMode, "Impliziter Anleihekurs", {192, 119, 100, 10}),
             NextRadio(kImpliedVolatilityMode, "Implizite Volatilität", {192, 130, 100, 10}),
             Check(kSensitivities, "Sensitivitätskennzahlen", {186, 147, 110, 10}),

             Label(kModelLabel, "Modell", {6, 168, 72, 8}),
             Combo(kModel, {80, 166, 170, 12}),
             Button(500, "Start", {256, 163, 40, 18}, kStyleDefaultButton),
         }),
         SensitivityColumn(304));

}  // namespace

// The width counts the sensitivity column too, so the 304 here has to stay equal to the argument
// of SensitivityColumn above; the frames end at 186 + 110 = 296, 8 units before it. The height
// follows the Start button: 163 + 18 = 181, plus a margin of 7, gives 188, so moving the bottom
// row means changing it as well. A const at namespace scope is local to its file by default, so
// other files reach this one only through an extern declaration.
const DialogTemplate kBondOptionDialog{
    "QVK_RENTEN_OPTION", "KELDAN : Zandorix : RENTEN", 304 + dialog::kSensitivityColumnWidth, 188, "Helv", 7, kControls};

}  // namespace qvk
