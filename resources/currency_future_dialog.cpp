// The currency future or forward form: spot rate, dates and the two interest rates on the left,
// the forward rate below them; the calculation mode on the right with the sensitivities check
// box and start below it; the sensitivities to the right, outside the window until they are
// asked for.

#include "resources/currency_future_ids.h"
#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;
namespace ids = currency_future_dialog;

constexpr auto kOwnControls = std::to_array<ControlTemplate>({
    Label(ids::kKindLabel, "Art", {6, 6, 76, 8}),
    Combo(ids::kKind, {84, 4, 96, 12}),
    Label(ids::kSpotLabel, "Kurs", {6, 22, 76, 8}),
    Field(ids::kSpot, {84, 20, 54, 12}),
    Label(ids::kCalculationDateLabel, "Ber.datum", {6, 36, 76, 8}),
    Field(ids::kCalculationDate, {84, 34, 54, 12}),
    Label(ids::kDeliveryDateLabel, "Lieferdatum", {6, 50, 76, 8}),
    Field(ids::kDeliveryDate, {84, 48, 54, 12}),
    Label(ids::kDomesticRateLabel, "inländischer Zins", {6, 64, 76, 8}),
    Field(ids::kDomesticRate, {84, 62, 54, 12}),
    Label(ids::kDomesticRatePercent, "%", {140, 64, 8, 8}),
    Label(ids::kForeignRateLabel, "ausländischer Zins", {6, 78, 76, 8}),
    Field(ids::kForeignRate, {84, 76, 54, 12}),
    Label(ids::kForeignRatePercent, "%", {140, 78, 8, 8}),
    Label(ids::kValueLabel, "Theoretischer Wert", {6, 92, 76, 8}),
    Field(ids::kValue, {84, 90, 54, 12}),

    Frame(ids::kCalculationGroup, "Berechnung", {154, 20, 118, 57}),
    FirstRadio(ids::kTheoreticalValueMode, "Theoretischer Wert", {160, 30, 110, 10}),
    NextRadio(ids::kImpliedSpotMode, "Impliziter Kurs", {160, 41, 110, 10}),
    NextRadio(ids::kImpliedDomesticRateMode, "Impliziter inländischer Zins", {160, 52, 110, 10}),
    NextRadio(ids::kImpliedForeignRateMode, "Impliziter ausländischer Zins", {160, 63, 110, 10}),
    Check(ids::kSensitivities, "Sensitivitäts-", {154, 82, 70, 10}),
    Label(ids::kSensitivitiesSecondLine, "kennzahlen", {166, 92, 58, 8}),
    Button(ids::kStart, "Start", {232, 84, 40, 18}, kStyleDefaultButton),
});

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(280));

}  // namespace

const DialogTemplate kCurrencyFutureDialog{
    "QVK_DEVISEN_FUTURE", "KELDAN : Zandorix : DEVISEN", 348, 108, "Helv", 7, kControls};

}  // namespace qvk
