/*
 * Unpacks StockDividendInputs into the positional arguments of BuildDividendSchedule;
 * dividendYield is not passed on, so callers must decide beforehand whether a yield replaces the
 * amounts.
 */
#include "calculators/stock_dividends.h"

namespace qvk {

DividendSchedule ScheduleDividends(const StockDividendInputs& dividends,
                                   DayNumber calculationDate, DayNumber endDate) {
  return BuildDividendSchedule(dividends.dividend1, dividends.dividend2, dividends.dividend3,
                               dividends.dividend4, calculationDate, endDate,
                               dividends.nextDividendDate, dividends.dividendFrequency);
}

}  // namespace qvk
