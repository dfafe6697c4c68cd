#pragma once
// Options on a future, for the option-on-future forms of every module: "Black-Modell" (the
// European option, the future price discounted at the interest rate) and "Analytisches
// Approximationsmodell" (the American option by the quadratic approximation). Both hand the
// inputs to the pricing engine. Run each operation under CalculationGuard; none shows a message.

#include "engine/calendar.h"
#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// Rates and volatilities are fractions, not percent. Each operation reads the members it needs.
struct FutureOptionInputs {
  OptionType optionType = OptionType::Call;
  double futurePrice = 0.0;  // F ("Futurekurs")
  double strike = 0.0;       // K ("Basispreis")
  double volatility = 0.0;   // per year
  double rate = 0.0;         // per year, annually compounded
  double optionValue = 0.0;  // the option price that the implied price and volatility reproduce
  DayNumber calculationDate = kNoDate;
  DayNumber expiryDate = kNoDate;  // of the option
};

// "Black-Modell".
double BlackFutureOptionValue(const FutureOptionInputs& inputs);
double BlackFutureOptionImpliedPrice(const FutureOptionInputs& inputs);       // F from optionValue
double BlackFutureOptionImpliedVolatility(const FutureOptionInputs& inputs);  // from optionValue
double BlackFutureOptionSensitivities(const FutureOptionInputs& inputs,
                                      Sensitivities& sensitivities);  // returns the value

// "Analytisches Approximationsmodell".
double ApproximationFutureOptionValue(const FutureOptionInputs& inputs);
double ApproximationFutureOptionImpliedPrice(const FutureOptionInputs& inputs);
double ApproximationFutureOptionImpliedVolatility(const FutureOptionInputs& inputs);
double ApproximationFutureOptionSensitivities(const FutureOptionInputs& inputs,
                                              Sensitivities& sensitivities);

}  // namespace qvk
