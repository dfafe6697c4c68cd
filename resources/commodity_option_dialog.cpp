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
    Field(kSpot, {70, 20, 54, 12}),
    Label(kStrikeLabel, "Basispreis", {6, 36, 62, 8}),
    Field(kStrike, {70, 34, 54, 12}),
    Label(kCalculationDateLabel, "Ber.datum", {6, 50, 62, 8}),
    Field(kCalculationDate, {70, 48, 54, 12}),
    Label(kExpiryDateLabel, "Verfalldatum", {6, 64, 62, 8}),
    Field(kExpiryDate, {70, 62, 54, 12}),
    Label(kRateLabel, "Zins", {6, 78, 62, 8}),
    Field(kRate, {70, 76, 54, 12}),
    Label(kRatePercent, "%", {126, 78, 8, 8}),
    Label(kVolatilityLabel, "Volatilität", {6, 92, 62, 8}),
    Field(kVolatility, {70, 90, 54, 12}),
    Label(kVolatilityPercent, "%", {126, 92, 8, 8}),
    Label(kValueLabel, "Theor. Wert", {6, 106, 62, 8}),
    Field(kValue, {70, 104, 54, 12}),
    Label(kCarryCostLabel, "Cost of Carry", {6, 120, 62, 8}),
    Field(kCarryCost, {70, 118, kRelativeCarryWidth, 12}),
    Label(kCarryCostPercent, "%", {126, 120, 8, 8}),
    Label(kConvenienceYieldLabel, "Convenience Yield", {6, 134, 62, 8}),
    Field(kConvenienceYield, {70, 132, kRelativeCarryWidth, 12}),
    Label(kConvenienceYieldPercent, "%", {126, 134, 8, 8}),

    Frame(kOptionTypeGroup, "Optionstyp", {142, 2, 130, 36}),
    FirstRadio(kCall, "Call", {148, 12, 56, 10}),
    NextRadio(kPut, "Put", {210, 12, 56, 10}),
    FirstRadio(kAmerican, "amerikanisch", {148, 24, 60, 10}),
    NextRadio(kEuropean, "europäisch", {210, 24, 56, 10}),
    Frame(kCarryGroup, "Carry-Angaben", {142, 41, 130, 36}),
    FirstRadio(kRelative, "relativ (in Prozent p.a.)", {148, 52, 120, 10}),
    NextRadio(kAbsolute, "absolut (bis zum Verfalldatum)", {148, 64, 120, 10}),
    Frame(kCalculationGroup, "Berechnung", {142, 80, 130, 46}),
    FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {148, 91, 120, 10}),
    NextRadio(kImpliedPriceMode, "Impliziter Kurs", {148, 102, 120, 10}),
    NextRadio(kImpliedVolatilityMode, "Implizite Volatilität", {148, 113, 120, 10}),
    Check(kSensitivities, "Sensitivitätskennzahlen", {142, 132, 130, 10}),

    Label(kModelLabel, "Modell", {6, 154, 40, 8}),
    Combo(kModel, {48, 152, 150, 12}),
    Button(kStart, "Start", {232, 149, 40, 16}, kStyleDefaultButton),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(278));

}  // namespace

const DialogTemplate kCommodityOptionDialog{
    "QVK_WAREN_OPTION", "KELDAN : Zandorix : WAREN", 346, 170, "Helv", 7, kControls};

}  // namespace qvk
