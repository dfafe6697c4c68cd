#pragma once
// The two carries of the commodity kinds, kept in the same places by the future and the
// option: the cost of carry (storage, insurance) and the convenience yield, each relative, a
// rate per year in percent as typed, or absolute, an amount per unit over the term. The forms
// set both modes from one pair of radios.

#include "instruments/instrument.h"

namespace qvk::commodity {

inline constexpr RealSlot kCarryCost{1};
inline constexpr RealSlot kConvenienceYield{2};
// 0: the carry is relative, 1: absolute.
inline constexpr FlagSlot kCarryCostMode{10};
inline constexpr FlagSlot kConvenienceYieldMode{11};
inline constexpr std::uint8_t kRelative = 0;
inline constexpr std::uint8_t kAbsolute = 1;

inline constexpr InputDefinition kCarryCostInput{kCarryCost, 24, true};
inline constexpr InputDefinition kConvenienceYieldInput{kConvenienceYield, 25, true};

// The carries as the calculators take them: a relative one as a fraction per year.
struct Carries {
  double carryCost = 0.0;
  double convenienceYield = 0.0;
  bool carryCostIsRate = true;
  bool convenienceYieldIsRate = true;
};
Carries CarriesOf(const InstrumentState& state);

// The unit a carry of the state is kept and shown in: percent when relative, else an amount.
Unit CarryUnit(const InstrumentState& state, FlagSlot carryMode);

// A carry as the calculator returns it (a fraction when relative), in the unit of its slot.
double CarryInSlotUnit(const InstrumentState& state, FlagSlot carryMode, double carry);

}  // namespace qvk::commodity
