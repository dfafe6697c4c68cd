/*
 * Describes two currency options, one on the spot rate and one on the forward rate, that share a
 * record layout, their models, date check and payoff. What differs is the calculator's input type,
 * so each kind has a constant set of operations, and one template builds both definitions from
 * these sets. A call goes from the definition's function to the bundle for the record's model,
 * with inputs built by the kind's own reader. The second namespace at the end publishes the
 * forward rate option.
 */
#include "instruments/currency_option.h"

#include "engine/calculation_guard.h"
#include "instruments/option_operations.h"
#include "state/instrument_codes.h"

namespace qvk::currency_option {

namespace {

constexpr double kPercent = 100.0;

// The operations of the two models, for the inputs of one kind.
template <class Inputs>
struct KindOperations {
  OptionOperations<Inputs> garmanKohlhagen;
  OptionOperations<Inputs> approximation;
  // Reads the record into this kind's input type, which lets the shared template work without
  // knowing either type.
  Inputs (*inputsOf)(const InstrumentState&);
};

// Inputs is deduced from the kind, so the bundle returned always fits the inputs its reader makes.
// Model codes other than 0 and 3, as far as they match neither constant, throw.
template <class Inputs>
const OptionOperations<Inputs>& Operations(const KindOperations<Inputs>& kind, std::uint8_t model) {
  switch (model) {
    case kGarmanKohlhagen: return kind.garmanKohlhagen;
    case kApproximation: return kind.approximation;
    default: throw CalculationError("the currency option has no such model");
  }
}

// The two inner lists fill the closed form and then the approximation, by position. Both have the
// same type, so swapping them would compile and value each model with the other's functions.
constexpr KindOperations<CurrencyOptionInputs> kSpotRateOperations{
    {&GarmanKohlhagenValue, &GarmanKohlhagenImpliedPrice, &GarmanKohlhagenImpliedVolatility,
     &GarmanKohlhagenSensitivities, kClosedFormVolatilityRange},
    {&ApproximationCurrencyValue, &ApproximationCurrencyImpliedPrice,
     &ApproximationCurrencyImpliedVolatility, &ApproximationCurrencySensitivities,
     kApproximationVolatilityRange},
    &CalculatorInputs,
};

constexpr KindOperations<ForwardRateOptionInputs> kForwardRateOperations{
    {&ForwardRateOptionValue, &ForwardRateOptionImpliedPrice, &ForwardRateOptionImpliedVolatility,
     &ForwardRateOptionSensitivities, kClosedFormVolatilityRange},
    {&ApproximationForwardRateOptionValue, &ApproximationForwardRateOptionImpliedPrice,
     &ApproximationForwardRateOptionImpliedVolatility,
     &ApproximationForwardRateOptionSensitivities, kApproximationVolatilityRange},
    &forward_rate_option::CalculatorInputs,
};

// As the forms offer them for an american option.
constexpr ModelDefinition kModels[] = {
    {kApproximation, "Analytisches Approximationsmodell"},
    {kGarmanKohlhagen, "Garman-Kohlhagen-Modell"},
};

// A european option has the closed form alone; an american one any model but the closed form
// becomes the approximation.
std::uint8_t LoadModel(const InstrumentState& state) {
  // Exercise style 1 overrides the stored model.
  if (state.exerciseStyle == 1) return kGarmanKohlhagen;
  return state.model == kGarmanKohlhagen ? kGarmanKohlhagen : kApproximation;
}

constexpr DateRule kExpiryRules[] = {
    {kExpiryDate, kCalculationDate, false, 42, 0, 0},
};

std::optional<CheckFailure> Check(const InstrumentState& state) {
  return CheckDateRules(kExpiryRules, state);
}


// The definition of one of the two kinds, valued by its operations.
double Payoff(const InstrumentState& state) {
  // Serves both kinds, since kUnderlying holds the spot rate for one and the forward rate for the
  // other. Both are compared with the strike in the same unit.
  return ExpiryPayoff(state, kUnderlying, kStrike);
}

// The operations are a template argument and not a parameter, because the lambdas below must
// capture nothing to convert to plain function pointers. This needs an object with static storage,
// as the two constant sets have. The spans do not own their elements, so the arrays passed in must
// also live as long as the definition.
template <class Inputs, const KindOperations<Inputs>& kOperations>
constexpr InstrumentDefinition OptionDefinition(std::uint8_t kind, std::string_view name,
                                                std::span<const InputDefinition> inputs,
                                                std::span<const ModeDefinition> modes,
                                                std::span<const std::uint8_t> importMask,
                                                std::string_view importKindName) {
  return {
      .module = kCurrencyModule,
      .kind = kind,
      .name = name,
      .inputs = inputs,
      .modes = modes,
      .models = kModels,
      .loadModel = &LoadModel,
      .check = &Check,
      .calculate = [](const InstrumentState& state, std::uint8_t calcMode) {
        // Bundle and inputs come from the same kOperations, which keeps the forward rate's inputs
        // away from the spot rate's functions.
        return CalculateOptionMode(Operations(kOperations, state.model),
                                   kOperations.inputsOf(state), calcMode);
      },
      .sensitivities = [](const InstrumentState& state, Sensitivities& values) {
        Operations(kOperations, state.model).sensitivities(kOperations.inputsOf(state), values);
      },
      .searchRange = [](const InstrumentState& state, std::uint8_t calcMode) {
        // Uses the same model choice as the calculation, so an unknown model throws here as well.
        return OptionSearchRange(Operations(kOperations, state.model), calcMode);
      },
      .importMask = importMask,
      .importKindName = importKindName,
      .payoff = &Payoff,
  };
}

// ---- The option on the spot rate

constexpr InputDefinition kSpotRateInputs[] = {
    kSpotInput,         kStrikeInput,      kCalculationDateInput, kExpiryDateInput,
    kDomesticRateInput, kForeignRateInput, kVolatilityInput,      kOptionValueInput,
};

constexpr ModeDefinition kSpotRateModes[] = {
    {kTheoreticalValue, kOptionValue, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedUnderlying, kUnderlying, Unit::Amount, true, "Impliziter Kurs"},
    {kImpliedVolatility, kVolatility, Unit::Percent, true, "Implizite Volatilität"},
};

// Title, call/put, american/european, strike, expiry, domestic rate, foreign rate, volatility,
// value, spot.
constexpr std::uint8_t kSpotRateImportMask[] = {70, 3, 4, 50, 32, 66, 67, 64, 59, 63};

// Being constexpr, the definition is built at compile time and does not depend on the order in
// which globals are initialised. The template arguments and the tables must name the same kind;
// the compiler checks only that the input type fits the operations.
constexpr InstrumentDefinition kSpotRateDefinition =
    OptionDefinition<CurrencyOptionInputs, kSpotRateOperations>(
        kOptionKind, "Option (ausld.Zins)", kSpotRateInputs, kSpotRateModes, kSpotRateImportMask,
        "Option");

// ---- The option on the forward rate

constexpr InputDefinition kForwardRateInputs[] = {
    forward_rate_option::kForwardRateInput,
    kStrikeInput,
    kCalculationDateInput,
    kExpiryDateInput,
    kDomesticRateInput,
    kVolatilityInput,
    kOptionValueInput,
};

// The slots are those of the spot rate option; only the name of the implied underlying differs.
constexpr ModeDefinition kForwardRateModes[] = {
    {kTheoreticalValue, kOptionValue, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedUnderlying, kUnderlying, Unit::Amount, true, "Impliziter Terminkurs"},
    {kImpliedVolatility, kVolatility, Unit::Percent, true, "Implizite Volatilität"},
};

// Title, call/put, american/european, value, strike, expiry, domestic rate, volatility,
// forward rate.
constexpr std::uint8_t kForwardRateImportMask[] = {70, 3, 4, 59, 50, 32, 66, 64, 63};

constexpr InstrumentDefinition kForwardRateDefinition =
    OptionDefinition<ForwardRateOptionInputs, kForwardRateOperations>(
        kForwardRateOptionKind, "Option (Terminkurs)", kForwardRateInputs, kForwardRateModes,
        kForwardRateImportMask, "Option(TK)");

}  // namespace

const InstrumentDefinition& Definition() { return kSpotRateDefinition; }

// Also the base for the forward rate option below, so a change to a slot or a scaling here affects
// both kinds. Only volatility and the two interest rates are in percent: 12 becomes 0.12.
CurrencyOptionInputs CalculatorInputs(const InstrumentState& state) {
  CurrencyOptionInputs inputs;
  inputs.optionType = state.optionType == 1 ? OptionType::Put : OptionType::Call;
  inputs.spot = kUnderlying.Of(state);
  inputs.strike = kStrike.Of(state);
  inputs.volatility = kVolatility.Of(state) / kPercent;
  inputs.optionValue = kOptionValue.Of(state);
  inputs.domesticRate = kDomesticRate.Of(state) / kPercent;
  inputs.foreignRate = kForeignRate.Of(state) / kPercent;
  inputs.calculationDate = kCalculationDate.Of(state);
  inputs.expiryDate = kExpiryDate.Of(state);
  return inputs;
}

}  // namespace qvk::currency_option

namespace qvk::forward_rate_option {

// The definition sits in the unnamed namespace of currency_option, so it can be reached only from
// within this source file.
const InstrumentDefinition& Definition() { return currency_option::kForwardRateDefinition; }

ForwardRateOptionInputs CalculatorInputs(const InstrumentState& state) {
  using namespace currency_option;
  // The qualification is essential: the plain name would find this very function first and not the
  // one of currency_option.
  const CurrencyOptionInputs spotRate = currency_option::CalculatorInputs(state);
  ForwardRateOptionInputs inputs;
  inputs.optionType = spotRate.optionType;
  // The shared slot was read as a spot, but for this kind it holds the forward rate. The foreign
  // rate is read too and then dropped, as these inputs are not given one.
  inputs.forwardRate = spotRate.spot;
  inputs.strike = spotRate.strike;
  // Volatility and domestic rate are already fractions here and must not be divided by 100 again.
  inputs.volatility = spotRate.volatility;
  inputs.optionValue = spotRate.optionValue;
  inputs.domesticRate = spotRate.domesticRate;
  inputs.calculationDate = spotRate.calculationDate;
  inputs.expiryDate = spotRate.expiryDate;
  return inputs;
}

}  // namespace qvk::forward_rate_option
