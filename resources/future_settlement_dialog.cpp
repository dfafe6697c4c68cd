// The future settlement form: futures price, nominal, the bonds and the dates on the left with
// the three results below them; coupon frequency, exchange and Start on the right. The form
// has no sensitivities.

#include "resources/bond_future_layout.h"
#include "resources/dialog_templates.h"
#include "resources/future_settlement_ids.h"

namespace qvk {

namespace {

using namespace dialog;
using namespace bond_future_layout;
using namespace future_settlement_dialog;

// The results are displays the program writes: they never take the focus.
constexpr std::uint32_t kResult = kStyleDisabled;

// A caption inside the frame "Ergebnis", indented from the captions above it.
constexpr ControlTemplate ResultCaption(int id, std::string_view text, int row) {
  return Label(id, text, {kCaptionX + 6, RowTop(row) + 2, kFieldX - kCaptionX - 8, 8});
}

constexpr auto kControls =
    Join(std::to_array<ControlTemplate>({
             RowCaption(kKindLabel, "Art", 0),
             Combo(kKind, {kFieldX, RowTop(0), 104, 12}),
             RowCaption(kFuturePriceLabel, "Futurekurs", 1),
             RowField(kFuturePrice, 1),
             RowUnit(kFuturePricePercent, "%", 1),
             RowCaption(kNominalLabel, "Nominalwert", 2),
             RowField(kNominal, 2),
             RowCaption(kNotionalCouponLabel, "Nominalzins", 3),
             RowField(kNotionalCoupon, 3),
             RowUnit(kNotionalCouponPercent, "%", 3),
             RowCaption(kCtdCouponLabel, "Nominalzins CTD-Anl.", 4),
             RowField(kCtdCoupon, 4),
             RowUnit(kCtdCouponPercent, "%", 4),
             RowCaption(kCtdPriceLabel, "Kurs CTD-Anleihe", 5),
             RowField(kCtdPrice, 5),
             RowUnit(kCtdPricePercent, "%", 5),
             RowCaption(kMaturityLabel, "Fälligkeit CTD-Anleihe", 6),
             RowField(kMaturity, 6),
             RowCaption(kDeliveryDateLabel, "Lieferdatum", 7),
             RowField(kDeliveryDate, 7),
             RowUnit(kDeliveryDays, "", 7, kDayCountWidth),
             RowCaption(kCalculationDateLabel, "Berechnungsdatum", 8),
             RowField(kCalculationDate, 8),

             Frame(kResultGroup, "Ergebnis", {kCaptionX, RowTop(9) + 2, 184, 56}),
             ResultCaption(kFactorLabel, "Conversion Factor", 10),
             RowField(kFactor, 10, kResult),
             ResultCaption(kInvoiceLabel, "Rechnungsbetrag", 11),
             RowField(kInvoice, 11, kResult),
             ResultCaption(kRepoRateLabel, "Implied Repo Rate", 12),
             RowField(kRepoRate, 12, kResult),
             RowUnit(kRepoRatePercent, "%", 12),
         }),
         CouponFrequencyControls(kFrequencyGroup, kAnnual, {kRightX, 2, kRightWidth, 46}),
         ExchangeControls(kExchangeGroup, kDtbBund, kCbotTBond, kLiffeGilts, "CBot TBond", 50),
         std::to_array<ControlTemplate>({
             Button(500, "Start", {kRightX + kRightWidth - 40, RowTop(12) - 6, 40, 18},
                    kStyleDefaultButton),
         }));

}  // namespace

const DialogTemplate kFutureSettlementDialog{
    "QVK_RENTEN_FA", "KELDAN : Zandorix : RENTEN", 312, RowTop(12) + 22, "Helv", 7, kControls};

}  // namespace qvk
