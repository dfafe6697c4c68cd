/*
 * Checks the dividend slots of a share against a fixed calculation date slot and copies them into
 * the calculator's inputs, unless the caller switches the dividends off. The check and the copy
 * share one test for a given amount, which decides whether the next dividend date matters.
 */
#include "instruments/stock_dividends.h"

namespace qvk::stock_dividends {

namespace {

constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
constexpr DateRule kDividendRules[] = {
    {kNextDividendDate, kCalculationDate, false, 46, 0, 0},
};

}  // namespace

bool AnyDividendAmount(const InstrumentState& state) {
  for (int k = 0; k < kDividendCount; ++k) {
    if (Dividend(k).Of(state) != kEmptyReal) return true;
  }
  return false;
}

std::optional<CheckFailure> CheckNextDividendDate(const InstrumentState& state) {
  // Without an amount the date is not looked at, so a leftover one cannot fail the check.
  if (!AnyDividendAmount(state)) return std::nullopt;
  if (kNextDividendDate.Of(state) == kNoDate) return CheckFailure{kNextDividendDate, 47};
  return CheckDateRules(kDividendRules, state);
}

StockDividendInputs DividendInputs(const InstrumentState& state, bool ignored) {
  StockDividendInputs dividends;
  double yieldPercent = kEmptyReal;
  if (!ignored) {
    dividends.dividend1 = Dividend(0).Of(state);
    dividends.dividend2 = Dividend(1).Of(state);
    dividends.dividend3 = Dividend(2).Of(state);
    dividends.dividend4 = Dividend(3).Of(state);
    if (kConstantYield.Of(state) == 1) {
      const double given = kDividendYield.Of(state);
      yieldPercent = given == kEmptyReal ? 0.0 : given;
    }
  }
  // Assigned on every path: with `ignored` set or all four amounts empty it is kNoDate, even if
  // the record still holds a date.
  dividends.nextDividendDate =
      !ignored && AnyDividendAmount(state) ? kNextDividendDate.Of(state) : kNoDate;
  dividends.dividendYield = yieldPercent / 100;
  dividends.dividendFrequency = kDividendFrequency.Of(state) == kQuarterly
                                    ? DividendFrequency::Quarterly
                                    : DividendFrequency::Annual;
  return dividends;
}

}  // namespace qvk::stock_dividends
