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
    Field(kSpot, {70, 20, 62, 12}),
    Label(kCalculationDateLabel, "Ber.datum", {6, 36, 62, 8}),
    Field(kCalculationDate, {70, 34, 62, 12}),
    Label(kDeliveryDateLabel, "Lieferdatum", {6, 50, 62, 8}),
    Field(kDeliveryDate, {70, 48, 62, 12}),
    Label(kDaysToDelivery, "", {134, 50, 38, 8}),
    Label(kRateLabel, "Zins", {6, 64, 62, 8}),
    Field(kRate, {70, 62, 62, 12}),
    Label(kRatePercent, "%", {134, 64, 8, 8}),
    Label(kCarryCostLabel, "Cost of Carry", {6, 78, 62, 8}),
    Field(kCarryCost, {70, 76, kRelativeCarryWidth, 12}),
    Label(kCarryCostPercent, "%", {134, 78, 8, 8}),
    Label(kConvenienceYieldLabel, "Convenience Yield", {6, 92, 62, 8}),
    Field(kConvenienceYield, {70, 90, kRelativeCarryWidth, 12}),
    Label(kConvenienceYieldPercent, "%", {134, 92, 8, 8}),
    Label(kValueLabel, "Theor. Wert", {6, 106, 62, 8}),
    Field(kValue, {70, 104, 62, 12}),

    Frame(kCarryGroup, "Carry-Angaben", {176, 2, 130, 36}),
    FirstRadio(kRelative, "relativ (in Prozent p.a.)", {182, 13, 120, 10}),
    NextRadio(kAbsolute, "absolut (bis zum Lieferdatum)", {182, 25, 120, 10}),
    Frame(kCalculationGroup, "Berechnung", {176, 41, 130, 68}),
    FirstRadio(kTheoreticalValueMode, "Theoretischer Wert", {182, 52, 120, 10}),
    NextRadio(kImpliedSpotMode, "Impliziter Kurs", {182, 63, 120, 10}),
    NextRadio(kImpliedRateMode, "Impliziter Zins", {182, 74, 120, 10}),
    NextRadio(kImpliedCarryCostMode, "Implizite Cost of Carry", {182, 85, 120, 10}),
    NextRadio(kImpliedConvenienceYieldMode, "Impliziter Convenience Yield", {182, 96, 120, 10}),
    Check(kSensitivities, "Sensitivitäts-", {176, 114, 64, 10}),
    Label(kSensitivitiesSecondLine, "kennzahlen", {187, 124, 50, 8}),
    Button(kStart, "Start", {266, 114, 40, 16}, kStyleDefaultButton),
};

constexpr auto kControls = Join(kOwnControls, SensitivityColumn(312));

}  // namespace

const DialogTemplate kCommodityFutureDialog{
    "QVK_WAREN_FUTURE", "KELDAN : Zandorix : WAREN", 312 + dialog::kSensitivityColumnWidth, 136, "Helv", 7, kControls};

}  // namespace qvk
