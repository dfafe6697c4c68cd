#include "engine/input_preparation.h"

#include <array>
#include <cmath>

#include "engine/dividend_schedule.h"

namespace qvk::preparation {

DividendSums SumScheduledDividends(const PricingInputs& inputs, DividendTreatment treatment,
                                   double rate) {
  // The dates come one from the other through the calendar; the sums take them in batches, so
  // that the exponentials of a batch are worked out side by side.
  constexpr int kBatch = 16;
  std::array<ScheduledDividend, kBatch> batch;
  int held = 0;
  double presentValue = 0.0;
  double duration = 0.0;
  double futureValue = 0.0;
  const auto sum = [&] {
    for (int i = 0; i < held; ++i) {
      const ScheduledDividend& d = batch[static_cast<std::size_t>(i)];
      if (treatment == DividendTreatment::kYieldToExpiry) {
        futureValue += d.amount * std::exp(rate * YearFraction(d.date, inputs.expiryDate));
      } else {
        const double t = YearFraction(inputs.valuationDate, d.date);
        const double dividendValue = d.amount / std::exp(rate * t);
        presentValue += dividendValue;
        duration += t * dividendValue;
      }
    }
    held = 0;
  };
  ForEachScheduledDividend(inputs, [&](DayNumber date, double amount) {
    batch[static_cast<std::size_t>(held++)] = {date, amount};
    if (held == kBatch) sum();
  });
  sum();
  DividendSums sums;
  sums.presentValue = presentValue;
  sums.duration = duration;
  sums.futureValue = futureValue;
  return sums;
}

}  // namespace qvk::preparation
