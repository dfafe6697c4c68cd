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

constexpr auto kControls =
    Join(std::to_array<ControlTemplate>({
             Label(kKindLabel, "Art", {6, 6, 78, 8}),
             Combo(kKind, {86, 4, 64, 12}),
             Label(kPriceLabel, "Anleihekurs", {6, 22, 78, 8}),
             Field(kPrice, {86, 20, 54, 12}),
             Label(kPricePercent, "%", {142, 22, 8, 8}),
             Label(kNominalLabel, "Nominalwert", {6, 36, 78, 8}),
             Field(kNominal, {86, 34, 54, 12}),
             Label(kCouponLabel, "Nominalzins", {6, 50, 78, 8}),
             Field(kCoupon, {86, 48, 54, 12}),
             Label(kCouponPercent, "%", {142, 50, 8, 8}),
             Label(kMaturityLabel, "Fälligkeit", {6, 64, 78, 8}),
             Field(kMaturity, {86, 62, 54, 12}),
             Label(kStrikeLabel, "Basispreis", {6, 78, 78, 8}),
             Field(kStrike, {86, 76, 54, 12}),
             Label(kStrikePercent, "%", {142, 78, 8, 8}),
             Label(kCalculationDateLabel, "Ber.datum", {6, 92, 78, 8}),
             Field(kCalculationDate, {86, 90, 54, 12}),
             Label(kExpiryDateLabel, "Verfalldatum", {6, 106, 78, 8}),
             Field(kExpiryDate, {86, 104, 54, 12}),
             Label(kRateLabel, "kurzfristiger Zins", {6, 120, 78, 8}),
             Field(kRate, {86, 118, 54, 12}),
             Label(kRatePercent, "%", {142, 120, 8, 8}),
             Label(kVolatilityLabel, "Volatilität der Anleihe", {6, 134, 78, 8}),
             Field(kVolatility, {86, 132, 54, 12}),
             Label(kVolatilityPercent, "%", {142, 134, 8, 8}),
             Label(kValueLabel, "Theoretischer Wert", {6, 148, 78, 8}),
             Field(kValue, {86, 146, 54, 12}),

             Frame(kOptionTypeGroup, "Optionstyp", {156, 2, 110, 46}),
             FirstRadio(kCall, "Call", {162, 12, 36, 10}),
             NextRadio(kPut, "Put", {210, 12, 36, 10}),
             FirstRadio(kAmerican, "amerikanisch", {162, 24, 96, 10}),
             NextRadio(kEuropean, "europäisch", {162, 35, 96, 10}),
         }),
         CouponFrequencyControls(kFrequencyGroup, kAnnual, {156, 50, 110, 46}),
         std::to_array<ControlTemplate>({
             Frame(kCalculationGroup, "Berechnung", {156, 98, 110, 46}),
             FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {162, 108, 100, 10}),
             NextRadio(kImpliedPriceMode, "Impliziter Anleihekurs", {162, 119, 100, 10}),
             NextRadio(kImpliedVolatilityMode, "Implizite Volatilität", {162, 130, 100, 10}),
             Check(kSensitivities, "Sensitivitätskennzahlen", {156, 147, 110, 10}),

             Label(kModelLabel, "Modell", {6, 168, 78, 8}),
             Combo(kModel, {86, 166, 136, 12}),
             Button(500, "Start", {226, 163, 40, 18}, kStyleDefaultButton),
         }),
         SensitivityColumn(274));

}  // namespace

const DialogTemplate kBondOptionDialog{
    "QVK_RENTEN_OPTION", "KELDAN : Zandorix : RENTEN", 340, 188, "Helv", 7, kControls};

}  // namespace qvk
