/*
 * Describes the currency future to the instrument table and computes the forward rate, or the spot
 * or one of the two interest rates implied by it. Each calculation builds its inputs afresh from
 * the record, with interest rates as fractions, and calls the one calculator function that fits
 * the mode.
 */
#include "instruments/currency_future.h"

#include "engine/calculation_guard.h"
#include "instruments/engine_search_ranges.h"
#include "state/instrument_codes.h"

namespace qvk::currency_future {

namespace {

constexpr double kPercent = 100.0;

constexpr InputDefinition kInputs[] = {
    kSpotInput,         kCalculationDateInput, kDeliveryDateInput,
    kDomesticRateInput, kForeignRateInput,     kForwardRateInput,
};

// Each row ties a mode to the slot its result belongs in. The unit given here has to agree with
// what Calculate returns for that mode, which is why only the two interest rates are in percent.
constexpr ModeDefinition kModes[] = {
    {kTheoreticalValue, kForwardRate, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedSpot, kSpot, Unit::Amount, true, "Impliziter Kurs"},
    {kImpliedDomesticRate, kDomesticRate, Unit::Percent, true, "Impliziter inländischer Zins"},
    {kImpliedForeignRate, kForeignRate, Unit::Percent, true, "Impliziter ausländischer Zins"},
};

// Title, delivery date, domestic rate, foreign rate, forward rate, spot.
constexpr std::uint8_t kImportMask[] = {70, 34, 66, 67, 59, 63};

// Delivery on the calculation date leaves no term over which a rate could be implied.
constexpr DateRule kDeliveryRules[] = {
    {kDeliveryDate, kCalculationDate, false, 43, 0, 0},
};

std::optional<CheckFailure> Check(const InstrumentState& state) {
  return CheckDateRules(kDeliveryRules, state);
}

// Exchange rates are returned as they are; interest rates are solved as fractions and scaled, so
// 0.0425 becomes 4.25. A mode without a case throws, so a new row in kModes needs a case here too.
double Calculate(const InstrumentState& state, std::uint8_t calcMode) {
  const CurrencyForwardInputs inputs = CalculatorInputs(state);
  switch (calcMode) {
    case kTheoreticalValue: return CurrencyForwardRate(inputs);
    case kImpliedSpot: return CurrencyForwardImpliedSpot(inputs);
    case kImpliedDomesticRate: return CurrencyForwardImpliedDomesticRate(inputs) * kPercent;
    case kImpliedForeignRate: return CurrencyForwardImpliedForeignRate(inputs) * kPercent;
    default: throw CalculationError("the currency forward has no such mode");
  }
}

void CalculateSensitivities(const InstrumentState& state, Sensitivities& values) {
  CurrencyForwardSensitivities(CalculatorInputs(state), values);
}

// Every implied quantity is solved for in closed form.
SearchRange Range(const InstrumentState& /*state*/, std::uint8_t /*calcMode*/) {
  return kClosedFormSolution;
}

// No models and no loadModel are named, so both keep the defaults of InstrumentDefinition.
const InstrumentDefinition kDefinition{
    .module = kCurrencyModule,
    .kind = kFutureKind,
    .name = "Future/Forward",
    .inputs = kInputs,
    .modes = kModes,
    .check = &Check,
    .calculate = &Calculate,
    .sensitivities = &CalculateSensitivities,
    .searchRange = &Range,
    .importMask = kImportMask,
    .importKindName = "Future",
};

}  // namespace

const InstrumentDefinition& Definition() { return kDefinition; }

// The forward rate is an exchange rate despite its name and is not divided by 100, unlike the
// domestic and foreign interest rates.
CurrencyForwardInputs CalculatorInputs(const InstrumentState& state) {
  CurrencyForwardInputs inputs;
  inputs.spot = kSpot.Of(state);
  inputs.forwardRate = kForwardRate.Of(state);
  inputs.domesticRate = kDomesticRate.Of(state) / kPercent;
  inputs.foreignRate = kForeignRate.Of(state) / kPercent;
  inputs.calculationDate = kCalculationDate.Of(state);
  inputs.deliveryDate = kDeliveryDate.Of(state);
  return inputs;
}

}  // namespace qvk::currency_future
