// The currency future or forward form: spot rate, dates and the two interest rates on the left,
// the forward rate below them; the calculation mode on the right with the sensitivities check
// box and start below it; the sensitivities to the right, outside the window until they are
// asked for.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;

constexpr auto kOwnControls = std::to_array<ControlTemplate>({
    Label(102, "Art", {6, 6, 76, 8}),
    Combo(135, {84, 4, 96, 12}),
    Label(123, "Kurs", {6, 22, 76, 8}),
    Field(124, {84, 20, 54, 12}),
    Label(113, "Ber.datum", {6, 36, 76, 8}),
    Field(118, {84, 34, 54, 12}),
    Label(115, "Lieferdatum", {6, 50, 76, 8}),
    Field(120, {84, 48, 54, 12}),
    Label(119, "inländischer Zins", {6, 64, 76, 8}),
    Field(122, {84, 62, 54, 12}),
    Label(158, "%", {140, 64, 8, 8}),
    Label(152, "ausländischer Zins", {6, 78, 76, 8}),
    Field(155, {84, 76, 54, 12}),
    Label(157, "%", {140, 78, 8, 8}),
    Label(121, "Theoretischer Wert", {6, 92, 76, 8}),
    Field(107, {84, 90, 54, 12}),

    Frame(165, "Berechnung", {154, 20, 118, 57}),
    FirstRadio(162, "Theoretischer Wert", {160, 30, 110, 10}),
    NextRadio(163, "Impliziter Kurs", {160, 41, 110, 10}),
    NextRadio(164, "Impliziter inländischer Zins", {160, 52, 110, 10}),
    NextRadio(168, "Impliziter ausländischer Zins", {160, 63, 110, 10}),
    Check(169, "Sensitivitäts-", {154, 82, 70, 10}),
    Label(170, "kennzahlen", {166, 92, 58, 8}),
    Button(500, "Start", {232, 84, 40, 18}, kStyleDefaultButton),
});

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(280));

}  // namespace

const DialogTemplate kCurrencyFutureDialog{
    "QVK_DEVISEN_FUTURE", "KELDAN : Zandorix : DEVISEN", 348, 108, "Helv", 7, kControls};

}  // namespace qvk
