/*
 * Tests the chart and model comparison functions against direct valuations of the same record. Two
 * sample records, an american stock put and a bond, feed most cases, and Single supplies the
 * expected figure by validating and then calculating under CalculationGuard. Curves, payoffs, CSV
 * text, comparison rows and step series are checked in turn, including the inputs that cannot be
 * valued and must show up as empty results instead of numbers.
 */
#include "analysis/chart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/model_comparison.h"
#include "engine/calculation_guard.h"
#include "engine/calendar.h"
#include "instruments/bond.h"
#include "instruments/bond_option.h"
#include "instruments/stock_option.h"
#include "state/instrument_codes.h"

namespace qvk {
namespace {

namespace so = stock_option;

// A fixed calculation date keeps the day counts the same on each run. The year up to 24 December
// 2027 contains no 29 February and so has 365 days.
const DayNumber kToday = DateToDayNumber(24, 12, 2026);

// Price 100, strike 95, a year to expiry, rate 5 %, volatility 25 %: an american put in the
// binomial model.
InstrumentState StockPut() {
  // Module, kind and exercise style are not set here, so the record relies on what Reset leaves in
  // them; option type 1 is the put.
  InstrumentState s;
  s.Reset(kToday);
  so::kSpot.Of(s) = 100.0;
  so::kStrike.Of(s) = 95.0;
  so::kRate.Of(s) = 5.0;
  so::kVolatility.Of(s) = 25.0;
  so::kExpiryDate.Of(s) = DateToDayNumber(24, 12, 2027);
  s.optionType = 1;
  s.model = so::kBinomial;
  return s;
}

// Unlike the put, this record sets module, kind and calculation mode itself after Reset.
InstrumentState Bond() {
  InstrumentState s;
  s.Reset(kToday);
  s.module = kBondModule;
  s.kind = kBondKind;
  bond::kCoupon.Of(s) = 6.0;
  bond::kYield.Of(s) = 5.0;
  bond::kMaturity.Of(s) = DateToDayNumber(24, 12, 2031);
  s.calcMode = bond::kTheoreticalPrice;
  return s;
}

const InstrumentDefinition& Stock() { return so::Definition(); }

// Finds an input by its record slot. The type is tested first, so the days entry is passed over.
// The reference points into the caller's vector and is valid only as long as that vector is.
const ChartInput& InputOf(const std::vector<ChartInput>& inputs, RealSlot slot) {
  const auto it = std::find_if(inputs.begin(), inputs.end(), [&](const ChartInput& input) {
    return input.type == ChartInput::Type::Real && input.real == slot;
  });
  EXPECT_NE(it, inputs.end());
  return *it;
}

// The guarded single valuation of the quantity, as the form would compute it.
std::optional<double> Single(const InstrumentDefinition& definition, const InstrumentState& state,
                             ChartQuantity quantity) {
  // ValidateInstrument returns something that tests true when it refuses the record, which makes a
  // refused input an empty result, just like a calculation that fails under the guard. The
  // definition's first mode is taken as the one that yields the value.
  if (ValidateInstrument(definition, state, definition.modes.front().calcMode)) return std::nullopt;
  double result = 0.0;
  if (quantity == ChartQuantity::Value) {
    if (!CalculationGuard::Run(
            [&] { return CalculateMode(definition, state, definition.modes.front().calcMode); },
            result)) {
      return std::nullopt;
    }
    return result;
  }
  Sensitivities values;
  if (!CalculationGuard::Run([&] { CalculateSensitivities(definition, state, values); })) {
    return std::nullopt;
  }
  // Anything other than Value and Vega comes back as delta, so a test of a further sensitivity
  // needs its own branch here.
  return quantity == ChartQuantity::Vega ? values.vega : values.delta;
}

TEST(ChartInputs, ComeFromTheDefinitionsInputsAndTerm) {
  const std::vector<ChartInput> stock = ChartInputs(Stock(), StockPut());
  std::vector<int> messages;
  // Collecting the message ids in order checks the selection and the sequence of the inputs at
  // once; the days entry comes last and carries 0.
  for (const ChartInput& input : stock) messages.push_back(input.messageId);
  // Spot, strike, rate, volatility; the value is the result, dividends are empty; the days.
  EXPECT_EQ(messages, (std::vector<int>{3, 6, 8, 11, 0}));
  EXPECT_EQ(stock.back().type, ChartInput::Type::DaysToTerm);
  EXPECT_EQ(stock.back().term, so::kExpiryDate);
  EXPECT_EQ(InputOf(stock, so::kVolatility).unit, Unit::Percent);
  // No mode of the option solves for the rate; the future's implied rate says it is percent.
  EXPECT_EQ(InputOf(stock, so::kRate).unit, Unit::Percent);
  EXPECT_EQ(InputOf(stock, so::kSpot).unit, Unit::Amount);
  EXPECT_FALSE(InputOf(stock, so::kStrike).unit);
  EXPECT_EQ(InputValue(stock.back(), StockPut()), 365.0);

  const std::vector<ChartInput> bondInputs = ChartInputs(bond::Definition(), Bond());
  // An ASSERT, because the lines below index up to element 2 and the test must stop if the list is
  // shorter.
  ASSERT_EQ(bondInputs.size(), 3u);  // coupon, yield, days to maturity; the price is the result
  EXPECT_EQ(bondInputs[1].real, bond::kYield);
  EXPECT_EQ(bondInputs[1].modeName, "Implizite Rendite");
  EXPECT_EQ(bondInputs[2].term, bond::kMaturity);

  EXPECT_EQ(ChartQuantities(Stock()).size(), 7u);
  EXPECT_EQ(ChartQuantities(bond::Definition()).size(), 1u);
  EXPECT_EQ(QuantityName(bond::Definition(), ChartQuantity::Value), "Theoretischer Anleihekurs");
}

// Every point is the single valuation at its input, gaps included, for real inputs, for the
// days, for a sensitivity and for a bond.
TEST(ComputeCurve, EveryPointIsTheValuationAtItsInput) {
  struct Case {
    const InstrumentDefinition* definition;
    InstrumentState state;
    int input;  // index into ChartInputs
    ChartQuantity quantity;
    double low;
    double high;
  };
  // With 21 points there are 20 steps: spot moves by 5 from 50 to 150, days by 20 from 0 to 400,
  // and volatility by 1 from -10 to 10, so that 0 itself is one of the points.
  const std::vector<Case> cases = {
      {&Stock(), StockPut(), 0, ChartQuantity::Value, 50.0, 150.0},
      {&Stock(), StockPut(), 3, ChartQuantity::Vega, 5.0, 60.0},
      {&Stock(), StockPut(), 4, ChartQuantity::Value, 0.0, 400.0},  // 0 days: expiry = today
      {&Stock(), StockPut(), 3, ChartQuantity::Delta, -10.0, 10.0},  // through a volatility of 0
      {&bond::Definition(), Bond(), 1, ChartQuantity::Value, 2.5, 7.5},
  };
  for (const Case& c : cases) {
    const std::vector<ChartInput> inputs = ChartInputs(*c.definition, c.state);
    ChartRequest request = DefaultChartRequest(*c.definition, c.state, inputs.at(c.input));
    request.quantity = c.quantity;
    request.low = c.low;
    request.high = c.high;
    request.points = 21;
    const std::vector<ChartPoint> points = ComputeCurve(*c.definition, c.state, request);
    ASSERT_EQ(points.size(), 21u);
    // The ends are compared exactly, so the curve must hit both bounds without a rounding
    // remainder from adding up steps.
    EXPECT_EQ(points.front().x, c.low);
    EXPECT_EQ(points.back().x, c.high);
    int gaps = 0;
    for (const ChartPoint& point : points) {
      // A fresh copy for each point keeps one point's input from carrying over into the next.
      InstrumentState at = c.state;
      SetInput(request.input, point.x, at);
      const std::optional<double> expected = Single(*c.definition, at, c.quantity);
      // Compares two optionals: both must be empty, or both must hold exactly the same number. No
      // tolerance is given, so the curve has to calculate just as the single valuation does.
      EXPECT_EQ(point.y, expected) << c.definition->name << " x=" << point.x;
      if (!point.y) ++gaps;
    }
    // The volatility through 0 and the expiry on the calculation date leave gaps, nothing else.
    const bool crossesFailure = c.low <= 0.0;
    // Works in both directions: a range that starts at or below 0 must have a gap, and a range
    // above 0 must have none.
    EXPECT_EQ(gaps > 0, crossesFailure) << c.definition->name << " from " << c.low;
    if (crossesFailure) {
      // Guards against a curve that is empty throughout, which would otherwise pass as a range
      // with gaps.
      EXPECT_LT(gaps, 21);
    }
  }
}

// The default range runs from half to one and a half times the current input: 50 to 150 for a spot
// of 100. For 365 days the bounds are 182.5 and 547.5, which round up to 183 and 548.
TEST(ComputeCurve, DaysAreWholeAndDistinctAndTheDefaultIsHalfToOneAndAHalf) {
  const InstrumentState put = StockPut();
  const std::vector<ChartInput> inputs = ChartInputs(Stock(), put);
  const ChartRequest spot = DefaultChartRequest(Stock(), put, inputs[0]);
  EXPECT_EQ(spot.low, 50.0);
  EXPECT_EQ(spot.high, 150.0);
  EXPECT_EQ(spot.points, 200);
  EXPECT_EQ(spot.model, so::kBinomial);
  ChartRequest days = DefaultChartRequest(Stock(), put, inputs.back());
  EXPECT_EQ(days.low, 183.0);  // 182.5 rounded
  EXPECT_EQ(days.high, 548.0);
  // From 10 to 20 there are only 11 whole days, fewer than the default number of points, so the
  // curve must shrink and not repeat days.
  days.low = 10.0;
  days.high = 20.0;
  const std::vector<ChartPoint> points = ComputeCurve(Stock(), put, days);
  ASSERT_EQ(points.size(), 11u);  // each day once, not 200 points
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i].x, 10.0 + i);
}

TEST(ComputeCurve, PayoffIsTheIntrinsicValueInTheValuesUnits) {
  InstrumentState call = StockPut();
  call.optionType = 0;
  const std::vector<ChartInput> inputs = ChartInputs(Stock(), call);
  ChartRequest request = DefaultChartRequest(Stock(), call, inputs[0]);
  request.low = 80.0;
  request.high = 110.0;
  request.points = 4;  // 80, 90, 100, 110
  // With the strike at 95 the call pays max(x - 95, 0), giving 5 at 100 and 15 at 110; the put
  // pays max(95 - x, 0), giving 15 at 80 and 5 at 90.
  const double callPayoffs[] = {0.0, 0.0, 5.0, 15.0};
  const double putPayoffs[] = {15.0, 5.0, 0.0, 0.0};
  std::vector<ChartPoint> points = ComputeCurve(Stock(), call, request);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points[i].payoff, callPayoffs[i]) << i;
  points = ComputeCurve(Stock(), StockPut(), request);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points[i].payoff, putPayoffs[i]) << i;
  // A sensitivity has no payoff.
  request.quantity = ChartQuantity::Delta;
  // Index 3 is the spot of 110, where the call's payoff was 15 above; the empty result therefore
  // comes from the quantity and not from a worthless option.
  EXPECT_FALSE(ComputeCurve(Stock(), call, request)[3].payoff);

  // A bond option's value is for its nominal: 250 000 x max(price - strike, 0) / 100.
  namespace bo = bond_option;
  InstrumentState bondCall;
  bondCall.Reset(kToday);
  bondCall.module = kBondModule;
  bo::kPrice.Of(bondCall) = 101.0;
  bo::kStrike.Of(bondCall) = 100.0;
  bo::kNominal.Of(bondCall) = 250000.0;
  bo::kCoupon.Of(bondCall) = 6.0;
  bo::kRate.Of(bondCall) = 4.0;
  bo::kVolatility.Of(bondCall) = 5.0;
  bo::kExpiryDate.Of(bondCall) = DateToDayNumber(24, 6, 2027);
  bo::kMaturity.Of(bondCall) = DateToDayNumber(24, 12, 2031);
  bondCall.exerciseStyle = 1;
  bondCall.model = bo::kClosedForm;
  const std::vector<ChartInput> bondInputs = ChartInputs(bo::Definition(), bondCall);
  ChartRequest bondRequest = DefaultChartRequest(bo::Definition(), bondCall, bondInputs[0]);
  // Three points fall on 98, 100 and 102, that is below, at and above the strike of 100.
  bondRequest.low = 98.0;
  bondRequest.high = 102.0;
  bondRequest.points = 3;
  points = ComputeCurve(bo::Definition(), bondCall, bondRequest);
  EXPECT_EQ(points[0].payoff, 0.0);
  EXPECT_EQ(points[1].payoff, 0.0);
  // 250 000 x (102 - 100) / 100 = 5000. The comparison allows for rounding in the last digits,
  // since the scaling need not be exact.
  EXPECT_DOUBLE_EQ(*points[2].payoff, 5000.0);
  EXPECT_TRUE(points[2].y);
}

TEST(CurveCsv, SemicolonsTheLocalesSeparatorAndEmptyGaps) {
  // Each point holds x, value and payoff in that order; the second point of the first curve has a
  // payoff but no value.
  const std::vector<ChartPoint> points = {{80.0, 18.25, 15.0}, {90.5, std::nullopt, 5.0}};
  const std::vector<ChartPoint> second = {{80.0, 18.0, std::nullopt}, {90.5, 9.125, std::nullopt}};
  // The gap at 90,5 stays as an empty cell between two semicolons, so the payoff keeps its column.
  // Semicolons separate the cells because the comma is taken as the decimal separator.
  EXPECT_EQ(CurveCsv({"Aktienkurs", "Theoretischer Wert", "Wert bei Fälligkeit", {}}, points,
                     nullptr, U','),
            "Aktienkurs;Theoretischer Wert;Wert bei Fälligkeit\n80;18,25;15\n90,5;;5\n");
  // The empty payoff heading drops that column although the points carry payoffs, and the second
  // curve's values take the last column.
  EXPECT_EQ(CurveCsv({"Kurs", "Binomial", "", "Black/Scholes"}, points, &second, U'.'),
            "Kurs;Binomial;Black/Scholes\n80;18.25;18\n90.5;;9.125\n");
}

TEST(CompareModels, RowsAreTheSingleModelValuationsEuropeanFirst) {
  const InstrumentState put = StockPut();
  const std::vector<ComparisonRow> rows = CompareModels(Stock(), put);
  ASSERT_EQ(rows.size(), 4u);
  // The first row is european although the put is american; it is the base from which the
  // differences of the other rows are taken.
  EXPECT_EQ(rows[0].model, so::kBlackScholes);
  EXPECT_EQ(rows[0].exerciseStyle, 1);
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].exerciseStyle, 0) << i;
  EXPECT_EQ(rows[1].model, so::kBinomial);
  EXPECT_EQ(rows[2].model, so::kYieldBinomial);
  EXPECT_EQ(rows[3].model, so::kApproximation);
  for (const ComparisonRow& row : rows) {
    InstrumentState single = put;
    // Rebuilds the record behind a row from its model and style, so that the row can be checked
    // against a separate valuation.
    single.model = row.model;
    single.exerciseStyle = *row.exerciseStyle;
    ASSERT_TRUE(row.value) << row.modelName;
    EXPECT_EQ(row.value, Single(Stock(), single, ChartQuantity::Value)) << row.modelName;
    Sensitivities values;
    CalculateSensitivities(Stock(), single, values);
    ASSERT_TRUE(row.sensitivities);
    EXPECT_EQ(row.sensitivities->vega, values.vega);
    EXPECT_EQ(row.sensitivities->delta, values.delta);
    // Holds for the first row too, whose difference from itself is 0.
    EXPECT_EQ(row.difference, *row.value - *rows[0].value);
  }
  // The american put is worth more than the european: the early-exercise premium.
  EXPECT_GT(*rows[1].difference, 0.0);

  // The binomial value moves with the step count; the closed form does not.
  const std::vector<StepPoint> steps = StepSeries(Stock(), put, rows[1]);
  // One entry for each step count from 15 to 55 makes 55 - 15 + 1 = 41; the last is checked
  // against a direct valuation with 55 iterations.
  ASSERT_EQ(steps.size(), 41u);
  EXPECT_EQ(steps.front().steps, 15);
  InstrumentState at55 = put;
  at55.iterations = 55;
  EXPECT_EQ(steps.back().value, Single(Stock(), at55, ChartQuantity::Value));
  // Black/Scholes and the approximation do not depend on a step count, so their series are empty.
  EXPECT_TRUE(StepSeries(Stock(), put, rows[0]).empty());
  EXPECT_TRUE(StepSeries(Stock(), put, rows[3]).empty());
}

TEST(CompareModels, AFailedModelIsAnEmptyRowAndAKindWithoutModelsHasOne) {
  InstrumentState put = StockPut();
  // A volatility of 0 empties the first row's value, and with it the base of comparison, so no row
  // may show a difference even if its own model still gives a value.
  so::kVolatility.Of(put) = 0.0;  // refused by the closed form
  const std::vector<ComparisonRow> rows = CompareModels(Stock(), put);
  EXPECT_FALSE(rows[0].value);
  for (const ComparisonRow& row : rows) {
    InstrumentState single = put;
    single.model = row.model;
    single.exerciseStyle = *row.exerciseStyle;
    EXPECT_EQ(row.value, Single(Stock(), single, ChartQuantity::Value)) << row.modelName;
    EXPECT_FALSE(row.difference) << row.modelName;  // nothing to compare with
  }
  const std::vector<ComparisonRow> bondRows = CompareModels(bond::Definition(), Bond());
  // The bond has no models to choose from, yet it still gets one row, which holds its plain
  // valuation.
  ASSERT_EQ(bondRows.size(), 1u);
  EXPECT_EQ(bondRows[0].value, Single(bond::Definition(), Bond(), ChartQuantity::Value));
}

}  // namespace
}  // namespace qvk
