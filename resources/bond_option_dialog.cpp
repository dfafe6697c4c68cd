// The bond option form: the bond and the option's terms on the left, option type, coupon
// frequency and the calculation mode on the right, model and Start at the bottom; the
// sensitivities further right, outside the window until they are asked for.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;

constexpr auto kControls = Join(
    std::to_array<ControlTemplate>({
        Label(102, "Art", {6, 6, 70, 8}),
        Combo(135, {78, 4, 82, 12}),
        Label(123, "Anleihekurs", {6, 22, 70, 8}),
        Field(124, {78, 20, 54, 12}),
        Label(125, "%", {134, 22, 8, 8}),
        Label(183, "Nominalwert", {6, 36, 70, 8}),
        Field(182, {78, 34, 54, 12}),
        Label(185, "Nominalzins", {6, 50, 70, 8}),
        Field(184, {78, 48, 54, 12}),
        Label(126, "%", {134, 50, 8, 8}),
        Label(186, "Fälligkeit", {6, 64, 70, 8}),
        Field(187, {78, 62, 54, 12}),
        Label(108, "Basispreis", {6, 78, 70, 8}),
        Field(116, {78, 76, 54, 12}),
        Label(127, "%", {134, 78, 8, 8}),
        Label(113, "Ber.datum", {6, 92, 70, 8}),
        Field(118, {78, 90, 54, 12}),
        Label(115, "Verfalldatum", {6, 106, 70, 8}),
        Field(120, {78, 104, 54, 12}),
        Label(119, "kurzfristiger Zins", {6, 120, 70, 8}),
        Field(173, {78, 118, 54, 12}),
        Label(128, "%", {134, 120, 8, 8}),
        Label(153, "Volatilität der Anleihe", {6, 134, 70, 8}),
        Field(174, {78, 132, 54, 12}),
        Label(129, "%", {134, 134, 8, 8}),
        Label(121, "Theoretischer Wert", {6, 148, 70, 8}),
        Field(107, {78, 146, 54, 12}),

        Frame(154, "Optionstyp", {148, 2, 96, 46}),
        FirstRadio(171, "Call", {154, 12, 36, 10}),
        NextRadio(172, "Put", {196, 12, 36, 10}),
        FirstRadio(168, "amerikanisch", {154, 24, 84, 10}),
        NextRadio(169, "europäisch", {154, 35, 84, 10}),
    }),
    CouponFrequencyControls(177, 178, {148, 50, 96, 46}),
    std::to_array<ControlTemplate>({
        Frame(133, "Berechnung", {148, 98, 96, 46}),
        FirstRadio(159, "Theoretischer Wert", {154, 108, 88, 10}),
        NextRadio(160, "Impliziter Anleihekurs", {154, 119, 88, 10}),
        NextRadio(161, "Implizite Volatilität", {154, 130, 88, 10}),
        Check(157, "Sensitivitätskennzahlen", {148, 147, 96, 10}),

        Label(134, "Modell", {6, 168, 70, 8}),
        Combo(156, {78, 166, 120, 12}),
        Button(500, "Start", {204, 163, 40, 18}, kStyleDefaultButton),
    }),
    SensitivityColumn(252));

}  // namespace

const DialogTemplate kBondOptionDialog{
    "QVK_RENTEN_OPTION", "KELDAN : Zandorix : RENTEN", 316, 188, "Helv", 7, kControls};

}  // namespace qvk
