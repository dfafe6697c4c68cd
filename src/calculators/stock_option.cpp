/*
 * Values stock options in three ways and inverts each for the implied share price and the implied
 * volatility. The closed form and the approximation only repack the inputs as the engine's
 * parameter block and hand the work to the option model. The binomial functions build a dividend
 * schedule and a lattice, then pick a tree by option type, yield flag and number of dividends. The
 * implied searches repeat that whole valuation for each trial price or volatility, while the
 * sensitivities combine the lattice's first nodes with two bumped valuations.
 */
#include "calculators/stock_option.h"

#include "calculators/option_model.h"
#include "calculators/stock_lattice.h"
#include "engine/numerics.h"

namespace qvk {

namespace {

// The engine's parameter block with the stock settings: no carries, no future underlying.
PricingInputs StockSettings(const StockOptionInputs& inputs) {
  // Spot, strike and volatility are left out of the block because the model functions take them,
  // or solve for them, separately. A carry of -1.0 means that none is given, which differs from a
  // rate of 0.
  PricingInputs p;
  p.optionType = inputs.optionType;
  p.rate = inputs.rate;
  p.dividend1 = inputs.dividends.dividend1;
  p.dividend2 = inputs.dividends.dividend2;
  p.dividend3 = inputs.dividends.dividend3;
  p.dividend4 = inputs.dividends.dividend4;
  p.dividendYield = inputs.dividends.dividendYield;
  p.carryCost = -1.0;
  p.convenienceYield = -1.0;
  p.incomeYield = -1.0;
  p.valuationDate = inputs.calculationDate;
  p.expiryDate = inputs.expiryDate;
  p.nextDividendDate = inputs.dividends.nextDividendDate;
  p.dividendFrequency = inputs.dividends.dividendFrequency;
  p.carryCostIsRate = true;
  p.convenienceYieldIsRate = true;
  p.futureUnderlying = false;
  return p;
}

DividendSchedule StockDividends(const StockOptionInputs& inputs) {
  return ScheduleDividends(inputs.dividends, inputs.calculationDate, inputs.expiryDate);
}

// Volatility and rate are arguments, not read from the inputs, so that the volatility search and
// the bumped valuations can vary them alone.
LatticeParameters StockLattice(const StockOptionInputs& inputs, double volatility, double rate) {
  return SetUpLattice(volatility, rate, inputs.expiryDate, inputs.calculationDate, inputs.steps);
}

// Up to two dividends are valued as cash amounts, unless the yield model is chosen; more split
// the lattice too often and are taken as a proportion of the share price.
bool CashDividends(bool yieldModel, const DividendSchedule& schedule) {
  return !yieldModel && schedule.Count() <= 2;
}

// Must make the same choice as ChooseFirstNodes: the sensitivities subtract a first-node value
// from this tree's values, and a difference between models would be divided by a bump of 0.0001.
// The cash trees throw for more than two dividends, so the count has to be tested first.
LatticeTree ChooseTree(OptionType type, bool yieldModel, const DividendSchedule& schedule) {
  const bool cash = CashDividends(yieldModel, schedule);
  if (type == OptionType::Call) return cash ? &CompoundCallTree : &ProportionalCallTree;
  return cash ? &CompoundPutTree : &ProportionalPutTree;
}

using FirstNodesTree = FirstNodes (*)(const LatticeParameters&, const DividendSchedule&,
                                      double spot, double strike);

FirstNodesTree ChooseFirstNodes(OptionType type, bool yieldModel,
                                const DividendSchedule& schedule) {
  const bool cash = CashDividends(yieldModel, schedule);
  if (type == OptionType::Call) return cash ? &CompoundCallFirstNodes : &ProportionalCallFirstNodes;
  return cash ? &CompoundPutFirstNodes : &ProportionalPutFirstNodes;
}

// The binomial value at the root with the given share price and volatility; the schedule and
// the lattice are built for this valuation alone.
double BinomialValue(const StockOptionInputs& inputs, OptionType type, bool yieldModel, double spot,
                     double volatility) {
  const DividendSchedule schedule = StockDividends(inputs);
  const LatticeParameters lattice = StockLattice(inputs, volatility, inputs.rate);
  return ChooseTree(type, yieldModel, schedule)(lattice, schedule, spot, inputs.strike, 0, 0);
}

}  // namespace

double BlackScholesStockValue(const StockOptionInputs& inputs) {
  return ModelValue(OptionModel::ClosedForm, StockSettings(inputs), inputs.spot, inputs.strike,
                    inputs.volatility);
}

double BlackScholesStockImpliedPrice(const StockOptionInputs& inputs) {
  return ModelImpliedPrice(OptionModel::ClosedForm, StockSettings(inputs), inputs.optionValue,
                           inputs.strike, inputs.volatility);
}

double BlackScholesStockImpliedVolatility(const StockOptionInputs& inputs) {
  return ModelImpliedVolatility(OptionModel::ClosedForm, StockSettings(inputs), inputs.optionValue,
                                inputs.spot, inputs.strike);
}

double BlackScholesStockSensitivities(const StockOptionInputs& inputs,
                                      Sensitivities& sensitivities) {
  return ModelSensitivities(OptionModel::ClosedForm, StockSettings(inputs), inputs.spot,
                            inputs.strike, inputs.volatility, sensitivities);
}

double ApproximationStockValue(const StockOptionInputs& inputs) {
  return ModelValue(OptionModel::Approximation, StockSettings(inputs), inputs.spot, inputs.strike,
                    inputs.volatility);
}

double ApproximationStockImpliedPrice(const StockOptionInputs& inputs) {
  return ModelImpliedPrice(OptionModel::Approximation, StockSettings(inputs), inputs.optionValue,
                           inputs.strike, inputs.volatility);
}

double ApproximationStockImpliedVolatility(const StockOptionInputs& inputs) {
  return ModelImpliedVolatility(OptionModel::Approximation, StockSettings(inputs),
                                inputs.optionValue, inputs.spot, inputs.strike);
}

double ApproximationStockSensitivities(const StockOptionInputs& inputs,
                                       Sensitivities& sensitivities) {
  return ModelSensitivities(OptionModel::Approximation, StockSettings(inputs), inputs.spot,
                            inputs.strike, inputs.volatility, sensitivities);
}

// The option type is fixed here; inputs.optionType is not consulted.
double BinomialCallValue(const StockOptionInputs& inputs) {
  return BinomialValue(inputs, OptionType::Call, false, inputs.spot, inputs.volatility);
}

double BinomialPutValue(const StockOptionInputs& inputs) {
  return BinomialValue(inputs, OptionType::Put, false, inputs.spot, inputs.volatility);
}

// The yield flag selects the proportional tree even when there are only one or two dividends.
double YieldBinomialCallValue(const StockOptionInputs& inputs) {
  return BinomialValue(inputs, OptionType::Call, true, inputs.spot, inputs.volatility);
}

double YieldBinomialPutValue(const StockOptionInputs& inputs) {
  return BinomialValue(inputs, OptionType::Put, true, inputs.spot, inputs.volatility);
}

double BinomialImpliedPrice(const StockOptionInputs& inputs, bool yieldModel) {
  const auto value = [&](double spot) {
    return BinomialValue(inputs, inputs.optionType, yieldModel, spot, inputs.volatility);
  };
  // Start from the closed form with the same discrete dividends.
  StockOptionInputs european = inputs;
  european.dividends.dividendYield = -1.0;
  double x = BlackScholesStockImpliedPrice(european);
  constexpr double kShift = 0.001;
  for (int i = 0; i < 5; ++i) {
    // A Newton step can overshoot below zero, and the proportional trees divide the mean dividend
    // by the spot price, so each trial price is kept positive.
    x = MaxOf(x, 0.0001);
    const double f0 = value(x);
    const double f1 = value(x + kShift);
    const double slope = (f1 - f0) / kShift;
    // The slope is 0 where both trial values are equal, such as 0 far out of the money; the price
    // then stays as it is.
    if (slope != 0.0) x = x - (f0 - inputs.optionValue) / slope;
  }
  return MaxOf(x, 0.0);
}

// Bisection between 0.0001 and 1, relying on the value rising with volatility. Thirteen halvings
// leave a bracket of about 0.00012, whose midpoint is returned. A target beyond the value at
// either end yields a result close to that end.
double BinomialImpliedVolatility(const StockOptionInputs& inputs, bool yieldModel) {
  double s = 0.5;
  double high = 1.0;
  double low = 0.0001;
  for (int i = 0; i < 13; ++i) {
    const double v = BinomialValue(inputs, inputs.optionType, yieldModel, inputs.spot, s);
    if (v > inputs.optionValue)
      high = s;
    else
      low = s;
    s = (high + low) / 2.0;
  }
  return s;
}

// Fills the sensitivities and returns the root value. Needs at least two steps, for the nodes of
// step 2 and for the division by steps - 1 in theta.
double BinomialSensitivities(const StockOptionInputs& inputs, bool yieldModel,
                             Sensitivities& sensitivities) {
  constexpr double kBump = 0.0001;
  const double s = inputs.spot;
  const double k = inputs.strike;
  const DividendSchedule schedule = StockDividends(inputs);
  const LatticeTree tree = ChooseTree(inputs.optionType, yieldModel, schedule);

  const LatticeParameters l = StockLattice(inputs, inputs.volatility, inputs.rate);
  const FirstNodes nodes = ChooseFirstNodes(inputs.optionType, yieldModel, schedule)(l, schedule, s, k);
  const double v00 = nodes.v00;
  const double v10 = nodes.v10;
  const double v11 = nodes.v11;
  const double v20 = nodes.v20;
  const double v21 = nodes.v21;
  const double v22 = nodes.v22;

  // Roll the values of step 2 back to the root by hand, with early exercise for the put.
  const double pu = l.upWeight;
  const double pd = l.downWeight;
  // The weights already contain one step's discounting, so no further discount is applied. Here a
  // and b belong to nodes (1, 0) and (1, 1), c to the root after two steps back, and e to the root
  // after one.
  double a = pu * v20 + pd * v21;
  double b = pu * v21 + pd * v22;
  double c = 0.0;
  double e = pu * v10 + pd * v11;
  if (inputs.optionType == OptionType::Call) {
    c = pu * a + pd * b;
  } else {
    a = MaxOf(a, k - s * l.up);
    b = MaxOf(b, k - s * l.down);
    c = MaxOf(pu * a + pd * b, k - s);
    e = MaxOf(e, k - s);
  }

  const double u = l.up;
  const double d = l.down;
  const double spread = (u - d) * s;
  sensitivities.delta = (v10 - v11) / spread;
  // Difference of the slopes between neighbouring step 2 nodes, over the step 1 price gap. Since
  // u·d = 1, the price gaps are s·u·(u - d) and s·d·(u - d), which gives the cross factors d and
  // u.
  sensitivities.gamma = ((v20 - v21) * d - (v21 - v22) * u) / (spread * spread * u * d);
  // Node (2, 1) has the spot price two steps later; the denominator is the lattice's own
  // measure of that time.
  sensitivities.theta = (c - v21) / (l.term * (1.0 / l.steps + 1.0 / (l.steps - 1)));
  sensitivities.omega = e == 0.0 ? 0.0 : sensitivities.delta * s / e;

  const LatticeParameters rateBumped = StockLattice(inputs, inputs.volatility, inputs.rate + kBump);
  // Change per unit of rate: a rise of 0.003 for the bump gives 30. Schedule and tree stay the
  // same, so only the rate moves the value.
  sensitivities.rho = (tree(rateBumped, schedule, s, k, 0, 0) - v00) / kBump;
  const LatticeParameters volatilityBumped =
      StockLattice(inputs, inputs.volatility + kBump, inputs.rate);
  sensitivities.vega = (tree(volatilityBumped, schedule, s, k, 0, 0) - v00) / kBump;
  RequireFinite(sensitivities);
  return v00;
}

}  // namespace qvk
