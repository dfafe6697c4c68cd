/*
 * Collects the dividends that ForEachScheduledDividend visits into a table, in the order of the
 * visits.
 */
#include "engine/dividend_schedule.h"

namespace qvk {

DividendSchedule BuildDividendSchedule(double dividend1, double dividend2, double dividend3,
                                       double dividend4, DayNumber valuationDate,
                                       DayNumber expiryDate, DayNumber nextDividendDate,
                                       DividendFrequency frequency) {
  DividendSchedule schedule;
  // Pushed even when no dividend follows, so that Count(), the size less one, is 0 and not -1 for
  // an empty schedule.
  schedule.entries.push_back({nextDividendDate, 0.0});
  ForEachScheduledDividend(dividend1, dividend2, dividend3, dividend4, valuationDate, expiryDate,
                           nextDividendDate, frequency, [&](DayNumber date, double amount) {
                             schedule.entries.push_back({date, amount});
                           });
  return schedule;
}

}  // namespace qvk
