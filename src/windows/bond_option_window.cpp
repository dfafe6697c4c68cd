#include "windows/bond_option_window.h"

#include "instruments/bond_option.h"
#include "resources/dialog_templates.h"
#include "windows/bond_forms.h"

namespace qvk {

namespace {

// Controls of this form.
constexpr int kAnleihekurs = 124;
constexpr int kNominalwert = 182;
constexpr int kNominalzins = 184;
constexpr int kFaelligkeit = 187;
constexpr int kBasispreis = 116;
constexpr int kBerDatum = 118;
constexpr int kVerfalldatum = 120;
constexpr int kZins = 173;
constexpr int kVolatilitaet = 174;
constexpr int kTheorWert = 107;
constexpr int kCall = 171;
constexpr int kPut = 172;
constexpr int kAmerican = 168;
constexpr int kEuropean = 169;
constexpr int kAnnual = 178;
constexpr int kModels = 156;
constexpr int kSensitivities = 157;
constexpr int kTheoreticalValueMode = 159;
constexpr int kImpliedPriceMode = 160;
constexpr int kImpliedVolatilityMode = 161;

using namespace bond_option;

constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField<kPriceInput>(kAnleihekurs, 2),
    RealField<kNominalInput>(kNominalwert, 2),
    RealField<kCouponInput>(kNominalzins, 4),
    DateField<kMaturityInput>(kFaelligkeit),
    RealField<kStrikeInput>(kBasispreis, 2),
    DateField<kCalculationDateInput>(kBerDatum),
    DateField<kExpiryDateInput>(kVerfalldatum),
    RealField<kRateInput>(kZins, 4),
    RealField<kVolatilityInput>(kVolatilitaet, 4),
    RealField<kOptionValueInput>(kTheorWert, 4),
    RadioField(kCall, member::OptionType, 0),
    RadioField(kPut, member::OptionType, 1),
    RadioField(kAmerican, member::ExerciseStyle, 0),
    RadioField(kEuropean, member::ExerciseStyle, 1),
    CouponFrequencyRadio(kAnnual, 0),
    CouponFrequencyRadio(kAnnual, 1),
    CouponFrequencyRadio(kAnnual, 2),
    ComboField(kModels),
    CheckField(kSensitivities),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedPriceMode),
    RadioField(kImpliedVolatilityMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, kTheoreticalValue, kTheorWert, 121},
    {kImpliedPriceMode, kImpliedPrice, kAnleihekurs, 123},
    {kImpliedVolatilityMode, kImpliedVolatility, kVolatilitaet, 153},
};

constexpr HelpEntry kHelp[] = {
    {107, 405}, {116, 320}, {118, 330}, {120, 335}, {124, 315}, {135, 500}, {156, 510},
    {157, 710}, {159, 627}, {160, 627}, {161, 627}, {168, 605}, {169, 605}, {171, 600},
    {172, 600}, {173, 360}, {174, 400}, {178, kCouponFrequencyHelp},
    {179, kCouponFrequencyHelp}, {180, kCouponFrequencyHelp}, {182, 310}, {184, 375},
    {187, 350},
};

const FormDescription kDescription{
    .dialog = kBondOptionDialog,
    .module = kBondModule,
    .kind = kOptionKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kBondKinds,
    .help = kHelp,
    .modelComboId = kModels,
    .europeanRadioId = kEuropean,
    .sensitivitiesCheckId = kSensitivities,
    .instrument = &Definition(),
};

}  // namespace

BondOptionWindow::BondOptionWindow(const FormContext& context)
    : InstrumentWindow(context, kDescription) {}

// The model list itself is filled when the form is set up (FillModelList), by the exercise.
void BondOptionWindow::LoadFields() {
  InstrumentWindow::LoadFields();
  State().model = bond_option::Definition().loadModel(State());
}

// The checks across fields report on the expiry (the definition names its slot).
bool BondOptionWindow::ValidateInputs() { return CheckFields() && CheckInstrument(); }

void BondOptionWindow::OnFormNotify(int controlId, Notification notification) {
  if (controlId == kModels) return InstrumentWindow::OnFormNotify(controlId, notification);
  if (notification != Notification::Clicked) return;
  switch (controlId) {
    case kAmerican:
    case kEuropean:
      ClearResult();
      if (Item(controlId).IsChecked()) {
        State().exerciseStyle = controlId == kEuropean ? 1 : 0;
        if (controlId == kEuropean) {
          RefreshModelList();
        } else {
          FillModelList();
        }
      }
      break;
    case kCall:
    case kPut: ClearResult(); break;
    default:
      if (IsCouponFrequencyRadio(kAnnual, controlId)) ClearResult();
      break;
  }
}

}  // namespace qvk
