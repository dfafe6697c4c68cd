#pragma once
// The futures of the bond module ("Renten"): the future or forward on one given bond (kind
// future), valued for its nominal, and the exchange future on a notional bond (kind notional
// future), a futures price in points priced through the cheapest-to-deliver bond and the
// conversion factor of its exchange. Each offers the fair value, the bond price implied by a
// future value and the rate implied by it. Prices, coupons and the rate are kept in percent as
// typed; the calculators take fractions.

#include "calculators/bond_future.h"
#include "instruments/instrument.h"

namespace qvk {

// The modes (calcMode) of both futures.
namespace bond_futures {
inline constexpr std::uint8_t kTheoreticalValue = 0;
inline constexpr std::uint8_t kImpliedPrice = 1;
inline constexpr std::uint8_t kImpliedRate = 5;

// The record, as both futures keep it.
inline constexpr RealSlot kPrice{9};         // clean price of the (cheapest-to-deliver) bond
inline constexpr RealSlot kCoupon{11};       // coupon of the bond; of the notional bond (FA)
inline constexpr RealSlot kFutureValue{13};  // the value for the nominal, or the futures price
inline constexpr RealSlot kRate{16};         // to the delivery
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kMaturity{DateSlotName::Date4};
inline constexpr DateSlot kDeliveryDate{DateSlotName::Date5};

inline constexpr InputDefinition kPriceInput{kPrice, 5, true};
inline constexpr InputDefinition kRateInput{kRate, 8, true};
inline constexpr InputDefinition kFutureValueInput{kFutureValue, 22, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kDeliveryDateInput{kDeliveryDate, 20, true};
}  // namespace bond_futures

namespace bond_future {
using namespace bond_futures;
inline constexpr RealSlot kNominal{10};

inline constexpr InputDefinition kNominalInput{kNominal, 14, true};
inline constexpr InputDefinition kCouponInput{kCoupon, 15, true};
inline constexpr InputDefinition kMaturityInput{kMaturity, 21, true};

// The delivery at most 25 years after the calculation date, as message 44 says.
inline constexpr int kMaxDaysToDelivery = 9131;

const InstrumentDefinition& Definition();
BondFutureInputs CalculatorInputs(const InstrumentState& state);
}  // namespace bond_future

namespace notional_future {
using namespace bond_futures;
inline constexpr RealSlot kNotionalCoupon = kCoupon;  // the contract's notional bond
inline constexpr RealSlot kCtdCoupon{12};

inline constexpr InputDefinition kNotionalCouponInput{kNotionalCoupon, 15, true};
inline constexpr InputDefinition kCtdCouponInput{kCtdCoupon, 26, true};
inline constexpr InputDefinition kMaturityInput{kMaturity, 23, true};

// The notional coupon every form on a notional bond opens with.
inline constexpr double kStandardNotionalCoupon = 6.0;
// Maturity and delivery at most 250 years after the calculation date.
inline constexpr int kMaxDays = 91312;

const InstrumentDefinition& Definition();
NotionalFutureInputs CalculatorInputs(const InstrumentState& state);

// The checks of the dates, shared with the settlement: the maturity after the calculation date
// and not before the delivery (50), at most 250 years after the calculation date (51); the
// delivery not before the calculation date (43), at most 250 years after it (52).
std::optional<CheckFailure> CheckDates(const InstrumentState& state);
}  // namespace notional_future

}  // namespace qvk
