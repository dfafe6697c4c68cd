/*
 * Supplies the stock future option form with the currency module's dialog and kind list, and
 * leaves all behaviour to StockFutureOptionWindow.
 */
#include "windows/currency_future_option_window.h"

#include "resources/dialog_templates.h"
#include "state/instrument_codes.h"
#include "windows/currency_kinds.h"

namespace qvk {

namespace {

const FormDescription kDescription = StockFutureOptionWindow::Describe(
    kCurrencyFutureOptionDialog, kCurrencyModule, kCurrencyKinds);

}  // namespace

CurrencyFutureOptionWindow::CurrencyFutureOptionWindow(const FormContext& context)
    : CurrencyFutureOptionWindow(context, kDescription) {}

// The public constructor delegates here with the currency description; derived forms call this one
// with their own, so kDescription above does not apply to them.
CurrencyFutureOptionWindow::CurrencyFutureOptionWindow(const FormContext& context,
                                                       const FormDescription& description)
    : StockFutureOptionWindow(context, description) {}

}  // namespace qvk
