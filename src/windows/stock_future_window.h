#pragma once
// The stock future form: a future or forward on a share or share index with up to four
// discrete dividends or a constant dividend yield; its fair price, the spot price or the
// interest rate implied by a future price, and its sensitivities.

#include "windows/instrument_window.h"

namespace qvk {

class StockFutureWindow final : public InstrumentWindow {
 public:
  explicit StockFutureWindow(const FormContext& context);

  bool ValidateInputs() override;

 protected:
  void SetupForm() override;
  double CalculateResult(int modeRadioId) override;
  void OnFormNotify(int controlId, Notification notification) override;
};

}  // namespace qvk
