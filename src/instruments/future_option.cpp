/*
 * Serves the option on a future of four modules from one set of constant tables for inputs, modes,
 * models and date rules. Calculation, sensitivities and search range each turn state.model into a
 * set of solver functions; the first two hand it the inputs that CalculatorInputs reads from the
 * record. The record keeps rate and volatility in percent while the calculators take fractions, so
 * that conversion belongs in CalculatorInputs alone. No call leaves anything behind for the next
 * one.
 */
#include "instruments/future_option.h"

#include <array>

#include "engine/calculation_guard.h"
#include "instruments/option_operations.h"
#include "state/instrument_codes.h"

namespace qvk::future_option {

namespace {

constexpr double kPercent = 100.0;

constexpr InputDefinition kInputs[] = {
    kFuturePriceInput, kStrikeInput,     kCalculationDateInput, kExpiryDateInput,
    kRateInput,        kVolatilityInput, kOptionValueInput,
};

// The theoretical value has to stay first: the no-solution check values an implied result with the
// first mode and takes that mode's slot as the target.
constexpr ModeDefinition kModes[] = {
    {kTheoreticalValue, kOptionValue, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedPrice, kFuturePrice, Unit::Amount, true, "Impliziter Futurekurs"},
    {kImpliedVolatility, kVolatility, Unit::Percent, true, "Implizite Volatilität"},
};

// As an american option offers them.
constexpr ModelDefinition kModels[] = {
    {kApproximation, "Analytisches Approximationsmodell"},
    {kBlack, "Black-Modell"},
};

// Title, call/put, american/european, strike, expiry, rate, volatility, price, value.
constexpr std::uint8_t kImportMask[] = {70, 3, 4, 50, 32, 66, 64, 59, 63};

// Expiry on the calculation date already fails with message 42. An expiry 9131 days later passes,
// one 9132 days later gives message 45.
constexpr DateRule kExpiryRules[] = {
    {kExpiryDate, kCalculationDate, false, 42, kMaxDaysToExpiry, 45},
};

using ModelOperations = OptionOperations<FutureOptionInputs>;

// The last entry has to be the interval this set's volatility solver really searches, in percent,
// because CheckSolution measures a result's distance from its ends.
const ModelOperations kBlackOperations{
    &BlackFutureOptionValue, &BlackFutureOptionImpliedPrice, &BlackFutureOptionImpliedVolatility,
    &BlackFutureOptionSensitivities, kClosedFormVolatilityRange};
const ModelOperations kApproximationOperations{
    &ApproximationFutureOptionValue, &ApproximationFutureOptionImpliedPrice,
    &ApproximationFutureOptionImpliedVolatility, &ApproximationFutureOptionSensitivities,
    kApproximationVolatilityRange};

// LoadModel yields just these two codes, but a state that did not pass through it can hold
// another, which ends here in a CalculationError.
const ModelOperations& Operations(std::uint8_t model) {
  if (model == kBlack) return kBlackOperations;
  if (model == kApproximation) return kApproximationOperations;
  throw CalculationError("the option on a future has no such model");
}

// Exercise style 1 gets Black whatever the record holds. Otherwise a stored Black is kept and any
// other code becomes the approximation, so a stored 7 loads as 3.
std::uint8_t LoadModel(const InstrumentState& state) {
  if (state.exerciseStyle == 1) return kBlack;
  return state.model == kBlack ? kBlack : kApproximation;
}

std::optional<CheckFailure> Check(const InstrumentState& state) {
  return CheckDateRules(kExpiryRules, state);
}

double Calculate(const InstrumentState& state, std::uint8_t calcMode) {
  return CalculateOptionMode(Operations(state.model), CalculatorInputs(state), calcMode);
}

void Sensitivities(const InstrumentState& state, qvk::Sensitivities& values) {
  Operations(state.model).sensitivities(CalculatorInputs(state), values);
}

SearchRange Range(const InstrumentState& state, std::uint8_t calcMode) {
  return OptionSearchRange(Operations(state.model), calcMode);
}

// With a future price of 105 and a strike of 100, a call pays 5 and a put 0.
double Payoff(const InstrumentState& state) {
  return ExpiryPayoff(state, kFuturePrice, kStrike);
}

// The spans point at the tables above, so the four definitions share them and differ only in their
// module code.
constexpr InstrumentDefinition MakeDefinition(std::uint8_t module) {
  return InstrumentDefinition{
      .module = module,
      .kind = kOptionOnFutureKind,
      .name = "Option auf Future",
      .inputs = kInputs,
      .modes = kModes,
      .models = kModels,
      .loadModel = &LoadModel,
      .check = &Check,
      .calculate = &Calculate,
      .sensitivities = &Sensitivities,
      .searchRange = &Range,
      .importMask = kImportMask,
      .importKindName = "OOF",
      .payoff = &Payoff,
  };
}

// By module code.
constexpr std::array<InstrumentDefinition, kModuleCount> kDefinitions = {
    MakeDefinition(kStockModule), MakeDefinition(kBondModule), MakeDefinition(kCommodityModule),
    MakeDefinition(kCurrencyModule)};

}  // namespace

// The code is the index into the table, so its entries must stay in module code order; a code past
// the end throws std::out_of_range.
const InstrumentDefinition& Definition(std::uint8_t module) {
  return kDefinitions.at(module);
}

FutureOptionInputs CalculatorInputs(const InstrumentState& state) {
  FutureOptionInputs inputs;
  // Any type other than 1 counts as a call, as in ExpiryPayoff.
  inputs.optionType = state.optionType == 1 ? OptionType::Put : OptionType::Call;
  inputs.futurePrice = kFuturePrice.Of(state);
  inputs.strike = kStrike.Of(state);
  inputs.volatility = kVolatility.Of(state) / kPercent;
  inputs.rate = kRate.Of(state) / kPercent;
  // This is the target in the implied modes; in the theoretical mode the slot belongs to the
  // result, so its content is no input there.
  inputs.optionValue = kOptionValue.Of(state);
  inputs.calculationDate = kCalculationDate.Of(state);
  inputs.expiryDate = kExpiryDate.Of(state);
  return inputs;
}

}  // namespace qvk::future_option
