#include "windows/currency_option_window.h"

#include <array>
#include <cstddef>

#include "instruments/currency_option.h"
#include "resources/dialog_templates.h"
#include "windows/currency_kinds.h"

namespace qvk {

namespace {

// Controls of the two forms beyond the shared ones.
constexpr int kUnderlying = 124;  // "Kurs" or "Terminkurs"
constexpr int kBasis = 116;
constexpr int kBerDatum = 118;
constexpr int kVerfalldatum = 120;
constexpr int kDomesticRate = 122;
constexpr int kForeignRate = 155;
constexpr int kVolatility = 154;
constexpr int kTheorWert = 107;
constexpr int kCall = 159;
constexpr int kPut = 160;
constexpr int kAmerican = 144;
constexpr int kEuropean = 145;
constexpr int kTheoreticalValueMode = 111;
constexpr int kImpliedUnderlyingMode = 112;
constexpr int kImpliedVolatilityMode = 110;

namespace co = currency_option;

// The field table; the option on the forward rate has no foreign rate.
template <bool kWithForeignRate, const InputDefinition& underlying>
constexpr auto Fields() {
  std::array<FieldDefinition, kWithForeignRate ? 18 : 17> fields{};
  std::size_t n = 0;
  fields[n++] = ComboField(kKindComboId);
  fields[n++] = RealField<underlying>(kUnderlying, 4);
  fields[n++] = RealField<co::kStrikeInput>(kBasis, 4);
  fields[n++] = DateField<co::kCalculationDateInput>(kBerDatum);
  fields[n++] = DateField<co::kExpiryDateInput>(kVerfalldatum);
  fields[n++] = RealField<co::kDomesticRateInput>(kDomesticRate, 4);
  if (kWithForeignRate) fields[n++] = RealField<co::kForeignRateInput>(kForeignRate, 4);
  fields[n++] = RealField<co::kVolatilityInput>(kVolatility, 4);
  fields[n++] = RealField<co::kOptionValueInput>(kTheorWert, 4);
  fields[n++] = RadioField(kCall, member::OptionType, 0);
  fields[n++] = RadioField(kPut, member::OptionType, 1);
  fields[n++] = RadioField(kAmerican, member::ExerciseStyle, 0);
  fields[n++] = RadioField(kEuropean, member::ExerciseStyle, 1);
  fields[n++] = ComboField(kModelComboId);
  fields[n++] = CheckField(kSensitivitiesCheckId);
  fields[n++] = RadioField(kTheoreticalValueMode);
  fields[n++] = RadioField(kImpliedUnderlyingMode);
  fields[n++] = RadioField(kImpliedVolatilityMode);
  return fields;
}

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, 0, kTheorWert, 121},
    {kImpliedUnderlyingMode, 1, kUnderlying, 123},
    {kImpliedVolatilityMode, 2, kVolatility, 153},
};

constexpr auto kSpotRateFields = Fields<true, co::kSpotInput>();
constexpr HelpEntry kSpotRateHelp[] = {
    {101, 510}, {105, 710}, {107, 405}, {110, 628}, {111, 628}, {112, 628}, {116, 325},
    {118, 330}, {120, 335}, {122, 365}, {124, 300}, {135, 500}, {144, 605}, {145, 605},
    {154, 395}, {155, 370}, {159, 600}, {160, 600},
};
const FormDescription kSpotRateDescription{.dialog = kCurrencyOptionDialog,
                                           .module = kCurrencyModule,
                                           .kind = kOptionKind,
                                           .fields = kSpotRateFields,
                                           .modes = kModes,
                                           .kinds = kCurrencyKinds,
                                           .help = kSpotRateHelp,
                                           .europeanRadioId = kEuropean,
                                           .instrument = &co::Definition()};

constexpr auto kForwardRateFields = Fields<false, forward_rate_option::kForwardRateInput>();
constexpr HelpEntry kForwardRateHelp[] = {
    {101, 510}, {105, 710}, {107, 405}, {110, 629}, {111, 629}, {112, 629},
    {116, 325}, {118, 330}, {120, 335}, {122, 365}, {124, 318}, {135, 500},
    {144, 605}, {145, 605}, {154, 395}, {159, 600}, {160, 600},
};
const FormDescription kForwardRateDescription{.dialog = kCurrencyForwardRateDialog,
                                              .module = kCurrencyModule,
                                              .kind = kForwardRateOptionKind,
                                              .fields = kForwardRateFields,
                                              .modes = kModes,
                                              .kinds = kCurrencyKinds,
                                              .help = kForwardRateHelp,
                                              .europeanRadioId = kEuropean,
                                              .instrument = &forward_rate_option::Definition()};

}  // namespace

CurrencyOptionWindowBase::CurrencyOptionWindowBase(const FormContext& context,
                                                   const FormDescription& description)
    : InstrumentWindow(context, description) {}

void CurrencyOptionWindowBase::LoadFields() {
  InstrumentWindow::LoadFields();
  LoadModelList();
}

bool CurrencyOptionWindowBase::ValidateInputs() {
  return CheckFields() && CheckInstrument();
}

void CurrencyOptionWindowBase::OnLeftButtonDown(int controlId) {
  // Even a click that leaves the model as it was counts as a choice of the model.
  if (controlId == kModelComboId) ReadModel();
  InstrumentWindow::OnLeftButtonDown(controlId);
}

void CurrencyOptionWindowBase::OnFormNotify(int controlId, Notification notification) {
  if (controlId == kModelComboId) {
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
      ClearResult();
      if (Item(kAmerican).IsChecked()) {
        State().exerciseStyle = 0;
        FillModelList();
      }
      break;
    case kEuropean:
      ClearResult();
      if (Item(kEuropean).IsChecked()) {
        State().exerciseStyle = 1;
        RefreshModelList();
      }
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
