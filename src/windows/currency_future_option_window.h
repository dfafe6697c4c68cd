#pragma once
// The option on a currency future ("Option auf Future" of the currency module): the option on a
// stock future with the currency "Art" list, on its own dialog.
//
// The options on a future of the commodity and bond modules are this form with their own
// module, dialog and "Art" list: they pass their description (made by
// StockFutureOptionWindow::Describe) to the protected constructor and take over the rest.

#include "windows/stock_future_option_window.h"

namespace qvk {

class CurrencyFutureOptionWindow : public StockFutureOptionWindow {
 public:
  explicit CurrencyFutureOptionWindow(const FormContext& context);

 protected:
  CurrencyFutureOptionWindow(const FormContext& context, const FormDescription& description);
};

}  // namespace qvk
