#pragma once
// The dividends of a share as the stock option and the stock future keep them in their
// records: up to four discrete amounts with the date of the next one and their frequency, or
// a constant dividend yield in their place.

#include <optional>

#include "calculators/stock_dividends.h"
#include "instruments/instrument.h"

namespace qvk::share_dividends {

inline constexpr RealSlot kDividend1{3};  // the four amounts are r3 .. r6
inline constexpr int kDividendCount = 4;
inline constexpr RealSlot kDividendYield{15};  // percent
inline constexpr DateSlot kNextDividendDate{DateSlotName::Date1};
inline constexpr FlagSlot kDividendFrequency{9};  // kAnnual or kQuarterly
inline constexpr FlagSlot kConstantYield{13};     // 1: the constant yield replaces the amounts
inline constexpr std::uint8_t kAnnual = 0;
inline constexpr std::uint8_t kQuarterly = 2;

// Field messages of the dividend inputs, and of the checks on the next dividend date.
inline constexpr int kDividendMessage = 12;
inline constexpr int kDividendYieldMessage = 13;
inline constexpr int kNextDividendDateMessage = 19;
inline constexpr int kNoNextDividendDateMessage = 47;
inline constexpr int kNextDividendDateNotAfterMessage = 46;

// The amount of slot k (0 .. 3).
constexpr RealSlot Dividend(int k) { return RealSlot{kDividend1.index + k}; }
// Whether any of the four amounts is given (whichever the form shows).
bool AnyDividendAmount(const InstrumentState& state);

// When the amounts are used and any is given: the next dividend date must be given
// (message 47) and after the calculation date (46).
std::optional<CheckFailure> CheckNextDividendDate(const InstrumentState& state,
                                                  DateSlot calculationDate);

// The calculator's dividend inputs; with `used` false (an option protected against dividends)
// none. The amounts are passed as stored (the calculators ignore them while a yield is given);
// the yield only while the constant yield is chosen, an empty yield counting as 0.
StockDividendInputs DividendInputs(const InstrumentState& state, bool used);

}  // namespace qvk::share_dividends
