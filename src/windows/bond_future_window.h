#pragma once
// The three bond future forms: the future or forward on one bond, the exchange future on a
// notional bond valued through its cheapest-to-deliver bond, and the settlement of a delivery
// into such a future (conversion factor, invoice amount and implied repo rate in one Start).

#include "windows/instrument_window.h"

namespace qvk {

// What the three share: the checks of their definitions, and the coupon frequency and exchange
// radios, whose clicks clear the result.
class BondFutureForm : public InstrumentWindow {
 public:
  BondFutureForm(const FormContext& context, const FormDescription& description);

  bool ValidateInputs() override;

 protected:
  void OnFormNotify(int controlId, Notification notification) override;
};

class BondFutureWindow final : public BondFutureForm {
 public:
  explicit BondFutureWindow(const FormContext& context);
};

// Opens with the standard notional coupon of 6 %, whatever the record held.
class NotionalFutureWindow final : public BondFutureForm {
 public:
  explicit NotionalFutureWindow(const FormContext& context);

  void LoadFields() override;
};

// Opens with the notional coupon of 6 %, the nominal 250000 and no calculation date, whatever
// the record held.
class FutureSettlementWindow final : public BondFutureForm {
 public:
  explicit FutureSettlementWindow(const FormContext& context);

  void LoadFields() override;
};

}  // namespace qvk
