#include "calculators/stock_lattice.h"

#include <cmath>

#include "engine/calculation_guard.h"
#include "engine/numerics.h"
#include "engine/pricing_inputs.h"

namespace qvk {

namespace {

// Entries above this one are divided by its factorial.
constexpr int kScaledFrom = 33;

// The compound trees split the lattice at each dividend; three segments at most.
constexpr int kMaxCompoundDividends = 2;
constexpr int kMaxSegments = kMaxCompoundDividends + 1;

using NodeValues = std::array<double, kMaxLatticeSteps + 1>;

// A node at step i has had between 0 and i down moves.
void RequireNode(const LatticeParameters& lattice, int startStep, int downMoves) {
  if (startStep < 0 || startStep > lattice.steps || downMoves < 0 || downMoves > startStep)
    throw CalculationError("node outside the lattice");
}

// The step at whose end dividend k (1..n) is paid, rounded to the nearest step; node prices at
// a dividend's step are cum-dividend. The trees raise it to their start step.
int DividendStep(const LatticeParameters& lattice, const DividendSchedule& schedule, int k) {
  const double days = static_cast<double>(lattice.expiryDate - lattice.calculationDate);
  const double elapsed = static_cast<double>(schedule.entries[k].date - lattice.calculationDate);
  const double position = std::round(lattice.steps * elapsed / days);
  if (!(position >= 0.0 && position <= lattice.steps))
    throw CalculationError("dividend outside the lattice");
  return static_cast<int>(position);
}

int DividendStep(const LatticeParameters& lattice, const DividendSchedule& schedule, int k,
                 int startStep) {
  const int position = DividendStep(lattice, schedule, k);
  return position < startStep ? startStep : position;
}

// The powers u^e, e = -steps..steps, each formed from its neighbour nearer to u^0 = 1. A node
// of a segment started at price X0 has the price X0·u^e; e falls by 2 from one node of a step
// to the next, so the powers are kept in two rows, one per parity of e, in falling order:
// Row(e) lists u^e, u^(e-2), u^(e-4), ... one after the other. Every tree reads its node
// prices from these rows, so a node has the same price whichever node its lattice starts at.
class LatticePowers {
 public:
  explicit LatticePowers(const LatticeParameters& lattice) {
    double up = 1.0;
    double down = 1.0;
    Set(0, 1.0);
    for (int e = 1; e <= kMaxLatticeSteps; ++e) {
      up *= lattice.up;
      down *= lattice.down;
      Set(e, up);
      Set(-e, down);
    }
  }

  const double* Row(int e) const { return &rows_[Parity(e)][Index(e)]; }
  double At(int e) const { return *Row(e); }

 private:
  static constexpr int kTop = kMaxLatticeSteps + 1;  // above every exponent, of either parity
  static int Parity(int e) { return (e + kTop) & 1; }
  static int Index(int e) { return (kTop + Parity(e) - e) / 2; }
  void Set(int e, double value) { rows_[Parity(e)][Index(e)] = value; }

  std::array<std::array<double, kMaxLatticeSteps + 2>, 2> rows_{};
};

// Where the nodes of the first two steps are wanted, the trees keep them on the way back.
void KeepFirstNodes(FirstNodes* keep, int step, const NodeValues& values) {
  if (keep == nullptr || step > 2) return;
  if (step == 2) {
    keep->v20 = values[0];
    keep->v21 = values[1];
    keep->v22 = values[2];
  } else if (step == 1) {
    keep->v10 = values[0];
    keep->v11 = values[1];
  } else {
    keep->v00 = values[0];
  }
}

// The segment lengths m_k of a compound tree started at startStep: segment k runs from the step
// of dividend k (the start step for k = 0) to that of dividend k + 1 (the expiry step for the
// last).
std::array<int, kMaxSegments> SegmentLengths(const LatticeParameters& lattice,
                                             const DividendSchedule& schedule, int startStep) {
  const int n = schedule.Count();
  if (n > kMaxCompoundDividends) throw CalculationError("too many dividends for cash treatment");
  std::array<int, kMaxSegments> lengths{};
  int previous = startStep;
  for (int k = 1; k <= n + 1; ++k) {
    const int position = k <= n ? DividendStep(lattice, schedule, k, startStep) : lattice.steps;
    lengths[static_cast<std::size_t>(k - 1)] = position - previous;
    previous = position;
  }
  return lengths;
}

// The call between two exercise dates is a European call on the segment's terminal prices,
// summed with weights from the top node down to the first node that no longer pays.
class CompoundCall {
 public:
  CompoundCall(const LatticeParameters& lattice, const DividendSchedule& schedule, double spot,
               double strike, int startStep)
      : lattice_(lattice),
        schedule_(schedule),
        powers_(lattice),
        spot_(spot),
        strike_(strike),
        lastSegment_(schedule.Count()),
        lengths_(SegmentLengths(lattice, schedule, startStep)),
        startStep_(startStep),
        lastGrowth_(IntPower(lattice.growth, lengths_[static_cast<std::size_t>(lastSegment_)])) {}

  // The value at node (startStep, downMoves); the first segment runs from there to the first
  // dividend. The terminal values of the first segment that rest on the later segments are
  // kept, so that other nodes whose first segment ends at the same step share them.
  double At(int downMoves) { return At(startStep_, downMoves); }

  // The same for a later start step whose first segment ends at this one's first dividend:
  // one that no dividend step precedes.
  double At(int startStep, int downMoves) {
    return Segment(0, lengths_[0] - (startStep - startStep_), spot_, startStep - 2 * downMoves,
                   downMoves);
  }

 private:
  // The weights C(m, j)·pu^(m-j)·pd^j of a segment of m steps, formed as far as they are read.
  struct Weights {
    int length = -1;
    int formed = 0;
    double next = 0.0;  // pu^(m - formed)·pd^formed
    NodeValues values{};
  };

  double Weight(Weights& w, int m, int j) {
    if (w.length != m) {
      w.length = m;
      w.formed = 0;
      w.next = IntPower(lattice_.upWeight, m);
    }
    const FactorialTable& factorials = Factorials();
    for (; w.formed <= j; ++w.formed) {
      w.values[static_cast<std::size_t>(w.formed)] =
          BinomialCoefficient(factorials, m, w.formed) * w.next;
      w.next = w.next * lattice_.downWeight / lattice_.upWeight;
    }
    return w.values[static_cast<std::size_t>(j)];
  }

  // The value at the start of segment k of m steps, at price X0·u^e0; the segment's terminal
  // node j has the price X0·u^(e0 + m - 2j). terminalOffset places the first segment's terminal
  // nodes among those of the root's lattice.
  double Segment(int k, int m, double X0, int e0, int terminalOffset) {
    const double* prices = powers_.Row(e0 + m);
    Weights& weights = weights_[static_cast<std::size_t>(k)];
    if (k == lastSegment_) {
      if (X0 * powers_.At(e0 - m) >= strike_) {
        // B = R^m, the growth over the segment.
        const double growth =
            m == lengths_[static_cast<std::size_t>(k)] ? lastGrowth_ : IntPower(lattice_.growth, m);
        return X0 * powers_.At(e0) - strike_ / growth;
      }
      if (X0 * prices[0] <= strike_) return 0.0;
      double sum = 0.0;
      for (int j = 0; j <= m; ++j) {
        const double price = X0 * prices[j];
        if (!(price > strike_)) break;
        sum += Weight(weights, m, j) * (price - strike_);
      }
      return sum;
    }
    const double dividend = schedule_.entries[static_cast<std::size_t>(k) + 1].amount;
    const int nextLength = lengths_[static_cast<std::size_t>(k) + 1];
    double sum = 0.0;
    for (int j = 0; j <= m; ++j) {
      const double price = X0 * prices[j];
      if (!(price > dividend)) break;
      double terminal = 0.0;
      const std::size_t node = static_cast<std::size_t>(terminalOffset + j);
      if (k == 0 && known_[node]) {
        terminal = terminals_[node];
      } else {
        terminal = MaxOf(price - strike_, Segment(k + 1, nextLength, price - dividend, 0, 0));
        if (k == 0) {
          terminals_[node] = terminal;
          known_[node] = true;
        }
      }
      sum += Weight(weights, m, j) * terminal;
    }
    return sum;
  }

  const LatticeParameters& lattice_;
  const DividendSchedule& schedule_;
  const LatticePowers powers_;
  const double spot_;
  const double strike_;
  const int lastSegment_;
  const std::array<int, kMaxSegments> lengths_;
  const int startStep_;
  const double lastGrowth_;  // R^m of the last segment
  std::array<Weights, kMaxSegments> weights_{};
  NodeValues terminals_{};
  std::array<bool, kMaxLatticeSteps + 1> known_{};
};

class CompoundPut {
 public:
  CompoundPut(const LatticeParameters& lattice, const DividendSchedule& schedule, double strike,
              int startStep)
      : lattice_(lattice),
        schedule_(schedule),
        powers_(lattice),
        strike_(strike),
        lastSegment_(schedule.Count()),
        lengths_(SegmentLengths(lattice, schedule, startStep)) {}

  // The value at the start of segment k, at price X0·u^e0 (segment k's node j of step i has
  // the price X0·u^(e0 + i - 2j)); keep takes the values of the first two steps.
  double Segment(int k, double X0, int e0, FirstNodes* keep) const {
    const int m = lengths_[static_cast<std::size_t>(k)];
    const double strike = strike_;
    NodeValues values{};
    const double* prices = powers_.Row(e0 + m);
    if (k == lastSegment_) {
      // Every terminal price at or below the strike: exercised at once, at every node.
      if (X0 * prices[0] <= strike) {
        for (int i = 0; i <= 2 && i <= m; ++i) {
          for (int j = 0; j <= i; ++j) values[j] = strike - X0 * powers_.At(e0 + i - 2 * j);
          KeepFirstNodes(keep, i, values);
        }
        return strike - X0 * powers_.At(e0);
      }
      for (int j = 0; j <= m; ++j) values[j] = MaxOf(strike - X0 * prices[j], 0.0);
    } else {
      const double dividend = schedule_.entries[static_cast<std::size_t>(k) + 1].amount;
      for (int j = 0; j <= m; ++j) {
        const double price = X0 * prices[j];
        values[j] = price > dividend
                        ? MaxOf(strike - price, Segment(k + 1, price - dividend, 0, nullptr))
                        : strike;
      }
    }
    const double upWeight = lattice_.upWeight;
    const double downWeight = lattice_.downWeight;
    for (int i = m - 1; i >= 0; --i) {
      prices = powers_.Row(e0 + i);
      for (int j = 0; j <= i; ++j) {
        values[j] = MaxOf(strike - X0 * prices[j], upWeight * values[j] + downWeight * values[j + 1]);
      }
      KeepFirstNodes(keep, i, values);
    }
    return values[0];
  }

 private:
  const LatticeParameters& lattice_;
  const DividendSchedule& schedule_;
  const LatticePowers powers_;
  const double strike_;
  const int lastSegment_;
  const std::array<int, kMaxSegments> lengths_;
};

double ProportionalTree(OptionType type, const LatticeParameters& lattice,
                        const DividendSchedule& schedule, double spot, double strike,
                        int startStep, int downMoves, FirstNodes* keep) {
  RequireNode(lattice, startStep, downMoves);
  const int n = schedule.Count();
  const int steps = lattice.steps;

  double proportion = 0.0;
  if (n > 0) {
    double total = 0.0;
    for (int k = 1; k <= n; ++k) total += schedule.entries[k].amount;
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
  int previous = startStep;
  for (int k = 1; k <= n + 1; ++k) {
    const int position = k <= n ? DividendStep(lattice, schedule, k, startStep) : steps;
    for (int i = previous + 1; i <= position; ++i) multiplier[i] = factor;
    factor *= 1.0 - proportion;
    if (k <= n) exercisable[position] = true;
    previous = position;
  }
  multiplier[steps] = IntPower(1.0 - proportion, n);
  exercisable[steps] = true;

  const LatticePowers powers(lattice);
  const bool call = type == OptionType::Call;
  NodeValues values;
  double base = spot * multiplier[steps];
  const double* prices = powers.Row(steps);
  for (int j = 0; j <= steps; ++j) {
    const double price = base * prices[j];
    values[j] = call ? MaxOf(price - strike, 0.0) : MaxOf(strike - price, 0.0);
  }

  const double upWeight = lattice.upWeight;
  const double downWeight = lattice.downWeight;
  for (int i = steps - 1; i >= startStep; --i) {
    base = spot * multiplier[i];
    prices = powers.Row(i);
    if (!call) {
      for (int j = 0; j <= i; ++j)
        values[j] = MaxOf(strike - base * prices[j], upWeight * values[j] + downWeight * values[j + 1]);
    } else if (exercisable[i]) {
      for (int j = 0; j <= i; ++j)
        values[j] = MaxOf(base * prices[j] - strike, upWeight * values[j] + downWeight * values[j + 1]);
    } else {
      for (int j = 0; j <= i; ++j) values[j] = upWeight * values[j] + downWeight * values[j + 1];
    }
    KeepFirstNodes(keep, i, values);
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
  return CompoundCall(lattice, schedule, spot, strike, startStep).At(downMoves);
}

double CompoundPutTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                       double spot, double strike, int startStep, int downMoves) {
  RequireNode(lattice, startStep, downMoves);
  return CompoundPut(lattice, schedule, strike, startStep)
      .Segment(0, spot, startStep - 2 * downMoves, nullptr);
}

double ProportionalCallTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                            double spot, double strike, int startStep, int downMoves) {
  return ProportionalTree(OptionType::Call, lattice, schedule, spot, strike, startStep, downMoves,
                          nullptr);
}

double ProportionalPutTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                           double spot, double strike, int startStep, int downMoves) {
  return ProportionalTree(OptionType::Put, lattice, schedule, spot, strike, startStep, downMoves,
                          nullptr);
}

bool DividendsAfterStepTwo(const LatticeParameters& lattice, const DividendSchedule& schedule) {
  for (int k = 1; k <= schedule.Count(); ++k) {
    if (DividendStep(lattice, schedule, k) <= 2) return false;
  }
  return true;
}

namespace {

// The six nodes one by one, each from a lattice of its own.
FirstNodes NodeByNode(LatticeTree tree, const LatticeParameters& lattice,
                      const DividendSchedule& schedule, double spot, double strike) {
  FirstNodes nodes;
  nodes.v00 = tree(lattice, schedule, spot, strike, 0, 0);
  nodes.v10 = tree(lattice, schedule, spot, strike, 1, 0);
  nodes.v11 = tree(lattice, schedule, spot, strike, 1, 1);
  nodes.v20 = tree(lattice, schedule, spot, strike, 2, 0);
  nodes.v21 = tree(lattice, schedule, spot, strike, 2, 1);
  nodes.v22 = tree(lattice, schedule, spot, strike, 2, 2);
  return nodes;
}

}  // namespace

FirstNodes CompoundCallFirstNodes(const LatticeParameters& lattice,
                                  const DividendSchedule& schedule, double spot, double strike) {
  RequireNode(lattice, 2, 2);
  if (!DividendsAfterStepTwo(lattice, schedule))
    return NodeByNode(&CompoundCallTree, lattice, schedule, spot, strike);
  // The start steps differ only in the length of the first segment, and share the values at
  // its end.
  CompoundCall tree(lattice, schedule, spot, strike, 0);
  FirstNodes nodes;
  nodes.v00 = tree.At(0, 0);
  nodes.v10 = tree.At(1, 0);
  nodes.v11 = tree.At(1, 1);
  nodes.v20 = tree.At(2, 0);
  nodes.v21 = tree.At(2, 1);
  nodes.v22 = tree.At(2, 2);
  return nodes;
}

FirstNodes CompoundPutFirstNodes(const LatticeParameters& lattice,
                                 const DividendSchedule& schedule, double spot, double strike) {
  RequireNode(lattice, 2, 2);
  if (!DividendsAfterStepTwo(lattice, schedule))
    return NodeByNode(&CompoundPutTree, lattice, schedule, spot, strike);
  FirstNodes nodes;
  CompoundPut(lattice, schedule, strike, 0).Segment(0, spot, 0, &nodes);
  return nodes;
}

namespace {

FirstNodes ProportionalFirstNodes(OptionType type, LatticeTree tree,
                                  const LatticeParameters& lattice,
                                  const DividendSchedule& schedule, double spot, double strike) {
  RequireNode(lattice, 2, 2);
  if (!DividendsAfterStepTwo(lattice, schedule))
    return NodeByNode(tree, lattice, schedule, spot, strike);
  FirstNodes nodes;
  ProportionalTree(type, lattice, schedule, spot, strike, 0, 0, &nodes);
  return nodes;
}

}  // namespace

FirstNodes ProportionalCallFirstNodes(const LatticeParameters& lattice,
                                      const DividendSchedule& schedule, double spot,
                                      double strike) {
  return ProportionalFirstNodes(OptionType::Call, &ProportionalCallTree, lattice, schedule, spot,
                                strike);
}

FirstNodes ProportionalPutFirstNodes(const LatticeParameters& lattice,
                                     const DividendSchedule& schedule, double spot,
                                     double strike) {
  return ProportionalFirstNodes(OptionType::Put, &ProportionalPutTree, lattice, schedule, spot,
                                strike);
}

}  // namespace qvk
