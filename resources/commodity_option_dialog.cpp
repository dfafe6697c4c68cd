// The commodity option form: market data, contract terms and the two carries on the left,
// option type, carry mode and calculation mode on the right, the model and Start at the bottom;
// the sensitivities further right, outside the window until they are asked for. The carry
// fields leave room for their "%" captions; in the absolute mode the form widens them over it.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;

constexpr std::array kOwnControls = {
    Label(174, "Art", {6, 6, 62, 8}),
    Combo(181, {70, 4, 64, 12}),
    Label(180, "Kurs", {6, 22, 62, 8}),
    Field(168, {70, 20, 54, 12}),
    Label(175, "Basispreis", {6, 36, 62, 8}),
    Field(169, {70, 34, 54, 12}),
    Label(176, "Ber.datum", {6, 50, 62, 8}),
    Field(170, {70, 48, 54, 12}),
    Label(177, "Verfalldatum", {6, 64, 62, 8}),
    Field(171, {70, 62, 54, 12}),
    Label(178, "Zins", {6, 78, 62, 8}),
    Field(172, {70, 76, 54, 12}),
    Label(194, "%", {126, 78, 8, 8}),
    Label(182, "Volatilität", {6, 92, 62, 8}),
    Field(183, {70, 90, 54, 12}),
    Label(196, "%", {126, 92, 8, 8}),
    Label(179, "Theor. Wert", {6, 106, 62, 8}),
    Field(173, {70, 104, 54, 12}),
    Label(189, "Cost of Carry", {6, 120, 62, 8}),
    Field(190, {70, 118, 54, 12}),
    Label(193, "%", {126, 120, 8, 8}),
    Label(191, "Convenience Yield", {6, 134, 62, 8}),
    Field(192, {70, 132, 54, 12}),
    Label(195, "%", {126, 134, 8, 8}),

    Frame(186, "Optionstyp", {142, 2, 130, 36}),
    FirstRadio(187, "Call", {148, 12, 56, 10}),
    NextRadio(188, "Put", {210, 12, 56, 10}),
    FirstRadio(184, "amerikanisch", {148, 24, 60, 10}),
    NextRadio(185, "europäisch", {210, 24, 56, 10}),
    Frame(197, "Carry-Angaben", {142, 41, 130, 36}),
    FirstRadio(198, "relativ (in Prozent p.a.)", {148, 52, 120, 10}),
    NextRadio(199, "absolut (bis zum Verfalldatum)", {148, 64, 120, 10}),
    Frame(162, "Berechnung", {142, 80, 130, 46}),
    FirstRadio(159, "Theoretischer Wert", {148, 91, 120, 10}),
    NextRadio(160, "Impliziter Kurs", {148, 102, 120, 10}),
    NextRadio(161, "Implizite Volatilität", {148, 113, 120, 10}),
    Check(157, "Sensitivitätskennzahlen", {142, 132, 130, 10}),

    Label(163, "Modell", {6, 154, 40, 8}),
    Combo(156, {48, 152, 150, 12}),
    Button(500, "Start", {232, 149, 40, 16}, kStyleDefaultButton),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(278));

}  // namespace

const DialogTemplate kCommodityOptionDialog{
    "QVK_WAREN_OPTION", "KELDAN : Zandorix : WAREN", 346, 170, "Helv", 7, kControls};

}  // namespace qvk
