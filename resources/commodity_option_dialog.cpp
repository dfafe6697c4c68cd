// The commodity option form: market data, contract terms and the two carries on the left,
// option type, carry mode and calculation mode on the right, the model and Start at the bottom;
// the sensitivities further right, outside the window until they are asked for. The carry
// fields leave room for their "%" captions; in the absolute mode the form widens them over it.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"
#include "resources/commodity_option_ids.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace commodity_option_dialog;

constexpr std::array kOwnControls = {
    Label(kKindLabel, "Art", {6, 6, 62, 8}),
    Combo(kKind, {70, 4, 64, 12}),
    Label(kSpotLabel, "Kurs", {6, 22, 62, 8}),
    Field(kSpot, {70, 20, 62, 12}),
    Label(kStrikeLabel, "Basispreis", {6, 36, 62, 8}),
    Field(kStrike, {70, 34, 62, 12}),
    Label(kCalculationDateLabel, "Ber.datum", {6, 50, 62, 8}),
    Field(kCalculationDate, {70, 48, 62, 12}),
    Label(kExpiryDateLabel, "Verfalldatum", {6, 64, 62, 8}),
    Field(kExpiryDate, {70, 62, 62, 12}),
    Label(kDaysToExpiry, "", {134, 64, 38, 8}),
    Label(kRateLabel, "Zins", {6, 78, 62, 8}),
    Field(kRate, {70, 76, 62, 12}),
    Label(kRatePercent, "%", {134, 78, 8, 8}),
    Label(kVolatilityLabel, "Volatilität", {6, 92, 62, 8}),
    Field(kVolatility, {70, 90, 62, 12}),
    Label(kVolatilityPercent, "%", {134, 92, 8, 8}),
    Label(kValueLabel, "Theor. Wert", {6, 106, 62, 8}),
    Field(kValue, {70, 104, 62, 12}),
    Label(kCarryCostLabel, "Cost of Carry", {6, 120, 62, 8}),
    Field(kCarryCost, {70, 118, kRelativeCarryWidth, 12}),
    Label(kCarryCostPercent, "%", {134, 120, 8, 8}),
    Label(kConvenienceYieldLabel, "Convenience Yield", {6, 134, 62, 8}),
    Field(kConvenienceYield, {70, 132, kRelativeCarryWidth, 12}),
    Label(kConvenienceYieldPercent, "%", {134, 134, 8, 8}),

    Frame(kOptionTypeGroup, "Optionstyp", {176, 2, 130, 36}),
    FirstRadio(kCall, "Call", {182, 12, 56, 10}),
    NextRadio(kPut, "Put", {244, 12, 56, 10}),
    FirstRadio(kAmerican, "amerikanisch", {182, 24, 60, 10}),
    NextRadio(kEuropean, "europäisch", {244, 24, 56, 10}),
    Frame(kCarryGroup, "Carry-Angaben", {176, 41, 130, 36}),
    FirstRadio(kRelative, "relativ (in Prozent p.a.)", {182, 52, 120, 10}),
    NextRadio(kAbsolute, "absolut (bis zum Verfalldatum)", {182, 64, 120, 10}),
    Frame(kCalculationGroup, "Berechnung", {176, 80, 130, 46}),
    FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {182, 91, 120, 10}),
    NextRadio(kImpliedPriceMode, "Impliziter Kurs", {182, 102, 120, 10}),
    NextRadio(kImpliedVolatilityMode, "Implizite Volatilität", {182, 113, 120, 10}),
    Check(kSensitivities, "Sensitivitätskennzahlen", {176, 132, 130, 10}),

    Label(kModelLabel, "Modell", {6, 154, 40, 8}),
    Combo(kModel, {48, 152, 184, 12}),
    Button(kStart, "Start", {266, 149, 40, 16}, kStyleDefaultButton),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(312));

}  // namespace

const DialogTemplate kCommodityOptionDialog{
    "QVK_WAREN_OPTION", "KELDAN : Zandorix : WAREN", 312 + dialog::kSensitivityColumnWidth, 170, "Helv", 7, kControls};

}  // namespace qvk
