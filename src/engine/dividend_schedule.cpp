#include "engine/dividend_schedule.h"

namespace qvk {

namespace {

// A step past the end of the calendar gives kNoDate, which lies after every date.
bool OnOrBefore(DayNumber date, DayNumber limit) {
  return date != kNoDate && date <= limit;
}

}  // namespace

DividendSchedule BuildDividendSchedule(double dividend1, double dividend2, double dividend3,
                                       double dividend4, DayNumber valuationDate,
                                       DayNumber expiryDate, DayNumber nextDividendDate,
                                       DividendFrequency frequency) {
  DividendSchedule schedule;
  schedule.entries.push_back({nextDividendDate, 0.0});
  if (nextDividendDate <= 0) return schedule;
  const int months = frequency == DividendFrequency::Quarterly ? 3 : 12;

  // Each date is stepped from the previous one, so the end-of-month rule can move the later
  // dates (31 May, 31 August, 30 November, 29 February). A dividend on the valuation date
  // itself has been paid already.
  DayNumber date = nextDividendDate;
  while (OnOrBefore(date, valuationDate)) date = AddMonths(date, months, 0);

  double amount = 0.0;
  for (const double dividend : {dividend1, dividend2, dividend3, dividend4}) {
    if (!OnOrBefore(date, expiryDate)) break;
    if (dividend >= 0.0) amount = dividend;
    schedule.entries.push_back({date, amount});
    date = AddMonths(date, months, 0);
  }
  if (schedule.Count() == 0) return schedule;
  while (OnOrBefore(date, expiryDate)) {
    schedule.entries.push_back({date, amount});
    date = AddMonths(date, months, 0);
  }
  return schedule;
}

}  // namespace qvk
