/*
 * Describes the commodity option to the instrument table and runs it in the closed form or the
 * American approximation. Each model has a constant bundle of value, implied price, implied
 * volatility, sensitivities and volatility range. Calculation, sensitivities and search range all
 * choose their bundle by the record's model, so the range given belongs to the functions that
 * solved. No state is kept between calls.
 */
#include "instruments/commodity_option.h"

#include "engine/calculation_guard.h"
#include "instruments/option_operations.h"
#include "state/instrument_codes.h"

namespace qvk::commodity_option {

namespace {

constexpr double kPercent = 100.0;

constexpr InputDefinition kInputs[] = {
    kSpotInput,       kStrikeInput,      kCalculationDateInput, kExpiryDateInput,
    kRateInput,       kVolatilityInput,  kOptionValueInput,     kCarryCostInput,
    kConvenienceYieldInput,
};

constexpr ModeDefinition kModes[] = {
    {kTheoreticalValue, kOptionValue, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedPrice, kSpot, Unit::Amount, true, "Impliziter Kurs"},
    {kImpliedVolatility, kVolatility, Unit::Percent, true, "Implizite Volatilität"},
};

// As the form offers them for an american option.
constexpr ModelDefinition kModels[] = {
    {kApproximation, "Analytisches Approximationsmodell"},
    {kClosedForm, "Garman-Kohlhagen-Modell"},
};

// Title, call/put, american/european, strike, expiry, rate, volatility, spot price, cost of
// carry, convenience yield, option value.
constexpr std::uint8_t kImportMask[] = {70, 3, 4, 50, 32, 66, 64, 59, 51, 52, 63};

constexpr DateRule kExpiryRules[] = {
    {kExpiryDate, kCalculationDate, false, 42, 0, 0},
};

using ModelOperations = OptionOperations<CommodityOptionInputs>;

// The entries are matched by position, and several share one function type, so swapping value and
// implied price could still compile and give wrong results.
constexpr ModelOperations kClosedFormOperations{
    &CommodityOptionValue, &CommodityOptionImpliedPrice, &CommodityOptionImpliedVolatility,
    &CommodityOptionSensitivities, kClosedFormVolatilityRange};
constexpr ModelOperations kApproximationOperations{
    &ApproximationCommodityOptionValue, &ApproximationCommodityOptionImpliedPrice,
    &ApproximationCommodityOptionImpliedVolatility, &ApproximationCommodityOptionSensitivities,
    kApproximationVolatilityRange};

// The codes are 0 and 3 with a gap between them; 1, 2 and anything above 3 throw.
const ModelOperations& Operations(std::uint8_t model) {
  switch (model) {
    case kClosedForm: return kClosedFormOperations;
    case kApproximation: return kApproximationOperations;
    default: throw CalculationError("the commodity option has no such model");
  }
}

// Exercise style 1 leaves only the closed form. For another style a stored 0 survives and anything
// else becomes 3, so a record with model 2 loads as the approximation and not as a code that
// Operations rejects.
std::uint8_t LoadModel(const InstrumentState& state) {
  if (state.exerciseStyle == 1) return kClosedForm;
  return state.model == kClosedForm ? kClosedForm : kApproximation;
}

std::optional<CheckFailure> Check(const InstrumentState& state) {
  return CheckDateRules(kExpiryRules, state);
}

// The record's model is used as it stands, so it has to be 0 or 3 by now, as LoadModel returns it.
double Calculate(const InstrumentState& state, std::uint8_t calcMode) {
  return CalculateOptionMode(Operations(state.model), CalculatorInputs(state), calcMode);
}

void CalculateSensitivities(const InstrumentState& state, Sensitivities& values) {
  Operations(state.model).sensitivities(CalculatorInputs(state), values);
}

SearchRange Range(const InstrumentState& state, std::uint8_t calcMode) {
  return OptionSearchRange(Operations(state.model), calcMode);
}

double Payoff(const InstrumentState& state) {
  // Spot and strike are both amounts per unit, so no scaling factor is passed.
  return ExpiryPayoff(state, kSpot, kStrike);
}

const InstrumentDefinition kDefinition{
    .module = kCommodityModule,
    .kind = kOptionKind,
    .name = "Option",
    .inputs = kInputs,
    .modes = kModes,
    .models = kModels,
    .loadModel = &LoadModel,
    .check = &Check,
    .calculate = &Calculate,
    .sensitivities = &CalculateSensitivities,
    .searchRange = &Range,
    .importMask = kImportMask,
    .importKindName = "Option",
    .payoff = &Payoff,
};

}  // namespace

const InstrumentDefinition& Definition() { return kDefinition; }

CommodityOptionInputs CalculatorInputs(const InstrumentState& state) {
  CommodityOptionInputs inputs;
  // Code 1 is a put; every other code is taken as a call.
  inputs.optionType = state.optionType == 1 ? OptionType::Put : OptionType::Call;
  // Each carry comes with its own flag, and a relative one is already a fraction. Volatility and
  // rate are still in percent and are divided here, so 20 becomes 0.2, while spot, strike and
  // option value pass unchanged.
  const commodity::Carries carries = commodity::CarriesOf(state);
  inputs.carryCost = carries.carryCost;
  inputs.convenienceYield = carries.convenienceYield;
  inputs.carryCostIsRate = carries.carryCostIsRate;
  inputs.convenienceYieldIsRate = carries.convenienceYieldIsRate;
  inputs.spot = kSpot.Of(state);
  inputs.strike = kStrike.Of(state);
  inputs.volatility = kVolatility.Of(state) / kPercent;
  inputs.optionValue = kOptionValue.Of(state);
  inputs.rate = kRate.Of(state) / kPercent;
  inputs.calculationDate = kCalculationDate.Of(state);
  inputs.expiryDate = kExpiryDate.Of(state);
  return inputs;
}

}  // namespace qvk::commodity_option
