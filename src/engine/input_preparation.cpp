/*
 * Turns the entered rates, dates, dividends and carry items into the continuous quantities that
 * the valuation formulas share. Rate and time come first, because the dividend step discounts or
 * compounds with them; the dividend step then settles the price and the dividend yield. Carry and
 * convenience yield are converted last against that price, and everything is netted into one
 * effective yield.
 */
#include "engine/input_preparation.h"

#include <cmath>

#include "engine/dividend_schedule.h"
#include "engine/numerics.h"

namespace qvk {

namespace {

// A carry as a continuous rate: an amount X up to expiry becomes the rate that grows the price
// into price + X over the time to expiry.
double ContinuousCarry(double carry, bool isRate, double spot, double time) {
  if (carry <= 0.0) return 0.0;
  // With a price of 100, an amount of 5 over half a year gives ln(1.05) / 0.5 = 0.0976; a rate of
  // 0.05 gives ln(1.05) = 0.0488.
  return isRate ? std::log(1.0 + carry) : std::log(1.0 + carry / spot) / time;
}

}  // namespace

double YearFraction(DayNumber from, DayNumber to) {
  return (static_cast<double>(to) - static_cast<double>(from)) / 365.25;
}

PreparedInputs PrepareInputs(const PricingInputs& inputs, double spot,
                             DividendTreatment treatment) {
  PreparedInputs p;
  p.rate = std::log(1.0 + inputs.rate);
  p.time = YearFraction(inputs.valuationDate, inputs.expiryDate);
  p.spot = spot;

  // A negative dividend yield selects the discrete dividends.
  if (inputs.dividendYield < 0.0) {
    const DividendSchedule schedule = BuildDividendSchedule(
        inputs.dividend1, inputs.dividend2, inputs.dividend3, inputs.dividend4,
        inputs.valuationDate, inputs.expiryDate, inputs.nextDividendDate, inputs.dividendFrequency);
    double futureValue = 0.0;
    for (int i = 1; i <= schedule.Count(); ++i) {
      const ScheduledDividend& dividend = schedule.entries[i];
      if (treatment == DividendTreatment::kYieldToExpiry) {
        futureValue +=
            dividend.amount * std::exp(p.rate * YearFraction(dividend.date, inputs.expiryDate));
      } else {
        const double t = YearFraction(inputs.valuationDate, dividend.date);
        const double presentValue = dividend.amount / std::exp(p.rate * t);
        p.dividendPresentValue += presentValue;
        p.dividendDuration += t * presentValue;
      }
    }
    if (treatment == DividendTreatment::kYieldToExpiry) {
      // Dividends that compound to 4 on a price of 100 over 2 years give ln(1.04) / 2 = 0.0196 per
      // year.
      p.dividendYield = std::log(1.0 + futureValue / p.spot) / p.time;
    } else if (treatment == DividendTreatment::kReducePrice) {
      p.spot = MaxOf(0.0, spot - p.dividendPresentValue);
    }
  } else {
    p.dividendYield = std::log(1.0 + inputs.dividendYield);
  }

  // Must follow the dividend step, since p.spot may just have been reduced.
  p.carryCost = ContinuousCarry(inputs.carryCost, inputs.carryCostIsRate, p.spot, p.time);
  p.convenienceYield =
      ContinuousCarry(inputs.convenienceYield, inputs.convenienceYieldIsRate, p.spot, p.time);
  p.incomeYield = inputs.incomeYield > 0.0 ? std::log(1.0 + inputs.incomeYield) : 0.0;
  // For a future the yield equals the rate, so the other yields and the carry have no part in it.
  p.effectiveYield = inputs.futureUnderlying
                         ? p.rate
                         : p.dividendYield - p.carryCost + p.convenienceYield + p.incomeYield;
  return p;
}

}  // namespace qvk
