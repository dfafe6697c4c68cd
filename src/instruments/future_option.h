#pragma once
// The option on a future (kind option on a future) of every module: a call or put on a future,
// american or european, valued with "Black-Modell" or "Analytisches Approximationsmodell". The
// stock, bond, commodity and currency options on a future keep the same record and value
// alike; each module has its own definition. The rate and the volatility are kept in percent.

#include <cstdint>

#include "calculators/future_option.h"
#include "instruments/instrument.h"
#include "instruments/option_operations.h"

namespace qvk::future_option {

// The record.
inline constexpr RealSlot kStrike{0};
inline constexpr RealSlot kFuturePrice{9};
inline constexpr RealSlot kOptionValue{13};
inline constexpr RealSlot kVolatility{14};  // percent
inline constexpr RealSlot kRate{16};        // percent
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kExpiryDate{DateSlotName::Date3};

// The modes (calcMode).
inline constexpr std::uint8_t kTheoreticalValue = kOptionValueMode;
inline constexpr std::uint8_t kImpliedPrice = kOptionImpliedPriceMode;
inline constexpr std::uint8_t kImpliedVolatility = kOptionImpliedVolatilityMode;

// The models (InstrumentState::model).
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kApproximation = 3;

// The inputs, in the order of the form's fields, with their field messages.
inline constexpr InputDefinition kFuturePriceInput{kFuturePrice, 2, true};
inline constexpr InputDefinition kStrikeInput{kStrike, 6, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kExpiryDateInput{kExpiryDate, 18, true};
inline constexpr InputDefinition kRateInput{kRate, 8, true};
inline constexpr InputDefinition kVolatilityInput{kVolatility, 11, true};
inline constexpr InputDefinition kOptionValueInput{kOptionValue, 22, true};

inline constexpr int kMaxDaysToExpiry = 9131;  // 25 years

// The definition of the option on a future of `module` (kStockModule .. kCurrencyModule).
const InstrumentDefinition& Definition(std::uint8_t module);

// The calculator's inputs of the state.
FutureOptionInputs CalculatorInputs(const InstrumentState& state);

}  // namespace qvk::future_option
