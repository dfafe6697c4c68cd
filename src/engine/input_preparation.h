#pragma once
// Every engine entry turns its PricingInputs into the same continuous quantities: the time to
// expiry, the continuous interest rate, the dividends and one effective yield that combines
// dividend yield, cost of carry, convenience yield and income yield.

#include <cmath>

#include "engine/numerics.h"
#include "engine/pricing_inputs.h"

namespace qvk {

// How discrete dividends enter a valuation (a dividend yield always enters as a yield).
enum class DividendTreatment {
  // The price is reduced by the present value of the dividends.
  kReducePrice,
  // The present value is formed, but the price passed in is already the price without the
  // dividends (the implied price searches that price and adds the dividends back).
  kPriceExDividend,
  // The dividends, compounded to expiry, become part of the yield; the price stays as it is.
  kYieldToExpiry,
};

struct PreparedInputs {
  double time = 0.0;  // T: years to expiry
  double rate = 0.0;  // r_c = ln(1 + r)
  double spot = 0.0;  // the price of the underlying after the dividend treatment
  double dividendPresentValue = 0.0;  // PV of the scheduled dividends at the valuation date
  // Σ t_i × PV_i over the scheduled dividends: how much the price less PV grows per unit of
  // r_c, which a rate sensitivity must add.
  double dividendDuration = 0.0;
  double dividendYield = 0.0;     // q_d
  double carryCost = 0.0;         // c_c
  double convenienceYield = 0.0;  // y_c
  double incomeYield = 0.0;       // f_c
  double effectiveYield = 0.0;    // q: r_c for a future, else q_d - c_c + y_c + f_c
};

// Years between two day numbers, the day difference taken as a real and divided by 365.25.
inline double YearFraction(DayNumber from, DayNumber to) {
  return (static_cast<double>(to) - static_cast<double>(from)) / 365.25;
}

// Prepares the inputs at the given price of the underlying; which leading real holds that price
// depends on the entry. A cost of carry or convenience yield given as an amount up to expiry
// is converted relative to the price after the dividend treatment.
//
// Defined here so that it compiles into the kernels that call it: the quantities then reach
// the formulas directly rather than through memory.
PreparedInputs PrepareInputs(const PricingInputs& inputs, double spot, DividendTreatment treatment);

namespace preparation {

// The sums over the scheduled dividends that PrepareInputs takes: the present value with its
// duration, or the value compounded to expiry, as the treatment asks.
struct DividendSums {
  double presentValue = 0.0;
  double duration = 0.0;
  double futureValue = 0.0;
};

DividendSums SumScheduledDividends(const PricingInputs& inputs, DividendTreatment treatment,
                                   double rate);

// A carry as a continuous rate: an amount X up to expiry becomes the rate that grows the price
// into price + X over the time to expiry.
inline double ContinuousCarry(double carry, bool isRate, double spot, double time) {
  if (carry <= 0.0) return 0.0;
  return isRate ? std::log(1.0 + carry) : std::log(1.0 + carry / spot) / time;
}

}  // namespace preparation

inline PreparedInputs PrepareInputs(const PricingInputs& inputs, double spot,
                                    DividendTreatment treatment) {
  using preparation::ContinuousCarry;
  PreparedInputs p;
  p.rate = std::log(1.0 + inputs.rate);
  p.time = YearFraction(inputs.valuationDate, inputs.expiryDate);
  p.spot = spot;

  // A negative dividend yield selects the discrete dividends.
  if (inputs.dividendYield < 0.0) {
    preparation::DividendSums sums;
    if (inputs.nextDividendDate > 0)
      sums = preparation::SumScheduledDividends(inputs, treatment, p.rate);
    p.dividendPresentValue = sums.presentValue;
    p.dividendDuration = sums.duration;
    if (treatment == DividendTreatment::kYieldToExpiry) {
      // Without dividends ln(1 + 0/S) / T is 0, which the quotients give without the
      // logarithm (and they fail where it fails, for S = 0 or T = 0).
      p.dividendYield = sums.futureValue == 0.0
                            ? sums.futureValue / p.spot / p.time
                            : std::log(1.0 + sums.futureValue / p.spot) / p.time;
    } else if (treatment == DividendTreatment::kReducePrice) {
      p.spot = MaxOf(0.0, spot - p.dividendPresentValue);
    }
  } else {
    p.dividendYield = std::log(1.0 + inputs.dividendYield);
  }

  p.carryCost = ContinuousCarry(inputs.carryCost, inputs.carryCostIsRate, p.spot, p.time);
  p.convenienceYield =
      ContinuousCarry(inputs.convenienceYield, inputs.convenienceYieldIsRate, p.spot, p.time);
  p.incomeYield = inputs.incomeYield > 0.0 ? std::log(1.0 + inputs.incomeYield) : 0.0;
  p.effectiveYield = inputs.futureUnderlying
                         ? p.rate
                         : p.dividendYield - p.carryCost + p.convenienceYield + p.incomeYield;
  return p;
}

}  // namespace qvk
