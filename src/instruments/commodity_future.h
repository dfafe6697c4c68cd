#pragma once
// The commodity future or forward (module "Waren", kind future): the fair price of a future on
// a commodity from its spot price, the interest rate, the cost of carry and the convenience
// yield, and each of them implied by a given future price. Both carries are rates per year in
// percent in the relative carry mode and amounts per unit up to delivery in the absolute one;
// the rate is kept in percent as typed.

#include "calculators/commodity.h"
#include "instruments/commodity_carry.h"
#include "instruments/instrument.h"

namespace qvk::commodity_future {

// The record.
using commodity::kCarryCost;
using commodity::kConvenienceYield;
inline constexpr RealSlot kSpot{9};
inline constexpr RealSlot kFuturePrice{13};
inline constexpr RealSlot kRate{16};  // percent
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kDeliveryDate{DateSlotName::Date5};
using commodity::kCarryCostMode;
using commodity::kConvenienceYieldMode;

// The modes (calcMode).
inline constexpr std::uint8_t kTheoreticalValue = 0;
inline constexpr std::uint8_t kImpliedSpot = 1;
inline constexpr std::uint8_t kImpliedConvenienceYield = 3;
inline constexpr std::uint8_t kImpliedCostOfCarry = 4;
inline constexpr std::uint8_t kImpliedRate = 5;

// The inputs, in the order of the form's fields, with their field messages.
inline constexpr InputDefinition kSpotInput{kSpot, 2, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kDeliveryDateInput{kDeliveryDate, 20, true};
inline constexpr InputDefinition kFuturePriceInput{kFuturePrice, 22, true};
using commodity::kCarryCostInput;
using commodity::kConvenienceYieldInput;
inline constexpr InputDefinition kRateInput{kRate, 8, true};

// The definition in the instrument table.
const InstrumentDefinition& Definition();

// The calculator's inputs of the state.
CommodityFutureInputs CalculatorInputs(const InstrumentState& state);

}  // namespace qvk::commodity_future
