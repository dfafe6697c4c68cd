#pragma once
// The dividend inputs of a share, as the stock option and the stock future forms take them.

#include "engine/calendar.h"
#include "engine/dividend_schedule.h"
#include "engine/pricing_inputs.h"

namespace qvk {

struct StockDividendInputs {
  // Amounts per share of the next four dividends; -1 means not entered. The first is paid on
  // nextDividendDate, the later ones every 12 or 3 months after it; past the fourth, the last
  // amount repeats. A missing first amount counts as 0, a later one repeats the one before.
  double dividend1 = -1.0;
  double dividend2 = -1.0;
  double dividend3 = -1.0;
  double dividend4 = -1.0;
  // Constant dividend yield per year as a fraction; negative when none is used. When it is zero
  // or positive the amounts above are ignored. A dividend-protected option passes -1 for all
  // four amounts and a negative yield.
  double dividendYield = -1.0;
  DayNumber nextDividendDate = kNoDate;  // kNoDate when no amount is entered
  DividendFrequency dividendFrequency = DividendFrequency::Annual;
};

// The dividends paid after the calculation date up to and including the end date.
DividendSchedule ScheduleDividends(const StockDividendInputs& dividends,
                                   DayNumber calculationDate, DayNumber endDate);

}  // namespace qvk
