#include "windows/currency_future_window.h"

#include "instruments/currency_future.h"
#include "resources/dialog_templates.h"
#include "windows/currency_kinds.h"

namespace qvk {

namespace {

constexpr int kKurs = 124;
constexpr int kBerDatum = 118;
constexpr int kLieferdatum = 120;
constexpr int kDomesticRate = 122;
constexpr int kForeignRate = 155;
constexpr int kTheorWert = 107;
constexpr int kSensitivitiesCheck = 169;
constexpr int kTheoreticalValueMode = 162;
constexpr int kImpliedSpotMode = 163;
constexpr int kImpliedDomesticRateMode = 164;
constexpr int kImpliedForeignRateMode = 168;

namespace cf = currency_future;

constexpr FieldDefinition kFields[] = {
    ComboField(kKindComboId),
    RealField<cf::kSpotInput>(kKurs, 4),
    DateField<cf::kCalculationDateInput>(kBerDatum),
    DateField<cf::kDeliveryDateInput>(kLieferdatum),
    RealField<cf::kDomesticRateInput>(kDomesticRate, 4),
    RealField<cf::kForeignRateInput>(kForeignRate, 4),
    RealField<cf::kForwardRateInput>(kTheorWert, 4),
    CheckField(kSensitivitiesCheck),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedSpotMode),
    RadioField(kImpliedDomesticRateMode),
    RadioField(kImpliedForeignRateMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, 0, kTheorWert, 121},
    {kImpliedSpotMode, 1, kKurs, 123},
    {kImpliedDomesticRateMode, 5, kDomesticRate, 119},
    {kImpliedForeignRateMode, 6, kForeignRate, 152},
};

constexpr HelpEntry kHelp[] = {
    {107, 405}, {118, 330}, {120, 345}, {122, 365}, {124, 300}, {135, 500}, {155, 370},
    {162, 640}, {163, 640}, {164, 640}, {168, 640}, {169, 710},
};

const FormDescription kDescription{.dialog = kCurrencyFutureDialog,
                                   .module = kCurrencyModule,
                                   .kind = kFutureKind,
                                   .fields = kFields,
                                   .modes = kModes,
                                   .kinds = kCurrencyKinds,
                                   .help = kHelp,
                                   .sensitivitiesCheckId = kSensitivitiesCheck,
                                   .instrument = &cf::Definition()};

}  // namespace

CurrencyFutureWindow::CurrencyFutureWindow(const FormContext& context)
    : InstrumentWindow(context, kDescription) {}

bool CurrencyFutureWindow::ValidateInputs() { return CheckFields() && CheckInstrument(); }

}  // namespace qvk
