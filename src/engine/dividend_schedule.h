#pragma once
// The discrete dividends of one calculation: the dates after the valuation date up to and
// including the expiry date, with their amounts.

#include <vector>

#include "engine/calendar.h"
#include "engine/pricing_inputs.h"

namespace qvk {

struct ScheduledDividend {
  DayNumber date = kNoDate;
  double amount = 0.0;
};

// Rebuilt for every calculation that uses discrete dividends. The table grows with the number
// of dividend dates up to expiry, so a distant expiry never runs past its end.
struct DividendSchedule {
  // Entry 0 holds the next dividend date as entered, with amount 0; entries 1 to Count() hold
  // the scheduled dividends in date order.
  std::vector<ScheduledDividend> entries;

  int Count() const { return static_cast<int>(entries.size()) - 1; }
};

// Lists every dividend date after the valuation date and not after the expiry date, stepping
// 12 or 3 months at a time from the next dividend date. The amounts come from the four
// entered dividends in turn: a negative amount repeats the previous one (0 before the first),
// and after the fourth date the last amount repeats. A next dividend date <= 0 means none.
DividendSchedule BuildDividendSchedule(double dividend1, double dividend2, double dividend3,
                                       double dividend4, DayNumber valuationDate,
                                       DayNumber expiryDate, DayNumber nextDividendDate,
                                       DividendFrequency frequency);

}  // namespace qvk
