// The instrument table: every kind that has a definition. A new kind joins with one line.

#include <algorithm>
#include <array>

#include "instruments/bond.h"
#include "instruments/bond_future.h"
#include "instruments/bond_option.h"
#include "instruments/commodity_future.h"
#include "instruments/commodity_option.h"
#include "instruments/currency_future.h"
#include "instruments/currency_option.h"
#include "instruments/future_option.h"
#include "instruments/future_settlement.h"
#include "instruments/instrument.h"
#include "instruments/stock_future.h"
#include "instruments/stock_option.h"
#include "state/instrument_codes.h"

namespace qvk {

namespace {

// By module, then kind.
const auto& Instruments() {
  // Filled on the first call and kept until the program ends. The element type and the length, 16
  // here, are deduced from the entries, so each one has to be a pointer to an
  // InstrumentDefinition. future_option is listed four times, each time with another module code.
  static const std::array table = {
      &stock_option::Definition(),
      &stock_future::Definition(),
      &future_option::Definition(kStockModule),
      &bond_option::Definition(),
      &bond_future::Definition(),
      &notional_future::Definition(),
      &future_option::Definition(kBondModule),
      &bond::Definition(),
      &future_settlement::Definition(),
      &commodity_option::Definition(),
      &commodity_future::Definition(),
      &future_option::Definition(kCommodityModule),
      &currency_option::Definition(),
      &currency_future::Definition(),
      &future_option::Definition(kCurrencyModule),
      &forward_rate_option::Definition(),
  };
  return table;
}

}  // namespace

// A linear scan in table order: if two entries shared a module and kind, the first would win. An
// unknown pair gives a null pointer, so callers have to test the result.
const InstrumentDefinition* FindInstrument(std::uint8_t module, std::uint8_t kind) {
  const auto& table = Instruments();
  const auto it = std::find_if(table.begin(), table.end(),
                               [&](const InstrumentDefinition* definition) {
                                 return definition->module == module && definition->kind == kind;
                               });
  return it == table.end() ? nullptr : *it;
}

// A view of the static array, not a copy, so the span stays usable after the call returns.
std::span<const InstrumentDefinition* const> AllInstruments() { return Instruments(); }

}  // namespace qvk
