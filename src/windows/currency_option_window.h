#pragma once
// The two currency option forms: the option on the spot exchange rate with a domestic and a
// foreign interest rate ("Option (ausld.Zins)") and the option on the forward exchange rate
// ("Option (Terminkurs)"), each american or european, valued with the Garman-Kohlhagen model
// or the analytic approximation.

#include "windows/instrument_window.h"

namespace qvk {

// What the two forms share: call and put, the exercise style that decides the models offered,
// the model list that reads the model on every notification, and the expiry rule.
class CurrencyOptionWindowBase : public InstrumentWindow {
 public:
  void LoadFields() override;
  bool ValidateInputs() override;
  void OnLeftButtonDown(int controlId) override;

 protected:
  CurrencyOptionWindowBase(const FormContext& context, const FormDescription& description);

  void OnFormNotify(int controlId, Notification notification) override;
};

// "QVK_DEVISEN_OPTION", kind 0.
class CurrencyOptionWindow final : public CurrencyOptionWindowBase {
 public:
  explicit CurrencyOptionWindow(const FormContext& context);
};

// "QVK_DEVISEN_TERMIN", kind 6.
class ForwardRateOptionWindow final : public CurrencyOptionWindowBase {
 public:
  explicit ForwardRateOptionWindow(const FormContext& context);
};

}  // namespace qvk
