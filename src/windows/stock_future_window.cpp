/*
 * Describes the stock future form to InstrumentWindow through constant tables and handles what is
 * special to it: the choice between discrete dividends and a constant yield. SetupForm brings the
 * controls in line with a loaded record, and OnFormNotify does the same after a click and drops
 * the result that no longer fits. ValidateInputs refreshes the date linked to the dividend before
 * the instrument check, and CalculateResult empties an unused yield in the record before the base
 * calculates.
 */
#include "windows/stock_future_window.h"

#include "instruments/stock_future.h"
#include "resources/dialog_templates.h"
#include "resources/stock_future_ids.h"
#include "state/instrument_codes.h"

namespace qvk {

namespace sf = stock_future;
namespace sd = share_dividends;
namespace ids = stock_future_dialog;

namespace {

// The annual and quarterly radios share one flag of the record and differ in the value they stand
// for. The dividend field is given the id of the next-date control, which is the link
// UpdateLinkedDate works on. The mode radios and the sensitivities box name no record member here.
constexpr FieldDefinition kFields[] = {
    ComboField(ids::kKind),
    RealField<sf::kSpotInput>(ids::kSpot, 2),
    DateField<sf::kCalculationDateInput>(ids::kCalculationDate),
    DateField<sf::kDeliveryDateInput>(ids::kDeliveryDate),
    RealField<sf::kRateInput>(ids::kRate, 4),
    RealField<sf::kFuturePriceInput>(ids::kValue, 2),
    // Kept, so that a reopened record keeps the choice.
    CheckField(ids::kConstantYield, member::Flag<sd::kConstantYield.number>),
    RealField<sf::kDividendYieldInput>(ids::kYield, 2),
    ScrollField(ids::kDividendScroll),
    TextField(ids::kDividendNumber),
    DividendField<sf::kDividendInput>(ids::kDividend, 2, ids::kNextDividendDate),
    DateField<sf::kNextDividendDateInput>(ids::kNextDividendDate),
    RadioField(ids::kAnnual, member::Flag<sd::kDividendFrequency.number>, sd::kAnnual),
    RadioField(ids::kQuarterly, member::Flag<sd::kDividendFrequency.number>, sd::kQuarterly),
    CheckField(ids::kSensitivities),
    RadioField(ids::kTheoreticalValueMode),
    RadioField(ids::kImpliedSpotMode),
    RadioField(ids::kImpliedRateMode),
};

// Each mode points at the field and label of the quantity it solves for: the implied rate mode,
// for example, makes the rate field the result, while in the other two modes it is an input.
constexpr ModeSpec kModes[] = {
    {ids::kTheoreticalValueMode, sf::kTheoreticalValue, ids::kValue, ids::kValueLabel},
    {ids::kImpliedSpotMode, sf::kImpliedSpot, ids::kSpot, ids::kSpotLabel},
    {ids::kImpliedRateMode, sf::kImpliedRate, ids::kRate, ids::kRateLabel},
};

constexpr KindChoice kKinds[] = {{"Option", kOptionKind},
                                 {"Future/Forward", kFutureKind},
                                 {"Option auf Future", kOptionOnFutureKind}};

constexpr HelpEntry kHelp[] = {
    {ids::kSensitivities, 710},
    {ids::kValue, 405},
    {ids::kTheoreticalValueMode, 635},
    {ids::kImpliedSpotMode, 635},
    {ids::kImpliedRateMode, 635},
    {ids::kCalculationDate, 330},
    {ids::kDeliveryDate, 345},
    {ids::kRate, 360},
    {ids::kSpot, 300},
    {ids::kKind, 500},
    {ids::kNextDividendDate, 340},
    {ids::kAnnual, 607},
    {ids::kQuarterly, 607},
    {ids::kDividendNumber, 410},
    {ids::kDividend, 410},
    {ids::kDividendScroll, 410},
    {ids::kConstantYield, 705},
    {ids::kYield, 415},
};

constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kDeliveryDate, ids::kDaysToDelivery}};

// Besides the tables, the base gets the ids of the dividend controls and the two groups, discrete
// and yield, between which the constant yield box chooses.
const FormDescription kDescription{.dialog = kStockFutureDialog,
                                   .module = kStockModule,
                                   .kind = kFutureKind,
                                   .fields = kFields,
                                   .modes = kModes,
                                   .kinds = kKinds,
                                   .help = kHelp,
                                   .dividendScrollId = ids::kDividendScroll,
                                   .dividendNumberId = ids::kDividendNumber,
                                   .constantYieldCheckId = ids::kConstantYield,
                                   .yieldFieldId = ids::kYield,
                                   .discreteDividendControls = ids::kDiscreteDividendControls,
                                   .yieldControls = ids::kYieldControls,
                                   .dayCounts = kDayCounts,
                                   .instrument = &sf::Definition()};

}  // namespace

StockFutureWindow::StockFutureWindow(const FormContext& context)
    : InstrumentWindow(context, kDescription) {}

// Runs the steps a click would otherwise trigger. An unticked box needs no switch, so the controls
// then stay as they are.
void StockFutureWindow::SetupForm() {
  DividendAmountField()->UpdateLinkedDate();
  if (Item(ids::kConstantYield).IsChecked()) ShowConstantYield();
}

void StockFutureWindow::OnFormNotify(int controlId, Notification notification) {
  if (notification != Notification::Clicked) return;
  switch (controlId) {
    case ids::kConstantYield:
      ClearResult();
      // Called whether the click ticked or cleared the box, unlike in SetupForm, so the switch has
      // to work in both directions.
      ShowConstantYield();
      break;
    case ids::kAnnual:
    case ids::kQuarterly:
      ClearResult();
      break;
    default:
      break;
  }
}

bool StockFutureWindow::ValidateInputs() {
  if (!CheckFields()) return false;
  // Comes after the single fields have passed and before CheckInstrument, whose dividend rule
  // looks at the next date.
  DividendAmountField()->UpdateLinkedDate();
  // Delivery after the calculation date and at most 25 years on; a dividend in any slot needs
  // its next date after the calculation date.
  return CheckInstrument();
}

// Reads the flag from the record, not from the check box, and changes the record itself. With a
// flag of 0 and a yield of 2.5, the 2.5 is replaced by kEmptyReal before the base calculates; a
// flag of 1 leaves it in place.
double StockFutureWindow::CalculateResult(int modeRadioId) {
  // Without the box the yield counts as not given, and stays so.
  if (sd::kConstantYield.Of(State()) != 1) sd::kDividendYield.Of(State()) = kEmptyReal;
  return InstrumentWindow::CalculateResult(modeRadioId);
}

}  // namespace qvk
