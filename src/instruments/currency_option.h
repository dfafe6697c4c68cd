#pragma once
// The two currency options (module "Devisen"): the option on the spot exchange rate with a
// domestic and a foreign interest rate (kind option, "Option (ausld.Zins)") and the option on
// the forward exchange rate (kind option on the forward rate, "Option (Terminkurs)"); each
// american or european, valued with the Garman-Kohlhagen model or the analytic approximation.
// Rates and the volatility are kept in percent as typed.

#include "calculators/currency.h"
#include "instruments/instrument.h"
#include "instruments/option_operations.h"

namespace qvk::currency_option {

// The record of both kinds; the option on the forward rate keeps its forward rate where the
// option on the spot rate keeps the spot, and has no foreign rate.
inline constexpr RealSlot kStrike{0};
inline constexpr RealSlot kUnderlying{9};  // the spot or the forward rate
inline constexpr RealSlot kOptionValue{13};
inline constexpr RealSlot kVolatility{14};    // percent
inline constexpr RealSlot kDomesticRate{16};  // percent
inline constexpr RealSlot kForeignRate{17};   // percent
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kExpiryDate{DateSlotName::Date3};

// The modes (calcMode).
inline constexpr std::uint8_t kTheoreticalValue = kOptionValueMode;
inline constexpr std::uint8_t kImpliedUnderlying = kOptionImpliedPriceMode;
inline constexpr std::uint8_t kImpliedVolatility = kOptionImpliedVolatilityMode;

// The models (InstrumentState::model).
inline constexpr std::uint8_t kGarmanKohlhagen = 0;
inline constexpr std::uint8_t kApproximation = 3;

// The inputs, in the order of the forms' fields, with their field messages.
inline constexpr InputDefinition kSpotInput{kUnderlying, 2, true};
inline constexpr InputDefinition kStrikeInput{kStrike, 7, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kExpiryDateInput{kExpiryDate, 18, true};
inline constexpr InputDefinition kDomesticRateInput{kDomesticRate, 9, true};
inline constexpr InputDefinition kForeignRateInput{kForeignRate, 10, true};
inline constexpr InputDefinition kVolatilityInput{kVolatility, 11, true};
inline constexpr InputDefinition kOptionValueInput{kOptionValue, 22, true};

// The definition in the instrument table.
const InstrumentDefinition& Definition();

// The calculator's inputs of the state.
CurrencyOptionInputs CalculatorInputs(const InstrumentState& state);

}  // namespace qvk::currency_option

namespace qvk::forward_rate_option {

using currency_option::kApproximation;
using currency_option::kGarmanKohlhagen;

inline constexpr InputDefinition kForwardRateInput{currency_option::kUnderlying, 27, true};

// The definition in the instrument table.
const InstrumentDefinition& Definition();

// The calculator's inputs of the state.
ForwardRateOptionInputs CalculatorInputs(const InstrumentState& state);

}  // namespace qvk::forward_rate_option
