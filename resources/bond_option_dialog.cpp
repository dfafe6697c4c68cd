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
        Label(102, "Art", {6, 6, 78, 8}),
        Combo(135, {86, 4, 64, 12}),
        Label(123, "Anleihekurs", {6, 22, 78, 8}),
        Field(124, {86, 20, 54, 12}),
        Label(125, "%", {142, 22, 8, 8}),
        Label(183, "Nominalwert", {6, 36, 78, 8}),
        Field(182, {86, 34, 54, 12}),
        Label(185, "Nominalzins", {6, 50, 78, 8}),
        Field(184, {86, 48, 54, 12}),
        Label(126, "%", {142, 50, 8, 8}),
        Label(186, "Fälligkeit", {6, 64, 78, 8}),
        Field(187, {86, 62, 54, 12}),
        Label(108, "Basispreis", {6, 78, 78, 8}),
        Field(116, {86, 76, 54, 12}),
        Label(127, "%", {142, 78, 8, 8}),
        Label(113, "Ber.datum", {6, 92, 78, 8}),
        Field(118, {86, 90, 54, 12}),
        Label(115, "Verfalldatum", {6, 106, 78, 8}),
        Field(120, {86, 104, 54, 12}),
        Label(119, "kurzfristiger Zins", {6, 120, 78, 8}),
        Field(173, {86, 118, 54, 12}),
        Label(128, "%", {142, 120, 8, 8}),
        Label(153, "Volatilität der Anleihe", {6, 134, 78, 8}),
        Field(174, {86, 132, 54, 12}),
        Label(129, "%", {142, 134, 8, 8}),
        Label(121, "Theoretischer Wert", {6, 148, 78, 8}),
        Field(107, {86, 146, 54, 12}),

        Frame(154, "Optionstyp", {156, 2, 110, 46}),
        FirstRadio(171, "Call", {162, 12, 36, 10}),
        NextRadio(172, "Put", {210, 12, 36, 10}),
        FirstRadio(168, "amerikanisch", {162, 24, 96, 10}),
        NextRadio(169, "europäisch", {162, 35, 96, 10}),
    }),
    CouponFrequencyControls(177, 178, {156, 50, 110, 46}),
    std::to_array<ControlTemplate>({
        Frame(133, "Berechnung", {156, 98, 110, 46}),
        FirstRadio(159, "Theoretischer Wert", {162, 108, 100, 10}),
        NextRadio(160, "Impliziter Anleihekurs", {162, 119, 100, 10}),
        NextRadio(161, "Implizite Volatilität", {162, 130, 100, 10}),
        Check(157, "Sensitivitätskennzahlen", {156, 147, 110, 10}),

        Label(134, "Modell", {6, 168, 78, 8}),
        Combo(156, {86, 166, 136, 12}),
        Button(500, "Start", {226, 163, 40, 18}, kStyleDefaultButton),
    }),
    SensitivityColumn(274));

}  // namespace

const DialogTemplate kBondOptionDialog{
    "QVK_RENTEN_OPTION", "KELDAN : Zandorix : RENTEN", 340, 188, "Helv", 7, kControls};

}  // namespace qvk
