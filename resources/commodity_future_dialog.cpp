// The commodity future form: spot price, dates, rate and the two carries on the left, the carry
// mode and the calculation mode on the right; the sensitivities further right, outside the
// window until they are asked for. The carry fields leave room for their "%" captions; in the
// absolute mode the form widens them over it.

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"
#include "resources/commodity_future_ids.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace commodity_future_dialog;

constexpr std::array kOwnControls = {
    Label(kKindLabel, "Art", {6, 6, 62, 8}),
    Combo(kKind, {70, 4, 64, 12}),
    Label(kSpotLabel, "Kurs", {6, 22, 62, 8}),
    Field(kSpot, {70, 20, 54, 12}),
    Label(kCalculationDateLabel, "Ber.datum", {6, 36, 62, 8}),
    Field(kCalculationDate, {70, 34, 54, 12}),
    Label(kDeliveryDateLabel, "Lieferdatum", {6, 50, 62, 8}),
    Field(kDeliveryDate, {70, 48, 54, 12}),
    Label(kRateLabel, "Zins", {6, 64, 62, 8}),
    Field(kRate, {70, 62, 54, 12}),
    Label(kRatePercent, "%", {126, 64, 8, 8}),
    Label(kCarryCostLabel, "Cost of Carry", {6, 78, 62, 8}),
    Field(kCarryCost, {70, 76, kRelativeCarryWidth, 12}),
    Label(kCarryCostPercent, "%", {126, 78, 8, 8}),
    Label(kConvenienceYieldLabel, "Convenience Yield", {6, 92, 62, 8}),
    Field(kConvenienceYield, {70, 90, kRelativeCarryWidth, 12}),
    Label(kConvenienceYieldPercent, "%", {126, 92, 8, 8}),
    Label(kValueLabel, "Theor. Wert", {6, 106, 62, 8}),
    Field(kValue, {70, 104, 54, 12}),

    Frame(kCarryGroup, "Carry-Angaben", {142, 2, 130, 36}),
    FirstRadio(kRelative, "relativ (in Prozent p.a.)", {148, 13, 120, 10}),
    NextRadio(kAbsolute, "absolut (bis zum Lieferdatum)", {148, 25, 120, 10}),
    Frame(kCalculationGroup, "Berechnung", {142, 41, 130, 68}),
    FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {148, 52, 120, 10}),
    NextRadio(kImpliedSpotMode, "Impliziter Kurs", {148, 63, 120, 10}),
    NextRadio(kImpliedRateMode, "Impliziter Zins", {148, 74, 120, 10}),
    NextRadio(kImpliedCarryCostMode, "Implizite Cost of Carry", {148, 85, 120, 10}),
    NextRadio(kImpliedConvenienceYieldMode, "Impliziter Convenience Yield", {148, 96, 120, 10}),
    Check(kSensitivities, "Sensitivitäts-", {142, 114, 64, 10}),
    Label(kSensitivitiesSecondLine, "kennzahlen", {153, 124, 50, 8}),
    Button(kStart, "Start", {232, 114, 40, 16}, kStyleDefaultButton),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(278));

}  // namespace

const DialogTemplate kCommodityFutureDialog{
    "QVK_WAREN_FUTURE", "KELDAN : Zandorix : WAREN", 346, 136, "Helv", 7, kControls};

}  // namespace qvk
