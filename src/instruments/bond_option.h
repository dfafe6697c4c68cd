#pragma once
// The bond option (module "Renten", kind option): a call or put on a coupon bond, american or
// european. The record keeps prices, the strike, the coupon, the rate and the volatility in
// percent as typed; the calculator takes fractions of par.

#include "calculators/bond_option.h"
#include "instruments/instrument.h"
#include "instruments/option_operations.h"

namespace qvk::bond_option {

// The record.
inline constexpr RealSlot kStrike{0};  // percent of par
inline constexpr RealSlot kPrice{9};   // clean bond price, percent of par
inline constexpr RealSlot kNominal{10};
inline constexpr RealSlot kCoupon{11};       // percent
inline constexpr RealSlot kOptionValue{13};  // for the nominal
inline constexpr RealSlot kVolatility{14};   // percent
inline constexpr RealSlot kRate{16};         // short-term rate, percent
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kExpiryDate{DateSlotName::Date3};
inline constexpr DateSlot kMaturity{DateSlotName::Date4};

// The modes (calcMode).
inline constexpr std::uint8_t kTheoreticalValue = kOptionValueMode;
inline constexpr std::uint8_t kImpliedPrice = kOptionImpliedPriceMode;
inline constexpr std::uint8_t kImpliedVolatility = kOptionImpliedVolatilityMode;

// The models (InstrumentState::model).
inline constexpr std::uint8_t kClosedForm = 0;
inline constexpr std::uint8_t kApproximation = 3;

// The inputs, in the order of the form's fields, with their field messages.
inline constexpr InputDefinition kPriceInput{kPrice, 5, true};
inline constexpr InputDefinition kNominalInput{kNominal, 14, true};
inline constexpr InputDefinition kCouponInput{kCoupon, 15, true};
inline constexpr InputDefinition kMaturityInput{kMaturity, 21, true};
inline constexpr InputDefinition kStrikeInput{kStrike, 6, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kExpiryDateInput{kExpiryDate, 18, true};
inline constexpr InputDefinition kRateInput{kRate, 8, true};
inline constexpr InputDefinition kVolatilityInput{kVolatility, 11, true};
inline constexpr InputDefinition kOptionValueInput{kOptionValue, 22, true};

inline constexpr int kMaxDaysToExpiry = 9131;     // 25 years
inline constexpr int kMaxDaysToMaturity = 91256;  // 250 years

// The definition in the instrument table.
const InstrumentDefinition& Definition();

// The calculator's inputs of the state.
BondOptionInputs CalculatorInputs(const InstrumentState& state);

// The result of the mode in the model (in the unit of the mode's result slot), and the six
// sensitivities.
double Calculate(const InstrumentState& state, std::uint8_t calcMode, std::uint8_t model);
void CalculateSensitivities(const InstrumentState& state, std::uint8_t model,
                            Sensitivities& values);

}  // namespace qvk::bond_option
