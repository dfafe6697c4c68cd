#pragma once
// The currency future or forward (module "Devisen", kind future, "Future/Forward"): the forward
// exchange rate from the spot rate and the two interest rates. Rates are kept in percent as
// typed.

#include "calculators/currency.h"
#include "instruments/instrument.h"

namespace qvk::currency_future {

// The record.
inline constexpr RealSlot kSpot{9};
inline constexpr RealSlot kForwardRate{13};
inline constexpr RealSlot kDomesticRate{16};  // percent
inline constexpr RealSlot kForeignRate{17};   // percent
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kDeliveryDate{DateSlotName::Date5};

// The modes (calcMode).
inline constexpr std::uint8_t kTheoreticalValue = 0;
inline constexpr std::uint8_t kImpliedSpot = 1;
inline constexpr std::uint8_t kImpliedDomesticRate = 5;
inline constexpr std::uint8_t kImpliedForeignRate = 6;

// The inputs, in the order of the form's fields, with their field messages.
inline constexpr InputDefinition kSpotInput{kSpot, 2, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kDeliveryDateInput{kDeliveryDate, 20, true};
inline constexpr InputDefinition kDomesticRateInput{kDomesticRate, 9, true};
inline constexpr InputDefinition kForeignRateInput{kForeignRate, 10, true};
inline constexpr InputDefinition kForwardRateInput{kForwardRate, 22, true};

// The definition in the instrument table.
const InstrumentDefinition& Definition();

// The calculator's inputs of the state.
CurrencyForwardInputs CalculatorInputs(const InstrumentState& state);

}  // namespace qvk::currency_future
