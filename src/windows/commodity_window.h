#pragma once
// What the commodity future and option forms share: the kind list of the module, and the one
// pair of radios that says whether both carries, the cost of carry and the convenience yield,
// are relative (percent per year) or absolute (an amount per unit over the term). The radios
// set both carry flags of the record; switching empties both carry fields, which widen over
// their "%" captions in the absolute mode.

#include "windows/instrument_window.h"

namespace qvk {

// The "Art" list of the commodity forms.
inline constexpr KindChoice kCommodityKinds[] = {
    {"Option", kOptionKind}, {"Future/Forward", kFutureKind}, {"Option auf Future", kOptionOnFutureKind}};

// The carry controls of a form; widths in dialog units.
struct CarryControls {
  int relativeRadio = 0;
  int absoluteRadio = 0;
  int carryCostField = 0;
  int convenienceYieldField = 0;
  int carryCostPercent = 0;  // the "%" captions behind the fields
  int convenienceYieldPercent = 0;
  int relativeWidth = 0;
  int absoluteWidth = 0;
};

class CommodityWindow : public InstrumentWindow {
 public:
  CommodityWindow(const FormContext& context, const FormDescription& description,
                  const CarryControls& carry);

  // The field checks, then the definition's checks across fields (the dates).
  bool ValidateInputs() override;

 protected:
  // The exchange, then the convenience yield's mode := the cost of carry's.
  void StoreTransfer(InstrumentState& state) override;
  void SetupForm() override;
  void OnFormNotify(int controlId, Notification notification) override;

 private:
  void ShowCarryMode(bool relative);
  void OnCarryMode(int controlId);

  const CarryControls& carry_;
  bool relative_ = true;  // the carry mode on screen
};

}  // namespace qvk
