// The option on a stock future: market data and contract terms on the left, option type, the
// calculation mode and the sensitivities check box in the middle, model and Start below; the
// sensitivities to the right, outside the window until they are asked for. Both models are
// closed-form, so the iterations controls stay hidden.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;

constexpr std::uint32_t kHidden = kStyleHidden;

constexpr std::array kOwnControls = {
    Label(102, "Art", {6, 6, 62, 8}),
    Combo(135, {70, 4, 76, 12}),
    Label(123, "Futurekurs", {6, 22, 62, 8}),
    Field(124, {70, 20, 50, 12}),
    Label(108, "Basispreis", {6, 36, 62, 8}),
    Field(116, {70, 34, 50, 12}),
    Label(113, "Ber.datum", {6, 50, 62, 8}),
    Field(118, {70, 48, 50, 12}),
    Label(115, "Verfalldatum", {6, 64, 62, 8}),
    Field(120, {70, 62, 50, 12}),
    Label(119, "Zins", {6, 78, 62, 8}),
    Field(122, {70, 76, 50, 12}),
    Label(158, "%", {122, 78, 8, 8}),
    Label(117, "Volatilität", {6, 92, 62, 8}),
    Field(114, {70, 90, 50, 12}),
    Label(159, "%", {122, 92, 8, 8}),
    Label(121, "Theoretischer Wert", {6, 106, 62, 8}),
    Field(107, {70, 104, 50, 12}),

    Frame(154, "Optionstyp", {132, 18, 88, 44}),
    FirstRadio(156, "Call", {138, 28, 36, 10}),
    NextRadio(157, "Put", {178, 28, 36, 10}),
    FirstRadio(152, "amerikanisch", {138, 39, 78, 10}),
    NextRadio(153, "europäisch", {138, 50, 78, 10}),
    Frame(133, "Berechnung", {132, 64, 88, 44}),
    FirstRadio(111, "Theoretischer Wert", {138, 74, 80, 10}),
    NextRadio(112, "Impliziter Futurekurs", {138, 85, 80, 10}),
    NextRadio(110, "Implizite Volatilität", {138, 96, 80, 10}),
    Check(105, "Sensitivitätskennzahlen", {132, 111, 88, 10}),

    Label(134, "Modell", {6, 128, 32, 8}),
    Combo(101, {40, 126, 134, 12}),
    Label(150, "Iterationen", {6, 143, 32, 8}, kHidden),
    Field(149, {40, 141, 18, 11}, kStyleDisabled | kHidden),
    Scroll(165, {62, 142, 112, 9}, kHidden),
    Button(500, "Start", {180, 124, 40, 18}, kStyleDefaultButton),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(222));

}  // namespace

const DialogTemplate kStockFutureOptionDialog{
    "QVK_AKTIEN_OF", "KELDAN QVK Aktien Option auf Future", 287, 157, "Helv", 7, kControls};

}  // namespace qvk
