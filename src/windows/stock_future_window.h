#pragma once
// The stock future form: a future or forward on a share or share index with up to four
// discrete dividends or a constant dividend yield; its fair price, the spot price or the
// interest rate implied by a future price, and its sensitivities.

#include "calculators/stock_future.h"
#include "windows/instrument_window.h"

namespace qvk {

class StockFutureWindow final : public InstrumentWindow {
 public:
  explicit StockFutureWindow(const FormContext& context);

  bool ValidateInputs() override;

  // The calculator's inputs from InstrumentState and the exchange buffer.
  StockFutureInputs CalculatorInputs();

 protected:
  void SetupForm() override;
  double CalculateResult(int modeRadioId) override;
  void CalculateSensitivities(Sensitivities& values) override;
  void OnFormNotify(int controlId, Notification notification) override;
};

}  // namespace qvk
