#include "windows/stock_future_window.h"

#include "instruments/stock_future.h"
#include "resources/dialog_templates.h"
#include "state/instrument_codes.h"

namespace qvk {

namespace sf = stock_future;
namespace sd = share_dividends;

namespace {

// Controls of this form beyond the shared ones.
constexpr int kSpot = 124;
constexpr int kCalculationDate = 118;
constexpr int kDeliveryDate = 120;
constexpr int kRate = 122;
constexpr int kValue = 107;
constexpr int kConstantYield = 169;
constexpr int kYield = 171;
constexpr int kDividendScroll = 165;
constexpr int kDividendNumber = 162;
constexpr int kDividend = 164;
constexpr int kNextDividendDate = 155;
constexpr int kAnnual = 156;
constexpr int kQuarterly = 157;
constexpr int kTheoreticalValueMode = 111;
constexpr int kImpliedSpotMode = 112;
constexpr int kImpliedRateMode = 167;

constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField<sf::kSpotInput>(kSpot, 2),
    DateField<sf::kCalculationDateInput>(kCalculationDate),
    DateField<sf::kDeliveryDateInput>(kDeliveryDate),
    RealField<sf::kRateInput>(kRate, 4),
    RealField<sf::kFuturePriceInput>(kValue, 2),
    // Kept, so that a reopened record keeps the choice.
    CheckField(kConstantYield, member::Flag<sd::kConstantYield.number>),
    RealField<sf::kDividendYieldInput>(kYield, 2),
    ScrollField(kDividendScroll),
    TextField(kDividendNumber),
    DividendField<sf::kDividendInput>(kDividend, 2, kNextDividendDate),
    DateField<sf::kNextDividendDateInput>(kNextDividendDate),
    RadioField(kAnnual, member::Flag<sd::kDividendFrequency.number>, sd::kAnnual),
    RadioField(kQuarterly, member::Flag<sd::kDividendFrequency.number>, sd::kQuarterly),
    CheckField(kSensitivitiesCheckId),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedSpotMode),
    RadioField(kImpliedRateMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, sf::kTheoreticalValue, kValue, 121},
    {kImpliedSpotMode, sf::kImpliedSpot, kSpot, 123},
    {kImpliedRateMode, sf::kImpliedRate, kRate, 119},
};

constexpr KindChoice kKinds[] = {{"Option", kOptionKind},
                                 {"Future/Forward", kFutureKind},
                                 {"Option auf Future", kOptionOnFutureKind}};

constexpr HelpEntry kHelp[] = {
    {105, 710}, {107, 405}, {111, 635}, {112, 635}, {167, 635}, {118, 330},
    {120, 345}, {122, 360}, {124, 300}, {135, 500}, {155, 340}, {156, 607},
    {157, 607}, {162, 410}, {164, 410}, {165, 410}, {169, 705}, {171, 415},
};

// The discrete dividends, and the constant yield that replaces them.
constexpr int kDiscreteDividendControls[] = {165, 162, 164, 161, 163, 158, 155, 159, 156, 157};
constexpr int kYieldControls[] = {172, 171, 173};

const FormDescription kDescription{.dialog = kStockFutureDialog,
                                   .module = kStockModule,
                                   .kind = kFutureKind,
                                   .fields = kFields,
                                   .modes = kModes,
                                   .kinds = kKinds,
                                   .help = kHelp,
                                   .dividendScrollId = kDividendScroll,
                                   .dividendNumberId = kDividendNumber,
                                   .constantYieldCheckId = kConstantYield,
                                   .yieldFieldId = kYield,
                                   .discreteDividendControls = kDiscreteDividendControls,
                                   .yieldControls = kYieldControls,
                                   .instrument = &sf::Definition()};

}  // namespace

StockFutureWindow::StockFutureWindow(const FormContext& context)
    : InstrumentWindow(context, kDescription) {}

void StockFutureWindow::SetupForm() {
  DividendAmountField()->UpdateLinkedDate();
  if (Item(kConstantYield).IsChecked()) ShowConstantYield();
}

void StockFutureWindow::OnFormNotify(int controlId, Notification notification) {
  if (notification != Notification::Clicked) return;
  switch (controlId) {
    case kConstantYield:
      ClearResult();
      ShowConstantYield();
      break;
    case kAnnual:
    case kQuarterly:
      ClearResult();
      break;
    default:
      break;
  }
}

bool StockFutureWindow::ValidateInputs() {
  if (!CheckFields()) return false;
  DividendAmountField()->UpdateLinkedDate();
  // Delivery after the calculation date and at most 25 years on; a dividend in any slot needs
  // its next date after the calculation date.
  return CheckInstrument();
}

double StockFutureWindow::CalculateResult(int modeRadioId) {
  // Without the box the yield counts as not given, and stays so.
  if (sd::kConstantYield.Of(State()) != 1) sd::kDividendYield.Of(State()) = kEmptyReal;
  return InstrumentWindow::CalculateResult(modeRadioId);
}

}  // namespace qvk
