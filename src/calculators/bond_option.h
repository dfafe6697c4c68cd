#pragma once
// Options on a coupon bond, for two models of the bond option form:
//
//   closed form ("Black/Scholes-Modell")              BondOption...
//   "Analytisches Approximationsmodell"               ApproximationBondOption...
//
// The bond price is treated like the price of an asset with a continuous yield: the bond's own
// yield to maturity, which every evaluation derives from the bond price it is given, so a
// trial or bumped price carries its own yield. The engine values one unit of nominal; values,
// Rho, Theta and Vega here are for the nominal N. Delta and Gamma are the first and second
// derivatives of the value by the market value N × P of the bond position.
//
// Every operation returns one real; sensitivities come back through the output argument. No
// operation shows a message: run each under CalculationGuard.

#include "calculators/bond_arithmetic.h"
#include "engine/calendar.h"
#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// Prices, the strike, rates and the volatility are fractions, not percent. Each operation reads
// the members it needs and ignores the others.
struct BondOptionInputs {
  OptionType optionType = OptionType::Call;
  double price = 0.0;        // P, clean bond price as a fraction of par
  double nominal = 0.0;      // N
  double coupon = 0.0;       // c, annual coupon of the bond
  double strike = 0.0;       // K, fraction of par
  double volatility = 0.0;   // of the bond price, per year
  double rate = 0.0;         // short-term interest rate, annually compounded
  double optionValue = 0.0;  // V for N, the target of the implied price and volatility
  DayNumber calcDate = kNoDate;
  DayNumber expiryDate = kNoDate;
  DayNumber maturity = kNoDate;
  CouponFrequency frequency = CouponFrequency::Annual;
};

// Closed form.
double BondOptionValue(const BondOptionInputs& inputs);
// Bisection of [0.0001, 4 K] in 21 halvings from 2 K; stays in that interval when no price
// reproduces the option value.
double BondOptionImpliedPrice(const BondOptionInputs& inputs);
double BondOptionImpliedVolatility(const BondOptionInputs& inputs);
double BondOptionDelta(const BondOptionInputs& inputs);
double BondOptionGamma(const BondOptionInputs& inputs);
// Returns the value; Omega is Delta × P × N / value, 0 for a value of 0.
double BondOptionSensitivities(const BondOptionInputs& inputs, Sensitivities& sensitivities);

// American approximation.
double ApproximationBondOptionValue(const BondOptionInputs& inputs);
// Five Newton steps from the closed-form answer; never negative.
double ApproximationBondOptionImpliedPrice(const BondOptionInputs& inputs);
double ApproximationBondOptionImpliedVolatility(const BondOptionInputs& inputs);
// Finite differences; Theta is the change for an expiry one day later, per year.
double ApproximationBondOptionSensitivities(const BondOptionInputs& inputs,
                                            Sensitivities& sensitivities);

}  // namespace qvk
