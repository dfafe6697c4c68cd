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
    Combo(135, {62, 4, 66, 12}),
    Label(123, "Futurekurs", {6, 20, 54, 8}),
    Field(124, {62, 18, 52, 12}),
    Label(108, "Basispreis", {6, 34, 54, 8}),
    Field(116, {62, 32, 52, 12}),
    Label(113, "Ber.datum", {6, 48, 54, 8}),
    Field(118, {62, 46, 52, 12}),
    Label(115, "Verfalldatum", {6, 62, 54, 8}),
    Field(120, {62, 60, 52, 12}),
    Label(119, "Zins", {6, 76, 54, 8}),
    Field(122, {62, 74, 52, 12}),
    Label(158, "%", {116, 76, 8, 8}),
    Label(117, "Volatilität", {6, 90, 54, 8}),
    Field(114, {62, 88, 52, 12}),
    Label(159, "%", {116, 90, 8, 8}),
    Label(121, "Theoretischer Wert", {6, 104, 54, 8}),
    Field(107, {62, 102, 52, 12}),

    Frame(154, "Optionstyp", {128, 2, 88, 48}),
    FirstRadio(156, "Call", {134, 12, 36, 10}),
    NextRadio(157, "Put", {176, 12, 36, 10}),
    FirstRadio(152, "amerikanisch", {134, 24, 78, 10}),
    NextRadio(153, "europäisch", {134, 36, 78, 10}),
    Frame(133, "Berechnung", {128, 52, 88, 48}),
    FirstRadio(111, "Theoretischer Wert", {134, 62, 80, 10}),
    NextRadio(112, "Impliziter Futurekurs", {134, 74, 80, 10}),
    NextRadio(110, "Implizite Volatilität", {134, 86, 80, 10}),
    Check(105, "Sensitivitätskennzahlen", {128, 103, 88, 10}),

    Label(134, "Modell", {6, 122, 54, 8}),
    Combo(101, {62, 120, 108, 12}),
    Label(150, "Iterationen", {6, 138, 54, 8}, kHidden),
    Field(149, {62, 136, 18, 11}, kStyleDisabled | kHidden),
    Scroll(165, {84, 137, 86, 9}, kHidden),
    Button(500, "Start", {176, 118, 40, 18}, kStyleDefaultButton),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(222));

}  // namespace

const DialogTemplate kStockFutureOptionDialog{
    "QVK_AKTIEN_OF", "KELDAN QVK Aktien Option auf Future", 287, 157, "Helv", 7, kControls};

}  // namespace qvk
