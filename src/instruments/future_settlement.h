#pragma once
// The settlement of a bond future delivery (module "Renten", kind settlement): the conversion
// factor of the cheapest-to-deliver bond, the invoice amount for a nominal at a futures price,
// and the repo rate implied by buying the bond on the calculation date and delivering it. One
// calculation gives all three, as far as their inputs are given; the record keeps none of
// them. Prices and coupons are kept in percent as typed.

#include "calculators/bond_arithmetic.h"
#include "instruments/instrument.h"

namespace qvk::future_settlement {

// The record.
inline constexpr RealSlot kCtdPrice{0};        // clean price of the cheapest-to-deliver bond
inline constexpr RealSlot kFuturePrice{9};     // percent of par
inline constexpr RealSlot kNominal{10};
inline constexpr RealSlot kNotionalCoupon{11};
inline constexpr RealSlot kCtdCoupon{12};
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kMaturity{DateSlotName::Date4};
inline constexpr DateSlot kDeliveryDate{DateSlotName::Date5};

// The results are shown, not kept: their slots are slots the kind does not read.
inline constexpr RealSlot kFactorResult{13};
inline constexpr RealSlot kInvoiceResult{14};
inline constexpr RealSlot kRepoRateResult{15};

// The modes (calcMode), computed in this order by one Start.
inline constexpr std::uint8_t kConversionFactor = 0;
inline constexpr std::uint8_t kInvoiceAmount = 1;
inline constexpr std::uint8_t kImpliedRepoRate = 2;

// The inputs, in the order of the form's fields, with their field messages.
inline constexpr InputDefinition kFuturePriceInput{kFuturePrice, 4, false};
inline constexpr InputDefinition kNominalInput{kNominal, 14, false};
inline constexpr InputDefinition kNotionalCouponInput{kNotionalCoupon, 15, true};
inline constexpr InputDefinition kCtdCouponInput{kCtdCoupon, 26, true};
inline constexpr InputDefinition kCtdPriceInput{kCtdPrice, 5, false};
inline constexpr InputDefinition kMaturityInput{kMaturity, 23, true};
inline constexpr InputDefinition kDeliveryDateInput{kDeliveryDate, 20, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, false};

// What the settlement form opens with, whatever the record held.
inline constexpr double kStandardNominal = 250000.0;

const InstrumentDefinition& Definition();
FutureSettlementInputs CalculatorInputs(const InstrumentState& state);

}  // namespace qvk::future_settlement
