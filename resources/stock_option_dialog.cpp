// The stock option form: market data and contract terms on the left, option type and the
// calculation mode in the middle, the dividends below, model and start at the bottom; the
// sensitivities to the right, outside the window until they are asked for.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;

constexpr std::uint32_t kHidden = kStyleHidden;

constexpr std::array kOwnControls = {
    Label(102, "Art", {6, 6, 42, 8}),
    Combo(135, {50, 4, 66, 12}),
    Label(123, "Kurs", {6, 22, 42, 8}),
    Field(124, {50, 20, 62, 12}),
    Label(108, "Basispreis", {6, 36, 42, 8}),
    Field(116, {50, 34, 62, 12}),
    Label(113, "Ber.datum", {6, 50, 42, 8}),
    Field(118, {50, 48, 62, 12}),
    Label(115, "Verfalldatum", {6, 64, 42, 8}),
    Field(120, {50, 62, 62, 12}),
    Label(240, "", {114, 64, 34, 8}),
    Label(119, "Zins", {6, 78, 42, 8}),
    Field(122, {50, 76, 62, 12}),
    Label(158, "%", {114, 78, 8, 8}),
    Label(117, "Volatilität", {6, 92, 42, 8}),
    Field(114, {50, 90, 62, 12}),
    Label(159, "%", {114, 92, 8, 8}),
    Label(121, "Theor. Wert", {6, 106, 42, 8}),
    Field(107, {50, 104, 62, 12}),

    Frame(154, "Optionstyp", {150, 2, 92, 46}),
    FirstRadio(156, "Call", {156, 12, 36, 10}),
    NextRadio(157, "Put", {198, 12, 36, 10}),
    FirstRadio(152, "amerikanisch", {156, 24, 80, 10}),
    NextRadio(153, "europäisch", {156, 35, 80, 10}),
    Check(155, "dividendengeschützt", {150, 51, 92, 10}),
    Frame(133, "Berechnung", {150, 62, 92, 46}),
    FirstRadio(111, "Theoretischer Wert", {156, 72, 84, 10}),
    NextRadio(112, "Impliziter Kurs", {156, 83, 84, 10}),
    NextRadio(110, "Implizite Volatilität", {156, 94, 84, 10}),
    Check(105, "Sensitivitätskennzahlen", {150, 111, 92, 10}),

    Frame(143, "Dividendenangaben", {6, 123, 236, 54}),
    Check(167, "konstante Dividendenrendite", {12, 133, 110, 10}),
    Label(160, "Dividende", {12, 149, 34, 8}),
    Scroll(166, {48, 146, 8, 14}, kStyleVertical),
    Field(161, {58, 147, 12, 12}, kStyleDisabled),
    Label(162, ".", {71, 149, 4, 8}),
    Field(164, {76, 147, 60, 12}),
    Label(142, "Nächster Termin", {12, 163, 60, 8}),
    Field(136, {76, 161, 60, 12}),
    Label(168, "konstante Dividenden- rendite per annum", {12, 147, 70, 18}, kHidden),
    Field(169, {84, 149, 52, 12}, kHidden),
    Label(170, "%", {138, 151, 8, 8}, kHidden),
    Frame(141, "Modus", {150, 131, 86, 42}),
    FirstRadio(138, "Jährlich", {156, 143, 76, 10}),
    NextRadio(139, "Vierteljährlich", {156, 157, 76, 10}),

    Label(134, "Modell", {6, 183, 40, 8}),
    Combo(101, {48, 181, 148, 12}),
    Label(150, "Iterationen", {6, 196, 40, 8}),
    Field(149, {48, 194, 18, 11}, kStyleDisabled),
    Scroll(165, {70, 195, 126, 9}),
    Button(500, "Start", {202, 184, 40, 18}, kStyleDefaultButton),

};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(248));

}  // namespace

const DialogTemplate kStockOptionDialog{
    "QVK_AKTIEN_OPTION", "KELDAN : Zandorix : AKTIEN", 312, 207, "Helv", 7, kControls};

}  // namespace qvk
