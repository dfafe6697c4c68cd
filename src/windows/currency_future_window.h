#pragma once
// The currency future or forward form ("Future/Forward"): the forward exchange rate from the
// spot rate and the two interest rates, or the spot or one of the rates it implies.

#include "windows/instrument_window.h"

namespace qvk {

// "QVK_DEVISEN_FUTURE", kind 1.
class CurrencyFutureWindow final : public InstrumentWindow {
 public:
  explicit CurrencyFutureWindow(const FormContext& context);

  bool ValidateInputs() override;
  // The form has no model list.
  void FillModelList() override {}
};

}  // namespace qvk
