// The option on a stock future: market data and contract terms on the left, option type, the
// calculation mode and the sensitivities check box in the middle, model and Start below; the
// sensitivities to the right, outside the window until they are asked for. Both models are
// closed-form, so the iterations controls stay hidden.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"
#include "resources/stock_future_option_ids.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace future_option_dialog;

constexpr std::uint32_t kHidden = kStyleHidden;

constexpr std::array kOwnControls = {
    Label(kKindLabel, "Art", {6, 6, 62, 8}),
    Combo(kKind, {70, 4, 76, 12}),
    Label(kFuturePriceLabel, "Futurekurs", {6, 22, 62, 8}),
    Field(kFuturePrice, {70, 20, 62, 12}),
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
    Label(kValueLabel, "Theoretischer Wert", {6, 106, 62, 8}),
    Field(kValue, {70, 104, 62, 12}),

    Frame(kOptionTypeGroup, "Optionstyp", {176, 18, 88, 44}),
    FirstRadio(kCall, "Call", {182, 28, 36, 10}),
    NextRadio(kPut, "Put", {222, 28, 36, 10}),
    FirstRadio(kAmerican, "amerikanisch", {182, 39, 78, 10}),
    NextRadio(kEuropean, "europäisch", {182, 50, 78, 10}),
    Frame(kCalculationGroup, "Berechnung", {176, 64, 88, 44}),
    FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {182, 74, 80, 10}),
    NextRadio(kImpliedPriceMode, "Impliziter Futurekurs", {182, 85, 80, 10}),
    NextRadio(kImpliedVolatilityMode, "Implizite Volatilität", {182, 96, 80, 10}),
    Check(kSensitivities, "Sensitivitätskennzahlen", {176, 111, 88, 10}),

    Label(kModelLabel, "Modell", {6, 128, 40, 8}),
    Combo(kModel, {48, 126, 170, 12}),
    Label(kIterationsLabel, "Iterationen", {6, 143, 40, 8}, kHidden),
    Field(kIterations, {48, 141, 18, 11}, kStyleDisabled | kHidden),
    Scroll(kIterationsScroll, {70, 142, 148, 9}, kHidden),
    Button(kStart, "Start", {224, 124, 40, 18}, kStyleDefaultButton),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(270));

}  // namespace

const DialogTemplate kStockFutureOptionDialog{"QVK_AKTIEN_OF", "KELDAN QVK Aktien Option auf Future",
                                              270 + dialog::kSensitivityColumnWidth, 157, "Helv",
                                              7, kControls};

}  // namespace qvk
