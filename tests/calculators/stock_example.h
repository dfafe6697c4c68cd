#pragma once
// The worked stock option example: S 500, K 550, σ 0.2538, r 0.10505, 10 November 1991 to
// 31 December 1992 (417 days), 55 lattice steps, no dividends and no yield.

#include "calculators/stock_option.h"

namespace qvk {

inline StockOptionInputs StockExample(OptionType type = OptionType::Call) {
  StockOptionInputs in;
  in.optionType = type;
  in.spot = 500.0;
  in.strike = 550.0;
  in.volatility = 0.2538;
  in.rate = 0.10505;
  in.calculationDate = DateToDayNumber(10, 11, 1991);
  in.expiryDate = DateToDayNumber(31, 12, 1992);
  in.steps = 55;
  // What the form passes when no dividend is entered and no yield is chosen.
  in.dividends.dividendYield = -0.01;
  return in;
}

// Dividends of the amount from the next dividend date on, every 12 or 3 months.
inline StockOptionInputs WithDividend(StockOptionInputs in, double amount, DayNumber next,
                                      DividendFrequency frequency) {
  in.dividends.dividend1 = amount;
  in.dividends.nextDividendDate = next;
  in.dividends.dividendFrequency = frequency;
  return in;
}

// A share that pays a constant dividend yield and no amounts.
inline StockOptionInputs ShareWithYield(OptionType type, double spot, double strike,
                                        double volatility, double rate, double dividendYield,
                                        DayNumber calculationDate, DayNumber expiryDate) {
  StockOptionInputs in;
  in.optionType = type;
  in.spot = spot;
  in.strike = strike;
  in.volatility = volatility;
  in.rate = rate;
  in.dividends.dividendYield = dividendYield;
  in.calculationDate = calculationDate;
  in.expiryDate = expiryDate;
  return in;
}

}  // namespace qvk
