#pragma once
// The "Art" list of the currency forms: the four currency kinds, in the order offered.

#include "state/instrument_codes.h"
#include "windows/field_table.h"

namespace qvk {

inline constexpr KindChoice kCurrencyKinds[] = {
    {"Option (ausld.Zins)", kOptionKind},
    {"Option (Terminkurs)", kForwardRateOptionKind},
    {"Future/Forward", kFutureKind},
    {"Option auf Future", kOptionOnFutureKind},
};

}  // namespace qvk
