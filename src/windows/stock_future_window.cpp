#include "windows/stock_future_window.h"

#include "resources/dialog_templates.h"

namespace qvk {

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

constexpr int kMaxDaysToDelivery = 9131;  // 25 years

constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField(kSpot, 2, 3, kRequired, member::Real<9>),
    DateField(kCalculationDate, 17, kRequired, member::CalculationDate),
    DateField(kDeliveryDate, 20, kRequired, member::Date5),
    RealField(kRate, 4, 8, kRequired, member::Real<16>),
    RealField(kValue, 2, 22, kRequired, member::Real<13>),
    CheckField(kConstantYield, member::Flag<13>),  // kept, so that a reopened record keeps it
    RealField(kYield, 2, 13, kOptional, member::Real<15>),
    ScrollField(kDividendScroll),
    TextField(kDividendNumber),
    DividendField(kDividend, 2, 12, kNextDividendDate, member::Real<3>),
    DateField(kNextDividendDate, 19, kOptional, member::Date1),
    RadioField(kAnnual, member::Flag<9>, 0),
    RadioField(kQuarterly, member::Flag<9>, 2),
    CheckField(kSensitivitiesCheckId),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedSpotMode),
    RadioField(kImpliedRateMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, 0, kValue, 121},
    {kImpliedSpotMode, 1, kSpot, 123},
    {kImpliedRateMode, 5, kRate, 119},
};

constexpr KindChoice kKinds[] = {{"Option", 0}, {"Future/Forward", 1}, {"Option auf Future", 3}};

constexpr HelpEntry kHelp[] = {
    {105, 710}, {107, 405}, {111, 635}, {112, 635}, {167, 635}, {118, 330},
    {120, 345}, {122, 360}, {124, 300}, {135, 500}, {155, 340}, {156, 607},
    {157, 607}, {162, 410}, {164, 410}, {165, 410}, {169, 705}, {171, 415},
};

// The discrete dividends, and the constant yield that replaces them.
constexpr int kDiscreteDividendControls[] = {165, 162, 164, 161, 163, 158, 155, 159, 156, 157};
constexpr int kYieldControls[] = {172, 171, 173};

const FormDescription kDescription{.dialog = kStockFutureDialog,
                                   .module = 0,
                                   .kind = 1,
                                   .fields = kFields,
                                   .modes = kModes,
                                   .kinds = kKinds,
                                   .help = kHelp,
                                   .dividendScrollId = kDividendScroll,
                                   .dividendNumberId = kDividendNumber,
                                   .constantYieldCheckId = kConstantYield,
                                   .yieldFieldId = kYield,
                                   .discreteDividendControls = kDiscreteDividendControls,
                                   .yieldControls = kYieldControls};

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
  TransferFromControls();
  const DayNumber calculation = Slot(kCalculationDate).date;
  const DayNumber delivery = Slot(kDeliveryDate).date;
  if (delivery <= calculation) {
    ShowFieldError(kDeliveryDate, 43);
    return false;
  }
  if (delivery - calculation > kMaxDaysToDelivery) {
    ShowFieldError(kDeliveryDate, 45);
    return false;
  }
  return ValidateDividendDate(calculation);
}

StockFutureInputs StockFutureWindow::CalculatorInputs() {
  InstrumentState& state = State();
  StockFutureInputs inputs;
  inputs.spot = state.reals[9];
  inputs.futurePrice = state.reals[13];
  inputs.rate = state.reals[16] / 100;
  StockDividendInputs& dividends = inputs.dividends;
  if (state.Flag(13) == 1) {
    dividends.dividend1 = dividends.dividend2 = dividends.dividend3 = dividends.dividend4 =
        kEmptyReal;
  } else {
    dividends.dividend1 = state.reals[3];
    dividends.dividend2 = state.reals[4];
    dividends.dividend3 = state.reals[5];
    dividends.dividend4 = state.reals[6];
    // Without the box the yield counts as not given, and stays so.
    state.reals[15] = kEmptyReal;
  }
  const bool anyDividend = dividends.dividend1 != kEmptyReal || dividends.dividend2 != kEmptyReal ||
                           dividends.dividend3 != kEmptyReal || dividends.dividend4 != kEmptyReal;
  dividends.nextDividendDate = anyDividend ? state.date1 : kNoDate;
  dividends.dividendYield = state.reals[15] / 100;
  dividends.dividendFrequency =
      state.Flag(9) == 2 ? DividendFrequency::Quarterly : DividendFrequency::Annual;
  inputs.calculationDate = state.calculationDate;
  inputs.deliveryDate = state.date5;
  return inputs;
}

double StockFutureWindow::CalculateResult(int modeRadioId) {
  const StockFutureInputs inputs = CalculatorInputs();
  switch (modeRadioId) {
    case kImpliedSpotMode:
      return StockFutureImpliedSpot(inputs);
    case kImpliedRateMode:
      return StockFutureImpliedRate(inputs) * 100;
    default:
      return StockFutureFairPrice(inputs);
  }
}

void StockFutureWindow::CalculateSensitivities(Sensitivities& values) {
  // With the implied spot or rate just written into its field, not the value it replaced.
  StoreFields();
  StockFutureSensitivities(CalculatorInputs(), values);
}

}  // namespace qvk
