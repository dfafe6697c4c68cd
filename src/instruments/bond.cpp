/*
 * Describes the coupon bond to the rest of the program: constant tables for its inputs, modes,
 * date rule and search range are gathered into one definition, which Definition hands out.
 * Calculate reads the record, turns percent into fractions for the bond calculator and turns the
 * result back into percent.
 */
#include "instruments/bond.h"

#include <limits>

#include "calculators/bond_arithmetic.h"
#include "engine/calculation_guard.h"
#include "instruments/coupon_frequency.h"
#include "state/instrument_codes.h"

namespace qvk::bond {

namespace {

constexpr double kPercent = 100.0;

constexpr InputDefinition kInputs[] = {kCouponInput, kMaturityInput, kCalculationDateInput,
                                       kYieldInput, kPriceInput};

// The slot beside each mode is that mode's unknown: Calculate does not read kPrice for the price
// mode, nor kYield for the yield mode.
constexpr ModeDefinition kModes[] = {
    {kTheoreticalPrice, kPrice, Unit::Percent, false, "Theoretischer Anleihekurs"},
    {kImpliedYield, kYield, Unit::Percent, true, "Implizite Rendite"},
};

constexpr DateRule kDateRules[] = {
    {kMaturity, kCalculationDate, false, 48, kMaxDaysToMaturity, 41},
};

// The yield's Newton search starts at 0 and never goes below it; it runs until the yield
// settles, so its last step is taken as a millionth of a percent.
constexpr SearchRange kYieldRange{0.0, std::numeric_limits<double>::infinity(), 1e-6};

std::optional<CheckFailure> Check(const InstrumentState& state) {
  return CheckDateRules(kDateRules, state);
}

// The mode is ignored, so the price mode is given the yield's range as well.
SearchRange Range(const InstrumentState&, std::uint8_t) {
  return kYieldRange;
}

const InstrumentDefinition kDefinition{
    .module = kBondModule,
    .kind = kBondKind,
    .name = "Anleihe",
    .inputs = kInputs,
    .modes = kModes,
    .check = &Check,
    .calculate = &Calculate,
    .searchRange = &Range,
    .importKindName = {},
};

}  // namespace

const InstrumentDefinition& Definition() {
  return kDefinition;
}

double Calculate(const InstrumentState& state, std::uint8_t calcMode) {
  const double coupon = kCoupon.Of(state) / kPercent;
  const DayNumber calcDate = kCalculationDate.Of(state);
  const DayNumber maturity = kMaturity.Of(state);
  const CouponFrequency frequency = CouponFrequencyOf(state);
  // An entered price of 98.5 goes in as 0.985, and a yield returned as 0.04 comes out as 4.
  switch (calcMode) {
    case kTheoreticalPrice:
      return BondPriceFromYield(coupon, kYield.Of(state) / kPercent, calcDate, maturity,
                                frequency) *
             kPercent;
    case kImpliedYield:
      return BondImpliedYield(kPrice.Of(state) / kPercent, coupon, calcDate, maturity, frequency) *
             kPercent;
    default:
      throw CalculationError("the bond has no such mode");
  }
}

}  // namespace qvk::bond
