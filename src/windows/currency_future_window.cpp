/*
 * Describes the currency future form in tables and leaves the work to InstrumentWindow. The four
 * modes solve one relation between spot rate, forward rate and the two interest rates for one
 * quantity at a time, with the other three as inputs. The only logic of its own is the order of
 * the checks in ValidateInputs.
 */
#include "windows/currency_future_window.h"

#include "instruments/currency_future.h"
#include "resources/currency_future_ids.h"
#include "resources/dialog_templates.h"
#include "windows/currency_kinds.h"

namespace qvk {

namespace {

using namespace currency_future_dialog;

namespace cf = currency_future;

// Unqualified names here are control ids from the dialog namespace, and names under cf belong to
// the instrument. The control kValue holds the forward rate, so it is bound to kForwardRateInput.
constexpr FieldDefinition kFields[] = {
    ComboField(kKind),
    RealField<cf::kSpotInput>(kSpot, 4),
    DateField<cf::kCalculationDateInput>(kCalculationDate),
    DateField<cf::kDeliveryDateInput>(kDeliveryDate),
    RealField<cf::kDomesticRateInput>(kDomesticRate, 4),
    RealField<cf::kForeignRateInput>(kForeignRate, 4),
    RealField<cf::kForwardRateInput>(kValue, 4),
    CheckField(kSensitivities),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedSpotMode),
    RadioField(kImpliedDomesticRateMode),
    RadioField(kImpliedForeignRateMode),
};

// In kImpliedSpot mode, for example, kSpot receives the result, while kValue and both rates must
// be filled in. The dates have no row, as they are never solved for.
constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, cf::kTheoreticalValue, kValue, kValueLabel},
    {kImpliedSpotMode, cf::kImpliedSpot, kSpot, kSpotLabel},
    {kImpliedDomesticRateMode, cf::kImpliedDomesticRate, kDomesticRate, kDomesticRateLabel},
    {kImpliedForeignRateMode, cf::kImpliedForeignRate, kForeignRate, kForeignRateLabel},
};

constexpr HelpEntry kHelp[] = {
    {kValue, 405},          {kCalculationDate, 330},         {kDeliveryDate, 345},
    {kDomesticRate, 365},   {kSpot, 300},                    {kKind, 500},
    {kForeignRate, 370},    {kTheoreticalValueMode, 640},    {kImpliedSpotMode, 640},
    {kImpliedDomesticRateMode, 640}, {kImpliedForeignRateMode, 640}, {kSensitivities, 710},
};

// The days between the calculation date and the delivery date appear in kDaysToDelivery.
constexpr DayCountDisplay kDayCounts[] = {{kCalculationDate, kDeliveryDate, kDaysToDelivery}};

// The order of the initializers is fixed by the declaration of FormDescription. The tables have
// static storage, so they remain valid for as long as windows use them.
const FormDescription kDescription{.dialog = kCurrencyFutureDialog,
                                   .module = kCurrencyModule,
                                   .kind = kFutureKind,
                                   .fields = kFields,
                                   .modes = kModes,
                                   .kinds = kCurrencyKinds,
                                   .help = kHelp,
                                   .sensitivitiesCheckId = kSensitivities,
                                   .dayCounts = kDayCounts,
                                   .instrument = &cf::Definition()};

}  // namespace

CurrencyFutureWindow::CurrencyFutureWindow(const FormContext& context)
    : InstrumentWindow(context, kDescription) {}

// The check of the instrument as a whole runs only if every field passed its own check, so it does
// not work on fields already found invalid.
bool CurrencyFutureWindow::ValidateInputs() { return CheckFields() && CheckInstrument(); }

}  // namespace qvk
