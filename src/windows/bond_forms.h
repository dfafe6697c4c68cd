#pragma once
// What the six forms of the bond module share: the "Art" list and the coupon frequency radios.

#include "instruments/coupon_frequency.h"
#include "windows/field_table.h"

namespace qvk {

// The "Art" list of every bond form, index 0 to 5. The bond itself (kind 4) is the last entry,
// so that it can be reached from the other bond forms; the indexes before it stay.
inline constexpr KindChoice kBondKinds[] = {
    {"Option", 0},
    {"Future/Forward", 1},
    {"Future (fikt. Anleihe)", 2},
    {"Future-Abrechnung", 5},
    {"Option auf Future", 3},
    {"Anleihe", 4},
};

// The coupon frequency radios "jährlich", "halbjährlich", "vierteljährlich": consecutive ids
// from `firstId`, storing flag8 0, 1, 2. A click clears the result.
constexpr FieldDefinition CouponFrequencyRadio(int firstId, int frequency) {
  return RadioField(firstId + frequency, member::Flag<kCouponFrequencySlot.number>, frequency);
}
constexpr bool IsCouponFrequencyRadio(int firstId, int controlId) {
  return controlId >= firstId && controlId < firstId + 3;
}

// The help context of the coupon frequency radios.
inline constexpr int kCouponFrequencyHelp = 615;

}  // namespace qvk
