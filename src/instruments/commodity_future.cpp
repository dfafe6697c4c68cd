/*
 * Describes the commodity future to the instrument table and computes its fair price or one
 * implied quantity, depending on the mode. The record is first turned into calculator inputs, with
 * the carries converted by the shared commodity code, and the result is then brought back to the
 * unit of its slot. There is no choice of model and no search, so the model code is fixed and the
 * search range is the same for every mode.
 */
#include "instruments/commodity_future.h"

#include "engine/calculation_guard.h"
#include "instruments/engine_search_ranges.h"
#include "state/instrument_codes.h"

namespace qvk::commodity_future {

namespace {

constexpr double kPercent = 100.0;

constexpr InputDefinition kInputs[] = {
    kSpotInput,      kCalculationDateInput,  kDeliveryDateInput, kFuturePriceInput,
    kCarryCostInput, kConvenienceYieldInput, kRateInput,
};

// The carries' modes are percent in the relative carry mode and amounts in the absolute one
// (commodity::CarryUnit); the table names the relative unit.
constexpr ModeDefinition kModes[] = {
    {kTheoreticalValue, kFuturePrice, Unit::Amount, false, "Theoretischer Wert"},
    {kImpliedSpot, kSpot, Unit::Amount, true, "Impliziter Kurs"},
    {kImpliedRate, kRate, Unit::Percent, true, "Impliziter Zins"},
    {kImpliedCostOfCarry, kCarryCost, Unit::Percent, true, "Implizite Cost of Carry"},
    {kImpliedConvenienceYield, kConvenienceYield, Unit::Percent, true,
     "Impliziter Convenience Yield"},
};

// Title, delivery date, rate, spot price, cost of carry, convenience yield, future price.
constexpr std::uint8_t kImportMask[] = {70, 34, 66, 59, 51, 52, 63};

constexpr DateRule kDeliveryRules[] = {
    {kDeliveryDate, kCalculationDate, false, 43, 0, 0},
};

// Whatever model code the record holds is replaced by 0, as Calculate does not look at it.
std::uint8_t LoadModel(const InstrumentState&) { return 0; }

std::optional<CheckFailure> Check(const InstrumentState& state) {
  return CheckDateRules(kDeliveryRules, state);
}

// The inputs hold all quantities of the record, including the one being solved for. Prices come
// back as amounts and need no scaling, but the rate is a fraction, so 0.035 is returned as 3.5. An
// unknown mode throws.
double Calculate(const InstrumentState& state, std::uint8_t calcMode) {
  const CommodityFutureInputs inputs = CalculatorInputs(state);
  switch (calcMode) {
    case kTheoreticalValue: return CommodityFutureFairPrice(inputs);
    case kImpliedSpot: return CommodityFutureImpliedSpot(inputs);
    case kImpliedRate: return CommodityFutureImpliedRate(inputs) * kPercent;
    case kImpliedCostOfCarry:
      // The unit depends on the record: an implied carry of 0.02 becomes 2 in the relative mode,
      // while an absolute 0.02 stays as it is. The flag must be the one CalculatorInputs read for
      // this same carry, or the result would be off by a factor of 100.
      return commodity::CarryInSlotUnit(state, kCarryCostMode, CommodityFutureImpliedCostOfCarry(inputs));
    case kImpliedConvenienceYield:
      return commodity::CarryInSlotUnit(state, kConvenienceYieldMode, CommodityFutureImpliedConvenienceYield(inputs));
    default: throw CalculationError("the commodity future has no such mode");
  }
}

void CalculateSensitivities(const InstrumentState& state, Sensitivities& values) {
  CommodityFutureSensitivities(CalculatorInputs(state), values);
}

// Every implied quantity is solved in closed form.
SearchRange Range(const InstrumentState&, std::uint8_t) { return kClosedFormSolution; }

const InstrumentDefinition kDefinition{
    .module = kCommodityModule,
    .kind = kFutureKind,
    .name = "Future/Forward",
    .inputs = kInputs,
    .modes = kModes,
    .models = {},  // closed form: no model to choose
    .loadModel = &LoadModel,
    .check = &Check,
    .calculate = &Calculate,
    .sensitivities = &CalculateSensitivities,
    .searchRange = &Range,
    .importMask = kImportMask,
    .importKindName = "Future",
};

}  // namespace

const InstrumentDefinition& Definition() { return kDefinition; }

CommodityFutureInputs CalculatorInputs(const InstrumentState& state) {
  CommodityFutureInputs inputs;
  // The carries arrive already converted, together with the flags that tell the calculator how to
  // read them, so they must not be divided by 100 again. Of the other slots only the rate is in
  // percent.
  const commodity::Carries carries = commodity::CarriesOf(state);
  inputs.carryCost = carries.carryCost;
  inputs.convenienceYield = carries.convenienceYield;
  inputs.carryCostIsRate = carries.carryCostIsRate;
  inputs.convenienceYieldIsRate = carries.convenienceYieldIsRate;
  inputs.spot = kSpot.Of(state);
  inputs.futurePrice = kFuturePrice.Of(state);
  inputs.rate = kRate.Of(state) / kPercent;
  inputs.calculationDate = kCalculationDate.Of(state);
  inputs.deliveryDate = kDeliveryDate.Of(state);
  return inputs;
}

}  // namespace qvk::commodity_future
