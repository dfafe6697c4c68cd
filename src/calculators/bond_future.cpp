/*
 * Prices futures on a coupon bond by carrying its dirty price to the delivery, and inverts that
 * relation for the bond price or the interest rate. CarryOf gathers accrued interest and coupons
 * without reading price or rate, and CarriedCoupons gives the coupon sum with its slope, which
 * serve the pricing, the rate search and Rho. The notional operations map their inputs to a bond
 * future for 100 nominal, then divide its value by the conversion factor or multiply their target
 * by it.
 */
#include "calculators/bond_future.h"

#include <cmath>
#include <vector>

#include "engine/numerics.h"

namespace qvk {

namespace {

// The rate search always runs this many steps, with no convergence test; once it has settled,
// further Newton corrections are practically zero.
constexpr int kRateSteps = 25;
constexpr double kOneDay = 1.0 / 365.25;  // in years

// What the holder of the bond carries from the calculation date to the delivery.
struct Carry {
  double days = 0.0;               // τ, calculation date to delivery
  double accruedNow = 0.0;         // accrued interest for N on the calculation date
  double accruedAtDelivery = 0.0;  // and on the delivery date
  double coupon = 0.0;             // coupon per period for N
  std::vector<double> couponDays;  // from each coupon paid up to the delivery to the delivery
};

Carry CarryOf(const BondFutureInputs& in) {
  Carry carry;
  carry.days = in.deliveryDate - in.calcDate;
  carry.accruedNow = AccruedInterest(in.nominal, in.coupon, in.calcDate, in.maturity, in.frequency);
  carry.accruedAtDelivery =
      AccruedInterest(in.nominal, in.coupon, in.deliveryDate, in.maturity, in.frequency);
  carry.coupon = CouponPerPeriod(in.nominal, in.coupon, in.frequency).periodCoupon;
  const CouponDates paid = CouponSchedule(in.calcDate, in.deliveryDate, in.maturity, in.frequency);
  carry.couponDays.reserve(paid.following.size());
  // A coupon paid on the delivery date itself has 0 days and is deducted without interest.
  for (const DayNumber date : paid.following) carry.couponDays.push_back(in.deliveryDate - date);
  return carry;
}

struct ValueAndSlope {
  double value = 0.0;
  double slope = 0.0;
};

// The coupons paid up to the delivery with their interest to it at the continuous daily rate x,
// and the derivative of that sum by x.
ValueAndSlope CarriedCoupons(double x, const Carry& carry) {
  ValueAndSlope sum;
  for (const double days : carry.couponDays) {
    const double grown = carry.coupon * std::exp(x * days);
    sum.value += grown;
    // The derivative of e^(x × days) by x is days × e^(x × days), so the slope reuses the grown
    // coupon.
    sum.slope += days * grown;
  }
  return sum;
}

// Gives the y with e^(365.25 y) = 1 + rate, so that plain day counts can serve as exponents. The
// rate must be above -1.
double DailyRate(double rate) {
  return std::log(1.0 + rate) / 365.25;
}

// The price is per unit of par and is scaled here, while the accrued interest is already for N:
// 0.98 × 100 + 2 = 100.
double DirtyValue(const BondFutureInputs& in, const Carry& carry) {
  return in.price * in.nominal + carry.accruedNow;
}

double Omega(double price, double nominal, double delta, double value) {
  return value == 0.0 ? 0.0 : price * nominal * delta / value;
}

// The notional future is priced as a future for 100 nominal of the cheapest-to-deliver bond.
BondFutureInputs OnCheapestToDeliver(const NotionalFutureInputs& in, double futureValue) {
  // The notional coupon and the mode are left out, because they matter to the conversion factor
  // alone.
  return {.price = in.price,
          .nominal = 100.0,
          .coupon = in.coupon,
          .rate = in.rate,
          .futureValue = futureValue,
          .calcDate = in.calcDate,
          .deliveryDate = in.deliveryDate,
          .maturity = in.maturity,
          .frequency = in.frequency};
}

double FactorOf(const NotionalFutureInputs& in) {
  return ConversionFactor(in.notionalCoupon, in.coupon, in.deliveryDate, in.maturity, in.mode);
}

}  // namespace

double BondFutureFairPrice(const BondFutureInputs& in) {
  const Carry carry = CarryOf(in);
  const double y = DailyRate(in.rate);
  // At a rate of 0, a dirty value of 102, accrued interest of 1 at delivery and one coupon of 4
  // give 102 - 1 - 4 = 97.
  return std::exp(y * carry.days) * DirtyValue(in, carry) - carry.accruedAtDelivery -
         CarriedCoupons(y, carry).value;
}

double BondFutureImpliedPrice(const BondFutureInputs& in) {
  const Carry carry = CarryOf(in);
  const double y = DailyRate(in.rate);
  const double atDelivery =
      in.futureValue + carry.accruedAtDelivery + CarriedCoupons(y, carry).value;
  // Undoes the fair price in reverse order: with the numbers there, 97 + 1 + 4 = 102 is discounted
  // by a factor of 1, less 2 accrued now is 100, and divided by a nominal of 100 is a price of
  // 1.00.
  return (atDelivery * std::exp(-y * carry.days) - carry.accruedNow) / in.nominal;
}

// Newton's method on the daily rate x, for the root of carried dirty value - carried coupons -
// target. Dates, accrued interest and target do not depend on x and are computed once.
double BondFutureImpliedRate(const BondFutureInputs& in) {
  const Carry carry = CarryOf(in);
  const double dirty = DirtyValue(in, carry);
  const double target = in.futureValue + carry.accruedAtDelivery;
  double x = 0.0;
  for (int step = 0; step < kRateSteps; ++step) {
    // A step may overshoot below 0; the next one then starts again from 0.
    x = MaxOf(x, 0.0);
    const double grown = std::exp(x * carry.days) * dirty;
    const ValueAndSlope coupons = CarriedCoupons(x, carry);
    // With a dirty value of 100, a target of 101, 100 days and no coupons, the first step from 0
    // gives x = 1 / (100 × 100) = 0.0001, close to the exact ln(1.01) / 100.
    x -= (grown - coupons.value - target) / (carry.days * grown - coupons.slope);
  }
  return std::exp(MaxOf(365.25 * x, 0.0)) - 1.0;
}

double BondFutureDelta(const BondFutureInputs& in) {
  // Only the dirty value contains P × N, so the derivative is its growth factor, the same number
  // as e^(y × days) in the fair price.
  return Power(1.0 + in.rate, (in.deliveryDate - in.calcDate) / 365.25);
}

double BondFutureRho(const BondFutureInputs& in) {
  const Carry carry = CarryOf(in);
  const double y = DailyRate(in.rate);
  const double grown = carry.days * std::exp(y * carry.days) * DirtyValue(in, carry);
  // The numerator is the derivative by the daily rate y. The chain rule turns it into one by r:
  // dy/dr = 1 / (365.25 (1 + r)), and e^(365.25 y) is 1 + r.
  return (grown - CarriedCoupons(y, carry).slope) / (365.25 * std::exp(365.25 * y));
}

double BondFutureSensitivities(const BondFutureInputs& in, Sensitivities& sensitivities) {
  const double value = BondFutureFairPrice(in);
  BondFutureInputs later = in;
  later.deliveryDate += 1;
  Sensitivities s;
  s.delta = BondFutureDelta(in);
  s.rho = BondFutureRho(in);
  // The later delivery is priced from scratch, so accrued interest and the coupons paid by then
  // move with it. A gain of 0.02 for the day becomes 0.02 × 365.25 = 7.305 per year.
  s.theta = (BondFutureFairPrice(later) - value) / kOneDay;
  s.omega = Omega(in.price, in.nominal, s.delta, value);
  RequireFinite(s);
  sensitivities = s;
  return value;
}

double NotionalFutureFairPrice(const NotionalFutureInputs& in) {
  return BondFutureFairPrice(OnCheapestToDeliver(in, in.futureValue)) / FactorOf(in);
}

double NotionalFutureImpliedPrice(const NotionalFutureInputs& in) {
  // The target in points times the factor is the value for 100 nominal of the deliverable bond:
  // 110 points at a factor of 0.9 are 99.
  return BondFutureImpliedPrice(OnCheapestToDeliver(in, in.futureValue * FactorOf(in)));
}

double NotionalFutureImpliedRate(const NotionalFutureInputs& in) {
  return BondFutureImpliedRate(OnCheapestToDeliver(in, in.futureValue * FactorOf(in)));
}

double NotionalFutureSensitivities(const NotionalFutureInputs& in, Sensitivities& sensitivities) {
  const double factor = FactorOf(in);
  const BondFutureInputs ctd = OnCheapestToDeliver(in, in.futureValue);
  const double value = BondFutureFairPrice(ctd) / factor;
  NotionalFutureInputs later = in;
  later.deliveryDate += 1;
  Sensitivities s;
  s.delta = BondFutureDelta(ctd) / factor;
  s.rho = BondFutureRho(ctd) / factor;
  // The later fair price must come from NotionalFutureFairPrice, which computes the factor anew
  // for the moved date; dividing by `factor` would hold it fixed.
  s.theta = MaxOf(0.0, (NotionalFutureFairPrice(later) - value) / kOneDay);
  // Delta and value are both already divided by the factor, which cancels here.
  s.omega = Omega(in.price, 100.0, s.delta, value);
  RequireFinite(s);
  sensitivities = s;
  return value;
}

}  // namespace qvk
