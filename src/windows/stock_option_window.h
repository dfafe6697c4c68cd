#pragma once
// The stock option form: a call or put on a share, american or european, with up to four
// discrete dividends or a constant dividend yield, valued with one of four models. What the
// record means and its valuation are the stock option's definition (instruments/stock_option).

#include "windows/instrument_window.h"

namespace qvk {

class StockOptionWindow final : public InstrumentWindow {
 public:
  explicit StockOptionWindow(const FormContext& context);

  void LoadFields() override;
  void StoreFields() override;
  void FillModelList() override;
  bool ValidateInputs() override;

 protected:
  void SetupForm() override;
  void OnFormNotify(int controlId, Notification notification) override;

 private:
  void OnModelSelected();
  void OnProtected();
  void OnConstantYield();
  void EnableDividendInputs(bool enabled);
};

}  // namespace qvk
