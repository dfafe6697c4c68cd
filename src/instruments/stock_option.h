#pragma once
// The stock option (module "Aktien", kind option): a call or put on a share, american or
// european, with up to four discrete dividends or a constant dividend yield, valued with one
// of four models. Rates, volatilities and the yield are kept in percent as typed.

#include "calculators/stock_option.h"
#include "instruments/instrument.h"
#include "instruments/option_operations.h"
#include "instruments/share_dividends.h"

namespace qvk::stock_option {

// The record.
inline constexpr RealSlot kStrike{0};
inline constexpr RealSlot kDividend1 = share_dividends::kDividend1;  // r3 .. r6
inline constexpr int kDividendCount = share_dividends::kDividendCount;
inline constexpr RealSlot kSpot{9};
inline constexpr RealSlot kOptionValue{13};
inline constexpr RealSlot kVolatility{14};     // percent
inline constexpr RealSlot kDividendYield = share_dividends::kDividendYield;  // percent
inline constexpr RealSlot kRate{16};           // percent
inline constexpr DateSlot kNextDividendDate = share_dividends::kNextDividendDate;
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kExpiryDate{DateSlotName::Date3};
inline constexpr FlagSlot kDividendFrequency = share_dividends::kDividendFrequency;
inline constexpr FlagSlot kProtected{12};  // 1: dividend protected
inline constexpr FlagSlot kConstantYield = share_dividends::kConstantYield;
inline constexpr std::uint8_t kAnnual = share_dividends::kAnnual;
inline constexpr std::uint8_t kQuarterly = share_dividends::kQuarterly;

// The modes (calcMode).
inline constexpr std::uint8_t kTheoreticalValue = kOptionValueMode;
inline constexpr std::uint8_t kImpliedPrice = kOptionImpliedPriceMode;
inline constexpr std::uint8_t kImpliedVolatility = kOptionImpliedVolatilityMode;

// The models (InstrumentState::model).
inline constexpr std::uint8_t kBlackScholes = 0;
inline constexpr std::uint8_t kBinomial = 1;
inline constexpr std::uint8_t kYieldBinomial = 2;
inline constexpr std::uint8_t kApproximation = 3;

// How the state uses the dividend inputs: the amounts and their date unless the option is
// protected or the constant yield is chosen; the yield only when it is chosen and the option
// is not protected.
bool DiscreteDividendsUsed(const InstrumentState& state);
bool DividendYieldUsed(const InstrumentState& state);
InputUse DiscreteDividendUse(const InstrumentState& state);
InputUse DividendYieldUse(const InstrumentState& state);

// The inputs, in the order of the form's fields, with their field messages.
inline constexpr InputDefinition kSpotInput{kSpot, 3, true};
inline constexpr InputDefinition kStrikeInput{kStrike, 6, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kExpiryDateInput{kExpiryDate, 18, true};
inline constexpr InputDefinition kRateInput{kRate, 8, true};
inline constexpr InputDefinition kVolatilityInput{kVolatility, 11, true};
inline constexpr InputDefinition kOptionValueInput{kOptionValue, 22, true};
inline constexpr InputDefinition kDividendYieldInput{
    kDividendYield, share_dividends::kDividendYieldMessage, false, &DividendYieldUse};
// The form's one field for the four amounts (it shows the first when it is built).
inline constexpr InputDefinition kDividendInput{kDividend1, share_dividends::kDividendMessage,
                                                false, &DiscreteDividendUse};
// Not required as a field: a missing date where an amount is given is message 47 (a check
// across fields).
inline constexpr InputDefinition kNextDividendDateInput{
    kNextDividendDate, share_dividends::kNextDividendDateMessage, false, &DiscreteDividendUse};

inline constexpr int kMaxDaysToExpiry = 9131;  // 25 years

// The definition in the instrument table.
const InstrumentDefinition& Definition();

// The calculator's inputs of the state.
StockOptionInputs CalculatorInputs(const InstrumentState& state);

// The result of the mode in the model given (the unit of the mode's result slot), and the six
// sensitivities; the model codes as above.
double Calculate(const InstrumentState& state, std::uint8_t calcMode, std::uint8_t model);
void CalculateSensitivities(const InstrumentState& state, std::uint8_t model, Sensitivities& values);

}  // namespace qvk::stock_option
