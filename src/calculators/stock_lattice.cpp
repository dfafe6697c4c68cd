/*
 * Values American stock options with discrete dividends on a binomial lattice. SetUpLattice
 * derives the step factors and discounted weights, which the tree functions then take together
 * with a dividend schedule. The compound trees subtract cash dividends and restart a recombining
 * sub-tree from each ex-dividend price, by recursion over segments. The proportional trees turn
 * the dividends into one average percentage, so a single lattice keeps recombining. All trees can
 * start at an inner node, given by a step and a number of down moves.
 */
#include "calculators/stock_lattice.h"

#include <cmath>
#include <vector>

#include "engine/calculation_guard.h"
#include "engine/numerics.h"
#include "engine/pricing_inputs.h"

namespace qvk {

namespace {

// Entries above this one are divided by its factorial.
constexpr int kScaledFrom = 33;

// The compound trees split the lattice at each dividend; three segments at most.
constexpr int kMaxCompoundDividends = 2;

using NodeValues = std::array<double, kMaxLatticeSteps + 1>;

// A node at step i has had between 0 and i down moves.
void RequireNode(const LatticeParameters& lattice, int startStep, int downMoves) {
  if (startStep < 0 || startStep > lattice.steps || downMoves < 0 || downMoves > startStep)
    throw CalculationError("node outside the lattice");
}

// The step positions of the dividends: entry 0 is the start step, entry k (1..n) the step at
// whose end dividend k is paid, rounded to the nearest step and never before the start step,
// entry n + 1 the expiry step. Node prices at a dividend's step are cum-dividend.
std::vector<int> DividendSteps(const LatticeParameters& lattice, const DividendSchedule& schedule,
                               int startStep) {
  const int n = schedule.Count();
  std::vector<int> steps(static_cast<std::size_t>(n) + 2);
  steps[0] = startStep;
  const double days = static_cast<double>(lattice.expiryDate - lattice.calculationDate);
  for (int k = 1; k <= n; ++k) {
    const double elapsed =
        static_cast<double>(schedule.entries[k].date - lattice.calculationDate);
    // With 100 steps over 365 days, a dividend after 91 days lies at 24.9 and goes to step 25.
    const double position = std::round(lattice.steps * elapsed / days);
    // Written as a negated range test so that a NaN, as from 0 / 0 when expiry is the calculation
    // date, is rejected before the cast to int.
    if (!(position >= 0.0 && position <= lattice.steps))
      throw CalculationError("dividend outside the lattice");
    steps[k] = static_cast<int>(position) < startStep ? startStep : static_cast<int>(position);
  }
  steps[static_cast<std::size_t>(n) + 1] = lattice.steps;
  return steps;
}

// The call between two exercise dates is a European call on the segment's terminal prices,
// summed with precomputed weights from the top node down to the first node that no longer
// pays.
struct CompoundCall {
  // Lattice and schedule are held by reference and must outlive the tree.
  const LatticeParameters& lattice;
  const DividendSchedule& schedule;
  double strike;
  int lastSegment;
  std::vector<int> lengths;           // m_k, one per segment
  std::vector<NodeValues> weights{};  // W[k][j]
  std::vector<double> topFactor{};    // A[k] = u^m_k
  double lastGrowth = 0.0;            // B = R^m_n

  double Segment(int k, double startPrice) const {
    const int m = lengths[k];
    const NodeValues& w = weights[k];
    if (k == lastSegment) {
      // Even the lowest terminal price reaches the strike, so every node pays and the sum
      // collapses to the price less the discounted strike. With u^m = 1.5 and a start price of 100
      // the lowest price is 66.7, so a strike of 60 ends here.
      if (startPrice / topFactor[k] >= strike) return startPrice - strike / lastGrowth;
      double price = topFactor[k] * startPrice;
      if (price <= strike) return 0.0;
      double sum = 0.0;
      // Prices fall with j, so the first one at or below the strike ends the sum. The weights
      // already contain the discounting.
      for (int j = 0; j <= m && price > strike; ++j) {
        sum += w[j] * (price - strike);
        price *= lattice.downSquared;
      }
      return sum;
    }
    const double dividend = schedule.entries[k + 1].amount;
    double price = topFactor[k] * startPrice;
    double sum = 0.0;
    for (int j = 0; j <= m && price > dividend; ++j) {
      // Exercise just before the dividend earns the cum-dividend price less the strike; holding
      // continues from the price less the dividend. Nodes whose price does not exceed the dividend
      // add nothing.
      sum += w[j] * MaxOf(price - strike, Segment(k + 1, price - dividend));
      price *= lattice.downSquared;
    }
    return sum;
  }
};

// The put may be exercised at every step, so a weighted sum over terminal prices is not enough and
// each segment is rolled back step by step. Each terminal node of an earlier segment starts its
// own rollback of the next.
struct CompoundPut {
  const LatticeParameters& lattice;
  const DividendSchedule& schedule;
  double strike;
  int lastSegment;
  std::vector<int> lengths;  // m_k
  NodeValues upPowers{};     // u^i

  double Segment(int k, double startPrice) const {
    const int m = lengths[k];
    NodeValues values{};
    double price = upPowers[m] * startPrice;
    if (k == lastSegment) {
      // Every terminal node pays, so immediate exercise is taken without a rollback. At a rate of
      // 0 or more, waiting is worth no more, since it yields only the discounted strike less the
      // price.
      if (price <= strike) return strike - startPrice;
      for (int j = 0; j <= m; ++j) {
        values[j] = MaxOf(strike - price, 0.0);
        price *= lattice.downSquared;
      }
    } else {
      const double dividend = schedule.entries[k + 1].amount;
      for (int j = 0; j <= m; ++j) {
        // A price the dividend uses up leaves a share worth nothing, so the put is worth the full
        // strike.
        values[j] = price > dividend ? MaxOf(strike - price, Segment(k + 1, price - dividend))
                                     : strike;
        price *= lattice.downSquared;
      }
    }
    for (int i = m - 1; i >= 0; --i) {
      price = upPowers[i] * startPrice;
      for (int j = 0; j <= i; ++j) {
        // Ascending j lets the array be updated in place: values[j + 1] still belongs to the later
        // step when it is read.
        values[j] = MaxOf(strike - price,
                          lattice.upWeight * values[j] + lattice.downWeight * values[j + 1]);
        price *= lattice.downSquared;
      }
    }
    return values[0];
  }
};

// Positions 10, 25, 50, 50 give lengths 15, 25, 0. A length of 0 is valid and passes the price
// straight through. Schedule dates must not decrease, or a length would turn negative.
std::vector<int> SegmentLengths(const LatticeParameters& lattice, const DividendSchedule& schedule,
                                int startStep) {
  if (schedule.Count() > kMaxCompoundDividends)
    throw CalculationError("too many dividends for cash treatment");
  const std::vector<int> positions = DividendSteps(lattice, schedule, startStep);
  std::vector<int> lengths(positions.size() - 1);
  for (std::size_t k = 0; k < lengths.size(); ++k) lengths[k] = positions[k + 1] - positions[k];
  return lengths;
}

double ProportionalTree(OptionType type, const LatticeParameters& lattice,
                        const DividendSchedule& schedule, double spot, double strike,
                        int startStep, int downMoves) {
  RequireNode(lattice, startStep, downMoves);
  const int n = schedule.Count();
  const int steps = lattice.steps;
  const std::vector<int> positions = DividendSteps(lattice, schedule, startStep);

  double proportion = 0.0;
  if (n > 0) {
    double total = 0.0;
    for (int k = 1; k <= n; ++k) total += schedule.entries[k].amount;
    // Dividends of 2 and 4 on a spot of 100 average to 0.03, so the multiplier runs 1, 0.97,
    // 0.9409.
    proportion = total / n / spot;
    // Dividends that take the whole price leave no share to value, as in the closed form.
    if (proportion >= 1.0) throw CalculationError("dividends reach the share price");
  }

  // Price multiplier of every step: the share has lost the proportion once per dividend paid
  // before that step. The call may be exercised only at the dividend steps and at expiry.
  NodeValues multiplier{};
  std::array<bool, kMaxLatticeSteps + 1> exercisable{};
  multiplier[startStep] = 1.0;
  double factor = 1.0;
  for (int k = 0; k <= n; ++k) {
    // The range starts after the dividend's step, which keeps that step cum-dividend. Dividends
    // moved to the same step give an empty range, and their losses add up in the factor.
    for (int i = positions[k] + 1; i <= positions[k + 1]; ++i) multiplier[i] = factor;
    factor *= 1.0 - proportion;
    if (k >= 1) exercisable[positions[k]] = true;
  }
  // Expiry prices are net of all dividends, including one that falls on the expiry step, which the
  // loop above would leave cum-dividend there.
  multiplier[steps] = IntPower(1.0 - proportion, n);
  exercisable[steps] = true;

  NodeValues values{};
  double top = IntPower(lattice.up, steps);
  double price = spot * top * multiplier[steps];
  for (int j = 0; j <= steps; ++j) {
    values[j] = type == OptionType::Call ? MaxOf(price - strike, 0.0) : MaxOf(strike - price, 0.0);
    price *= lattice.downSquared;
  }
  top *= lattice.down;

  // The rollback keeps the full width of each step as seen from the root, so at the start step the
  // entry downMoves is the wanted node. Starting at the expiry step skips the loop and returns the
  // payoff.
  for (int i = steps - 1; i >= startStep; --i) {
    price = spot * top * multiplier[i];
    for (int j = 0; j <= i; ++j) {
      const double continuation =
          lattice.upWeight * values[j] + lattice.downWeight * values[j + 1];
      if (type == OptionType::Put)
        values[j] = MaxOf(strike - price, continuation);
      else
        values[j] = exercisable[i] ? MaxOf(price - strike, continuation) : continuation;
      price *= lattice.downSquared;
    }
    top *= lattice.down;
  }
  return values[downMoves];
}

}  // namespace

FactorialTable BuildFactorialTable() {
  FactorialTable table;
  auto& f = table.entries;
  f[0] = 1.0;
  for (int i = 1; i <= kScaledFrom; ++i) f[i] = i * f[i - 1];
  // The product restarts here, so entry i holds i! / 33!; entry 35, for instance, is 35 × 34 =
  // 1190.
  f[kScaledFrom + 1] = kScaledFrom + 1;
  for (int i = kScaledFrom + 2; i <= kMaxLatticeSteps; ++i) f[i] = i * f[i - 1];
  return table;
}

// The table is built on the first call and shared by later ones.
const FactorialTable& Factorials() {
  static const FactorialTable table = BuildFactorialTable();
  return table;
}

double BinomialCoefficient(const FactorialTable& table, int m, int j) {
  if (j < 0 || j > m || m > kMaxLatticeSteps)
    throw CalculationError("binomial coefficient outside the table");
  const auto& f = table.entries;
  // Up to 33 nothing is scaled. For m = 40 and j = 35 the scaling of F[40] and F[35] cancels,
  // leaving 40! / (5! × 35!).
  if (m <= kScaledFrom || j > kScaledFrom || m - j > kScaledFrom) return f[m] / f[m - j] / f[j];
  // Neither divisor is scaled: 33! takes the place of the scaling of F[m].
  return f[kScaledFrom] / f[m - j] / f[j] * f[m];
}

LatticeParameters SetUpLattice(double volatility, double rate, DayNumber expiryDate,
                               DayNumber calculationDate, int steps) {
  if (steps < 1 || steps > kMaxLatticeSteps)
    throw CalculationError("step count outside the lattice");
  LatticeParameters lattice;
  lattice.calculationDate = calculationDate;
  lattice.expiryDate = expiryDate;
  lattice.steps = steps;
  lattice.term = static_cast<double>(expiryDate - calculationDate) / 365.25;
  // Power answers -1 for a base that is not positive; a rate of -100 % or below has no growth
  // factor, so the calculation fails as the closed form's logarithm does.
  if (1.0 + rate <= 0.0) throw CalculationError("rate of -100 % or below");
  const double dt = lattice.term / steps;
  lattice.growth = Power(1.0 + rate, dt);
  // Raising up to at least the growth factor keeps p from exceeding 1. When growth is the larger,
  // p is 1 and the down weight 0.
  lattice.up = MaxOf(std::exp(volatility * std::sqrt(dt)), lattice.growth);
  lattice.down = 1.0 / lattice.up;
  lattice.downSquared = lattice.down * lattice.down;
  const double p = (lattice.growth - lattice.down) / (lattice.up - lattice.down);
  // The weights are the probabilities already divided by the growth factor, so rolling back needs
  // no separate discounting. With volatility 0.2, rate 0.05 and a step of 0.25 years, up is
  // 1.1052, p is 0.536 and the weights are 0.530 and 0.458.
  lattice.upWeight = p / lattice.growth;
  lattice.downWeight = 1.0 / lattice.growth - lattice.upWeight;
  return lattice;
}

double CompoundCallTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                        double spot, double strike, int startStep, int downMoves) {
  RequireNode(lattice, startStep, downMoves);
  // The weights, top factors and last growth must be filled in before Segment is called, since it
  // reads them at every level.
  CompoundCall tree{lattice, schedule, strike, schedule.Count(),
                    SegmentLengths(lattice, schedule, startStep)};
  const FactorialTable& factorials = Factorials();
  tree.weights.resize(tree.lengths.size());
  tree.topFactor.resize(tree.lengths.size());
  for (int k = 0; k <= tree.lastSegment; ++k) {
    const int m = tree.lengths[k];
    double w = IntPower(lattice.upWeight, m);
    for (int j = 0; j <= m; ++j) {
      tree.weights[k][j] = BinomialCoefficient(factorials, m, j) * w;
      // Swaps one up move for a down move, so w is upWeight^(m - j) × downWeight^j at each j.
      w = w * lattice.downWeight / lattice.upWeight;
    }
    tree.topFactor[k] = IntPower(lattice.up, m);
  }
  tree.lastGrowth = IntPower(lattice.growth, tree.lengths[tree.lastSegment]);
  // The start price ignores dividends paid before the start step; DividendSteps moves those to the
  // start step, where the first segments of length 0 subtract them.
  const double startPrice =
      spot * Power(lattice.up, startStep) * Power(lattice.downSquared, downMoves);
  return tree.Segment(0, startPrice);
}

double CompoundPutTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                       double spot, double strike, int startStep, int downMoves) {
  RequireNode(lattice, startStep, downMoves);
  CompoundPut tree{lattice, schedule, strike, schedule.Count(),
                   SegmentLengths(lattice, schedule, startStep)};
  tree.upPowers[0] = 1.0;
  // Powers up to the full step count cover every segment, as none is longer than the lattice.
  for (int i = 1; i <= lattice.steps; ++i) tree.upPowers[i] = tree.upPowers[i - 1] * lattice.up;
  const double startPrice =
      spot * Power(lattice.downSquared, downMoves) * Power(lattice.up, startStep);
  return tree.Segment(0, startPrice);
}

double ProportionalCallTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                            double spot, double strike, int startStep, int downMoves) {
  return ProportionalTree(OptionType::Call, lattice, schedule, spot, strike, startStep, downMoves);
}

double ProportionalPutTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                           double spot, double strike, int startStep, int downMoves) {
  return ProportionalTree(OptionType::Put, lattice, schedule, spot, strike, startStep, downMoves);
}

}  // namespace qvk
