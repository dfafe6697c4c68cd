#include "windows/bond_window.h"

#include "instruments/bond.h"
#include "resources/dialog_templates.h"
#include "windows/bond_forms.h"

namespace qvk {

namespace {

// Controls of this form.
constexpr int kNominalzins = 184;
constexpr int kFaelligkeit = 176;
constexpr int kBerDatum = 118;
constexpr int kRendite = 173;
constexpr int kAnleihekurs = 124;
constexpr int kAnnual = 187;
constexpr int kTheoreticalPriceMode = 159;
constexpr int kImpliedYieldMode = 161;

using namespace bond;

constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField<kCouponInput>(kNominalzins, 4),
    DateField<kMaturityInput>(kFaelligkeit),
    DateField<kCalculationDateInput>(kBerDatum),
    RealField<kYieldInput>(kRendite, 4),
    RealField<kPriceInput>(kAnleihekurs, 2),
    CouponFrequencyRadio(kAnnual, 0),
    CouponFrequencyRadio(kAnnual, 1),
    CouponFrequencyRadio(kAnnual, 2),
    RadioField(kTheoreticalPriceMode),
    RadioField(kImpliedYieldMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalPriceMode, kTheoreticalPrice, kAnleihekurs, 123},
    {kImpliedYieldMode, kImpliedYield, kRendite, 119},
};

constexpr HelpEntry kHelp[] = {
    {118, 330}, {124, 315}, {135, 500}, {159, 660}, {161, 660}, {173, 385}, {176, 350},
    {184, 375}, {187, kCouponFrequencyHelp}, {188, kCouponFrequencyHelp},
    {189, kCouponFrequencyHelp},
};

const FormDescription kDescription{
    .dialog = kBondDialog,
    .module = kBondModule,
    .kind = kBondKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kBondKinds,
    .help = kHelp,
    .instrument = &Definition(),
};

}  // namespace

BondWindow::BondWindow(const FormContext& context) : InstrumentWindow(context, kDescription) {}

void BondWindow::StoreFields() {
  const std::uint8_t calcMode = State().calcMode;
  InstrumentWindow::StoreFields();
  // Neither mode radio checked: the record keeps its mode.
  if (!Slot(kTheoreticalPriceMode).checked && !Slot(kImpliedYieldMode).checked) {
    State().calcMode = calcMode;
  }
}

bool BondWindow::ValidateInputs() { return CheckFields() && CheckInstrument(); }

void BondWindow::OnFormNotify(int controlId, Notification notification) {
  if (notification == Notification::Clicked && IsCouponFrequencyRadio(kAnnual, controlId)) {
    ClearResult();
  }
}

}  // namespace qvk
