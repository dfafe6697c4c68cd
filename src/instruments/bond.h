#pragma once
// The bond (module "Renten", kind bond): the clean price of a coupon bond from its yield, and
// the yield from the price. Coupon, yield and price are kept in percent as typed.

#include "instruments/instrument.h"

namespace qvk::bond {

// The record.
inline constexpr RealSlot kPrice{9};    // clean price, percent of par
inline constexpr RealSlot kCoupon{11};  // percent
inline constexpr RealSlot kYield{16};   // percent
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kMaturity{DateSlotName::Date4};

// The modes (calcMode): the bond form keeps 1 and 7.
inline constexpr std::uint8_t kTheoreticalPrice = 1;
inline constexpr std::uint8_t kImpliedYield = 7;

// The inputs, in the order of the form's fields, with their field messages.
inline constexpr InputDefinition kCouponInput{kCoupon, 15, true};
inline constexpr InputDefinition kMaturityInput{kMaturity, 21, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kYieldInput{kYield, 16, true};
inline constexpr InputDefinition kPriceInput{kPrice, 5, true};

inline constexpr int kMaxDaysToMaturity = 91310;  // 250 years

// The definition in the instrument table.
const InstrumentDefinition& Definition();

// The result of the mode, in percent.
double Calculate(const InstrumentState& state, std::uint8_t calcMode);

}  // namespace qvk::bond
