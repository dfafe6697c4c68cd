#pragma once
// Futures and forwards on coupon bonds by cost of carry: the dirty price is carried to the
// delivery at the interest rate, the accrued interest at delivery is taken off, and so is each
// coupon paid up to the delivery together with its interest from its payment to the delivery.
//
// A future on one given bond is an amount for its nominal. An exchange future on a notional bond
// is a futures price in points of 100, priced through the cheapest-to-deliver bond and its
// conversion factor.
//
// Reals are fractions; rates are annually compounded. Failures (a conversion factor of 0, a zero
// slope of the rate search as with a delivery on the calculation date, a nominal of 0 for the
// implied price) are arithmetic faults for the calculation guard.

#include "calculators/bond_arithmetic.h"
#include "engine/calendar.h"
#include "engine/sensitivities.h"

namespace qvk {

// The inputs of a future on one bond. Each implied operation solves for one member and ignores
// the value it holds.
struct BondFutureInputs {
  double price = 0.0;        // P, clean price of the bond, fraction of par
  double nominal = 0.0;      // N
  double coupon = 0.0;       // c, annual coupon of the bond
  double rate = 0.0;         // r, to the delivery date
  double futureValue = 0.0;  // the value for N, target of the implied operations
  DayNumber calcDate = kNoDate;
  DayNumber deliveryDate = kNoDate;
  DayNumber maturity = kNoDate;
  CouponFrequency frequency = CouponFrequency::Annual;
};

// The value of the future for the nominal.
double BondFutureFairPrice(const BondFutureInputs& inputs);

// The clean bond price at which the fair price is the future value.
double BondFutureImpliedPrice(const BondFutureInputs& inputs);

// The interest rate at which the fair price is the future value; never negative.
double BondFutureImpliedRate(const BondFutureInputs& inputs);

// The derivative of the value by the market value P × N of the bond position.
double BondFutureDelta(const BondFutureInputs& inputs);

// The derivative of the value by the rate.
double BondFutureRho(const BondFutureInputs& inputs);

// Returns the value and sets Delta, Rho and Theta (the change for a delivery one day later, per
// year); Gamma and Vega are 0; Omega is P × N × Delta / value (0 for a value of 0).
double BondFutureSensitivities(const BondFutureInputs& inputs, Sensitivities& sensitivities);

// The inputs of an exchange future on a notional bond, priced through the cheapest-to-deliver
// bond (price, coupon, maturity).
struct NotionalFutureInputs {
  double price = 0.0;           // clean price of the cheapest-to-deliver bond
  double notionalCoupon = 0.0;  // coupon of the contract's notional bond
  double coupon = 0.0;          // coupon of the cheapest-to-deliver bond
  double rate = 0.0;            // to the delivery date
  double futureValue = 0.0;     // futures price in points, target of the implied operations
  DayNumber calcDate = kNoDate;
  DayNumber deliveryDate = kNoDate;
  DayNumber maturity = kNoDate;
  CouponFrequency frequency = CouponFrequency::Annual;
  ConversionFactorMode mode = ConversionFactorMode::DtbBund;
};

double NotionalFutureFairPrice(const NotionalFutureInputs& inputs);
double NotionalFutureImpliedPrice(const NotionalFutureInputs& inputs);
double NotionalFutureImpliedRate(const NotionalFutureInputs& inputs);

// As for the bond future, divided by the conversion factor; Theta, whose later delivery enters
// the conversion factor too, is never negative.
double NotionalFutureSensitivities(const NotionalFutureInputs& inputs,
                                   Sensitivities& sensitivities);

}  // namespace qvk
