#pragma once
// The option on a stock future, valued with the Black model or the analytic approximation.
//
// It is also the form of the option on a future of the other modules: each of them passes its
// own description (dialog, module and "Art" list, made by Describe) and takes over everything
// else — fields, model list, checks, Start and help.

#include <span>

#include "windows/instrument_window.h"

namespace qvk {

class StockFutureOptionWindow : public InstrumentWindow {
 public:
  explicit StockFutureOptionWindow(const FormContext& context);

  // The description of an option-on-future form of `module`: this form's fields, modes and help
  // on `dialog`, with the "Art" list `kinds` (one of its entries stands for kind 3). Keep the
  // result in an object that outlives the forms made from it.
  static FormDescription Describe(const DialogTemplate& dialog, std::uint8_t module,
                                  std::span<const KindChoice> kinds);

  void LoadFields() override;
  void StoreFields() override;
  bool ValidateInputs() override;

 protected:
  StockFutureOptionWindow(const FormContext& context, const FormDescription& description);

  void OnFormNotify(int controlId, Notification notification) override;
};

}  // namespace qvk
