/*
 * Describes two bond futures, one on a given bond and one on a notional bond, and connects them to
 * their calculators. The modes, the search range and the mode switch are shared; each future adds
 * its own inputs, date rules, import mask and a table of three calculator functions. A calculation
 * runs from ModeValue through CalculatorInputs, which turns the record into fractions, to the
 * shared Calculate, which picks the function and scales its result. The sensitivities use the same
 * CalculatorInputs but bypass the switch.
 */
#include "instruments/bond_future.h"

#include <limits>

#include "engine/calculation_guard.h"
#include "instruments/conversion_factor_mode.h"
#include "instruments/coupon_frequency.h"
#include "instruments/engine_search_ranges.h"
#include "state/instrument_codes.h"

namespace qvk {

namespace bond_futures {

namespace {

constexpr double kPercent = 100.0;

// The implied price is solved in closed form. The implied rate is a Newton search kept at 0
// or above; its last step is taken as a millionth of a percent.
constexpr SearchRange kRateRange{0.0, std::numeric_limits<double>::infinity(), 1e-6};

// Both futures use this. The fair value also takes the closed-form branch, so a new mode that
// needs a search must be added to the condition.
SearchRange Range(const InstrumentState&, std::uint8_t calcMode) {
  return calcMode == kImpliedRate ? kRateRange : kClosedFormSolution;
}

// The three modes of a future whose calculator offers them as functions of its inputs.
template <class Inputs>
struct FutureOperations {
  // All three take the same input block, so CalculatorInputs can fill it without knowing the mode.
  double (*fairPrice)(const Inputs&);
  double (*impliedPrice)(const Inputs&);
  double (*impliedRate)(const Inputs&);
};

// Inputs is deduced from both arguments, so pairing the functions of one future with the inputs of
// the other does not compile.
template <class Inputs>
double Calculate(const FutureOperations<Inputs>& operations, const Inputs& inputs,
                 std::uint8_t calcMode) {
  // The fair value is returned unscaled because its slot holds an amount or points, not percent.
  // The other two come back as fractions: an implied price of 0.985 becomes 98.5, an implied rate
  // of 0.03 becomes 3.
  switch (calcMode) {
    case kTheoreticalValue: return operations.fairPrice(inputs);
    case kImpliedPrice: return operations.impliedPrice(inputs) * kPercent;
    case kImpliedRate: return operations.impliedRate(inputs) * kPercent;
    default: throw CalculationError("the bond future has no such mode");
  }
}

// The rows are not in the order of the mode numbers, which run 0, 5, 1 here, so a calcMode must
// not be used as an index into this table.
constexpr ModeDefinition kModes[] = {
    {kTheoreticalValue, kFutureValue, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedRate, kRate, Unit::Percent, true, "Impliziter Zins"},
    {kImpliedPrice, kPrice, Unit::Percent, true, "Impliziter Anleihekurs"},
};

}  // namespace

}  // namespace bond_futures

// ---- The future on one bond

namespace bond_future {

namespace {

// Price, rate and future value are all listed, although each is the unknown of one of the modes.
constexpr InputDefinition kInputs[] = {
    kPriceInput,    kNominalInput,         kCouponInput,      kRateInput,
    kFutureValueInput, kMaturityInput, kCalculationDateInput, kDeliveryDateInput,
};

// Title, delivery date, rate, bond price, nominal, coupon, maturity, coupon frequency, value.
constexpr std::uint8_t kImportMask[] = {70, 34, 66, 59, 60, 61, 33, 8, 63};

// In the order the form checks them.
constexpr DateRule kDateRules[] = {
    {kMaturity, kCalculationDate, false, 49, 0, 0},
    {kMaturity, kDeliveryDate, true, 49, 0, 0},
    {kDeliveryDate, kCalculationDate, true, 43, kMaxDaysToDelivery, 44},
};

// The order must be that of the members of FutureOperations: fair price, implied price, implied
// rate. All three have the same signature, so a swapped pair would compile and give the wrong
// mode's result.
constexpr FutureOperations<BondFutureInputs> kOperations{
    &BondFutureFairPrice, &BondFutureImpliedPrice, &BondFutureImpliedRate};

std::optional<CheckFailure> Check(const InstrumentState& state) {
  return CheckDateRules(kDateRules, state);
}

double ModeValue(const InstrumentState& state, std::uint8_t calcMode) {
  return Calculate(kOperations, CalculatorInputs(state), calcMode);
}

// No mode is passed on: the values come from price, rate and the other inputs as the record holds
// them at the time of the call.
void CalculateSensitivities(const InstrumentState& state, Sensitivities& values) {
  BondFutureSensitivities(CalculatorInputs(state), values);
}

// kModes and Range are the shared ones from bond_futures, found through the using directive in the
// header. Designated initializers must follow the order in which the members are declared.
const InstrumentDefinition kDefinition{
    .module = kBondModule,
    .kind = kFutureKind,
    .name = "Future/Forward",
    .inputs = kInputs,
    .modes = kModes,
    .check = &Check,
    .calculate = &ModeValue,
    .sensitivities = &CalculateSensitivities,
    .searchRange = &Range,
    .importMask = kImportMask,
    .importKindName = "Future",
};

}  // namespace

const InstrumentDefinition& Definition() { return kDefinition; }

// Price, coupon and rate become fractions, while nominal and future value pass unchanged: a price
// of 98.5 goes in as 0.985, a nominal of 100000 stays 100000.
BondFutureInputs CalculatorInputs(const InstrumentState& state) {
  return {.price = kPrice.Of(state) / kPercent,
          .nominal = kNominal.Of(state),
          .coupon = kCoupon.Of(state) / kPercent,
          .rate = kRate.Of(state) / kPercent,
          .futureValue = kFutureValue.Of(state),
          .calcDate = kCalculationDate.Of(state),
          .deliveryDate = kDeliveryDate.Of(state),
          .maturity = kMaturity.Of(state),
          .frequency = CouponFrequencyOf(state)};
}

}  // namespace bond_future

// ---- The future on a notional bond

namespace notional_future {

namespace {

constexpr InputDefinition kInputs[] = {
    kPriceInput,       kNotionalCouponInput, kCtdCouponInput,       kRateInput,
    kFutureValueInput, kMaturityInput,       kCalculationDateInput, kDeliveryDateInput,
};

// Title, notional coupon, delivery date, rate, price and coupon of the cheapest-to-deliver
// bond, its maturity, exchange, coupon frequency, futures price.
constexpr std::uint8_t kImportMask[] = {70, 61, 34, 66, 59, 62, 33, 7, 8, 63};

// In the order the forms check them.
constexpr DateRule kDateRules[] = {
    {kMaturity, kCalculationDate, false, 50, 0, 0},
    {kMaturity, kDeliveryDate, true, 50, 0, 0},
    {kMaturity, kCalculationDate, false, 50, kMaxDays, 51},
    {kDeliveryDate, kCalculationDate, true, 43, kMaxDays, 52},
};

// The same member order applies as for the future on one bond.
constexpr FutureOperations<NotionalFutureInputs> kOperations{
    &NotionalFutureFairPrice, &NotionalFutureImpliedPrice, &NotionalFutureImpliedRate};

double ModeValue(const InstrumentState& state, std::uint8_t calcMode) {
  return Calculate(kOperations, CalculatorInputs(state), calcMode);
}

void CalculateSensitivities(const InstrumentState& state, Sensitivities& values) {
  NotionalFutureSensitivities(CalculatorInputs(state), values);
}

// The check is the public CheckDates rather than a private function as above, so a change to its
// rules also reaches the settlement.
const InstrumentDefinition kDefinition{
    .module = kBondModule,
    .kind = kNotionalFutureKind,
    .name = "Future (fikt. Anleihe)",
    .inputs = kInputs,
    .modes = kModes,
    .check = &CheckDates,
    .calculate = &ModeValue,
    .sensitivities = &CalculateSensitivities,
    .searchRange = &Range,
    .importMask = kImportMask,
    .importKindName = "FutureFA",
};

}  // namespace

const InstrumentDefinition& Definition() { return kDefinition; }

std::optional<CheckFailure> CheckDates(const InstrumentState& state) {
  return CheckDateRules(kDateRules, state);
}

// The slot that holds the bond's own coupon in the other future holds the notional coupon here;
// the coupon field takes the cheapest-to-deliver bond's coupon from a slot of its own. The mode
// field is the conversion factor mode, not the calcMode.
NotionalFutureInputs CalculatorInputs(const InstrumentState& state) {
  return {.price = kPrice.Of(state) / kPercent,
          .notionalCoupon = kNotionalCoupon.Of(state) / kPercent,
          .coupon = kCtdCoupon.Of(state) / kPercent,
          .rate = kRate.Of(state) / kPercent,
          .futureValue = kFutureValue.Of(state),
          .calcDate = kCalculationDate.Of(state),
          .deliveryDate = kDeliveryDate.Of(state),
          .maturity = kMaturity.Of(state),
          .frequency = CouponFrequencyOf(state),
          .mode = ConversionFactorModeOf(state)};
}

}  // namespace notional_future

}  // namespace qvk
