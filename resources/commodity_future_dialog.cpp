// The commodity future form: spot price, dates, rate and the two carries on the left, the carry
// mode and the calculation mode on the right; the sensitivities further right, outside the
// window until they are asked for. The carry fields leave room for their "%" captions; in the
// absolute mode the form widens them over it.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;

constexpr std::array kOwnControls = {
    Label(127, "Art", {6, 6, 62, 8}),
    Combo(122, {70, 4, 64, 12}),
    Label(112, "Kurs", {6, 22, 62, 8}),
    Field(102, {70, 20, 54, 12}),
    Label(128, "Ber.datum", {6, 36, 62, 8}),
    Field(103, {70, 34, 54, 12}),
    Label(129, "Lieferdatum", {6, 50, 62, 8}),
    Field(104, {70, 48, 54, 12}),
    Label(110, "Zins", {6, 64, 62, 8}),
    Field(105, {70, 62, 54, 12}),
    Label(132, "%", {126, 64, 8, 8}),
    Label(113, "Cost of Carry", {6, 78, 62, 8}),
    Field(114, {70, 76, 54, 12}),
    Label(117, "%", {126, 78, 8, 8}),
    Label(115, "Convenience Yield", {6, 92, 62, 8}),
    Field(116, {70, 90, 54, 12}),
    Label(119, "%", {126, 92, 8, 8}),
    Label(111, "Theor. Wert", {6, 106, 62, 8}),
    Field(106, {70, 104, 54, 12}),

    Frame(134, "Carry-Angaben", {142, 2, 130, 36}),
    FirstRadio(120, "relativ (in Prozent p.a.)", {148, 13, 120, 10}),
    NextRadio(121, "absolut (bis zum Lieferdatum)", {148, 25, 120, 10}),
    Frame(133, "Berechnung", {142, 41, 130, 68}),
    FirstRadio(124, "Theoretischer Wert", {148, 52, 120, 10}),
    NextRadio(125, "Impliziter Kurs", {148, 63, 120, 10}),
    NextRadio(126, "Impliziter Zins", {148, 74, 120, 10}),
    NextRadio(130, "Implizite Cost of Carry", {148, 85, 120, 10}),
    NextRadio(131, "Impliziter Convenience Yield", {148, 96, 120, 10}),
    Check(123, "Sensitivitäts-", {142, 114, 64, 10}),
    Label(118, "kennzahlen", {153, 124, 50, 8}),
    Button(500, "Start", {232, 114, 40, 16}, kStyleDefaultButton),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(278));

}  // namespace

const DialogTemplate kCommodityFutureDialog{
    "QVK_WAREN_FUTURE", "KELDAN : Zandorix : WAREN", 346, 136, "Helv", 7, kControls};

}  // namespace qvk
