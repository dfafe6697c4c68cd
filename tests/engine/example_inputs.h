#pragma once
// The worked example that the engine's figures refer to: S 500, K 550, σ 0.2538, r 0.10505
// from 10 November 1991 to 31 December 1992 (417 days), no dividends.

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/calculation_guard.h"
#include "engine/calendar.h"
#include "engine/pricing_inputs.h"

namespace qvk {

inline DayNumber Day(int day, int month, int year) {
  return DateToDayNumber(static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                         static_cast<std::int16_t>(year));
}

inline PricingInputs ExampleInputs(OptionType type = OptionType::Call) {
  PricingInputs in;
  in.optionType = type;
  in.first = 500.0;
  in.second = 550.0;
  in.third = 0.2538;
  in.rate = 0.10505;
  in.valuationDate = Day(10, 11, 1991);
  in.expiryDate = Day(31, 12, 1992);
  return in;
}

// Quarterly dividends of the given amount from 10 May 1992: 10 May, 10 August and
// 10 November 1992 fall into the example's life.
inline PricingInputs WithQuarterlyDividends(PricingInputs in, double amount) {
  in.dividendYield = -1.0;
  in.dividend1 = amount;
  in.nextDividendDate = Day(10, 5, 1992);
  in.dividendFrequency = DividendFrequency::Quarterly;
  return in;
}

// Inputs rearranged into the leading reals of an implied volatility: V, S, K.
inline PricingInputs ForVolatility(PricingInputs in, double value) {
  in.third = in.second;
  in.second = in.first;
  in.first = value;
  return in;
}

// Inputs rearranged into the leading reals of an implied price: V, K, σ.
inline PricingInputs ForPrice(PricingInputs in, double value) {
  in.first = value;
  return in;
}

// True when the calculation is abandoned by the guard.
inline bool Fails(const std::function<double()>& calculation) {
  double result = 0.0;
  return !CalculationGuard::Run(calculation, result);
}

// A named change of the example's inputs, for tables of cases.
struct InputChange {
  const char* name;
  void (*apply)(PricingInputs&);
};

// Inputs for which every model's formula is undefined.
inline std::vector<InputChange> UndefinedInputs() {
  return {
      {"expiry on the valuation date", [](PricingInputs& in) { in.expiryDate = in.valuationDate; }},
      {"expiry before the valuation date",
       [](PricingInputs& in) { in.expiryDate = in.valuationDate - 30; }},
      {"no volatility", [](PricingInputs& in) { in.third = 0.0; }},
      {"no strike", [](PricingInputs& in) { in.second = 0.0; }},
      {"1 + r is zero", [](PricingInputs& in) { in.rate = -1.0; }},
      {"1 + r is negative", [](PricingInputs& in) { in.rate = -1.5; }},
  };
}

// A documented value of the example with one change.
struct Figure {
  const char* name;
  OptionType type;
  void (*apply)(PricingInputs&);
  double expected;
};

inline void NoChange(PricingInputs&) {}

}  // namespace qvk
