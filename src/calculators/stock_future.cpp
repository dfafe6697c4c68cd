/*
 * Values a stock future by cost of carry and inverts that formula for the spot or the rate. Each
 * operation starts with Carry, which reduces the inputs to years, a continuous yield and a list of
 * dividends. At most one of the yield and the list is in effect, so one formula serves both cases.
 */
#include "calculators/stock_future.h"

#include <cmath>
#include <vector>

#include "engine/input_preparation.h"

namespace qvk {

namespace {

struct CarriedDividend {
  double amount = 0.0;
  double timeToDelivery = 0.0;  // tau, years from the dividend date to delivery
};

// The continuous quantities of one future valuation.
struct FutureCarry {
  double time = 0.0;                       // T, years to delivery
  double yield = 0.0;                      // qc = ln(1 + q), 0 without a yield
  std::vector<CarriedDividend> dividends;  // empty with a yield
};

// A yield of 0 or more, even exactly 0, wins over the amounts and leaves the dividend list empty.
// Otherwise the yield stays 0 and the schedule supplies the dividends.
FutureCarry Carry(const StockFutureInputs& inputs) {
  FutureCarry carry;
  carry.time = YearFraction(inputs.calculationDate, inputs.deliveryDate);
  if (inputs.dividends.dividendYield >= 0.0) {
    carry.yield = std::log(1.0 + inputs.dividends.dividendYield);
    return carry;
  }
  const DividendSchedule schedule =
      ScheduleDividends(inputs.dividends, inputs.calculationDate, inputs.deliveryDate);
  // Schedule entries count from 1. A dividend on the delivery date has a tau of 0 and is later
  // subtracted at its face amount.
  for (int k = 1; k <= schedule.Count(); ++k) {
    carry.dividends.push_back(
        {schedule.entries[k].amount, YearFraction(schedule.entries[k].date, inputs.deliveryDate)});
  }
  return carry;
}

// Σ A_k·exp(x·tau_k), the dividends carried to delivery at the continuous rate x.
double CarriedDividends(const FutureCarry& carry, double x) {
  double sum = 0.0;
  for (const CarriedDividend& d : carry.dividends) sum += d.amount * std::exp(x * d.timeToDelivery);
  return sum;
}

// Σ tau_k·A_k·exp(x·tau_k), the derivative of the carried dividends by x.
double CarriedDividendsSlope(const FutureCarry& carry, double x) {
  double sum = 0.0;
  for (const CarriedDividend& d : carry.dividends)
    sum += d.timeToDelivery * d.amount * std::exp(x * d.timeToDelivery);
  return sum;
}

}  // namespace

// For a spot of 100, a rate of 0.05, one year and a dividend of 2 half a year before delivery: 105
// - 2 × 1.0247 = 102.95.
double StockFutureFairPrice(const StockFutureInputs& inputs) {
  const FutureCarry carry = Carry(inputs);
  const double rc = std::log(1.0 + inputs.rate);
  return inputs.spot * std::exp((rc - carry.yield) * carry.time) - CarriedDividends(carry, rc);
}

// The fair price is linear in the spot, so it inverts directly: (102.95 + 2.05) / 1.05 gives back
// 100.
double StockFutureImpliedSpot(const StockFutureInputs& inputs) {
  const FutureCarry carry = Carry(inputs);
  const double rc = std::log(1.0 + inputs.rate);
  return (inputs.futurePrice + CarriedDividends(carry, rc)) /
         std::exp((rc - carry.yield) * carry.time);
}

double StockFutureImpliedRate(const StockFutureInputs& inputs) {
  const FutureCarry carry = Carry(inputs);
  const double s = inputs.spot;
  const double t = carry.time;
  // x is the continuous rate ln(1 + r), converted to an annual rate only on return. With spot 100,
  // future 105, one year and no dividends, the first step goes from 1 to 0.386, and the steps
  // settle at 0.0488, which is an annual 0.05.
  double x = 1.0;
  for (int i = 0; i < 50; ++i) {
    const double growth = std::exp((x - carry.yield) * t);
    const double g = s * growth - CarriedDividends(carry, x);
    const double slope = t * s * growth - CarriedDividendsSlope(carry, x);
    x = x - (g - inputs.futurePrice) / slope;
  }
  return std::exp(x) - 1.0;
}

double StockFutureSensitivities(const StockFutureInputs& inputs, Sensitivities& sensitivities) {
  const double f = StockFutureFairPrice(inputs);
  const FutureCarry carry = Carry(inputs);
  const double rc = std::log(1.0 + inputs.rate);
  const double growth = std::exp((rc - carry.yield) * carry.time);
  sensitivities.delta = growth;
  sensitivities.gamma = 0.0;
  // The division by 1 + r is the derivative of ln(1 + r), turning the slope by the continuous rate
  // into one by the annual rate.
  sensitivities.rho =
      (inputs.spot * carry.time * growth - CarriedDividendsSlope(carry, rc)) / (1.0 + inputs.rate);
  // Dividend dates stay fixed as delivery moves, so each tau grows with T and the carried
  // dividends grow at rc too; the derivative is therefore a multiple of the whole price.
  sensitivities.theta = (rc - carry.yield) * f;
  sensitivities.vega = 0.0;
  sensitivities.omega = f == 0.0 ? 0.0 : sensitivities.delta * inputs.spot / f;
  RequireFinite(sensitivities);
  return f;
}

}  // namespace qvk
