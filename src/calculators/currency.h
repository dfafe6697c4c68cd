#pragma once
// Currency forwards and futures. Rates are annually compounded fractions. Failures (a
// logarithm of a rate that is not positive, an interest rate of -100 % or below, a delivery on
// the calculation date where a rate per year is implied) are arithmetic faults for the
// calculation guard.

#include "engine/calendar.h"
#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// The inputs of a currency future or forward. Each implied operation solves for one member and
// ignores the value it holds.
struct CurrencyForwardInputs {
  double spot = 0.0;          // S, the spot exchange rate
  double forwardRate = 0.0;   // F, the target of the implied operations
  double domesticRate = 0.0;  // rd
  double foreignRate = 0.0;   // rf
  DayNumber calcDate = kNoDate;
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
