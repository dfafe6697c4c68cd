// The stock future form: market data and the delivery date on the left, the calculation mode
// and Start in the middle, the dividends below; the sensitivities to the right, outside the
// window until they are asked for.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"
#include "resources/stock_future_ids.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace stock_future_dialog;

// From "Kurs" down, rows are 13 units apart and a caption sits 2 below the top of its field:
// fields at 18, 31, 44, 57 and 70, captions at 20, 33, 46, 59 and 72. The check box text takes two
// controls because its 60 units end at 214, where Start begins.
constexpr std::array kOwnControls = {
    Label(kKindLabel, "Art", {6, 6, 42, 8}),
    Combo(kKind, {50, 4, 66, 12}),
    Label(kSpotLabel, "Kurs", {6, 20, 42, 8}),
    Field(kSpot, {50, 18, 62, 12}),
    Label(kCalculationDateLabel, "Ber.datum", {6, 33, 42, 8}),
    Field(kCalculationDate, {50, 31, 62, 12}),
    Label(kDeliveryDateLabel, "Lieferdatum", {6, 46, 42, 8}),
    Field(kDeliveryDate, {50, 44, 62, 12}),
    Label(kDaysToDelivery, "", {114, 46, 38, 8}),
    Label(kRateLabel, "Zins", {6, 59, 42, 8}),
    Field(kRate, {50, 57, 62, 12}),
    Label(kRatePercent, "%", {114, 59, 8, 8}),
    Label(kValueLabel, "Theor. Wert", {6, 72, 42, 8}),
    Field(kValue, {50, 70, 62, 12}),

    Frame(kCalculationGroup, "Berechnung", {154, 2, 92, 46}),
    FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {160, 12, 84, 10}),
    NextRadio(kImpliedSpotMode, "Impliziter Kurs", {160, 23, 84, 10}),
    NextRadio(kImpliedRateMode, "Impliziter Zins", {160, 34, 84, 10}),
    Check(kSensitivities, "Sensitivitäts-", {154, 51, 60, 10}),
    Label(kSensitivitiesSecondLine, "kennzahlen", {165, 61, 46, 8}),
    Button(kStart, "Start", {214, 56, 32, 16}, kStyleDefaultButton),
};

// The ids are matched by position, and all are plain int constants, so two swapped entries would
// still compile and give controls each other's ids. Keep the order of the DividendIds members.
constexpr DividendIds kDividendIds{
    kDividendGroup, kConstantYield, kDividendLabel,         kDividendScroll,   kDividendNumber,
    kDividendPoint, kDividend,      kNextDividendDateLabel, kNextDividendDate, kYieldLabel,
    kYield,         kYieldPercent,  kFrequencyGroup,        kAnnual,           kQuarterly};

// The dividends start at 87, 5 units below the value field, which ends at 70 + 12 = 82. A further
// row on the left needs this offset and the dialog height raised.
constexpr auto kControls =
    Join(kOwnControls, DividendControls(kDividendIds, 87), SensitivityColumn(252));

}  // namespace

// The 252 here repeats the left edge passed to SensitivityColumn, so the width takes in that
// column; move both together.
const DialogTemplate kStockFutureDialog{"QVK_AKTIEN_FUTURE",
                                        "KELDAN : Zandorix : AKTIEN",
                                        252 + dialog::kSensitivityColumnWidth,
                                        144,
                                        "Helv",
                                        7,
                                        kControls};

}  // namespace qvk
