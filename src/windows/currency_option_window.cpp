/*
 * Builds two option forms, on the spot rate and on the forward rate, from one set of control ids
 * and one base class. A template makes both field tables, and the modes, kinds and day count are
 * shared; the dialog, kind code, help table and instrument differ. The two final classes only
 * choose a description. CurrencyOptionWindowBase holds the behaviour: it loads the model list
 * after the fields, checks the input, and reacts to the model, the option type and the exercise
 * style.
 */
#include "windows/currency_option_window.h"

#include <array>
#include <cstddef>

#include "instruments/currency_option.h"
#include "resources/currency_option_ids.h"
#include "resources/dialog_templates.h"
#include "windows/currency_kinds.h"

namespace qvk {

namespace {

using namespace currency_option_dialog;

namespace co = currency_option;

// The field table; the option on the forward rate has no foreign rate.
template <bool kWithForeignRate, const InputDefinition& underlying>
constexpr auto Fields() {
  // The size must equal the number of assignments below, 18 with the foreign rate and 17 without.
  // Since the tables are constexpr, a size too small fails to compile, but one too large leaves a
  // blank row at the end unnoticed.
  std::array<FieldDefinition, kWithForeignRate ? 18 : 17> fields{};
  std::size_t n = 0;
  fields[n++] = ComboField(kKind);
  // The same control serves both forms; the template argument decides whether it is bound to the
  // spot rate or the forward rate.
  fields[n++] = RealField<underlying>(kUnderlying, 4);
  fields[n++] = RealField<co::kStrikeInput>(kStrike, 4);
  fields[n++] = DateField<co::kCalculationDateInput>(kCalculationDate);
  fields[n++] = DateField<co::kExpiryDateInput>(kExpiryDate);
  fields[n++] = RealField<co::kDomesticRateInput>(kDomesticRate, 4);
  // When this row is skipped, n does not advance and the later rows move up: the volatility sits
  // at index 7 with the foreign rate and at index 6 without it, so no gap arises.
  if (kWithForeignRate) fields[n++] = RealField<co::kForeignRateInput>(kForeignRate, 4);
  fields[n++] = RealField<co::kVolatilityInput>(kVolatility, 4);
  fields[n++] = RealField<co::kOptionValueInput>(kValue, 4);
  fields[n++] = RadioField(kCall, member::OptionType, 0);
  fields[n++] = RadioField(kPut, member::OptionType, 1);
  fields[n++] = RadioField(kAmerican, member::ExerciseStyle, 0);
  fields[n++] = RadioField(kEuropean, member::ExerciseStyle, 1);
  fields[n++] = ComboField(kModel);
  fields[n++] = CheckField(kSensitivities);
  fields[n++] = RadioField(kTheoreticalValueMode);
  fields[n++] = RadioField(kImpliedUnderlyingMode);
  fields[n++] = RadioField(kImpliedVolatilityMode);
  return fields;
}

// Shared by both forms, because the rows name the underlying and not the spot or forward rate.
// kUnderlying is the result in the second mode and an input in the other two.
constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, co::kTheoreticalValue, kValue, kValueLabel},
    {kImpliedUnderlyingMode, co::kImpliedUnderlying, kUnderlying, kUnderlyingLabel},
    {kImpliedVolatilityMode, co::kImpliedVolatility, kVolatility, kVolatilityLabel},
};

constexpr auto kSpotRateFields = Fields<true, co::kSpotInput>();
constexpr HelpEntry kSpotRateHelp[] = {
    {kModel, 510},         {kSensitivities, 710},   {kValue, 405},
    {kImpliedVolatilityMode, 628}, {kTheoreticalValueMode, 628}, {kImpliedUnderlyingMode, 628},
    {kStrike, 325},        {kCalculationDate, 330}, {kExpiryDate, 335},
    {kDomesticRate, 365},  {kUnderlying, 300},      {kKind, 500},
    {kAmerican, 605},      {kEuropean, 605},        {kVolatility, 395},
    {kForeignRate, 370},   {kCall, 600},            {kPut, 600},
};
// Used by both descriptions, so the two dialogs must have the date controls and the day display
// under the same ids.
constexpr DayCountDisplay kDayCounts[] = {{kCalculationDate, kExpiryDate, kDaysToExpiry}};

// The kind code and the instrument definition belong together: kOptionKind goes with the
// definition that takes a foreign rate.
const FormDescription kSpotRateDescription{.dialog = kCurrencyOptionDialog,
                                           .module = kCurrencyModule,
                                           .kind = kOptionKind,
                                           .fields = kSpotRateFields,
                                           .modes = kModes,
                                           .kinds = kCurrencyKinds,
                                           .help = kSpotRateHelp,
                                           .europeanRadioId = kEuropean,
                                           .dayCounts = kDayCounts,
                                           .instrument = &co::Definition()};

// Without the foreign rate the table has 17 rows, and the underlying is read through the input
// definition of forward_rate_option. The other inputs still come from currency_option.
constexpr auto kForwardRateFields = Fields<false, forward_rate_option::kForwardRateInput>();
// Differs from kSpotRateHelp in three respects: the modes use 629 instead of 628, the underlying
// 318 instead of 300, and the foreign rate has no entry. A change to any other row belongs in both
// tables.
constexpr HelpEntry kForwardRateHelp[] = {
    {kModel, 510},         {kSensitivities, 710},   {kValue, 405},
    {kImpliedVolatilityMode, 629}, {kTheoreticalValueMode, 629}, {kImpliedUnderlyingMode, 629},
    {kStrike, 325},        {kCalculationDate, 330}, {kExpiryDate, 335},
    {kDomesticRate, 365},  {kUnderlying, 318},      {kKind, 500},
    {kAmerican, 605},      {kEuropean, 605},        {kVolatility, 395},
    {kCall, 600},          {kPut, 600},
};
// Everything that sets this form apart from the spot rate form is in this description; the window
// class adds no behaviour.
const FormDescription kForwardRateDescription{.dialog = kCurrencyForwardRateDialog,
                                              .module = kCurrencyModule,
                                              .kind = kForwardRateOptionKind,
                                              .fields = kForwardRateFields,
                                              .modes = kModes,
                                              .kinds = kCurrencyKinds,
                                              .help = kForwardRateHelp,
                                              .europeanRadioId = kEuropean,
                                              .dayCounts = kDayCounts,
                                              .instrument = &forward_rate_option::Definition()};

}  // namespace

CurrencyOptionWindowBase::CurrencyOptionWindowBase(const FormContext& context,
                                                   const FormDescription& description)
    : InstrumentWindow(context, description) {}

// The base class loads the fields, the exercise style among them, before the model list is built.
void CurrencyOptionWindowBase::LoadFields() {
  InstrumentWindow::LoadFields();
  LoadModelList();
}

// A failed field check ends the validation at once, and the checks across fields are skipped.
bool CurrencyOptionWindowBase::ValidateInputs() {
  return CheckFields() && CheckInstrument();
}

// The model is read before the base class handles the press. The press is then passed on for every
// control, the model list included.
void CurrencyOptionWindowBase::OnLeftButtonDown(int controlId) {
  // Even a click that leaves the model as it was counts as a choice of the model.
  if (controlId == kModel) ReadModel();
  InstrumentWindow::OnLeftButtonDown(controlId);
}

// The model list is served first and for every kind of notification; for the other controls only
// clicks count. Call and put just clear the result, while the exercise style goes to
// OnExerciseStyle, as it decides which models are offered. Nothing is forwarded to
// InstrumentWindow from here, so a control that needs a reaction in these forms needs its own
// case.
void CurrencyOptionWindowBase::OnFormNotify(int controlId, Notification notification) {
  if (controlId == kModel) {
    ReadModel();
    return;
  }
  if (notification != Notification::Clicked) return;
  switch (controlId) {
    case kCall:
    case kPut:
      ClearResult();
      break;
    case kAmerican:
    case kEuropean:
      OnExerciseStyle(controlId);
      break;
    default:
      break;
  }
}

CurrencyOptionWindow::CurrencyOptionWindow(const FormContext& context)
    : CurrencyOptionWindowBase(context, kSpotRateDescription) {}

ForwardRateOptionWindow::ForwardRateOptionWindow(const FormContext& context)
    : CurrencyOptionWindowBase(context, kForwardRateDescription) {}

}  // namespace qvk
