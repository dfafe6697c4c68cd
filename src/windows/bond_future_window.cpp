/*
 * Describes three bond future forms as tables and adds the little behaviour they do not get from
 * InstrumentWindow. Each form has its own namespace with fields, help topics, day counts and
 * either modes or results, gathered in a kDescription that its window class passes up through
 * BondFutureForm. The using directive in each namespace decides which instrument the unqualified
 * input names and Definition() belong to, so the same names mean different things from one block
 * to the next. BondFutureForm handles validation and radio clicks for the three, which works only
 * because their dialogs share radio ids. Two of the windows also overwrite parts of the state
 * before their fields are loaded.
 */
#include "windows/bond_future_window.h"

#include "instruments/bond_future.h"
#include "instruments/conversion_factor_mode.h"
#include "instruments/future_settlement.h"
#include "resources/bond_future_ids.h"
#include "resources/dialog_templates.h"
#include "resources/future_settlement_ids.h"
#include "resources/notional_future_ids.h"
#include "windows/bond_forms.h"

namespace qvk {

namespace {

// The coupon frequency radios have the same ids in the three dialogs, and so have the
// exchange radios in the two that have them.
constexpr int kAnnualRadio = bond_future_dialog::kAnnual;
// Taken from the notional future dialog, since the dialog of the future on one bond has no
// exchange radios.
constexpr int kDtbRadio = notional_future_dialog::kDtbBund;
constexpr int kCbotRadio = notional_future_dialog::kCbotTBond;
constexpr int kLiffeRadio = notional_future_dialog::kLiffeGilts;
// OnFormNotify tests one set of ids for the three dialogs. If a dialog were renumbered alone, its
// radio clicks would no longer clear the result, so the build stops instead. Only the first
// frequency id is compared; the other two must follow it consecutively in each dialog.
static_assert(kAnnualRadio == notional_future_dialog::kAnnual &&
              kAnnualRadio == future_settlement_dialog::kAnnual);
static_assert(kDtbRadio == future_settlement_dialog::kDtbBund &&
              kCbotRadio == future_settlement_dialog::kCbotTBond &&
              kLiffeRadio == future_settlement_dialog::kLiffeGilts);

constexpr int kExchangeHelp = 620;

// The number of the enumerator is what the flag slot holds, so renumbering ConversionFactorMode
// changes the meaning of flags already stored in records.
constexpr FieldDefinition ExchangeRadio(int id, ConversionFactorMode mode) {
  return RadioField(id, member::Flag<kConversionFactorModeSlot.number>, static_cast<int>(mode));
}

// Compares the ids one by one, so unlike the frequency radios these need not be consecutive.
bool IsExchangeRadio(int id) { return id == kDtbRadio || id == kCbotRadio || id == kLiffeRadio; }

// ---- The future on one bond

namespace bf {

namespace ids = bond_future_dialog;
using namespace bond_future;

// Inputs are bound to the instrument through their template argument, the frequency radios to a
// flag slot: CouponFrequencyRadio(ids::kAnnual, 2) is the control kAnnual + 2 and stores 2. The
// mode radios name no state member; kModes gives them their meaning.
constexpr FieldDefinition kFields[] = {
    ComboField(ids::kKind),
    RealField<kPriceInput>(ids::kPrice, 4),
    RealField<kNominalInput>(ids::kNominal, 2),
    RealField<kCouponInput>(ids::kCoupon, 4),
    RealField<kRateInput>(ids::kRate, 4),
    RealField<kFutureValueInput>(ids::kValue, 2),
    DateField<kMaturityInput>(ids::kMaturity),
    DateField<kCalculationDateInput>(ids::kCalculationDate),
    DateField<kDeliveryDateInput>(ids::kDeliveryDate),
    CouponFrequencyRadio(ids::kAnnual, 0),
    CouponFrequencyRadio(ids::kAnnual, 1),
    CouponFrequencyRadio(ids::kAnnual, 2),
    CheckField(ids::kSensitivities),
    RadioField(ids::kTheoreticalValueMode),
    RadioField(ids::kImpliedRateMode),
    RadioField(ids::kImpliedPriceMode),
};

// A row ties a mode radio to the quantity it computes and to the field and label of that quantity.
// The three fields also stand in kFields as inputs, because a quantity solved for in one mode is
// given in the others.
constexpr ModeSpec kModes[] = {
    {ids::kTheoreticalValueMode, kTheoreticalValue, ids::kValue, ids::kValueLabel},
    {ids::kImpliedRateMode, kImpliedRate, ids::kRate, ids::kRateLabel},
    {ids::kImpliedPriceMode, kImpliedPrice, ids::kPrice, ids::kPriceLabel},
};

constexpr HelpEntry kHelp[] = {
    {ids::kCalculationDate, 330},
    {ids::kDeliveryDate, 345},
    {ids::kPrice, 315},
    {ids::kKind, 500},
    {ids::kSensitivities, 710},
    {ids::kTheoreticalValueMode, 665},
    {ids::kImpliedPriceMode, 665},
    {ids::kImpliedRateMode, 665},
    {ids::kRate, 360},
    {ids::kMaturity, 350},
    {ids::kValue, 405},
    {ids::kNominal, 310},
    {ids::kCoupon, 375},
    {ids::kAnnual, kCouponFrequencyHelp},
    {ids::kAnnual + 1, kCouponFrequencyHelp},
    {ids::kAnnual + 2, kCouponFrequencyHelp},
};

// Days from the calculation date to the delivery date, shown in kDeliveryDays.
constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kDeliveryDate, ids::kDeliveryDays}};

// Designated initializers must keep the order in which FormDescription declares its members; a new
// entry goes in at its place, not at the end.
const FormDescription kDescription{
    .dialog = kBondFutureDialog,
    .module = kBondModule,
    .kind = kFutureKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kBondKinds,
    .help = kHelp,
    .sensitivitiesCheckId = ids::kSensitivities,
    .dayCounts = kDayCounts,
    .instrument = &Definition(),
};

}  // namespace bf

// ---- The future on a notional bond

namespace nf {

namespace ids = notional_future_dialog;
using namespace notional_future;

// Two coupons are entered here, that of the notional bond and that of the cheapest-to-deliver
// bond, where the future on one bond has a single one. There is no nominal field, and the exchange
// radios choose the conversion factor mode.
constexpr FieldDefinition kFields[] = {
    ComboField(ids::kKind),
    RealField<kPriceInput>(ids::kPrice, 4),
    RealField<kNotionalCouponInput>(ids::kNotionalCoupon, 4),
    RealField<kCtdCouponInput>(ids::kCtdCoupon, 4),
    RealField<kRateInput>(ids::kRate, 4),
    RealField<kFutureValueInput>(ids::kValue, 2),
    DateField<kMaturityInput>(ids::kMaturity),
    DateField<kCalculationDateInput>(ids::kCalculationDate),
    DateField<kDeliveryDateInput>(ids::kDeliveryDate),
    CouponFrequencyRadio(ids::kAnnual, 0),
    CouponFrequencyRadio(ids::kAnnual, 1),
    CouponFrequencyRadio(ids::kAnnual, 2),
    ExchangeRadio(ids::kDtbBund, ConversionFactorMode::DtbBund),
    ExchangeRadio(ids::kCbotTBond, ConversionFactorMode::CbotTBond),
    ExchangeRadio(ids::kLiffeGilts, ConversionFactorMode::LiffeGilts),
    CheckField(ids::kSensitivities),
    RadioField(ids::kTheoreticalValueMode),
    RadioField(ids::kImpliedRateMode),
    RadioField(ids::kImpliedPriceMode),
};

// The same three modes as for the future on one bond, but the quantities are those of
// notional_future.
constexpr ModeSpec kModes[] = {
    {ids::kTheoreticalValueMode, kTheoreticalValue, ids::kValue, ids::kValueLabel},
    {ids::kImpliedRateMode, kImpliedRate, ids::kRate, ids::kRateLabel},
    {ids::kImpliedPriceMode, kImpliedPrice, ids::kPrice, ids::kPriceLabel},
};

// Differs from the table of the future on one bond in more than the added rows: the modes use
// topic 685 instead of 665 and the maturity 355 instead of 350, so the two tables cannot simply be
// merged.
constexpr HelpEntry kHelp[] = {
    {ids::kCalculationDate, 330},
    {ids::kDeliveryDate, 345},
    {ids::kPrice, 315},
    {ids::kKind, 500},
    {ids::kSensitivities, 710},
    {ids::kTheoreticalValueMode, 685},
    {ids::kImpliedPriceMode, 685},
    {ids::kImpliedRateMode, 685},
    {ids::kRate, 360},
    {ids::kMaturity, 355},
    {ids::kValue, 405},
    {ids::kCtdCoupon, 380},
    {ids::kNotionalCoupon, 375},
    {ids::kAnnual, kCouponFrequencyHelp},
    {ids::kAnnual + 1, kCouponFrequencyHelp},
    {ids::kAnnual + 2, kCouponFrequencyHelp},
    {ids::kDtbBund, kExchangeHelp},
    {ids::kCbotTBond, kExchangeHelp},
    {ids::kLiffeGilts, kExchangeHelp},
};

constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kDeliveryDate, ids::kDeliveryDays}};

const FormDescription kDescription{
    .dialog = kNotionalFutureDialog,
    .module = kBondModule,
    .kind = kNotionalFutureKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kBondKinds,
    .help = kHelp,
    .sensitivitiesCheckId = ids::kSensitivities,
    .dayCounts = kDayCounts,
    .instrument = &Definition(),
};

}  // namespace nf

// ---- The settlement

namespace fs {

namespace ids = future_settlement_dialog;
using namespace future_settlement;

// Factor, invoice and repo rate carry no input constant and are marked kOptional, because they are
// the fields kResults writes to, not values the calculation starts from. The form has neither mode
// radios nor a sensitivities box.
constexpr FieldDefinition kFields[] = {
    ComboField(ids::kKind),
    RealField<kFuturePriceInput>(ids::kFuturePrice, 2),
    RealField<kNominalInput>(ids::kNominal, 2),
    RealField<kNotionalCouponInput>(ids::kNotionalCoupon, 4),
    RealField<kCtdCouponInput>(ids::kCtdCoupon, 4),
    RealField<kCtdPriceInput>(ids::kCtdPrice, 4),
    DateField<kMaturityInput>(ids::kMaturity),
    DateField<kDeliveryDateInput>(ids::kDeliveryDate),
    DateField<kCalculationDateInput>(ids::kCalculationDate),
    RealField(ids::kFactor, 7, 0, kOptional),
    RealField(ids::kInvoice, 2, 0, kOptional),
    RealField(ids::kRepoRate, 2, 0, kOptional),
    CouponFrequencyRadio(ids::kAnnual, 0),
    CouponFrequencyRadio(ids::kAnnual, 1),
    CouponFrequencyRadio(ids::kAnnual, 2),
    ExchangeRadio(ids::kDtbBund, ConversionFactorMode::DtbBund),
    ExchangeRadio(ids::kCbotTBond, ConversionFactorMode::CbotTBond),
    ExchangeRadio(ids::kLiffeGilts, ConversionFactorMode::LiffeGilts),
};

// The leading 0 stands where kModes has a radio id: no radio selects among these three, as one
// start computes them together.
constexpr ModeSpec kResults[] = {
    {0, kConversionFactor, ids::kFactor, ids::kFactorLabel},
    {0, kInvoiceAmount, ids::kInvoice, ids::kInvoiceLabel},
    {0, kImpliedRepoRate, ids::kRepoRate, ids::kRepoRateLabel},
};

// The nominal shows the topic of the nominal value (the notional coupon's is no help there).
constexpr HelpEntry kHelp[] = {
    {ids::kDeliveryDate, 345},
    {ids::kCtdPrice, 315},
    {ids::kKind, 500},
    {ids::kMaturity, 355},
    {ids::kNominal, 310},
    {ids::kCtdCoupon, 380},
    {ids::kAnnual, kCouponFrequencyHelp},
    {ids::kAnnual + 1, kCouponFrequencyHelp},
    {ids::kAnnual + 2, kCouponFrequencyHelp},
    {ids::kNotionalCoupon, 375},
    {ids::kDtbBund, kExchangeHelp},
    {ids::kCbotTBond, kExchangeHelp},
    {ids::kLiffeGilts, kExchangeHelp},
    {ids::kCalculationDate, 330},
    {ids::kFuturePrice, 305},
};

constexpr DayCountDisplay kDayCounts[] = {
    {ids::kCalculationDate, ids::kDeliveryDate, ids::kDeliveryDays}};

// The empty modes and the filled results set this form apart from the other two.
// sensitivitiesCheckId is left out, since the field table has no such box.
const FormDescription kDescription{
    .dialog = kFutureSettlementDialog,
    .module = kBondModule,
    .kind = kSettlementKind,
    .fields = kFields,
    .modes = {},
    .results = kResults,
    .kinds = kBondKinds,
    .help = kHelp,
    .dayCounts = kDayCounts,
    .instrument = &Definition(),
};

}  // namespace fs

}  // namespace

// The description has to outlive the form; those passed below are namespace-scope objects and do.
BondFutureForm::BondFutureForm(const FormContext& context, const FormDescription& description)
    : InstrumentWindow(context, description) {}

// The check across fields runs only when the single fields have passed, so it does not work on
// input already rejected.
bool BondFutureForm::ValidateInputs() {
  return CheckFields() && CheckInstrument();
}

void BondFutureForm::OnFormNotify(int controlId, Notification notification) {
  if (notification != Notification::Clicked) return;
  // For the future on one bond only the first test can apply. Clicks on other controls are ignored
  // here and are not passed on to the base class.
  if (IsCouponFrequencyRadio(kAnnualRadio, controlId) || IsExchangeRadio(controlId)) {
    ClearResult();
  }
}

BondFutureWindow::BondFutureWindow(const FormContext& context)
    : BondFutureForm(context, bf::kDescription) {}

NotionalFutureWindow::NotionalFutureWindow(const FormContext& context)
    : BondFutureForm(context, nf::kDescription) {}

void NotionalFutureWindow::LoadFields() {
  // Written into the state itself, not just the display, so the stored coupon is lost once the
  // form loads. It comes before the base call so that the fields are loaded with the standard
  // value already in place.
  notional_future::kNotionalCoupon.Of(State()) = notional_future::kStandardNotionalCoupon;
  BondFutureForm::LoadFields();
}

FutureSettlementWindow::FutureSettlementWindow(const FormContext& context)
    : BondFutureForm(context, fs::kDescription) {}

void FutureSettlementWindow::LoadFields() {
  InstrumentState& state = State();
  // The constant belongs to notional_future and serves both forms, so changing it there changes
  // the coupon this form opens with too.
  future_settlement::kNotionalCoupon.Of(state) = notional_future::kStandardNotionalCoupon;
  future_settlement::kNominal.Of(state) = future_settlement::kStandardNominal;
  // Clears whatever date the state carried, so a date left from another form does not appear as
  // this settlement's. Maturity and delivery date are not touched here.
  future_settlement::kCalculationDate.Of(state) = kNoDate;
  BondFutureForm::LoadFields();
}

}  // namespace qvk
