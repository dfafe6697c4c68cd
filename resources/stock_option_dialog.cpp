// The stock option form: market data and contract terms on the left, option type and the
// calculation mode in the middle, the dividends below, model and start at the bottom; the
// sensitivities to the right, outside the window until they are asked for.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"
#include "resources/stock_option_ids.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace stock_option_dialog;

constexpr std::uint32_t kHidden = kStyleHidden;

constexpr std::array kOwnControls = {
    Label(kKindLabel, "Art", {6, 6, 42, 8}),
    Combo(kKind, {50, 4, 66, 12}),
    Label(kSpotLabel, "Kurs", {6, 22, 42, 8}),
    Field(kSpot, {50, 20, 62, 12}),
    Label(kStrikeLabel, "Basispreis", {6, 36, 42, 8}),
    Field(kStrike, {50, 34, 62, 12}),
    Label(kCalculationDateLabel, "Ber.datum", {6, 50, 42, 8}),
    Field(kCalculationDate, {50, 48, 62, 12}),
    Label(kExpiryDateLabel, "Verfalldatum", {6, 64, 42, 8}),
    Field(kExpiryDate, {50, 62, 62, 12}),
    Label(kDaysToExpiry, "", {114, 64, 34, 8}),
    Label(kRateLabel, "Zins", {6, 78, 42, 8}),
    Field(kRate, {50, 76, 62, 12}),
    Label(kRatePercent, "%", {114, 78, 8, 8}),
    Label(kVolatilityLabel, "Volatilität", {6, 92, 42, 8}),
    Field(kVolatility, {50, 90, 62, 12}),
    Label(kVolatilityPercent, "%", {114, 92, 8, 8}),
    Label(kValueLabel, "Theor. Wert", {6, 106, 42, 8}),
    Field(kValue, {50, 104, 62, 12}),

    Frame(kOptionTypeGroup, "Optionstyp", {150, 2, 92, 46}),
    FirstRadio(kCall, "Call", {156, 12, 36, 10}),
    NextRadio(kPut, "Put", {198, 12, 36, 10}),
    FirstRadio(kAmerican, "amerikanisch", {156, 24, 80, 10}),
    NextRadio(kEuropean, "europäisch", {156, 35, 80, 10}),
    Check(kProtected, "dividendengeschützt", {150, 51, 92, 10}),
    Frame(kCalculationGroup, "Berechnung", {150, 62, 92, 46}),
    FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {156, 72, 84, 10}),
    NextRadio(kImpliedPriceMode, "Impliziter Kurs", {156, 83, 84, 10}),
    NextRadio(kImpliedVolatilityMode, "Implizite Volatilität", {156, 94, 84, 10}),
    Check(kSensitivities, "Sensitivitätskennzahlen", {150, 111, 92, 10}),

    Frame(kDividendGroup, "Dividendenangaben", {6, 123, 236, 54}),
    Check(kConstantYield, "konstante Dividendenrendite", {12, 133, 110, 10}),
    Label(kDividendLabel, "Dividende", {12, 149, 34, 8}),
    Scroll(kDividendScroll, {48, 146, 8, 14}, kStyleVertical),
    Field(kDividendNumber, {58, 147, 12, 12}, kStyleDisabled),
    Label(kDividendPoint, ".", {71, 149, 4, 8}),
    Field(kDividend, {76, 147, 60, 12}),
    Label(kNextDividendDateLabel, "Nächster Termin", {12, 163, 60, 8}),
    Field(kNextDividendDate, {76, 161, 60, 12}),
    Label(kYieldLabel, "konstante Dividenden- rendite per annum", {12, 147, 70, 18}, kHidden),
    Field(kYield, {84, 149, 52, 12}, kHidden),
    Label(kYieldPercent, "%", {138, 151, 8, 8}, kHidden),
    Frame(kFrequencyGroup, "Modus", {150, 131, 86, 42}),
    FirstRadio(kAnnual, "Jährlich", {156, 143, 76, 10}),
    NextRadio(kQuarterly, "Vierteljährlich", {156, 157, 76, 10}),

    Label(kModelLabel, "Modell", {6, 183, 40, 8}),
    Combo(kModel, {48, 181, 148, 12}),
    Label(kIterationsLabel, "Iterationen", {6, 196, 40, 8}),
    Field(kIterations, {48, 194, 18, 11}, kStyleDisabled),
    Scroll(kIterationsScroll, {70, 195, 126, 9}),
    Button(kStart, "Start", {202, 184, 40, 18}, kStyleDefaultButton),

};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(248));

}  // namespace

const DialogTemplate kStockOptionDialog{
    "QVK_AKTIEN_OPTION", "KELDAN : Zandorix : AKTIEN", 312, 207, "Helv", 7, kControls};

}  // namespace qvk
