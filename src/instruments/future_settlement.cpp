/*
 * Computes the conversion factor, the invoice amount and the implied repo rate of a bond future
 * delivery from one record. ModeGiven decides which of the three the filled fields allow, Check
 * tests the dates, and ModeValue converts the record through CalculatorInputs before calling the
 * bond arithmetic. Because several inputs are optional, a mode's value has a meaning only after
 * ModeGiven has accepted that mode.
 */
#include "instruments/future_settlement.h"

#include "engine/calculation_guard.h"
#include "instruments/bond_future.h"
#include "instruments/conversion_factor_mode.h"
#include "instruments/coupon_frequency.h"
#include "state/instrument_codes.h"

namespace qvk::future_settlement {

namespace {

constexpr double kPercent = 100.0;

constexpr InputDefinition kInputs[] = {
    kFuturePriceInput, kNominalInput,  kNotionalCouponInput, kCtdCouponInput,
    kCtdPriceInput,    kMaturityInput, kDeliveryDateInput,   kCalculationDateInput,
};

// No mode is marked implied, so CalculateMode runs no solution check and the kind needs no search
// range. The result slots are not among the inputs, so validation skips no field on their account.
constexpr ModeDefinition kModes[] = {
    {kConversionFactor, kFactorResult, Unit::Amount, false, "Conversion Factor"},
    {kInvoiceAmount, kInvoiceResult, Unit::Amount, false, "Rechnungsbetrag"},
    {kImpliedRepoRate, kRepoRateResult, Unit::Percent, false, "Implied Repo Rate"},
};

// Text that is not a number counts as not given, just like an empty field.
bool Given(double value) { return value != kEmptyReal && value != kInvalidReal; }

// The conversion factor needs only the bonds and the dates; the invoice the futures price and
// the nominal too; the repo rate besides them the purchase: its date and the bond's price.
bool ModeGiven(const InstrumentState& state, std::uint8_t calcMode) {
  switch (calcMode) {
    case kConversionFactor: return true;
    case kInvoiceAmount: return Given(kFuturePrice.Of(state)) && Given(kNominal.Of(state));
    // The date and the bond price are optional inputs that validation lets through empty, so they
    // are tested here, on top of all that the invoice needs.
    case kImpliedRepoRate:
      return ModeGiven(state, kInvoiceAmount) && kCalculationDate.Of(state) != kNoDate &&
             Given(kCtdPrice.Of(state));
    default: return false;
  }
}

// Without a calculation date nothing is dated from it: the dates need no check.
std::optional<CheckFailure> Check(const InstrumentState& state) {
  if (kCalculationDate.Of(state) == kNoDate) return std::nullopt;
  return notional_future::CheckDates(state);
}

double ModeValue(const InstrumentState& state, std::uint8_t calcMode) {
  const FutureSettlementInputs inputs = CalculatorInputs(state);
  switch (calcMode) {
    case kConversionFactor:
      // Price, nominal and calculation date are not passed on, so the factor can be computed while
      // those fields are empty.
      return ConversionFactor(inputs.notionalCoupon, inputs.coupon, inputs.deliveryDate,
                              inputs.maturity, inputs.mode);
    case kInvoiceAmount: return InvoiceAmount(inputs);
    // The calculator returns a fraction: 0.035 becomes 3.5, the percent its result slot is
    // declared in.
    case kImpliedRepoRate: return ImpliedRepoRate(inputs) * kPercent;
    default: throw CalculationError("the future settlement has no such mode");
  }
}

// Sensitivities stay unset, so CalculateSensitivities throws for this kind, and the empty import
// name marks it as one that cannot be imported.
const InstrumentDefinition kDefinition{
    .module = kBondModule,
    .kind = kSettlementKind,
    .name = "Future-Abrechnung",
    .inputs = kInputs,
    .modes = kModes,
    .computesAllModes = true,
    .modeGiven = &ModeGiven,
    .check = &Check,
    .calculate = &ModeValue,
    .importKindName = {},
};

}  // namespace

const InstrumentDefinition& Definition() { return kDefinition; }

// A price of 101.5 becomes 1.015, while the nominal stays an amount. Empty fields are divided like
// the others, which is why Given looks at the record and not at these inputs.
FutureSettlementInputs CalculatorInputs(const InstrumentState& state) {
  return {.futurePrice = kFuturePrice.Of(state) / kPercent,
          .nominal = kNominal.Of(state),
          .notionalCoupon = kNotionalCoupon.Of(state) / kPercent,
          .coupon = kCtdCoupon.Of(state) / kPercent,
          .ctdPrice = kCtdPrice.Of(state) / kPercent,
          .calcDate = kCalculationDate.Of(state),
          .deliveryDate = kDeliveryDate.Of(state),
          .maturity = kMaturity.Of(state),
          .frequency = CouponFrequencyOf(state),
          .mode = ConversionFactorModeOf(state)};
}

}  // namespace qvk::future_settlement
