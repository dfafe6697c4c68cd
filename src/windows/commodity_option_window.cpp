#include "windows/commodity_option_window.h"

#include "instruments/commodity_option.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace co = commodity_option;

namespace {

// Controls of this form.
constexpr int kArt = 181;
constexpr int kKurs = 168;
constexpr int kBasispreis = 169;
constexpr int kBerDatum = 170;
constexpr int kVerfalldatum = 171;
constexpr int kZins = 172;
constexpr int kTheorWert = 173;
constexpr int kVolatilitaet = 183;
constexpr int kCostOfCarry = 190;
constexpr int kConvenienceYield = 192;
constexpr int kCall = 187;
constexpr int kPut = 188;
constexpr int kAmerikanisch = 184;
constexpr int kEuropaeisch = 185;
constexpr int kRelativ = 198;
constexpr int kAbsolut = 199;
constexpr int kModell = 156;
constexpr int kSensitivities = 157;
constexpr int kTheoreticalValueMode = 159;
constexpr int kImpliedPriceMode = 160;
constexpr int kImpliedVolatilityMode = 161;

constexpr FieldDefinition kFields[] = {
    ComboField(kArt),
    RealField<co::kSpotInput>(kKurs, 4),
    RealField<co::kStrikeInput>(kBasispreis, 4),
    DateField<co::kCalculationDateInput>(kBerDatum),
    DateField<co::kExpiryDateInput>(kVerfalldatum),
    RealField<co::kRateInput>(kZins, 4),
    RealField<co::kVolatilityInput>(kVolatilitaet, 4),
    RealField<co::kOptionValueInput>(kTheorWert, 4),
    RealField<co::kCarryCostInput>(kCostOfCarry, 4),
    RealField<co::kConvenienceYieldInput>(kConvenienceYield, 4),
    RadioField(kCall, member::OptionType, 0),
    RadioField(kPut, member::OptionType, 1),
    RadioField(kAmerikanisch, member::ExerciseStyle, 0),
    RadioField(kEuropaeisch, member::ExerciseStyle, 1),
    RadioField(kRelativ, member::Flag<co::kCarryCostMode.number>, commodity::kRelative),
    RadioField(kAbsolut, member::Flag<co::kCarryCostMode.number>, commodity::kAbsolute),
    ComboField(kModell),
    CheckField(kSensitivities),
    RadioField(kTheoreticalValueMode),
    RadioField(kImpliedPriceMode),
    RadioField(kImpliedVolatilityMode),
};

constexpr ModeSpec kModes[] = {
    {kTheoreticalValueMode, co::kTheoreticalValue, kTheorWert, 179},
    {kImpliedPriceMode, co::kImpliedPrice, kKurs, 180},
    {kImpliedVolatilityMode, co::kImpliedVolatility, kVolatilitaet, 182},
};

constexpr HelpEntry kHelp[] = {
    {156, 510}, {157, 710}, {159, 630}, {160, 630}, {161, 630}, {168, 300}, {169, 320},
    {170, 330}, {171, 335}, {172, 360}, {173, 405}, {181, 500}, {183, 390}, {184, 605},
    {185, 605}, {187, 600}, {188, 600}, {190, 420}, {192, 425}, {198, 610}, {199, 610},
};

const FormDescription kDescription{
    .dialog = kCommodityOptionDialog,
    .module = kCommodityModule,
    .kind = kOptionKind,
    .fields = kFields,
    .modes = kModes,
    .kinds = kCommodityKinds,
    .help = kHelp,
    .kindComboId = kArt,
    .modelComboId = kModell,
    .europeanRadioId = kEuropaeisch,
    .sensitivitiesCheckId = kSensitivities,
    .instrument = &co::Definition(),
};

// The carry fields leave room for their "%" captions: 54 units wide, 70 over them.
constexpr CarryControls kCarry{kRelativ, kAbsolut, kCostOfCarry, kConvenienceYield, 193, 195,
                               54, 70};

}  // namespace

CommodityOptionWindow::CommodityOptionWindow(const FormContext& context)
    : CommodityWindow(context, kDescription, kCarry) {}

void CommodityOptionWindow::LoadFields() {
  CommodityWindow::LoadFields();
  InstrumentState& state = State();
  state.model = co::Definition().loadModel(state);
  TransferSlot& models = Slot(kModell);
  for (const ModelDefinition& model : co::Definition().models) {
    models.items.emplace_back(model.name);
    if (model.code == state.model) models.selected = static_cast<int>(models.items.size()) - 1;
  }
}

void CommodityOptionWindow::OnFormNotify(int controlId, Notification notification) {
  if (controlId == kModell) {
    // Every notification of the list, a click without a change too.
    ReadModel();
    return;
  }
  if (notification == Notification::Clicked) {
    switch (controlId) {
      case kCall:
      case kPut: ClearResult(); return;
      case kAmerikanisch:
      case kEuropaeisch:
        ClearResult();
        if (Item(controlId).IsChecked()) {
          State().exerciseStyle = controlId == kEuropaeisch ? 1 : 0;
          if (controlId == kEuropaeisch) {
            RefreshModelList();
          } else {
            FillModelList();
          }
        }
        return;
      default: break;
    }
  }
  CommodityWindow::OnFormNotify(controlId, notification);
}

}  // namespace qvk
