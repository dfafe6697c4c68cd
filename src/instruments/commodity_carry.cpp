/*
 * Converts the two carries between the record and the calculators, with each carry's own mode flag
 * deciding whether a factor of 100 applies. CarriesOf does the way in and CarryInSlotUnit the way
 * back, so both must read the same flag.
 */
#include "instruments/commodity_carry.h"

namespace qvk::commodity {

namespace {

constexpr double kPercent = 100.0;

// Only code 0 is relative; every other code counts as absolute.
bool IsRelative(const InstrumentState& state, FlagSlot carryMode) {
  return carryMode.Of(state) == kRelative;
}

// A slot of 2.5 becomes 0.025 when relative and stays 2.5 when absolute.
double Calculator(const InstrumentState& state, FlagSlot carryMode, RealSlot carry) {
  return IsRelative(state, carryMode) ? carry.Of(state) / kPercent : carry.Of(state);
}

}  // namespace

Carries CarriesOf(const InstrumentState& state) {
  Carries carries;
  carries.carryCost = Calculator(state, kCarryCostMode, kCarryCost);
  carries.convenienceYield = Calculator(state, kConvenienceYieldMode, kConvenienceYield);
  carries.carryCostIsRate = IsRelative(state, kCarryCostMode);
  carries.convenienceYieldIsRate = IsRelative(state, kConvenienceYieldMode);
  return carries;
}

Unit CarryUnit(const InstrumentState& state, FlagSlot carryMode) {
  return IsRelative(state, carryMode) ? Unit::Percent : Unit::Amount;
}

double CarryInSlotUnit(const InstrumentState& state, FlagSlot carryMode, double carry) {
  return IsRelative(state, carryMode) ? carry * kPercent : carry;
}

}  // namespace qvk::commodity
