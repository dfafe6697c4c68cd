/*
 * Describes the bond option form as tables of fields, modes, help topics and day counts, and adds
 * the handling of the pricing model and the exercise style. The tables go to InstrumentWindow
 * through kDescription. The model depends on the rest of the state, so LoadFields sets it after
 * the base class has loaded, and OnFormNotify leaves the model list to the base class. The
 * remaining radios either clear the result or, for the exercise style, go through OnExerciseStyle.
 */
#include "windows/bond_option_window.h"

#include "instruments/bond_option.h"
#include "resources/bond_option_ids.h"
#include "resources/dialog_templates.h"
#include "windows/bond_forms.h"

namespace qvk {

namespace {

namespace ids = bond_option_dialog;

using namespace bond_option;

// Option type and exercise style are stored by the number at the end of the row: call 0 and put 1,
// American 0 and European 1. The numbers are part of the saved state and must stay as they are.
constexpr FieldDefinition kFields[] = {
    ComboField(ids::kKind),
    RealField<kPriceInput>(ids::kPrice, 2),
    RealField<kNominalInput>(ids::kNominal, 2),
    RealField<kCouponInput>(ids::kCoupon, 4),
    DateField<kMaturityInput>(ids::kMaturity),
    RealField<kStrikeInput>(ids::kStrike, 2),
    DateField<kCalculationDateInput>(ids::kCalculationDate),
    DateField<kExpiryDateInput>(ids::kExpiryDate),
    RealField<kRateInput>(ids::kRate, 4),
    RealField<kVolatilityInput>(ids::kVolatility, 4),
    RealField<kOptionValueInput>(ids::kValue, 4),
    RadioField(ids::kCall, member::OptionType, 0),
    RadioField(ids::kPut, member::OptionType, 1),
    RadioField(ids::kAmerican, member::ExerciseStyle, 0),
    RadioField(ids::kEuropean, member::ExerciseStyle, 1),
    CouponFrequencyRadio(ids::kAnnual, 0),
    CouponFrequencyRadio(ids::kAnnual, 1),
    CouponFrequencyRadio(ids::kAnnual, 2),
    ComboField(ids::kModel),
    CheckField(ids::kSensitivities),
    RadioField(ids::kTheoreticalValueMode),
    RadioField(ids::kImpliedPriceMode),
    RadioField(ids::kImpliedVolatilityMode),
};

// Rate and strike are inputs in all three modes; only value, price and volatility can be solved
// for.
constexpr ModeSpec kModes[] = {
    {ids::kTheoreticalValueMode, kTheoreticalValue, ids::kValue, ids::kValueLabel},
    {ids::kImpliedPriceMode, kImpliedPrice, ids::kPrice, ids::kPriceLabel},
    {ids::kImpliedVolatilityMode, kImpliedVolatility, ids::kVolatility, ids::kVolatilityLabel},
};

constexpr HelpEntry kHelp[] = {
    {ids::kValue, 405},
    {ids::kStrike, 320},
    {ids::kCalculationDate, 330},
    {ids::kExpiryDate, 335},
    {ids::kPrice, 315},
    {ids::kKind, 500},
    {ids::kModel, 510},
    {ids::kSensitivities, 710},
    {ids::kTheoreticalValueMode, 627},
    {ids::kImpliedPriceMode, 627},
    {ids::kImpliedVolatilityMode, 627},
    {ids::kAmerican, 605},
    {ids::kEuropean, 605},
    {ids::kCall, 600},
    {ids::kPut, 600},
    {ids::kRate, 360},
    {ids::kVolatility, 400},
    {ids::kAnnual, kCouponFrequencyHelp},
    {ids::kAnnual + 1, kCouponFrequencyHelp},
    {ids::kAnnual + 2, kCouponFrequencyHelp},
    {ids::kNominal, 310},
    {ids::kCoupon, 375},
    {ids::kMaturity, 350},
};

// Counts to the expiry of the option, not to the maturity of the bond.
constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kExpiryDate, ids::kDaysToExpiry}};

// Besides the usual tables this names the model list and the European radio, the two controls that
// tie the choice of models to the exercise style.
const FormDescription kDescription{
    .dialog = kBondOptionDialog,
    .module = kBondModule,
    .kind = kOptionKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kBondKinds,
    .help = kHelp,
    .modelComboId = ids::kModel,
    .europeanRadioId = ids::kEuropean,
    .sensitivitiesCheckId = ids::kSensitivities,
    .dayCounts = kDayCounts,
    .instrument = &Definition(),
};

}  // namespace

BondOptionWindow::BondOptionWindow(const FormContext& context)
    : InstrumentWindow(context, kDescription) {}

// The model list itself is filled when the form is set up (FillModelList), by the exercise.
void BondOptionWindow::LoadFields() {
  InstrumentWindow::LoadFields();
  // Comes last so that the model from loadModel is the one that stands, whatever the base call
  // left in the state.
  State().model = bond_option::Definition().loadModel(State());
}

// The checks across fields report on the expiry (the definition names its slot).
bool BondOptionWindow::ValidateInputs() {
  // The && keeps CheckInstrument from running on fields that have already failed.
  return CheckFields() && CheckInstrument();
}

void BondOptionWindow::OnFormNotify(int controlId, Notification notification) {
  // Must stand before the test for Clicked, which would otherwise swallow the other notifications
  // of the list.
  if (controlId == ids::kModel) return InstrumentWindow::OnFormNotify(controlId, notification);
  if (notification != Notification::Clicked) return;
  switch (controlId) {
    case ids::kAmerican:
    case ids::kEuropean:
      // Not a plain ClearResult like call and put, because the exercise style also decides which
      // models are on offer.
      OnExerciseStyle(controlId);
      break;
    case ids::kCall:
    case ids::kPut:
      ClearResult();
      break;
    default:
      // The frequency radios are a range of three ids from kAnnual, so they are tested here rather
      // than listed as cases.
      if (IsCouponFrequencyRadio(ids::kAnnual, controlId)) ClearResult();
      break;
  }
}

}  // namespace qvk
