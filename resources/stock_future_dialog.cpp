// The stock future form: market data and the delivery date on the left, the calculation mode
// and Start in the middle, the dividends below; the sensitivities to the right, outside the
// window until they are asked for.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;

constexpr std::uint32_t kHidden = kStyleHidden;

constexpr std::array kOwnControls = {
    Label(102, "Art", {6, 6, 42, 8}),
    Combo(135, {50, 4, 66, 12}),
    Label(123, "Kurs", {6, 20, 42, 8}),
    Field(124, {50, 18, 54, 12}),
    Label(113, "Ber.datum", {6, 33, 42, 8}),
    Field(118, {50, 31, 54, 12}),
    Label(115, "Lieferdatum", {6, 46, 42, 8}),
    Field(120, {50, 44, 54, 12}),
    Label(119, "Zins", {6, 59, 42, 8}),
    Field(122, {50, 57, 54, 12}),
    Label(166, "%", {106, 59, 8, 8}),
    Label(121, "Theor. Wert", {6, 72, 42, 8}),
    Field(107, {50, 70, 54, 12}),

    Frame(133, "Berechnung", {122, 2, 92, 46}),
    FirstRadio(111, "Theoretischer Wert", {128, 12, 84, 10}),
    NextRadio(112, "Impliziter Kurs", {128, 23, 84, 10}),
    NextRadio(167, "Impliziter Zins", {128, 34, 84, 10}),
    Check(105, "Sensitivitäts-", {122, 51, 60, 10}),
    Label(168, "kennzahlen", {133, 61, 46, 8}),
    Button(500, "Start", {182, 56, 32, 16}, kStyleDefaultButton),

    Frame(160, "Dividendenangaben", {6, 87, 208, 51}),
    Check(169, "konstante Dividendenrendite", {12, 97, 110, 10}),
    Label(161, "Dividende", {12, 111, 34, 8}),
    Scroll(165, {48, 108, 8, 14}, kStyleVertical),
    Field(162, {58, 109, 12, 12}, kStyleDisabled),
    Label(163, ".", {71, 111, 4, 8}),
    Field(164, {76, 109, 50, 12}),
    Label(159, "Nächster Termin", {12, 124, 60, 8}),
    Field(155, {76, 122, 50, 12}),
    Label(172, "konstante Dividenden- rendite per annum", {12, 110, 96, 18}, kHidden),
    Field(171, {110, 112, 40, 12}, kHidden),
    Label(173, "%", {152, 114, 8, 8}, kHidden),
    Frame(158, "Modus", {136, 94, 72, 40}),
    FirstRadio(156, "Jährlich", {142, 106, 62, 10}),
    NextRadio(157, "Vierteljährlich", {142, 119, 62, 10}),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(218));

}  // namespace

const DialogTemplate kStockFutureDialog{
    "QVK_AKTIEN_FUTURE", "KELDAN : Zandorix : AKTIEN", 286, 141, "Helv", 7, kControls};

}  // namespace qvk
