/*
 * Values a stock option by sending each request through a table of calculator operations indexed
 * by the model code. The state's slots are first gathered into one StockOptionInputs, with
 * percentages turned into fractions, and the mode then picks the operation to run. The instrument
 * definition reaches the same functions through small adapters that take the model from the state.
 * Two flags, dividend protection and constant yield, decide which dividend inputs are asked for,
 * checked and passed on.
 */
#include "instruments/stock_option.h"

#include <array>
#include <limits>

#include "engine/calculation_guard.h"
#include "instruments/option_operations.h"
#include "state/instrument_codes.h"

namespace qvk::stock_option {

namespace {

using share_dividends::Dividend;

// Every input the valuation reads, in the order of the form's fields; the four dividend
// amounts share the form's one dividend field.
constexpr InputDefinition kInputs[] = {
    kSpotInput,
    kStrikeInput,
    kCalculationDateInput,
    kExpiryDateInput,
    kRateInput,
    kVolatilityInput,
    kOptionValueInput,
    kDividendYieldInput,
    kDividendInput,
    {Dividend(1), kDividendInput.messageId, false, &DiscreteDividendUse},
    {Dividend(2), kDividendInput.messageId, false, &DiscreteDividendUse},
    {Dividend(3), kDividendInput.messageId, false, &DiscreteDividendUse},
    kNextDividendDateInput,
};

// The second column is the slot a mode solves for, so an implied mode's result belongs in a slot
// that is otherwise an input.
constexpr ModeDefinition kModes[] = {
    {kTheoreticalValue, kOptionValue, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedPrice, kSpot, Unit::Amount, true, "Impliziter Kurs"},
    {kImpliedVolatility, kVolatility, Unit::Percent, true, "Implizite Volatilität"},
};

// As the form offers them when every model applies.
constexpr ModelDefinition kModels[] = {
    {kBinomial, "Binomialmodell"},
    {kYieldBinomial, "Binomialmodell mit konstanter Dividendenrendite"},
    {kApproximation, "Analytisches Approximationsmodell"},
    {kBlackScholes, "Black/Scholes-Modell"},
};

// Title, call/put, american/european, dividend protected, strike, expiry, rate, volatility,
// value, price, dividends 1-4, dividend yield, next dividend date, dividend frequency.
constexpr std::uint8_t kImportMask[] = {70, 3, 4, 22, 50, 32, 66, 64, 63,
                                        59, 53, 54, 55, 56, 65, 30, 9};

constexpr DateRule kExpiryRules[] = {
    {kExpiryDate, kCalculationDate, false, 42, kMaxDaysToExpiry, 45},
};

using ModelOperations = OptionOperations<StockOptionInputs>;

constexpr double kPercent = 100.0;
// The lattice's volatility bisection: 13 halvings of [0.0001, 1] from the middle. The other
// solvers are the engine's (engine_search_ranges.h).
constexpr SearchRange kBinomialVolatilityRange{0.01, kPercent, 0.9999 * kPercent / (1 << 13)};

bool IsPut(const StockOptionInputs& inputs) { return inputs.optionType == OptionType::Put; }

// "Binomialmodell" and, with yieldModel, "Binomialmodell mit konstanter Dividendenrendite".
template <bool yieldModel>
constexpr ModelOperations BinomialOperations() {
  // yieldModel is a template parameter so that the lambdas need no capture; only captureless
  // lambdas convert to the plain function pointers of OptionOperations.
  return {[](const StockOptionInputs& in) {
            if (yieldModel) return IsPut(in) ? YieldBinomialPutValue(in) : YieldBinomialCallValue(in);
            return IsPut(in) ? BinomialPutValue(in) : BinomialCallValue(in);
          },
          [](const StockOptionInputs& in) { return BinomialImpliedPrice(in, yieldModel); },
          [](const StockOptionInputs& in) { return BinomialImpliedVolatility(in, yieldModel); },
          [](const StockOptionInputs& in, Sensitivities& s) {
            return BinomialSensitivities(in, yieldModel, s);
          },
          kBinomialVolatilityRange};
}

// By model code.
constexpr std::array<ModelOperations, 4> kOperations = {{
    {&BlackScholesStockValue, &BlackScholesStockImpliedPrice, &BlackScholesStockImpliedVolatility,
     &BlackScholesStockSensitivities, kClosedFormVolatilityRange},
    BinomialOperations<false>(),
    BinomialOperations<true>(),
    {&ApproximationStockValue, &ApproximationStockImpliedPrice,
     &ApproximationStockImpliedVolatility, &ApproximationStockSensitivities,
     kApproximationVolatilityRange},
}};

const ModelOperations& Operations(std::uint8_t model) {
  // The array's operator[] does not check its index, so this test has to come first. With four
  // rows, code 4 is the first to throw.
  if (model >= kOperations.size()) throw CalculationError("the stock option has no such model");
  return kOperations[model];
}

std::uint8_t LoadModel(const InstrumentState& state) {
  // Exercise style 1 overrides whatever model is stored. Otherwise codes up to kApproximation are
  // kept and larger ones fall back to kBinomial, so the result always has a row in kOperations.
  if (state.exerciseStyle == 1) return kBlackScholes;
  return state.model > kApproximation ? kBinomial : state.model;
}

// The expiry rule runs first, so its failure is the one reported when both dates are wrong. Under
// protection or a constant yield, a missing next dividend date is no failure.
std::optional<CheckFailure> Check(const InstrumentState& state) {
  if (auto failure = CheckDateRules(kExpiryRules, state)) return failure;
  if (!DiscreteDividendsUsed(state)) return std::nullopt;
  return share_dividends::CheckNextDividendDate(state, kCalculationDate);
}

// The definition's hook has no model parameter, so the model stored in the state is filled in
// here; callers of Calculate can pass another one.
double CalculateInModel(const InstrumentState& state, std::uint8_t calcMode) {
  return Calculate(state, calcMode, state.model);
}

void SensitivitiesInModel(const InstrumentState& state, Sensitivities& values) {
  CalculateSensitivities(state, state.model, values);
}

// The range depends on the model as well as the mode: the implied price has one range for all
// models, while the volatility range comes from the model's row. An unknown model throws here too.
SearchRange Range(const InstrumentState& state, std::uint8_t calcMode) {
  return OptionSearchRange(Operations(state.model), calcMode);
}

double Payoff(const InstrumentState& state) {
  return ExpiryPayoff(state, kSpot, kStrike);
}

// Designated initializers have to follow the order in which InstrumentDefinition declares its
// members, so a new one cannot be added at just any place.
const InstrumentDefinition kDefinition{
    .module = kStockModule,
    .kind = kOptionKind,
    .name = "Option",
    .inputs = kInputs,
    .modes = kModes,
    .models = kModels,
    .loadModel = &LoadModel,
    .check = &Check,
    .calculate = &CalculateInModel,
    .sensitivities = &SensitivitiesInModel,
    .searchRange = &Range,
    .importMask = kImportMask,
    .importKindName = "Option",
    .payoff = &Payoff,
};

}  // namespace

// Protection overrides both dividend forms. An unprotected option uses exactly one of them, so
// this and DividendYieldUsed are never true together.
bool DiscreteDividendsUsed(const InstrumentState& state) {
  return kProtected.Of(state) != 1 && kConstantYield.Of(state) != 1;
}

bool DividendYieldUsed(const InstrumentState& state) {
  return kProtected.Of(state) != 1 && kConstantYield.Of(state) == 1;
}

InputUse DiscreteDividendUse(const InstrumentState& state) {
  return DiscreteDividendsUsed(state) ? InputUse::Optional : InputUse::Unused;
}

// Required, unlike the optional amounts: choosing the constant yield means that a figure is
// expected.
InputUse DividendYieldUse(const InstrumentState& state) {
  return DividendYieldUsed(state) ? InputUse::Required : InputUse::Unused;
}

const InstrumentDefinition& Definition() { return kDefinition; }

StockOptionInputs CalculatorInputs(const InstrumentState& state) {
  StockOptionInputs inputs;
  inputs.optionType = state.optionType == 1 ? OptionType::Put : OptionType::Call;
  inputs.spot = kSpot.Of(state);
  inputs.strike = kStrike.Of(state);
  // Volatility and rate are stored in percent and calculated as fractions: 25 becomes 0.25.
  // CalculateOptionMode multiplies an implied volatility by 100 again, so the result fits the
  // percent slot.
  inputs.volatility = kVolatility.Of(state) / kPercent;
  inputs.rate = kRate.Of(state) / kPercent;
  inputs.optionValue = kOptionValue.Of(state);
  // Only protection is decided here; DividendInputs itself reads the constant yield flag.
  inputs.dividends = share_dividends::DividendInputs(state, kProtected.Of(state) != 1);
  inputs.calculationDate = kCalculationDate.Of(state);
  inputs.expiryDate = kExpiryDate.Of(state);
  inputs.steps = state.iterations;
  return inputs;
}

// Operations throws for an unknown model and CalculateOptionMode for an unknown mode, both as
// CalculationError.
double Calculate(const InstrumentState& state, std::uint8_t calcMode, std::uint8_t model) {
  return CalculateOptionMode(Operations(model), CalculatorInputs(state), calcMode);
}

void CalculateSensitivities(const InstrumentState& state, std::uint8_t model,
                            Sensitivities& values) {
  Operations(model).sensitivities(CalculatorInputs(state), values);
}

}  // namespace qvk::stock_option
