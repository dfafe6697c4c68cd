#include "instruments/stock_future.h"

#include "engine/calculation_guard.h"
#include "instruments/engine_search_ranges.h"
#include "state/instrument_codes.h"

namespace qvk::stock_future {

namespace {

using share_dividends::Dividend;
using share_dividends::kConstantYield;

// Every input the valuation reads, in the order of the form's fields; the four dividend
// amounts share the form's one dividend field.
constexpr InputDefinition kInputs[] = {
    kSpotInput,
    kCalculationDateInput,
    kDeliveryDateInput,
    kRateInput,
    kFuturePriceInput,
    kDividendYieldInput,
    kDividendInput,
    {Dividend(1), kDividendInput.messageId, false, &DiscreteDividendUse},
    {Dividend(2), kDividendInput.messageId, false, &DiscreteDividendUse},
    {Dividend(3), kDividendInput.messageId, false, &DiscreteDividendUse},
    kNextDividendDateInput,
};

constexpr ModeDefinition kModes[] = {
    {kTheoreticalValue, kFuturePrice, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedSpot, kSpot, Unit::Amount, true, "Impliziter Kurs"},
    {kImpliedRate, kRate, Unit::Percent, true, "Impliziter Zins"},
};

// Title, delivery date, rate, value, price, dividends 1-4, dividend yield, next dividend date,
// dividend frequency.
constexpr std::uint8_t kImportMask[] = {70, 34, 66, 63, 59, 53, 54, 55, 56, 65, 30, 9};

constexpr DateRule kDeliveryRules[] = {
    {kDeliveryDate, kCalculationDate, false, 43, kMaxDaysToDelivery, 45},
};

constexpr double kPercent = 100.0;

std::optional<CheckFailure> Check(const InstrumentState& state) {
  if (auto failure = CheckDateRules(kDeliveryRules, state)) return failure;
  if (kConstantYield.Of(state) == 1) return std::nullopt;
  return share_dividends::CheckNextDividendDate(state, kCalculationDate);
}

double Calculate(const InstrumentState& state, std::uint8_t calcMode) {
  const StockFutureInputs inputs = CalculatorInputs(state);
  switch (calcMode) {
    case kTheoreticalValue:
      return StockFutureFairPrice(inputs);
    case kImpliedSpot:
      return StockFutureImpliedSpot(inputs);
    case kImpliedRate:
      return StockFutureImpliedRate(inputs) * kPercent;
    default:
      throw CalculationError("the stock future has no such mode");
  }
}

void Sensitivities(const InstrumentState& state, qvk::Sensitivities& values) {
  StockFutureSensitivities(CalculatorInputs(state), values);
}

// The implied spot is solved in closed form, the implied rate by Newton steps without a clamp:
// neither has an interval whose end could stand for no solution.
SearchRange Range(const InstrumentState& /*state*/, std::uint8_t /*calcMode*/) {
  return kClosedFormSolution;
}

const InstrumentDefinition kDefinition{
    .module = kStockModule,
    .kind = kFutureKind,
    .name = "Future/Forward",
    .inputs = kInputs,
    .modes = kModes,
    .check = &Check,
    .calculate = &Calculate,
    .sensitivities = &Sensitivities,
    .searchRange = &Range,
    .importMask = kImportMask,
    .importKindName = "Future",
};

}  // namespace

InputUse DiscreteDividendUse(const InstrumentState& state) {
  return kConstantYield.Of(state) == 1 ? InputUse::Unused : InputUse::Optional;
}

InputUse DividendYieldUse(const InstrumentState& state) {
  return kConstantYield.Of(state) == 1 ? InputUse::Required : InputUse::Unused;
}

const InstrumentDefinition& Definition() {
  return kDefinition;
}

StockFutureInputs CalculatorInputs(const InstrumentState& state) {
  StockFutureInputs inputs;
  inputs.spot = kSpot.Of(state);
  inputs.futurePrice = kFuturePrice.Of(state);
  inputs.rate = kRate.Of(state) / kPercent;
  inputs.dividends = share_dividends::DividendInputs(state, true);
  inputs.calculationDate = kCalculationDate.Of(state);
  inputs.deliveryDate = kDeliveryDate.Of(state);
  return inputs;
}

}  // namespace qvk::stock_future
