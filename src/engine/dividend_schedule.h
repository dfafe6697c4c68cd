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

// Hands the dividends that BuildDividendSchedule lists to visit(date, amount), in date order,
// without building the table; for a valuation that reads each dividend once.
template <typename Visit>
void ForEachScheduledDividend(double dividend1, double dividend2, double dividend3,
                              double dividend4, DayNumber valuationDate, DayNumber expiryDate,
                              DayNumber nextDividendDate, DividendFrequency frequency,
                              Visit&& visit) {
  if (nextDividendDate <= 0) return;
  // A step past the end of the calendar gives kNoDate, which lies after every date.
  const auto onOrBefore = [](DayNumber date, DayNumber limit) {
    return date != kNoDate && date <= limit;
  };
  const int months = frequency == DividendFrequency::Quarterly ? 3 : 12;

  // Each date is stepped from the previous one, so the end-of-month rule can move the later
  // dates (31 May, 31 August, 30 November, 29 February). A dividend on the valuation date
  // itself has been paid already.
  DayNumber date = nextDividendDate;
  while (onOrBefore(date, valuationDate)) date = AddMonths(date, months, 0);

  double amount = 0.0;
  bool any = false;
  for (const double dividend : {dividend1, dividend2, dividend3, dividend4}) {
    if (!onOrBefore(date, expiryDate)) break;
    if (dividend >= 0.0) amount = dividend;
    visit(date, amount);
    any = true;
    date = AddMonths(date, months, 0);
  }
  if (!any) return;
  while (onOrBefore(date, expiryDate)) {
    visit(date, amount);
    date = AddMonths(date, months, 0);
  }
}

// The same for the dividend inputs of a PricingInputs.
template <typename Visit>
void ForEachScheduledDividend(const PricingInputs& inputs, Visit&& visit) {
  ForEachScheduledDividend(inputs.dividend1, inputs.dividend2, inputs.dividend3,
                           inputs.dividend4, inputs.valuationDate, inputs.expiryDate,
                           inputs.nextDividendDate, inputs.dividendFrequency, visit);
}

}  // namespace qvk
