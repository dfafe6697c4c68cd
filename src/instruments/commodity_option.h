#pragma once
// The commodity option (module "Waren", kind option): a call or put on a commodity, american or
// european, whose price grows with the interest rate and the cost of carry and shrinks with
// the convenience yield, valued in closed form or with the American approximation. Both
// carries are rates per year in percent in the relative carry mode and amounts per unit up to
// expiry in the absolute one; rate and volatility are kept in percent as typed.

#include "calculators/commodity.h"
#include "instruments/commodity_carry.h"
#include "instruments/instrument.h"
#include "instruments/option_operations.h"

namespace qvk::commodity_option {

// The record.
inline constexpr RealSlot kStrike{0};
using commodity::kCarryCost;
using commodity::kConvenienceYield;
inline constexpr RealSlot kSpot{9};
inline constexpr RealSlot kOptionValue{13};
inline constexpr RealSlot kVolatility{14};  // percent
inline constexpr RealSlot kRate{16};        // percent
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kExpiryDate{DateSlotName::Date3};
using commodity::kCarryCostMode;
using commodity::kConvenienceYieldMode;

// The modes (calcMode).
inline constexpr std::uint8_t kTheoreticalValue = kOptionValueMode;
inline constexpr std::uint8_t kImpliedPrice = kOptionImpliedPriceMode;
inline constexpr std::uint8_t kImpliedVolatility = kOptionImpliedVolatilityMode;

// The models (InstrumentState::model).
inline constexpr std::uint8_t kClosedForm = 0;  // "Garman-Kohlhagen-Modell"
inline constexpr std::uint8_t kApproximation = 3;

// The inputs, in the order of the form's fields, with their field messages.
inline constexpr InputDefinition kSpotInput{kSpot, 2, true};
inline constexpr InputDefinition kStrikeInput{kStrike, 6, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kExpiryDateInput{kExpiryDate, 18, true};
inline constexpr InputDefinition kRateInput{kRate, 8, true};
inline constexpr InputDefinition kVolatilityInput{kVolatility, 11, true};
inline constexpr InputDefinition kOptionValueInput{kOptionValue, 22, true};
using commodity::kCarryCostInput;
using commodity::kConvenienceYieldInput;

// The definition in the instrument table.
const InstrumentDefinition& Definition();

// The calculator's inputs of the state.
CommodityOptionInputs CalculatorInputs(const InstrumentState& state);

}  // namespace qvk::commodity_option
