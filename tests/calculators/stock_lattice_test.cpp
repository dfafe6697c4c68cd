#include "calculators/stock_lattice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/calculation_guard.h"
#include "engine/numerics.h"

namespace qvk {
namespace {

// The lattice sees only day differences: 417 days, 10 November 1991 to 31 December 1992.
constexpr DayNumber kCalc = 143000;
constexpr DayNumber kExpiry = kCalc + 417;
constexpr double kSpot = 500.0;
constexpr double kStrike = 550.0;
constexpr double kVolatility = 0.2538;
constexpr double kRate = 0.10505;

struct Dividend {
  int day;  // days after the calculation date
  double amount;
};

DividendSchedule Schedule(std::initializer_list<Dividend> dividends) {
  DividendSchedule schedule;
  schedule.entries.push_back({kNoDate, 0.0});
  for (const Dividend& d : dividends) schedule.entries.push_back({kCalc + d.day, d.amount});
  return schedule;
}

LatticeParameters Reference(int steps = 55) {
  return SetUpLattice(kVolatility, kRate, kExpiry, kCalc, steps);
}

using Tree = double (*)(const LatticeParameters&, const DividendSchedule&, double, double, int,
                        int);

// The reference option at the root of the 55-step lattice.
double AtRoot(Tree tree, const DividendSchedule& schedule) {
  return tree(Reference(), schedule, kSpot, kStrike, 0, 0);
}

// Plain backward induction on the same lattice, without dividends; with early exercise at every
// node or only at expiry.
double PlainLattice(const LatticeParameters& l, bool call, bool american, double spot,
                    double strike) {
  std::vector<double> v(l.steps + 1);
  const auto payoff = [&](double price) {
    return std::max(call ? price - strike : strike - price, 0.0);
  };
  for (int j = 0; j <= l.steps; ++j) v[j] = payoff(spot * std::pow(l.up, l.steps - 2 * j));
  for (int i = l.steps - 1; i >= 0; --i) {
    for (int j = 0; j <= i; ++j) {
      const double c = l.upWeight * v[j] + l.downWeight * v[j + 1];
      v[j] = american ? std::max(c, payoff(spot * std::pow(l.up, i - 2 * j))) : c;
    }
  }
  return v[0];
}

// The dividend steps as the trees place them: rounded to the nearest step, never before the
// start step.
std::vector<int> StepsOf(const LatticeParameters& l, const std::vector<Dividend>& dividends,
                         int startStep) {
  std::vector<int> steps;
  for (const Dividend& d : dividends)
    steps.push_back(std::max(startStep, static_cast<int>(std::round(l.steps * d.day / 417.0))));
  return steps;
}

// The cash-dividend option followed down every path of a short lattice, node by node, without
// the segment sums and shortcuts of the compound trees. At a dividend's step the holder may
// exercise on the cum-dividend price; then the share drops by the amount (a share worth no
// more than the dividend leaves the call nothing and the put the strike). The call is
// exercised only there and at expiry, the put at every node.
struct CashDividendPaths {
  const LatticeParameters& lattice;
  std::vector<int> steps;
  std::vector<double> amounts;
  double strike;
  bool call;

  double Value(int i, double price, std::size_t k) const {
    const double exercise = call ? price - strike : strike - price;
    if (k < steps.size() && steps[k] == i) {
      if (price <= amounts[k]) return call ? 0.0 : strike;
      return std::max(exercise, Value(i, price - amounts[k], k + 1));
    }
    if (i == lattice.steps) return std::max(exercise, 0.0);
    const double continuation = lattice.upWeight * Value(i + 1, price * lattice.up, k) +
                                lattice.downWeight * Value(i + 1, price * lattice.down, k);
    return call ? continuation : std::max(exercise, continuation);
  }
};

// The proportional option by backward induction over the whole lattice, each node's price
// formed afresh: S·u^(i-2j), times (1 - q) once for every dividend paid before step i, and at
// expiry once for every dividend. The call is exercised only at dividend steps and at expiry.
double ProportionalNodes(const LatticeParameters& l, const std::vector<int>& steps,
                         double proportion, double strike, bool call, int startStep,
                         int downMoves) {
  const auto paidBefore = [&](int i) {
    if (i == l.steps) return static_cast<double>(steps.size());
    return static_cast<double>(
        std::count_if(steps.begin(), steps.end(), [&](int p) { return p < i; }));
  };
  const auto exercisable = [&](int i) {
    return !call || i == l.steps || std::find(steps.begin(), steps.end(), i) != steps.end();
  };
  std::vector<double> later;
  for (int i = l.steps; i >= startStep; --i) {
    std::vector<double> v(static_cast<std::size_t>(i) + 1);
    for (int j = 0; j <= i; ++j) {
      const double price =
          kSpot * std::pow(l.up, i - 2 * j) * std::pow(1.0 - proportion, paidBefore(i));
      const double exercise = call ? price - strike : strike - price;
      if (i == l.steps) {
        v[j] = std::max(exercise, 0.0);
        continue;
      }
      const double continuation = l.upWeight * later[j] + l.downWeight * later[j + 1];
      v[j] = exercisable(i) ? std::max(exercise, continuation) : continuation;
    }
    later = v;
  }
  return later[downMoves];
}

TEST(BinomialCoefficient, EveryBranchOfTheScaledTableGivesTheExactCoefficient) {
  const FactorialTable& table = Factorials();
  EXPECT_EQ(table.entries[33], 8.68331761881188649551819e36);
  EXPECT_EQ(table.entries[34], 34.0);
  // m <= 33; m > 33 with one scaled divisor; m > 33 with neither divisor scaled.
  EXPECT_EQ(BinomialCoefficient(table, 30, 5), 142506.0);
  EXPECT_NEAR(BinomialCoefficient(table, 55, 20), 505037289962205.0, 505037289962205.0 * 1e-15);
  EXPECT_NEAR(BinomialCoefficient(table, 55, 27), 3824345300380220.0,
              3824345300380220.0 * 1e-15);
  EXPECT_EQ(BinomialCoefficient(table, 0, 0), 1.0);
  EXPECT_EQ(BinomialCoefficient(table, 55, 0), 1.0);
  EXPECT_EQ(BinomialCoefficient(table, 55, 55), 1.0);
  EXPECT_THROW(BinomialCoefficient(table, 56, 3), CalculationError);
  EXPECT_THROW(BinomialCoefficient(table, 5, 6), CalculationError);
}

TEST(SetUpLattice, GrowthFactorUpDownAndDiscountedProbabilities) {
  const LatticeParameters l = Reference();
  const double dt = 417.0 / 365.25 / 55;
  EXPECT_DOUBLE_EQ(l.term, 417.0 / 365.25);
  EXPECT_DOUBLE_EQ(l.growth, std::pow(1.0 + kRate, dt));
  EXPECT_DOUBLE_EQ(l.up, std::exp(kVolatility * std::sqrt(dt)));
  EXPECT_DOUBLE_EQ(l.up * l.down, 1.0);
  EXPECT_DOUBLE_EQ(l.upWeight + l.downWeight, 1.0 / l.growth);
  // The up factor never falls below the growth factor, so the up probability stays within 0..1.
  const LatticeParameters flat = SetUpLattice(0.0001, 0.5, kExpiry, kCalc, 15);
  EXPECT_EQ(flat.up, flat.growth);
}

TEST(SetUpLattice, RefusesStepCountsOutsideTheLattice) {
  EXPECT_THROW(SetUpLattice(kVolatility, kRate, kExpiry, kCalc, 56), CalculationError);
  EXPECT_THROW(SetUpLattice(kVolatility, kRate, kExpiry, kCalc, 0), CalculationError);
}

TEST(SetUpLattice, ZeroVolatilityAndZeroRateFailTheCalculation) {
  double result = 0.0;
  EXPECT_FALSE(CalculationGuard::Run(
      [] {
        const LatticeParameters l = SetUpLattice(0.0, 0.0, kExpiry, kCalc, 55);
        return CompoundCallTree(l, Schedule({}), kSpot, kStrike, 0, 0);
      },
      result));
}

TEST(SetUpLattice, ARateOfMinusOneHundredPercentOrBelowFails) {
  EXPECT_THROW(SetUpLattice(kVolatility, -1.0, kExpiry, kCalc, 55), CalculationError);
  EXPECT_THROW(SetUpLattice(kVolatility, -1.5, kExpiry, kCalc, 55), CalculationError);
}

TEST(ProportionalTrees, DividendsThatTakeTheWholePriceFail) {
  const LatticeParameters lattice = SetUpLattice(kVolatility, kRate, kExpiry, kCalc, 55);
  const DividendSchedule all = Schedule({{100, kSpot}, {300, kSpot}});
  EXPECT_THROW(ProportionalCallTree(lattice, all, kSpot, kStrike, 0, 0), CalculationError);
  EXPECT_THROW(ProportionalPutTree(lattice, all, kSpot, kStrike, 0, 0), CalculationError);
}

TEST(StockLattice, ReferenceCallAndPutWithoutDividends) {
  const LatticeParameters l = Reference();
  const DividendSchedule none = Schedule({});
  const double call = CompoundCallTree(l, none, kSpot, kStrike, 0, 0);
  const double put = CompoundPutTree(l, none, kSpot, kStrike, 0, 0);
  EXPECT_NEAR(call, 58.1786, 0.00005);
  EXPECT_NEAR(put, 62.4548, 0.00005);

  // Without dividends the American call is the European lattice call, and the put is worth at
  // least the European lattice put and immediate exercise.
  EXPECT_NEAR(call, PlainLattice(l, true, false, kSpot, kStrike), 1e-9);
  EXPECT_NEAR(put, PlainLattice(l, false, true, kSpot, kStrike), 1e-9);
  EXPECT_GT(put, PlainLattice(l, false, false, kSpot, kStrike));
  EXPECT_GT(put, kStrike - kSpot);

  // An empty schedule makes the proportional trees a plain lattice.
  EXPECT_NEAR(ProportionalCallTree(l, none, kSpot, kStrike, 0, 0), call, 1e-9);
  EXPECT_NEAR(ProportionalPutTree(l, none, kSpot, kStrike, 0, 0), put, 1e-9);
}

TEST(StockLattice, CompoundAndProportionalTreesAgreeAtInnerNodes) {
  // A compound tree started at node (i, j) prices a shorter lattice from that node's share
  // price; a proportional tree builds the whole lattice and stops at step i.
  const LatticeParameters l = Reference(20);
  const DividendSchedule none = Schedule({});
  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j <= i; ++j) {
      const double put = CompoundPutTree(l, none, kSpot, kStrike, i, j);
      EXPECT_NEAR(ProportionalPutTree(l, none, kSpot, kStrike, i, j), put, 1e-9);
      EXPECT_NEAR(ProportionalCallTree(l, none, kSpot, kStrike, i, j),
                  CompoundCallTree(l, none, kSpot, kStrike, i, j), 1e-9);
      EXPECT_GE(put, kStrike - kSpot * std::pow(l.up, i - 2 * j));
    }
  }
  EXPECT_THROW(CompoundCallTree(l, none, kSpot, kStrike, 2, 3), CalculationError);
  EXPECT_THROW(ProportionalPutTree(l, none, kSpot, kStrike, 21, 0), CalculationError);
}

// Every tree against the option valued node by node on a short lattice: one and two cash
// dividends (apart, at the root and at expiry, on one step, one larger than the lower share
// prices), and for the proportional trees also four dividends; at the root and at the inner
// nodes that the sensitivities read.
TEST(LatticeTrees, AgreeWithTheOptionValuedNodeByNode) {
  const std::vector<std::vector<Dividend>> schedules = {
      {},
      {{100, 10.0}},
      {{100, 10.0}, {300, 30.0}},
      {{1, 20.0}, {417, 20.0}},
      {{200, 5.0}, {200, 8.0}},
      {{100, 10.0}, {300, 300.0}},  // the lower nodes fall below the second dividend
      {{10, 4.0}, {120, 6.0}, {210, 5.0}, {300, 7.0}},
  };
  for (const int steps : {15, 16}) {
    const LatticeParameters l = Reference(steps);
    for (const std::vector<Dividend>& dividends : schedules) {
      DividendSchedule schedule = Schedule({});
      double total = 0.0;
      std::vector<double> amounts;
      for (const Dividend& d : dividends) {
        schedule.entries.push_back({kCalc + d.day, d.amount});
        amounts.push_back(d.amount);
        total += d.amount;
      }
      const double proportion = dividends.empty() ? 0.0 : total / dividends.size() / kSpot;
      for (const double strike : {450.0, 550.0, 650.0}) {
        for (const auto& [i, j] : {std::pair{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}) {
          SCOPED_TRACE(testing::Message()
                       << steps << " steps, " << dividends.size() << " dividends, K " << strike
                       << ", node " << i << "," << j);
          const std::vector<int> at = StepsOf(l, dividends, i);
          const double start = kSpot * std::pow(l.up, i - 2 * j);
          if (dividends.size() <= 2) {
            const CashDividendPaths call{l, at, amounts, strike, true};
            const CashDividendPaths put{l, at, amounts, strike, false};
            EXPECT_NEAR(CompoundCallTree(l, schedule, kSpot, strike, i, j), call.Value(i, start, 0),
                        1e-9);
            EXPECT_NEAR(CompoundPutTree(l, schedule, kSpot, strike, i, j), put.Value(i, start, 0),
                        1e-9);
          }
          EXPECT_NEAR(ProportionalCallTree(l, schedule, kSpot, strike, i, j),
                      ProportionalNodes(l, at, proportion, strike, true, i, j), 1e-9);
          EXPECT_NEAR(ProportionalPutTree(l, schedule, kSpot, strike, i, j),
                      ProportionalNodes(l, at, proportion, strike, false, i, j), 1e-9);
        }
      }
    }
  }
}

// The sensitivities read the first two steps from one valuation of the root's lattice when every
// dividend falls after step 2, and from six trees otherwise; either way each node is exactly the
// tree started there. Among the cases: a put exercised at every node, a call wholly in the
// money, two cash dividends, four as a proportion, and a dividend of 60 ten days out (step 1 of
// 55, step 0 of 15), which the trees started at step 2 value at step 2.
TEST(LatticeTrees, FirstNodesAreTheTreesAtThoseNodes) {
  using FirstNodesTree = FirstNodes (*)(const LatticeParameters&, const DividendSchedule&, double,
                                        double);
  const std::pair<Tree, FirstNodesTree> trees[] = {
      {&CompoundCallTree, &CompoundCallFirstNodes},
      {&CompoundPutTree, &CompoundPutFirstNodes},
      {&ProportionalCallTree, &ProportionalCallFirstNodes},
      {&ProportionalPutTree, &ProportionalPutFirstNodes},
  };
  const std::vector<std::vector<Dividend>> schedules = {
      {}, {{100, 10.0}, {300, 30.0}}, {{10, 60.0}}, {{10, 4.0}, {120, 6.0}, {210, 5.0}, {300, 7.0}}};
  for (const int steps : {15, 55}) {
    const LatticeParameters l = Reference(steps);
    for (const std::vector<Dividend>& dividends : schedules) {
      DividendSchedule schedule = Schedule({});
      for (const Dividend& d : dividends) schedule.entries.push_back({kCalc + d.day, d.amount});
      const bool afterStepTwo = dividends.empty() || dividends.front().day > 10;
      EXPECT_EQ(DividendsAfterStepTwo(l, schedule), afterStepTwo);
      for (const auto& pair : trees) {
        const Tree tree = pair.first;
        const FirstNodesTree firstNodes = pair.second;
        if (tree == &CompoundCallTree || tree == &CompoundPutTree) {
          if (dividends.size() > 2) continue;
        }
        for (const double strike : {300.0, 550.0, 5000.0}) {
          SCOPED_TRACE(testing::Message() << steps << " steps, " << dividends.size()
                                          << " dividends, K " << strike);
          const FirstNodes n = firstNodes(l, schedule, kSpot, strike);
          const auto at = [&](int i, int j) { return tree(l, schedule, kSpot, strike, i, j); };
          EXPECT_EQ(n.v00, at(0, 0));
          EXPECT_EQ(n.v10, at(1, 0));
          EXPECT_EQ(n.v11, at(1, 1));
          EXPECT_EQ(n.v20, at(2, 0));
          EXPECT_EQ(n.v21, at(2, 1));
          EXPECT_EQ(n.v22, at(2, 2));
        }
      }
    }
  }
}

TEST(CompoundTrees, ClosedFormsWhenTheLastSegmentIsWhollyInOrOutOfTheMoney) {
  const LatticeParameters l = Reference();
  const DividendSchedule none = Schedule({});
  // Even the lowest terminal price exceeds the strike: X0 - K/B, without summation.
  EXPECT_EQ(CompoundCallTree(l, none, kSpot, 10.0, 0, 0),
            kSpot - 10.0 / IntPower(l.growth, 55));
  // Even the highest terminal price is below the strike: immediate exercise.
  EXPECT_EQ(CompoundPutTree(l, none, kSpot, 5000.0, 0, 0), 5000.0 - kSpot);
  // A call whose top terminal price does not pay is worth nothing.
  EXPECT_EQ(CompoundCallTree(l, none, kSpot, 50000.0, 0, 0), 0.0);
}

TEST(CompoundTrees, ADividendRoundingToTheRootActsAtTheRoot) {
  const LatticeParameters l = Reference();
  // One day of 417 is position 0 of 55: the call is exercised just before the dividend or
  // becomes the call on the ex-dividend price.
  for (const double strike : {100.0, 550.0}) {
    for (const double amount : {5.0, 50.0}) {
      const double exDividend =
          CompoundCallTree(l, Schedule({}), kSpot - amount, strike, 0, 0);
      EXPECT_DOUBLE_EQ(CompoundCallTree(l, Schedule({{1, amount}}), kSpot, strike, 0, 0),
                       std::max(kSpot - strike, exDividend))
          << strike << " " << amount;
    }
  }
}

TEST(LatticeTrees, ADividendOnTheExpiryDate) {
  const DividendSchedule none = Schedule({});
  const DividendSchedule atExpiry = Schedule({{417, 10.0}});
  // The compound call is exercised before the dividend at expiry; the proportional trees count
  // it as paid at expiry.
  EXPECT_DOUBLE_EQ(AtRoot(&CompoundCallTree, atExpiry), AtRoot(&CompoundCallTree, none));
  EXPECT_LT(AtRoot(&ProportionalCallTree, atExpiry), AtRoot(&ProportionalCallTree, none));
  EXPECT_GT(AtRoot(&ProportionalPutTree, atExpiry), AtRoot(&ProportionalPutTree, none));
}

TEST(LatticeTrees, ADividendBeforeTheStartStepMovesToTheStartNode) {
  // 417 days over 55 steps: day 8 rounds to step 1, day 15 to step 2.
  const LatticeParameters l = Reference();
  const DividendSchedule atStep1 = Schedule({{8, 10.0}, {200, 10.0}});
  const DividendSchedule atStep2 = Schedule({{15, 10.0}, {200, 10.0}});
  for (const Tree tree :
       {&CompoundCallTree, &CompoundPutTree, &ProportionalCallTree, &ProportionalPutTree}) {
    for (int j = 0; j <= 2; ++j)
      EXPECT_EQ(tree(l, atStep1, kSpot, kStrike, 2, j), tree(l, atStep2, kSpot, kStrike, 2, j));
  }
  // From the root the two positions differ: each dividend splits the cash-dividend lattice.
  EXPECT_NE(AtRoot(&CompoundCallTree, atStep1), AtRoot(&CompoundCallTree, atStep2));
  EXPECT_NE(AtRoot(&CompoundPutTree, atStep1), AtRoot(&CompoundPutTree, atStep2));
}

TEST(LatticeTrees, DividendsLowerTheCallAndRaiseThePut) {
  const DividendSchedule none = Schedule({});
  const DividendSchedule two = Schedule({{100, 10.0}, {300, 10.0}});
  EXPECT_LT(AtRoot(&CompoundCallTree, two), AtRoot(&CompoundCallTree, none));
  EXPECT_GT(AtRoot(&CompoundPutTree, two), AtRoot(&CompoundPutTree, none));
  EXPECT_LT(AtRoot(&ProportionalCallTree, two), AtRoot(&ProportionalCallTree, none));
  EXPECT_GT(AtRoot(&ProportionalPutTree, two), AtRoot(&ProportionalPutTree, none));
}

TEST(LatticeTrees, ScheduleCapacity) {
  const DividendSchedule three = Schedule({{100, 5.0}, {200, 5.0}, {300, 5.0}});
  EXPECT_THROW(AtRoot(&CompoundCallTree, three), CalculationError);
  EXPECT_THROW(AtRoot(&CompoundPutTree, three), CalculationError);

  // The proportional trees take any number of dividend dates: 120 dividends of 0.1 over 25
  // years.
  const LatticeParameters longTerm = SetUpLattice(kVolatility, kRate, kCalc + 9131, kCalc, 55);
  DividendSchedule many = Schedule({});
  for (int k = 1; k <= 120; ++k) many.entries.push_back({kCalc + k * 76, 0.1});
  const double call = ProportionalCallTree(longTerm, many, kSpot, kStrike, 0, 0);
  const double put = ProportionalPutTree(longTerm, many, kSpot, kStrike, 0, 0);
  EXPECT_TRUE(std::isfinite(call));
  EXPECT_LT(call, ProportionalCallTree(longTerm, Schedule({}), kSpot, kStrike, 0, 0));
  EXPECT_GE(put, kStrike - kSpot);
}

}  // namespace
}  // namespace qvk
