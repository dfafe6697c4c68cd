#pragma once
// The coupon frequency of the bond kinds: flag8 of the record, 0 annual, 1 semi-annual,
// 2 quarterly.

#include "calculators/bond_arithmetic.h"
#include "instruments/instrument.h"

namespace qvk {

inline constexpr FlagSlot kCouponFrequencySlot{8};

// The frequency of the record; a code that is none of the three counts as annual, as the
// forms show it.
inline CouponFrequency CouponFrequencyOf(const InstrumentState& state) {
  switch (kCouponFrequencySlot.Of(state)) {
    case 1:
      return CouponFrequency::SemiAnnual;
    case 2:
      return CouponFrequency::Quarterly;
    default:
      return CouponFrequency::Annual;
  }
}

}  // namespace qvk
