#pragma once
// The stock future calculator: the fair price of a future (or forward) on a share or share
// index with discrete dividends or a constant dividend yield, the spot price and the interest
// rate implied by a future price, and the sensitivities of the future.
//
// The spot grows at the continuous rate ln(1 + r) less the continuous yield ln(1 + q) up to
// delivery; discrete dividends are carried forward at the rate from their dates to delivery and
// subtracted. Run each operation under CalculationGuard; none shows a message.

#include "calculators/stock_dividends.h"
#include "engine/calendar.h"
#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// Rates and yields are fractions, not percent. Each operation reads the members it needs.
struct StockFutureInputs {
  double spot = 0.0;         // S ("Kurs")
  double futurePrice = 0.0;  // F, the target of the implied spot and the implied rate
  double rate = 0.0;         // per year, annually compounded
  StockDividendInputs dividends;
  DayNumber calculationDate = kNoDate;
  DayNumber deliveryDate = kNoDate;
};

double StockFutureFairPrice(const StockFutureInputs& inputs);

// The spot price whose fair future price is futurePrice.
double StockFutureImpliedSpot(const StockFutureInputs& inputs);

// The annually compounded rate at which spot and futurePrice agree: 50 Newton steps on the
// continuous rate from 1.
double StockFutureImpliedRate(const StockFutureInputs& inputs);

// Returns the fair price; Delta is the growth factor of the spot, Rho the derivative by the
// annual rate, Theta by the time to delivery per year; Gamma and Vega are 0, Omega is
// Delta × S / F (0 for a fair price of 0).
double StockFutureSensitivities(const StockFutureInputs& inputs, Sensitivities& sensitivities);

}  // namespace qvk
