#pragma once
// The option on a commodity future ("Option auf Future" of the commodity module): the option on
// a currency future with the commodity "Art" list, shown in the stock dialog "QVK_AKTIEN_OF".

#include "windows/currency_future_option_window.h"

namespace qvk {

class CommodityFutureOptionWindow final : public CurrencyFutureOptionWindow {
 public:
  explicit CommodityFutureOptionWindow(const FormContext& context);
};

}  // namespace qvk
