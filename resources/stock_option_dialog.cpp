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

// The four numbers of a control are left, top, width and height: the label at {6, 22, 42, 8} ends
// at 48, just before its field at 50. The frame "Optionstyp" holds two separate choices, each
// begun by its own FirstRadio, so a NextRadio has to stay behind the FirstRadio it belongs with.
// The array size is deduced, which needs every helper here to return the same type.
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
    Label(kDaysToExpiry, "", {114, 64, 38, 8}),
    Label(kRateLabel, "Zins", {6, 78, 42, 8}),
    Field(kRate, {50, 76, 62, 12}),
    Label(kRatePercent, "%", {114, 78, 8, 8}),
    Label(kVolatilityLabel, "Volatilität", {6, 92, 42, 8}),
    Field(kVolatility, {50, 90, 62, 12}),
    Label(kVolatilityPercent, "%", {114, 92, 8, 8}),
    Label(kValueLabel, "Theor. Wert", {6, 106, 42, 8}),
    Field(kValue, {50, 104, 62, 12}),

    Frame(kOptionTypeGroup, "Optionstyp", {154, 2, 92, 46}),
    FirstRadio(kCall, "Call", {160, 12, 36, 10}),
    NextRadio(kPut, "Put", {202, 12, 36, 10}),
    FirstRadio(kAmerican, "amerikanisch", {160, 24, 80, 10}),
    NextRadio(kEuropean, "europäisch", {160, 35, 80, 10}),
    Check(kProtected, "dividendengeschützt", {154, 51, 92, 10}),
    Frame(kCalculationGroup, "Berechnung", {154, 62, 92, 46}),
    FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {160, 72, 84, 10}),
    NextRadio(kImpliedPriceMode, "Impliziter Kurs", {160, 83, 84, 10}),
    NextRadio(kImpliedVolatilityMode, "Implizite Volatilität", {160, 94, 84, 10}),
    Check(kSensitivities, "Sensitivitätskennzahlen", {154, 111, 92, 10}),
};

// Kept apart from kOwnControls so that Join can place the dividend controls between the two lists.
// The iterations field starts disabled while the scroll bar beside it does not.
constexpr std::array kModelControls = {
    Label(kModelLabel, "Modell", {6, 183, 40, 8}),
    Combo(kModel, {48, 181, 152, 12}),
    Label(kIterationsLabel, "Iterationen", {6, 196, 40, 8}),
    Field(kIterations, {48, 194, 18, 11}, kStyleDisabled),
    Scroll(kIterationsScroll, {70, 195, 130, 9}),
    Button(kStart, "Start", {206, 184, 40, 18}, kStyleDefaultButton),
};

// The ids are matched to the members of DividendIds by position alone. All of them are plain ints,
// so two swapped entries would still compile and give controls each other's ids.
constexpr DividendIds kDividendIds{
    kDividendGroup, kConstantYield, kDividendLabel,         kDividendScroll,   kDividendNumber,
    kDividendPoint, kDividend,      kNextDividendDateLabel, kNextDividendDate, kYieldLabel,
    kYield,         kYieldPercent,  kFrequencyGroup,        kAnnual,           kQuarterly};

// The check box above ends at 111 + 10 = 121 and the model row starts at 181, which leaves the
// band between them for the dividends.
constexpr auto kControls =
    Join(kOwnControls, DividendControls(kDividendIds, 123), kModelControls, SensitivityColumn(256));

}  // namespace

// The 256 in the width is the same 256 passed to SensitivityColumn, so the two have to change
// together. The lowest control, the iterations field, ends at 194 + 11 = 205, inside the height of
// 207.
const DialogTemplate kStockOptionDialog{"QVK_AKTIEN_OPTION",
                                        "KELDAN : Zandorix : AKTIEN",
                                        256 + dialog::kSensitivityColumnWidth,
                                        207,
                                        "Helv",
                                        7,
                                        kControls};

}  // namespace qvk
