#pragma once
// The exchange whose conversion factor a future on a notional bond is priced with: flag7 of the
// record, 0 "DTB Bund", 1 "LIFFE Gilts", 2 "CBoT TBond".

#include "calculators/bond_arithmetic.h"
#include "instruments/instrument.h"

namespace qvk {

inline constexpr FlagSlot kConversionFactorModeSlot{7};

// The exchange of the record; a code that is none of the three counts as the first, as the
// forms show it.
inline ConversionFactorMode ConversionFactorModeOf(const InstrumentState& state) {
  switch (kConversionFactorModeSlot.Of(state)) {
    case 1:
      return ConversionFactorMode::LiffeGilts;
    case 2:
      return ConversionFactorMode::CbotTBond;
    default:
      return ConversionFactorMode::DtbBund;
  }
}

}  // namespace qvk
