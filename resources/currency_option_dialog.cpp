// The currency option form: spot rate, strike, dates, the two interest rates and the volatility
// on the left; option type, exercise style and the calculation mode on the right; model and
// start at the bottom; the sensitivities to the right, outside the window until they are asked
// for.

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
    Label(108, "Basis", {6, 36, 76, 8}),
    Field(116, {84, 34, 54, 12}),
    Label(113, "Ber.datum", {6, 50, 76, 8}),
    Field(118, {84, 48, 54, 12}),
    Label(115, "Verfalldatum", {6, 64, 76, 8}),
    Field(120, {84, 62, 54, 12}),
    Label(119, "inländischer Zins", {6, 78, 76, 8}),
    Field(122, {84, 76, 54, 12}),
    Label(156, "%", {140, 78, 8, 8}),
    Label(152, "ausländischer Zins", {6, 92, 76, 8}),
    Field(155, {84, 90, 54, 12}),
    Label(157, "%", {140, 92, 8, 8}),
    Label(153, "Devisenkursvolatilität", {6, 106, 76, 8}),
    Field(154, {84, 104, 54, 12}),
    Label(158, "%", {140, 106, 8, 8}),
    Label(121, "Theor. Wert", {6, 120, 76, 8}),
    Field(107, {84, 118, 54, 12}),

    Frame(146, "Optionstyp", {154, 20, 96, 46}),
    FirstRadio(159, "Call", {160, 30, 36, 10}),
    NextRadio(160, "Put", {202, 30, 36, 10}),
    FirstRadio(144, "amerikanisch", {160, 42, 84, 10}),
    NextRadio(145, "europäisch", {160, 53, 84, 10}),
    Frame(133, "Berechnung", {154, 70, 96, 46}),
    FirstRadio(111, "Theoretischer Wert", {160, 80, 88, 10}),
    NextRadio(112, "Impliziter Kurs", {160, 91, 88, 10}),
    NextRadio(110, "Implizite Volatilität", {160, 102, 88, 10}),
    Check(105, "Sensitivitätskennzahlen", {154, 120, 96, 10}),

    Label(134, "Modell", {6, 142, 76, 8}),
    Combo(101, {84, 140, 120, 12}),
    Button(500, "Start", {210, 137, 40, 18}, kStyleDefaultButton),
});

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(258, 20));

}  // namespace

const DialogTemplate kCurrencyOptionDialog{
    "QVK_DEVISEN_OPTION", "KELDAN : Zandorix : DEVISEN", 326, 162, "Helv", 7, kControls};

}  // namespace qvk
