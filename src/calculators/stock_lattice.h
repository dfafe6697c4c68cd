#pragma once
// Binomial lattice for American stock options with discrete dividends.
//
// Two kinds of tree share one lattice set-up. The compound trees treat at most two dividends
// as cash amounts: every dividend splits the lattice, so each node before a dividend starts a
// lattice of its own for the rest of the term. The proportional trees treat any number of
// dividends as one fixed proportion of the share price per dividend date, so that the lattice
// recombines. Every tree returns the option value at node (startStep, downMoves): step 0 is the
// calculation date, step `steps` the expiry, and the node's share price is S·u^(startStep -
// 2·downMoves). Node prices come from one table of the powers of u, so a node has the same
// price in every lattice that contains it.

#include <array>

#include "engine/calendar.h"
#include "engine/dividend_schedule.h"

namespace qvk {

// The lattice holds at most this many steps.
inline constexpr int kMaxLatticeSteps = 55;

// Factorials for the binomial coefficients of the lattice: entries 0 to 33 hold i!, entries 34
// to 55 hold i!/33!, so that no entry exceeds about 1e38.
struct FactorialTable {
  std::array<double, kMaxLatticeSteps + 1> entries{};
};

FactorialTable BuildFactorialTable();

// The table every lattice calculation reads; built on first use and never changed.
const FactorialTable& Factorials();

// C(m, j) for 0 <= j <= m <= 55 from the scaled table; the scaling of the larger entries is
// cancelled by the choice of divisors. Throws CalculationError outside that range.
double BinomialCoefficient(const FactorialTable& table, int m, int j);

// One lattice from the calculation date to the expiry date.
struct LatticeParameters {
  DayNumber calculationDate = kNoDate;
  DayNumber expiryDate = kNoDate;
  int steps = 0;
  double term = 0.0;            // T, years to expiry
  double growth = 0.0;          // R, growth of money over one step at the annual rate
  double up = 0.0;              // u
  double down = 0.0;            // d = 1/u
  double downSquared = 0.0;     // d², the price ratio between neighbouring nodes of one step
  double upWeight = 0.0;        // pu, the up probability discounted over one step
  double downWeight = 0.0;      // pd = 1/R - pu
};

// Sets up a lattice of `steps` steps (1 to 55, else CalculationError) for the annual volatility
// and the annually compounded rate, both fractions. A volatility of 0 with a rate of 0 makes
// the up and down factors equal and fails by division by zero.
LatticeParameters SetUpLattice(double volatility, double rate, DayNumber expiryDate,
                               DayNumber calculationDate, int steps);

// American call and put with the dividends of the schedule as cash amounts. A call is exercised
// only just before a dividend and at expiry; a put at every node. The schedule may hold at most
// two dividends (CalculationError otherwise).
double CompoundCallTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                        double spot, double strike, int startStep, int downMoves);
double CompoundPutTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                       double spot, double strike, int startStep, int downMoves);

// American call and put with every dividend date taking the same proportion of the share price:
// the mean dividend amount over the spot price. A dividend on the expiry date is paid before the
// option's final payoff. These trees always build the whole lattice from step 0 at the spot
// price and stop the backward induction at startStep.
double ProportionalCallTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                            double spot, double strike, int startStep, int downMoves);
double ProportionalPutTree(const LatticeParameters& lattice, const DividendSchedule& schedule,
                           double spot, double strike, int startStep, int downMoves);

// Any of the four trees.
using LatticeTree = double (*)(const LatticeParameters& lattice, const DividendSchedule& schedule,
                               double spot, double strike, int startStep, int downMoves);

// The values at the six nodes of the first two steps, which the sensitivities read.
struct FirstNodes {
  double v00 = 0.0;  // (0, 0), the root
  double v10 = 0.0;  // (1, 0)
  double v11 = 0.0;  // (1, 1)
  double v20 = 0.0;  // (2, 0)
  double v21 = 0.0;  // (2, 1)
  double v22 = 0.0;  // (2, 2)
};

// True when every dividend falls after step 2. A tree started at a node of the first two
// steps then sees the dividends at the steps that the root's lattice gives them, so its value
// is the value that the root's lattice has at that node; a dividend at step 2 or before is
// moved to the start step instead, which values it differently.
bool DividendsAfterStepTwo(const LatticeParameters& lattice, const DividendSchedule& schedule);

// The tree's values at the six nodes, each exactly as the tree started at that node gives it.
// When DividendsAfterStepTwo holds they come from one valuation of the root's lattice (the
// compound call, which has no backward induction, shares the values beyond the first
// dividend); otherwise from six trees. Steps must be at least 2.
FirstNodes CompoundCallFirstNodes(const LatticeParameters& lattice,
                                  const DividendSchedule& schedule, double spot, double strike);
FirstNodes CompoundPutFirstNodes(const LatticeParameters& lattice,
                                 const DividendSchedule& schedule, double spot, double strike);
FirstNodes ProportionalCallFirstNodes(const LatticeParameters& lattice,
                                      const DividendSchedule& schedule, double spot,
                                      double strike);
FirstNodes ProportionalPutFirstNodes(const LatticeParameters& lattice,
                                     const DividendSchedule& schedule, double spot, double strike);

}  // namespace qvk
