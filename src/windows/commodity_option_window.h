#pragma once
// The commodity option form: a call or put on a commodity, american or european, valued in
// closed form ("Garman-Kohlhagen-Modell") or with the American approximation.

#include "windows/commodity_window.h"

namespace qvk {

class CommodityOptionWindow final : public CommodityWindow {
 public:
  explicit CommodityOptionWindow(const FormContext& context);

  void LoadFields() override;

 protected:
  void OnFormNotify(int controlId, Notification notification) override;
};

}  // namespace qvk
