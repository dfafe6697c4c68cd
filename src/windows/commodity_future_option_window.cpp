#include "windows/commodity_future_option_window.h"

#include "resources/dialog_templates.h"
#include "state/instrument_codes.h"
#include "windows/commodity_window.h"

namespace qvk {

namespace {

// The controls of the stock dialog, under the caption of the commodity module: a user among
// commodities is not told "Aktien".
const DialogTemplate kCommodityFutureOptionDialog = RenamedTemplate(
    kStockFutureOptionDialog, kStockFutureOptionDialog.name, "KELDAN : Zandorix : WAREN");

const FormDescription kDescription = StockFutureOptionWindow::Describe(
    kCommodityFutureOptionDialog, kCommodityModule, kCommodityKinds);

}  // namespace

CommodityFutureOptionWindow::CommodityFutureOptionWindow(const FormContext& context)
    : CurrencyFutureOptionWindow(context, kDescription) {}

}  // namespace qvk
