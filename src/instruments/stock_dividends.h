#pragma once
// The dividends of a share as the stock option and the stock future keep them: four amounts,
// the next dividend date and the frequency, or a constant dividend yield in their place.

#include <optional>

#include "calculators/stock_dividends.h"
#include "instruments/instrument.h"

namespace qvk::stock_dividends {

inline constexpr RealSlot kDividend1{3};  // the four amounts are kDividend1 .. kDividend1 + 3
inline constexpr int kDividendCount = 4;
inline constexpr RealSlot kDividendYield{15};  // percent
inline constexpr DateSlot kNextDividendDate{DateSlotName::Date1};
inline constexpr FlagSlot kDividendFrequency{9};  // 0 annual, 2 quarterly
inline constexpr FlagSlot kConstantYield{13};     // 1: the constant dividend yield is used
inline constexpr std::uint8_t kAnnual = 0;
inline constexpr std::uint8_t kQuarterly = 2;

// The amount of slot k (0 to 3).
constexpr RealSlot Dividend(int k) {
  return RealSlot{kDividend1.index + k};
}

// Whether any of the four amounts is given (whichever a form shows).
bool AnyDividendAmount(const InstrumentState& state);

// A given amount needs its next dividend date (message 47), after the calculation date (46).
std::optional<CheckFailure> CheckNextDividendDate(const InstrumentState& state);

// The calculator's dividend inputs: none when `ignored` (a dividend-protected option); else the
// amounts with their date, or the constant yield in their place (an empty yield counts as 0).
StockDividendInputs DividendInputs(const InstrumentState& state, bool ignored);

}  // namespace qvk::stock_dividends
