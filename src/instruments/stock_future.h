#pragma once
// The stock future (module "Aktien", kind future or forward): a future or forward on a share or
// share index with up to four discrete dividends or a constant dividend yield; its fair price,
// and the spot price or the interest rate implied by a future price. The rate and the yield are
// kept in percent as typed.

#include "calculators/stock_future.h"
#include "instruments/instrument.h"
#include "instruments/share_dividends.h"

namespace qvk::stock_future {

// The record.
inline constexpr RealSlot kSpot{9};
inline constexpr RealSlot kFuturePrice{13};  // the theoretical value
inline constexpr RealSlot kRate{16};         // percent
inline constexpr DateSlot kCalculationDate{DateSlotName::CalculationDate};
inline constexpr DateSlot kDeliveryDate{DateSlotName::Date5};

// The modes (calcMode).
inline constexpr std::uint8_t kTheoreticalValue = 0;
inline constexpr std::uint8_t kImpliedSpot = 1;
inline constexpr std::uint8_t kImpliedRate = 5;

// The discrete dividends unless the constant yield is chosen; the yield only then.
InputUse DiscreteDividendUse(const InstrumentState& state);
InputUse DividendYieldUse(const InstrumentState& state);

// The inputs, in the order of the form's fields, with their field messages.
inline constexpr InputDefinition kSpotInput{kSpot, 3, true};
inline constexpr InputDefinition kCalculationDateInput{kCalculationDate, 17, true};
inline constexpr InputDefinition kDeliveryDateInput{kDeliveryDate, 20, true};
inline constexpr InputDefinition kRateInput{kRate, 8, true};
inline constexpr InputDefinition kFuturePriceInput{kFuturePrice, 22, true};
inline constexpr InputDefinition kDividendYieldInput{share_dividends::kDividendYield,
                                                     share_dividends::kDividendYieldMessage, false,
                                                     &DividendYieldUse};
// The form's one field for the four amounts (it shows the first when it is built).
inline constexpr InputDefinition kDividendInput{
    share_dividends::kDividend1, share_dividends::kDividendMessage, false, &DiscreteDividendUse};
// A missing date where an amount is given is message 47, a check across fields.
inline constexpr InputDefinition kNextDividendDateInput{share_dividends::kNextDividendDate,
                                                        share_dividends::kNextDividendDateMessage,
                                                        false, &DiscreteDividendUse};

inline constexpr int kMaxDaysToDelivery = 9131;  // 25 years

// The definition in the instrument table.
const InstrumentDefinition& Definition();

// The calculator's inputs of the state.
StockFutureInputs CalculatorInputs(const InstrumentState& state);

}  // namespace qvk::stock_future
