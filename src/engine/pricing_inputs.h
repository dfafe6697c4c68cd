#pragma once
// The parameter block that every valuation entry of the engine takes. Reals are fractions,
// not percent; a real of -1 means that the instrument does not have the value.

#include <cstdint>

#include "engine/calendar.h"

namespace qvk {

enum class OptionType : std::uint8_t { Call = 0, Put = 1 };
enum class DividendFrequency : std::uint8_t { Annual = 0, Quarterly = 2 };

struct PricingInputs {
  OptionType optionType = OptionType::Call;
  // The three leading reals; which quantity each holds is fixed by the entry:
  //   value and sensitivities:   Spot S,         Strike K, Volatility σ
  //   implied price:             OptionValue V,  Strike K, Volatility σ
  //   implied volatility:        OptionValue V,  Spot S,   Strike K
  double first = 0.0;
  double second = 0.0;
  double third = 0.0;
  double rate = 0.0;  // domestic interest rate r, annual effective
  // Next four discrete dividends; a negative amount repeats the previous one.
  double dividend1 = -1.0;
  double dividend2 = -1.0;
  double dividend3 = -1.0;
  double dividend4 = -1.0;
  double dividendYield = -1.0;     // annual effective; negative selects the discrete dividends
  double carryCost = -1.0;         // 0 or negative for none
  double convenienceYield = -1.0;  // 0 or negative for none
  double incomeYield = -1.0;       // foreign rate of a currency, yield of a bond; <= 0 for none
  DayNumber valuationDate = kNoDate;
  DayNumber expiryDate = kNoDate;
  DayNumber nextDividendDate = kNoDate;  // <= 0 for none
  DividendFrequency dividendFrequency = DividendFrequency::Annual;
  bool carryCostIsRate = false;         // rate per year (true) or amount up to expiry (false)
  bool convenienceYieldIsRate = false;  // the same for the convenience yield
  bool futureUnderlying = false;        // the effective yield equals the rate (Black model)
};

}  // namespace qvk
