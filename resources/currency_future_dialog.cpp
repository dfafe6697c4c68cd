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
    Label(ids::kKindLabel, "Art", {6, 6, 68, 8}),
    Combo(ids::kKind, {76, 4, 96, 12}),
    Label(ids::kSpotLabel, "Kurs", {6, 22, 68, 8}),
    Field(ids::kSpot, {76, 20, 62, 12}),
    Label(ids::kCalculationDateLabel, "Ber.datum", {6, 36, 68, 8}),
    Field(ids::kCalculationDate, {76, 34, 62, 12}),
    Label(ids::kDeliveryDateLabel, "Lieferdatum", {6, 50, 68, 8}),
    Field(ids::kDeliveryDate, {76, 48, 62, 12}),
    Label(ids::kDaysToDelivery, "", {140, 50, 38, 8}),
    Label(ids::kDomesticRateLabel, "inländischer Zins", {6, 64, 68, 8}),
    Field(ids::kDomesticRate, {76, 62, 62, 12}),
    Label(ids::kDomesticRatePercent, "%", {140, 64, 8, 8}),
    Label(ids::kForeignRateLabel, "ausländischer Zins", {6, 78, 68, 8}),
    Field(ids::kForeignRate, {76, 76, 62, 12}),
    Label(ids::kForeignRatePercent, "%", {140, 78, 8, 8}),
    Label(ids::kValueLabel, "Theoretischer Wert", {6, 92, 68, 8}),
    Field(ids::kValue, {76, 90, 62, 12}),

    Frame(ids::kCalculationGroup, "Berechnung", {182, 20, 118, 57}),
    FirstRadio(ids::kTheoreticalValueMode, "Theoretischer Wert", {188, 30, 110, 10}),
    NextRadio(ids::kImpliedSpotMode, "Impliziter Kurs", {188, 41, 110, 10}),
    NextRadio(ids::kImpliedDomesticRateMode, "Impliziter inländischer Zins", {188, 52, 110, 10}),
    NextRadio(ids::kImpliedForeignRateMode, "Impliziter ausländischer Zins", {188, 63, 110, 10}),
    Check(ids::kSensitivities, "Sensitivitäts-", {182, 82, 70, 10}),
    Label(ids::kSensitivitiesSecondLine, "kennzahlen", {194, 92, 58, 8}),
    Button(ids::kStart, "Start", {260, 84, 40, 18}, kStyleDefaultButton),
});

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(308));

}  // namespace

const DialogTemplate kCurrencyFutureDialog{
    "QVK_DEVISEN_FUTURE", "KELDAN : Zandorix : DEVISEN", 308 + dialog::kSensitivityColumnWidth, 108, "Helv", 7, kControls};

}  // namespace qvk
