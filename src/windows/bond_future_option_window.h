#pragma once
// The option on a bond future ("Option auf Future" of the bond module): the option on a
// currency future with the bond "Art" list, on its own dialog.

#include "windows/currency_future_option_window.h"

namespace qvk {

class BondFutureOptionWindow final : public CurrencyFutureOptionWindow {
 public:
  explicit BondFutureOptionWindow(const FormContext& context);
};

}  // namespace qvk
