#pragma once
// The bond option form: a call or put on a coupon bond, american or european, valued in the
// closed form or with the american approximation for the whole nominal.

#include "windows/instrument_window.h"

namespace qvk {

class BondOptionWindow final : public InstrumentWindow {
 public:
  explicit BondOptionWindow(const FormContext& context);

  void LoadFields() override;
  bool ValidateInputs() override;

 protected:
  void OnFormNotify(int controlId, Notification notification) override;
};

}  // namespace qvk
