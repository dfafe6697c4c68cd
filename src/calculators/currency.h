#pragma once
// Currency options on the spot rate and on the forward rate, and currency forwards and futures.
// Rates and volatilities are fractions; rates are annually compounded. Failures (a logarithm of
// a rate that is not positive, an interest rate of -100 % or below, a delivery on the
// calculation date where a rate per year is implied) are arithmetic faults for the calculation
// guard, and the option operations fail as the engine's entries do.

#include "engine/calendar.h"
#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// An option on the spot exchange rate: the spot is discounted at the foreign rate
// (Garman-Kohlhagen). The value and sensitivities read spot, strike and volatility; the implied
// price reads optionValue, strike and volatility; the implied volatility optionValue, spot and
// strike.
struct CurrencyOptionInputs {
  OptionType optionType = OptionType::Call;
  double spot = 0.0;          // S
  double strike = 0.0;        // K
  double volatility = 0.0;    // σ of the exchange rate per year
  double optionValue = 0.0;   // V, the target of the implied operations
  double domesticRate = 0.0;  // rd
  double foreignRate = 0.0;   // rf
  DayNumber calculationDate = kNoDate;
  DayNumber expiryDate = kNoDate;
};

// European closed form.
double GarmanKohlhagenValue(const CurrencyOptionInputs& inputs);
double GarmanKohlhagenImpliedPrice(const CurrencyOptionInputs& inputs);  // S
double GarmanKohlhagenImpliedVolatility(const CurrencyOptionInputs& inputs);
double GarmanKohlhagenSensitivities(const CurrencyOptionInputs& inputs,
                                    Sensitivities& sensitivities);

// American approximation.
double ApproximationCurrencyValue(const CurrencyOptionInputs& inputs);
double ApproximationCurrencyImpliedPrice(const CurrencyOptionInputs& inputs);  // S
double ApproximationCurrencyImpliedVolatility(const CurrencyOptionInputs& inputs);
double ApproximationCurrencySensitivities(const CurrencyOptionInputs& inputs,
                                          Sensitivities& sensitivities);

// An option on the forward exchange rate: the forward carries no drift and is discounted at the
// domestic rate. The leading quantities are read as for the option on the spot rate, with the
// forward rate in place of the spot.
struct ForwardRateOptionInputs {
  OptionType optionType = OptionType::Call;
  double forwardRate = 0.0;   // F
  double strike = 0.0;        // K
  double volatility = 0.0;    // σ of the exchange rate per year
  double optionValue = 0.0;   // V, the target of the implied operations
  double domesticRate = 0.0;  // rd
  DayNumber calculationDate = kNoDate;
  DayNumber expiryDate = kNoDate;
};

// European closed form.
double ForwardRateOptionValue(const ForwardRateOptionInputs& inputs);
double ForwardRateOptionImpliedPrice(const ForwardRateOptionInputs& inputs);  // F
double ForwardRateOptionImpliedVolatility(const ForwardRateOptionInputs& inputs);
// Rho is the derivative by rd with the forward rate held, -T × V / (1 + rd).
double ForwardRateOptionSensitivities(const ForwardRateOptionInputs& inputs,
                                      Sensitivities& sensitivities);

// American approximation.
double ApproximationForwardRateOptionValue(const ForwardRateOptionInputs& inputs);
double ApproximationForwardRateOptionImpliedPrice(const ForwardRateOptionInputs& inputs);  // F
double ApproximationForwardRateOptionImpliedVolatility(const ForwardRateOptionInputs& inputs);
// Rho is the forward difference of the approximation's value by rd with the forward rate held:
// the whole forward-rate setting (rate and the yield that takes out the drift) is valued again
// at rd + kApproximationRateStep. The closed form's -T × V / (1 + rd) would ignore how the
// early-exercise premium moves with rd.
double ApproximationForwardRateOptionSensitivities(const ForwardRateOptionInputs& inputs,
                                                   Sensitivities& sensitivities);

// The inputs of a currency future or forward. Each implied operation solves for one member and
// ignores the value it holds.
struct CurrencyForwardInputs {
  double spot = 0.0;          // S, the spot exchange rate
  double forwardRate = 0.0;   // F, the target of the implied operations
  double domesticRate = 0.0;  // rd
  double foreignRate = 0.0;   // rf
  DayNumber calculationDate = kNoDate;
  DayNumber deliveryDate = kNoDate;
};

// F = S × ((1 + rd) / (1 + rf))^T, T the years to delivery.
double CurrencyForwardRate(const CurrencyForwardInputs& inputs);

// Each solves the forward rate equation for its quantity, given F and the others.
double CurrencyForwardImpliedSpot(const CurrencyForwardInputs& inputs);
double CurrencyForwardImpliedDomesticRate(const CurrencyForwardInputs& inputs);
double CurrencyForwardImpliedForeignRate(const CurrencyForwardInputs& inputs);

// Returns F and sets its derivatives: Delta by S, Rho by rd, Theta by the years to delivery;
// Gamma and Vega are 0 and Omega is 1.
double CurrencyForwardSensitivities(const CurrencyForwardInputs& inputs,
                                    Sensitivities& sensitivities);

}  // namespace qvk
