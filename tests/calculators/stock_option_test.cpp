#include "calculators/stock_option.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calculators/stock_lattice.h"
#include "engine/calculation_guard.h"
#include "stock_example.h"

namespace qvk {
namespace {

// The trees on the lattice and schedule of the inputs, at the root.
struct DirectTrees {
  LatticeParameters lattice;
  DividendSchedule schedule;

  explicit DirectTrees(const StockOptionInputs& in)
      : lattice(SetUpLattice(in.volatility, in.rate, in.expiryDate, in.calculationDate,
                             in.steps)),
        schedule(ScheduleDividends(in.dividends, in.calculationDate, in.expiryDate)) {}

  double operator()(double (*tree)(const LatticeParameters&, const DividendSchedule&, double,
                                   double, int, int),
                    const StockOptionInputs& in) const {
    return tree(lattice, schedule, in.spot, in.strike, 0, 0);
  }
};

TEST(StockOptionClosedForms, HandTheStockInputsToTheEngine) {
  const StockOptionInputs call = StockExample();
  const StockOptionInputs put = StockExample(OptionType::Put);
  EXPECT_NEAR(BlackScholesStockValue(call), 58.1941, 0.0001);
  EXPECT_NEAR(BlackScholesStockValue(put), 48.9147, 0.0001);
  EXPECT_NEAR(ApproximationStockValue(call), 58.1941, 0.0001);
  EXPECT_NEAR(ApproximationStockValue(put), 62.2298, 0.0001);

  StockOptionInputs withYield = call;
  withYield.dividends.dividendYield = 0.03;
  EXPECT_NEAR(BlackScholesStockValue(withYield), 48.9568, 0.0001);

  Sensitivities s;
  EXPECT_NEAR(BlackScholesStockSensitivities(call, s), 58.1941, 0.0001);
  EXPECT_NEAR(s.delta, 0.58109, 0.00001);
  EXPECT_NEAR(s.rho, 240.051, 0.001);
  EXPECT_NEAR(ApproximationStockSensitivities(put, s), 62.2298, 0.0001);
  EXPECT_LT(s.delta, 0.0);
}

TEST(StockOptionClosedForms, ImpliedValuesReturnTheInputs) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    StockOptionInputs in = WithDividend(StockExample(type), 5.0, DateToDayNumber(10, 5, 1992),
                                        DividendFrequency::Quarterly);
    in.optionValue = BlackScholesStockValue(in);
    EXPECT_NEAR(BlackScholesStockImpliedPrice(in), in.spot, 0.001);
    EXPECT_NEAR(BlackScholesStockImpliedVolatility(in), in.volatility, 0.000001);
    in.optionValue = ApproximationStockValue(in);
    EXPECT_NEAR(ApproximationStockImpliedPrice(in), in.spot, 0.01);
    EXPECT_NEAR(ApproximationStockImpliedVolatility(in), in.volatility, 0.0002);
  }
}

TEST(StockOptionClosedForms, ADividendProtectedOptionCarriesNoDividends) {
  // Protected: the form passes no amounts and no yield. With a yield the amounts are ignored.
  StockOptionInputs protectedOption = StockExample();
  StockOptionInputs yieldZero =
      WithDividend(StockExample(), 10.0, DateToDayNumber(10, 5, 1992), DividendFrequency::Annual);
  yieldZero.dividends.dividendYield = 0.0;
  const StockOptionInputs paying =
      WithDividend(StockExample(), 10.0, DateToDayNumber(10, 5, 1992), DividendFrequency::Annual);
  EXPECT_NEAR(BlackScholesStockValue(protectedOption), 58.1941, 0.0001);
  EXPECT_NEAR(BlackScholesStockValue(yieldZero), 58.1941, 0.0001);
  EXPECT_LT(BlackScholesStockValue(paying), 58.0);
}

TEST(BinomialStockOption, ReferenceValuesWithoutDividends) {
  const StockOptionInputs in = StockExample();
  EXPECT_NEAR(BinomialCallValue(in), 58.1786, 0.00005);
  EXPECT_NEAR(BinomialPutValue(in), 62.4548, 0.00005);
  // The closed form and the approximation lie close by.
  EXPECT_NEAR(BinomialCallValue(in), BlackScholesStockValue(in), 0.05);
  EXPECT_NEAR(BinomialPutValue(in), ApproximationStockValue(StockExample(OptionType::Put)), 0.3);
  // Without dividends the yield model is the same lattice.
  EXPECT_NEAR(YieldBinomialCallValue(in), BinomialCallValue(in), 1e-9);
  EXPECT_NEAR(YieldBinomialPutValue(in), BinomialPutValue(in), 1e-9);
  // The binomial models take no dividend yield.
  StockOptionInputs withYield = in;
  withYield.dividends.dividendYield = 0.05;
  EXPECT_EQ(BinomialCallValue(withYield), BinomialCallValue(in));
}

TEST(BinomialStockOption, TreeChoice) {
  using Tree = double (*)(const LatticeParameters&, const DividendSchedule&, double, double, int,
                          int);
  struct Case {
    int day, month;
    DividendFrequency frequency;
    int count;
    Tree modelCall, modelPut;
  };
  // Quarterly from 10 May 1992: 10 May, 10 August, 10 November; from 10 August: two; annual:
  // one. A next dividend on the calculation date schedules the one a year later; one on the
  // expiry date is scheduled.
  const Case cases[] = {
      {10, 5, DividendFrequency::Annual, 1, &CompoundCallTree, &CompoundPutTree},
      {10, 8, DividendFrequency::Quarterly, 2, &CompoundCallTree, &CompoundPutTree},
      {10, 5, DividendFrequency::Quarterly, 3, &ProportionalCallTree, &ProportionalPutTree},
  };
  for (const Case& c : cases) {
    const StockOptionInputs in =
        WithDividend(StockExample(), 5.0, DateToDayNumber(c.day, c.month, 1992), c.frequency);
    const DirectTrees trees(in);
    ASSERT_EQ(trees.schedule.Count(), c.count);
    EXPECT_EQ(BinomialCallValue(in), trees(c.modelCall, in)) << c.count;
    EXPECT_EQ(BinomialPutValue(in), trees(c.modelPut, in)) << c.count;
    // The yield model takes the proportional trees even for one dividend.
    EXPECT_EQ(YieldBinomialCallValue(in), trees(&ProportionalCallTree, in)) << c.count;
    EXPECT_EQ(YieldBinomialPutValue(in), trees(&ProportionalPutTree, in)) << c.count;
  }
}

TEST(BinomialStockOption, DividendsOnTheCalculationAndExpiryDates) {
  const StockOptionInputs none = StockExample();
  const StockOptionInputs onCalculationDate =
      WithDividend(none, 5.0, none.calculationDate, DividendFrequency::Quarterly);
  const StockOptionInputs fromFebruary =
      WithDividend(none, 5.0, DateToDayNumber(10, 2, 1992), DividendFrequency::Quarterly);
  EXPECT_EQ(BinomialPutValue(onCalculationDate), BinomialPutValue(fromFebruary));

  // A dividend on the expiry date is scheduled: the put gains it; the cash-dividend call is
  // exercised just before it, the yield model counts it as paid.
  const StockOptionInputs onExpiry =
      WithDividend(none, 5.0, none.expiryDate, DividendFrequency::Annual);
  EXPECT_GT(BinomialPutValue(onExpiry), BinomialPutValue(none));
  EXPECT_EQ(BinomialCallValue(onExpiry), BinomialCallValue(none));
  EXPECT_LT(YieldBinomialCallValue(onExpiry), YieldBinomialCallValue(none));
}

TEST(BinomialStockOption, ImpliedVolatilityStaysInsideItsInterval) {
  StockOptionInputs in = StockExample();
  in.optionValue = 600.0;  // above the value at volatility 1
  EXPECT_DOUBLE_EQ(BinomialImpliedVolatility(in, false), 1.0 - std::ldexp(1.0, -14));
  in.optionValue = 0.0;  // below the value at volatility 0.0001
  EXPECT_NEAR(BinomialImpliedVolatility(in, false), 0.0001 + 0.4999 / 8192.0, 1e-15);
  EXPECT_NEAR(BinomialImpliedVolatility(in, true), 0.00016102, 0.00000001);
}

TEST(BinomialStockOption, ImpliedPriceAndVolatilityReturnTheInputs) {
  const StockOptionInputs none = StockExample();
  const StockOptionInputs twoCash =
      WithDividend(none, 8.0, DateToDayNumber(10, 8, 1992), DividendFrequency::Quarterly);
  const StockOptionInputs fourProportional =
      WithDividend(none, 4.0, DateToDayNumber(10, 12, 1991), DividendFrequency::Quarterly);
  for (const StockOptionInputs& base : {none, twoCash, fourProportional}) {
    for (const OptionType type : {OptionType::Call, OptionType::Put}) {
      for (const bool yieldModel : {false, true}) {
        StockOptionInputs in = base;
        in.optionType = type;
        const bool call = type == OptionType::Call;
        in.optionValue = yieldModel ? (call ? YieldBinomialCallValue(in) : YieldBinomialPutValue(in))
                                    : (call ? BinomialCallValue(in) : BinomialPutValue(in));
        EXPECT_NEAR(BinomialImpliedPrice(in, yieldModel), in.spot, 0.001)
            << in.optionValue << " " << yieldModel;
        // 13 halvings of 0.0001..1 leave an interval of 0.00012.
        EXPECT_NEAR(BinomialImpliedVolatility(in, yieldModel), in.volatility, 0.00013)
            << in.optionValue << " " << yieldModel;
      }
    }
  }
}

TEST(BinomialStockOption, ImpliedPriceIsNeverNegative) {
  // No share price makes the put worth more than the strike.
  StockOptionInputs in = StockExample(OptionType::Put);
  in.optionValue = 700.0;
  EXPECT_GE(BinomialImpliedPrice(in, false), 0.0);
  EXPECT_GE(BinomialImpliedPrice(in, true), 0.0);
}

TEST(BinomialStockOption, SensitivitiesFromTheFirstTwoSteps) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    StockOptionInputs in =
        WithDividend(StockExample(type), 5.0, DateToDayNumber(10, 5, 1992), DividendFrequency::Annual);
    in.steps = 15;
    const bool call = type == OptionType::Call;
    const auto value = [&](const StockOptionInputs& x) {
      return call ? BinomialCallValue(x) : BinomialPutValue(x);
    };
    Sensitivities s;
    const double v = BinomialSensitivities(in, false, s);
    EXPECT_EQ(v, value(in));

    // Theta: the value two steps on at the same share price, against the time 1/15 + 1/14 of
    // the term.
    const DirectTrees trees(in);
    const auto tree = call ? &CompoundCallTree : &CompoundPutTree;
    const auto node = [&](int i, int j) {
      return tree(trees.lattice, trees.schedule, in.spot, in.strike, i, j);
    };
    const LatticeParameters& l = trees.lattice;
    const auto back = [&](double up, double down, double price) {
      const double c = l.upWeight * up + l.downWeight * down;
      return call ? c : std::max(c, in.strike - price);
    };
    const double rolled = back(back(node(2, 0), node(2, 1), in.spot * l.up),
                               back(node(2, 1), node(2, 2), in.spot * l.down), in.spot);
    EXPECT_DOUBLE_EQ(s.theta, (rolled - node(2, 1)) / (l.term * (1.0 / 15 + 1.0 / 14)));
    EXPECT_DOUBLE_EQ(s.delta, (node(1, 0) - node(1, 1)) / ((l.up - l.down) * in.spot));
    const double spread = (l.up - l.down) * in.spot;
    EXPECT_DOUBLE_EQ(s.gamma,
                     ((node(2, 0) - node(2, 1)) * l.down - (node(2, 1) - node(2, 2)) * l.up) /
                         (spread * spread * l.up * l.down));
    EXPECT_DOUBLE_EQ(s.omega,
                     s.delta * in.spot / back(node(1, 0), node(1, 1), in.spot));

    // Rho and Vega by lattices re-built with the bumped rate and volatility.
    StockOptionInputs bumped = in;
    bumped.rate += 0.0001;
    EXPECT_DOUBLE_EQ(s.rho, (value(bumped) - v) / 0.0001);
    bumped = in;
    bumped.volatility += 0.0001;
    EXPECT_DOUBLE_EQ(s.vega, (value(bumped) - v) / 0.0001);
  }

  // Close to the closed form for the reference call at 55 steps; the lattice's sawtooth makes
  // Vega differ by a few percent.
  Sensitivities s;
  Sensitivities exact;
  BinomialSensitivities(StockExample(), false, s);
  BlackScholesStockSensitivities(StockExample(), exact);
  EXPECT_NEAR(s.delta, exact.delta, 0.01);
  EXPECT_NEAR(s.gamma, exact.gamma, 0.0002);
  EXPECT_NEAR(s.rho, exact.rho, 0.05 * exact.rho);
  EXPECT_NEAR(s.vega, exact.vega, 0.05 * exact.vega);
  EXPECT_NEAR(s.theta, exact.theta, 0.1 * exact.theta);
}

TEST(BinomialStockOption, ArithmeticFaultsFailTheCalculation) {
  StockOptionInputs in = StockExample();
  in.volatility = 0.0;
  in.rate = 0.0;
  double result = 0.0;
  EXPECT_FALSE(CalculationGuard::Run([&] { return BinomialCallValue(in); }, result));
  Sensitivities s;
  EXPECT_FALSE(CalculationGuard::Run([&] { return BinomialSensitivities(in, true, s); }, result));
  // A step count outside the lattice fails instead of running past its tables.
  in = StockExample();
  in.steps = 60;
  EXPECT_FALSE(CalculationGuard::Run([&] { return BinomialPutValue(in); }, result));
}

}  // namespace
}  // namespace qvk
