/*
 * Describes the bond option to the instrument table and translates between the record, which keeps
 * percent, and the calculator, which takes fractions of par. A calculation turns the record into
 * inputs, picks the bundle of functions for the model and hands both on with the mode. The
 * wrappers in the unnamed namespace use the record's own model, while the public functions take
 * the model as an argument.
 */
#include "instruments/bond_option.h"

#include <limits>

#include "engine/calculation_guard.h"
#include "instruments/coupon_frequency.h"
#include "instruments/option_operations.h"
#include "state/instrument_codes.h"

namespace qvk::bond_option {

namespace {

constexpr double kPercent = 100.0;

constexpr InputDefinition kInputs[] = {
    kPriceInput,           kNominalInput,    kCouponInput, kMaturityInput,   kStrikeInput,
    kCalculationDateInput, kExpiryDateInput, kRateInput,   kVolatilityInput, kOptionValueInput,
};

constexpr ModeDefinition kModes[] = {
    {kTheoreticalValue, kOptionValue, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedPrice, kPrice, Unit::Percent, true, "Impliziter Anleihekurs"},
    {kImpliedVolatility, kVolatility, Unit::Percent, true, "Implizite Volatilität"},
};

// As the form offers them for an american option.
constexpr ModelDefinition kModels[] = {
    {kApproximation, "Analytisches Approximationsmodell"},
    {kClosedForm, "Garman-Kohlhagen-Modell"},
};

// Title, call/put, american/european, strike, expiry, rate, volatility, bond price, nominal,
// coupon, maturity, coupon frequency, value.
constexpr std::uint8_t kImportMask[] = {70, 3, 4, 50, 32, 66, 64, 59, 60, 61, 33, 8, 63};

// In the order the form checks them; every failure is reported on the expiry.
constexpr DateRule kDateRules[] = {
    {kExpiryDate, kCalculationDate, false, 42, kMaxDaysToExpiry, 45},
    {kMaturity, kCalculationDate, false, 40, 0, 0},
    {kMaturity, kExpiryDate, true, 40, 0, 0},
    {kMaturity, kCalculationDate, false, 40, kMaxDaysToMaturity, 41},
};

// The implied price is a bisection of [0.0001, 4 K] (fractions) in 21 halvings; the
// approximation refines it by Newton steps kept at 0 or above. The record keeps the price in
// percent.
constexpr int kPriceHalvings = 21;
// The calculator solves for a fraction of par, so a solution of 0.985 is returned as 98.5 to match
// the percent of the price slot.
double ClosedFormImpliedPrice(const BondOptionInputs& in) {
  return BondOptionImpliedPrice(in) * kPercent;
}
double ApproximationImpliedPrice(const BondOptionInputs& in) {
  return ApproximationBondOptionImpliedPrice(in) * kPercent;
}

constexpr OptionOperations<BondOptionInputs> kClosedFormOperations{
    &BondOptionValue, &ClosedFormImpliedPrice, &BondOptionImpliedVolatility,
    &BondOptionSensitivities, kClosedFormVolatilityRange};
constexpr OptionOperations<BondOptionInputs> kApproximationOperations{
    &ApproximationBondOptionValue, &ApproximationImpliedPrice,
    &ApproximationBondOptionImpliedVolatility, &ApproximationBondOptionSensitivities,
    kApproximationVolatilityRange};

// Codes other than 0 and 3 throw instead of falling back to a model.
const OptionOperations<BondOptionInputs>& Operations(std::uint8_t model) {
  switch (model) {
    case kClosedForm:
      return kClosedFormOperations;
    case kApproximation:
      return kApproximationOperations;
    default:
      throw CalculationError("the bond option has no such model");
  }
}

// Exercise style 1 takes the closed form whatever model is stored. Otherwise a stored 0 is kept
// and every other code becomes 3, so the result is a code that Operations accepts.
std::uint8_t LoadModel(const InstrumentState& state) {
  if (state.exerciseStyle == 1) return kClosedForm;
  return state.model == kClosedForm ? kClosedForm : kApproximation;
}

std::optional<CheckFailure> Check(const InstrumentState& state) {
  auto failure = CheckDateRules(kDateRules, state);
  // Only the slot is replaced; the rest of the failure stays as the rule reported it.
  if (failure) failure->slot = kExpiryDate;
  return failure;
}

double CalculateInModel(const InstrumentState& state, std::uint8_t calcMode) {
  return Calculate(state, calcMode, state.model);
}

void SensitivitiesInModel(const InstrumentState& state, Sensitivities& values) {
  CalculateSensitivities(state, state.model, values);
}

SearchRange Range(const InstrumentState& state, std::uint8_t calcMode) {
  // The volatility range belongs to the model's bundle. Every other mode gets the price range
  // below.
  if (calcMode == kImpliedVolatility) return Operations(state.model).volatilityRange;
  const double low = 0.0001 * kPercent;
  const double high = 4.0 * kStrike.Of(state);
  // Bracket width after the last halving, in percent like both bounds: a strike of 100 gives (400
  // - 0.01) / 2097152, about 0.00019.
  const double lastBracket = (high - low) / (1 << kPriceHalvings);
  if (state.model == kApproximation) {
    // Newton steps may leave the bisection's bracket, so no upper bound is given here.
    return {0.0, std::numeric_limits<double>::infinity(), lastBracket};
  }
  return {low, high, lastBracket};
}

double Payoff(const InstrumentState& state) {
  // Price and strike are percent of par, so one point is worth a hundredth of the nominal: 500 for
  // a nominal of 50000.
  return ExpiryPayoff(state, kPrice, kStrike, kNominal.Of(state) / kPercent);
}

const InstrumentDefinition kDefinition{
    .module = kBondModule,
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

const InstrumentDefinition& Definition() {
  return kDefinition;
}

// Percent slots are divided by 100, so a strike of 98 becomes 0.98; nominal and option value are
// amounts and pass unchanged. Option type 1 is a put, any other code a call.
BondOptionInputs CalculatorInputs(const InstrumentState& state) {
  BondOptionInputs inputs;
  inputs.optionType = state.optionType == 1 ? OptionType::Put : OptionType::Call;
  inputs.price = kPrice.Of(state) / kPercent;
  inputs.nominal = kNominal.Of(state);
  inputs.coupon = kCoupon.Of(state) / kPercent;
  inputs.strike = kStrike.Of(state) / kPercent;
  inputs.volatility = kVolatility.Of(state) / kPercent;
  inputs.rate = kRate.Of(state) / kPercent;
  inputs.optionValue = kOptionValue.Of(state);
  inputs.calcDate = kCalculationDate.Of(state);
  inputs.expiryDate = kExpiryDate.Of(state);
  inputs.maturity = kMaturity.Of(state);
  inputs.frequency = CouponFrequencyOf(state);
  return inputs;
}

// The model comes from the argument and state.model is not read, so one record can be valued in
// either model without changing it.
double Calculate(const InstrumentState& state, std::uint8_t calcMode, std::uint8_t model) {
  return CalculateOptionMode(Operations(model), CalculatorInputs(state), calcMode);
}

void CalculateSensitivities(const InstrumentState& state, std::uint8_t model,
                            Sensitivities& values) {
  Operations(model).sensitivities(CalculatorInputs(state), values);
}

}  // namespace qvk::bond_option
