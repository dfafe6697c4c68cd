#include "engine/input_preparation.h"

#include <cmath>

#include "engine/dividend_schedule.h"

namespace qvk::preparation {

DividendSums SumScheduledDividends(const PricingInputs& inputs, DividendTreatment treatment,
                                   double rate) {
  DividendSums sums;
  ForEachScheduledDividend(inputs, [&](DayNumber date, double amount) {
    if (treatment == DividendTreatment::kYieldToExpiry) {
      sums.futureValue += amount * std::exp(rate * YearFraction(date, inputs.expiryDate));
    } else {
      const double t = YearFraction(inputs.valuationDate, date);
      const double presentValue = amount / std::exp(rate * t);
      sums.presentValue += presentValue;
      sums.duration += t * presentValue;
    }
  });
  return sums;
}

}  // namespace qvk::preparation
