#pragma once
// The bond form: the clean price of a coupon bond from its yield, or the yield from the price.

#include "windows/instrument_window.h"

namespace qvk {

class BondWindow final : public InstrumentWindow {
 public:
  explicit BondWindow(const FormContext& context);

  void StoreFields() override;
  bool ValidateInputs() override;

 protected:
  void OnFormNotify(int controlId, Notification notification) override;
};

}  // namespace qvk
