#pragma once
// The commodity future or forward form: the fair price of a future on a commodity, or the
// spot price, rate, cost of carry or convenience yield it implies.

#include "windows/commodity_window.h"

namespace qvk {

class CommodityFutureWindow final : public CommodityWindow {
 public:
  explicit CommodityFutureWindow(const FormContext& context);
};

}  // namespace qvk
