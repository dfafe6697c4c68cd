/*
 * Ties the bond dialog to the bond instrument through constant tables gathered in kDescription,
 * which the constructor hands to InstrumentWindow. The overrides add what the tables do not say:
 * the record keeps its calculation mode when no mode is chosen, the instrument is checked only
 * once the fields have passed, and a click on a coupon frequency clears the result.
 */
#include "windows/bond_window.h"

#include "instruments/bond.h"
#include "resources/bond_ids.h"
#include "resources/dialog_templates.h"
#include "windows/bond_forms.h"

namespace qvk {

namespace {

namespace ids = bond_dialog;

using namespace bond;

// The three frequency radios share the base id kAnnual and differ by the index 0, 1 or 2. kHelp
// reaches the same radios as kAnnual + 1 and kAnnual + 2, so their ids must stay consecutive.
constexpr FieldDefinition kFields[] = {
    ComboField(ids::kKind),
    RealField<kCouponInput>(ids::kCoupon, 4),
    DateField<kMaturityInput>(ids::kMaturity),
    DateField<kCalculationDateInput>(ids::kCalculationDate),
    RealField<kYieldInput>(ids::kYield, 4),
    RealField<kPriceInput>(ids::kPrice, 2),
    CouponFrequencyRadio(ids::kAnnual, 0),
    CouponFrequencyRadio(ids::kAnnual, 1),
    CouponFrequencyRadio(ids::kAnnual, 2),
    RadioField(ids::kTheoreticalPriceMode),
    RadioField(ids::kImpliedYieldMode),
};

// Each row joins a mode radio to the quantity solved for and to that quantity's own field and
// label: price and yield swap between input and result.
constexpr ModeSpec kModes[] = {
    {ids::kTheoreticalPriceMode, kTheoreticalPrice, ids::kPrice, ids::kPriceLabel},
    {ids::kImpliedYieldMode, kImpliedYield, ids::kYield, ids::kYieldLabel},
};

constexpr HelpEntry kHelp[] = {
    {ids::kCalculationDate, 330},
    {ids::kPrice, 315},
    {ids::kKind, 500},
    {ids::kTheoreticalPriceMode, 660},
    {ids::kImpliedYieldMode, 660},
    {ids::kYield, 385},
    {ids::kMaturity, 350},
    {ids::kCoupon, 375},
    {ids::kAnnual, kCouponFrequencyHelp},
    {ids::kAnnual + 1, kCouponFrequencyHelp},
    {ids::kAnnual + 2, kCouponFrequencyHelp},
};

constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kMaturity, ids::kDaysToMaturity}};

const FormDescription kDescription{
    .dialog = kBondDialog,
    .module = kBondModule,
    .kind = kBondKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kBondKinds,
    .help = kHelp,
    .dayCounts = kDayCounts,
    .instrument = &Definition(),
};

}  // namespace

BondWindow::BondWindow(const FormContext& context) : InstrumentWindow(context, kDescription) {}

// The mode is read before the base call because that call may overwrite it. With kImpliedYield in
// the record and both radios off, kImpliedYield is put back afterwards.
void BondWindow::StoreFields() {
  const std::uint8_t calcMode = State().calcMode;
  InstrumentWindow::StoreFields();
  // Neither mode radio checked: the record keeps its mode.
  if (!Slot(ids::kTheoreticalPriceMode).checked && !Slot(ids::kImpliedYieldMode).checked) {
    State().calcMode = calcMode;
  }
}

bool BondWindow::ValidateInputs() {
  return CheckFields() && CheckInstrument();
}

// A new coupon frequency makes the shown result stale. Notifications from other controls have no
// effect here.
void BondWindow::OnFormNotify(int controlId, Notification notification) {
  if (notification == Notification::Clicked && IsCouponFrequencyRadio(ids::kAnnual, controlId)) {
    ClearResult();
  }
}

}  // namespace qvk
