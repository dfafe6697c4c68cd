#include "windows/commodity_future_option_window.h"

#include "resources/dialog_templates.h"
#include "state/instrument_codes.h"
#include "windows/commodity_window.h"

namespace qvk {

namespace {

const FormDescription kDescription = StockFutureOptionWindow::Describe(
    kStockFutureOptionDialog, kCommodityModule, kCommodityKinds);

}  // namespace

CommodityFutureOptionWindow::CommodityFutureOptionWindow(const FormContext& context)
    : CurrencyFutureOptionWindow(context, kDescription) {}

}  // namespace qvk
