// The bond form: coupon, maturity, calculation date, yield and price on the left, the coupon
// frequency and what Start computes on the right. The form has no sensitivities.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;

constexpr auto kControls = Join(
    std::to_array<ControlTemplate>({
        Label(102, "Art", {6, 6, 50, 8}),
        Combo(135, {58, 4, 82, 12}),
        Label(185, "Nominalzins", {6, 22, 50, 8}),
        Field(184, {58, 20, 54, 12}),
        Label(125, "%", {114, 22, 8, 8}),
        Label(175, "Fälligkeit", {6, 36, 50, 8}),
        Field(176, {58, 34, 54, 12}),
        Label(113, "Ber.datum", {6, 50, 50, 8}),
        Field(118, {58, 48, 54, 12}),
        Label(119, "Rendite", {6, 64, 50, 8}),
        Field(173, {58, 62, 54, 12}),
        Label(126, "%", {114, 64, 8, 8}),
        Label(123, "Anleihekurs", {6, 78, 50, 8}),
        Field(124, {58, 76, 54, 12}),
        Label(127, "%", {114, 78, 8, 8}),
    }),
    CouponFrequencyControls(177, 187, {148, 2, 104, 46}),
    std::to_array<ControlTemplate>({
        Frame(133, "Berechnung", {148, 50, 104, 35}),
        FirstRadio(159, "Theoretischer Anleihekurs", {154, 60, 96, 10}),
        NextRadio(161, "Implizite Rendite", {154, 71, 96, 10}),
        Button(500, "Start", {212, 90, 40, 18}, kStyleDefaultButton),
    }));

}  // namespace

const DialogTemplate kBondDialog{
    "QVK_RENTEN_ANLEIHE", "KELDAN : Zandorix : RENTEN", 258, 114, "Helv", 7, kControls};

}  // namespace qvk
