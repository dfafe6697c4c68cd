/*
 * Keeps the two carry fields of a commodity form in step with one pair of radios. SetupForm shows
 * the stored mode without touching the values, while a click runs through OnCarryMode, which also
 * empties both fields. Both paths end in ShowCarryMode, the one place that sets relative_, so that
 * flag matches the layout on screen.
 */
#include "windows/commodity_window.h"

#include "instruments/commodity_carry.h"

namespace qvk {

CommodityWindow::CommodityWindow(const FormContext& context, const FormDescription& description,
                                 const CarryControls& carry)
    : InstrumentWindow(context, description), carry_(carry) {}

// The base exchange must come first: it brings the radios' choice into kCarryCostMode, which is
// then copied. In the reverse order the convenience yield would get the previous mode.
void CommodityWindow::StoreTransfer(InstrumentState& state) {
  InstrumentWindow::StoreTransfer(state);
  commodity::kConvenienceYieldMode.Of(state) = commodity::kCarryCostMode.Of(state);
}

bool CommodityWindow::ValidateInputs() { return CheckFields() && CheckInstrument(); }

void CommodityWindow::SetupForm() {
  // The fields show the mode they were stored in, "%" or not, and keep their values.
  ShowCarryMode(Item(carry_.relativeRadio).IsChecked());
}

void CommodityWindow::ShowCarryMode(bool relative) {
  relative_ = relative;
  SetVisible({carry_.carryCostPercent, carry_.convenienceYieldPercent}, relative);
  const int width = relative ? carry_.relativeWidth : carry_.absoluteWidth;
  for (int id : {carry_.carryCostField, carry_.convenienceYieldField}) {
    Control& field = Item(id);
    field.SetSize(width, field.Height());
  }
}

// The result is cleared even when the mode stays the same. From relative, a click on the absolute
// radio gives relative = false against relative_ = true, so the captions vanish, the fields take
// absoluteWidth, both values are emptied and the cost of carry gets the focus.
void CommodityWindow::OnCarryMode(int controlId) {
  ClearResult();
  if (!Item(controlId).IsChecked()) return;
  // The radio is already checked when the click arrives, so only relative_ still tells which mode
  // was shown before.
  const bool relative = controlId == carry_.relativeRadio;
  // A click on the mode already shown changes nothing: the carries typed stay.
  if (relative == relative_) return;
  ShowCarryMode(relative);
  for (int id : {carry_.carryCostField, carry_.convenienceYieldField}) {
    Real(id).SetValue(kEmptyReal);
    Item(id).Redraw();
    Item(id).SetVisible(true);
  }
  GetDialog().SetFocus(carry_.carryCostField);
}

void CommodityWindow::OnFormNotify(int controlId, Notification notification) {
  // Notifications of the carry radios end here, whether they are clicks or not.
  if (controlId == carry_.relativeRadio || controlId == carry_.absoluteRadio) {
    if (notification == Notification::Clicked) OnCarryMode(controlId);
    return;
  }
  InstrumentWindow::OnFormNotify(controlId, notification);
}

}  // namespace qvk
