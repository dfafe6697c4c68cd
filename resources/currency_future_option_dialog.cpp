// The option on a currency future: the controls, ids and texts of the option on a stock
// future, under its own name and caption.

#include "resources/dialog_templates.h"

namespace qvk {

// The stock template is constant-initialised, so it is complete before this one is made.
const DialogTemplate kCurrencyFutureOptionDialog =
    RenamedTemplate(kStockFutureOptionDialog, "QVK_DEVISEN_OF", "KELDAN : Zandorix : DEVISEN");

}  // namespace qvk
