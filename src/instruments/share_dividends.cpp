/*
 * Reads the dividend slots of a share from an instrument state, to check them and to turn them
 * into calculator inputs. Both paths depend on whether any amount is given: only then is the next
 * dividend date checked or passed on.
 */
#include "instruments/share_dividends.h"

namespace qvk::share_dividends {

namespace {

constexpr double kPercent = 100.0;

}  // namespace

bool AnyDividendAmount(const InstrumentState& state) {
  for (int k = 0; k < kDividendCount; ++k) {
    if (Dividend(k).Of(state) != kEmptyReal) return true;
  }
  return false;
}

std::optional<CheckFailure> CheckNextDividendDate(const InstrumentState& state,
                                                  DateSlot calculationDate) {
  if (!AnyDividendAmount(state)) return std::nullopt;
  if (kNextDividendDate.Of(state) == kNoDate) {
    return CheckFailure{kNextDividendDate, kNoNextDividendDateMessage};
  }
  // Built on each call because the calculation date slot comes from the caller. An empty next
  // dividend date has already returned above, so the rule sees a given one.
  const DateRule rules[] = {
      {kNextDividendDate, calculationDate, false, kNextDividendDateNotAfterMessage, 0, 0}};
  return CheckDateRules(rules, state);
}

StockDividendInputs DividendInputs(const InstrumentState& state, bool used) {
  StockDividendInputs dividends;
  double yieldPercent = kEmptyReal;
  if (used) {
    dividends.dividend1 = Dividend(0).Of(state);
    dividends.dividend2 = Dividend(1).Of(state);
    dividends.dividend3 = Dividend(2).Of(state);
    dividends.dividend4 = Dividend(3).Of(state);
    if (kConstantYield.Of(state) == 1) {
      const double given = kDividendYield.Of(state);
      yieldPercent = given == kEmptyReal ? 0.0 : given;
    }
    // Without an amount the date keeps its default, so a date left over in the record does not
    // reach the calculator.
    if (AnyDividendAmount(state)) dividends.nextDividendDate = kNextDividendDate.Of(state);
  }
  dividends.dividendYield = yieldPercent / kPercent;
  dividends.dividendFrequency = kDividendFrequency.Of(state) == kQuarterly
                                    ? DividendFrequency::Quarterly
                                    : DividendFrequency::Annual;
  return dividends;
}

}  // namespace qvk::share_dividends
