// The pricing kernels side by side with their counterparts in an independent library, on the
// worked example (S 500, K 550, σ 0.2538, r 0.10505 annual, 10 November 1991 to 31 December
// 1992). After the runs the program prints one table: the median time of each kernel, of its
// counterpart, and their ratio. By default the benchmarks run interleaved in random order with
// repetitions, so that a load on the machine falls on both sides alike; the usual
// --benchmark_... options override the defaults.
//
// The counterparts: blackFormula on a precomputed forward, standard deviation and discount
// factor (the bare formula, without dates and rates); a VanillaOption with the analytic
// European engine, the Barone-Adesi-Whaley engine and a 55-step Cox-Ross-Rubinstein tree,
// each recalculated on every iteration; BlackCalculator with the value and the five Greeks and
// the elasticity; the tree's value with its Greeks and two re-valuations with the rate and the
// volatility bumped; VanillaOption::impliedVolatility on the European option.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <ql/exercise.hpp>
#include <ql/instruments/vanillaoption.hpp>
#include <ql/pricingengines/blackcalculator.hpp>
#include <ql/pricingengines/blackformula.hpp>
#include <ql/pricingengines/vanilla/analyticeuropeanengine.hpp>
#include <ql/pricingengines/vanilla/baroneadesiwhaleyengine.hpp>
#include <ql/pricingengines/vanilla/binomialengine.hpp>
#include <ql/processes/blackscholesprocess.hpp>
#include <ql/quotes/simplequote.hpp>
#include <ql/settings.hpp>
#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual36525.hpp>
#include <string>
#include <vector>

#include "../tests/calculators/stock_example.h"
#include "../tests/engine/example_inputs.h"
#include "calculators/stock_option.h"
#include "engine/approximation.h"
#include "engine/european.h"
#include "engine/implied_volatility.h"

namespace qvk {
namespace {

namespace ql = QuantLib;

constexpr double kSpot = 500.0;
constexpr double kStrike = 550.0;
constexpr double kVolatility = 0.2538;
// The term is 366 days from 10 November 1991 to 10 November 1992, which span 29 February 1992,
// plus 51 days to 31 December. 417 / 365.25 is about 1.1417 years, the same fraction that
// Actual36525 gives for the dates in Market, so the bare formulas and the engines price the same
// term.
constexpr double kTime = 417.0 / 365.25;
// An absolute step for the one-sided re-valuations of the tree: the volatility goes from 0.2538 to
// 0.2539, the rate up by one basis point.
constexpr double kBump = 0.0001;
constexpr int kSteps = 55;
const double kRate = std::log(1.10505);  // continuous

// ---- this system's kernels ----

template <typename Kernel>
void Run(benchmark::State& state, Kernel kernel) {
  // The result is otherwise unused, so without DoNotOptimize the whole call could be removed. The
  // kernel comes in as a template parameter, which lets the lambda be inlined and adds no indirect
  // call to very short timings.
  for (auto _ : state) benchmark::DoNotOptimize(kernel());
}

void QvkEuropeanValue(benchmark::State& state) {
  PricingInputs in = ExampleInputs();
  Run(state, [&] {
    // The inputs are built once, outside the timed loop, and stay the same. Passing them as a
    // non-const object makes the compiler assume they may have changed; otherwise it could compute
    // the value once and reuse it for every iteration. The other Qvk benchmarks repeat this step
    // for the same reason.
    benchmark::DoNotOptimize(in);
    return EuropeanValue(in);
  });
}

void QvkEuropeanSensitivities(benchmark::State& state) {
  PricingInputs in = ExampleInputs();
  Sensitivities s;
  Run(state, [&] {
    benchmark::DoNotOptimize(in);
    const double value = EuropeanSensitivities(in, s);
    // Nothing reads the Greeks afterwards. This keeps the writes to s alive, so that the run
    // doesn't shrink to timing the value alone.
    benchmark::DoNotOptimize(s);
    return value;
  });
}

void QvkApproximationPut(benchmark::State& state) {
  PricingInputs in = ExampleInputs(OptionType::Put);
  Run(state, [&] {
    benchmark::DoNotOptimize(in);
    return ApproximationValue(in);
  });
}

void QvkBinomialPut(benchmark::State& state) {
  StockOptionInputs in = StockExample(OptionType::Put);
  Run(state, [&] {
    benchmark::DoNotOptimize(in);
    return BinomialPutValue(in);
  });
}

void QvkBinomialSensitivitiesPut(benchmark::State& state) {
  StockOptionInputs in = StockExample(OptionType::Put);
  Sensitivities s;
  Run(state, [&] {
    benchmark::DoNotOptimize(in);
    const double value = BinomialSensitivities(in, false, s);
    benchmark::DoNotOptimize(s);
    return value;
  });
}

void QvkEuropeanImpliedVolatility(benchmark::State& state) {
  // 58.1941 is the value of the example's call at a volatility of 0.2538, so the search should end
  // near that number. QlImpliedVolatility solves for the same price; change both together.
  PricingInputs in = ForVolatility(ExampleInputs(), 58.1941);
  Run(state, [&] {
    benchmark::DoNotOptimize(in);
    return EuropeanImpliedVolatility(in);
  });
}

// ---- the counterparts ----

// One option on the example's market, with quotes that the bumps can move.
struct Market {
  ql::Date today{10, ql::November, 1991};
  ql::Date expiry{31, ql::December, 1992};
  ql::DayCounter days = ql::Actual36525();
  ql::ext::shared_ptr<ql::SimpleQuote> spot = ql::ext::make_shared<ql::SimpleQuote>(kSpot);
  ql::ext::shared_ptr<ql::SimpleQuote> rate = ql::ext::make_shared<ql::SimpleQuote>(kRate);
  ql::ext::shared_ptr<ql::SimpleQuote> volatility =
      ql::ext::make_shared<ql::SimpleQuote>(kVolatility);
  // Assigned in the constructor body, once the dates, day counter and quotes declared above are
  // initialised. The engines take this shared process, so a change to one of the quotes reaches
  // them.
  ql::ext::shared_ptr<ql::BlackScholesMertonProcess> process;

  Market() {
    // The evaluation date is a process-wide setting of the library. Left at its default, the
    // current date, the 1992 expiry would lie in the past and the options would count as expired.
    // Each Market sets the same date, so building several in one run does no harm.
    ql::Settings::instance().evaluationDate() = today;
    // The curve keeps a handle to the quote rather than its number, so a later setValue moves the
    // curve without building a new one.
    const auto curve = [&](const ql::ext::shared_ptr<ql::Quote>& quote) {
      return ql::Handle<ql::YieldTermStructure>(ql::ext::make_shared<ql::FlatForward>(
          today, ql::Handle<ql::Quote>(quote), days, ql::Continuous));
    };
    // The curves go in as dividend yield first, then risk-free rate. The dividend yield is a fixed
    // zero, which lets the share grow at the full rate, as the forward in QlBlackFormula does.
    process = ql::ext::make_shared<ql::BlackScholesMertonProcess>(
        ql::Handle<ql::Quote>(spot), curve(ql::ext::make_shared<ql::SimpleQuote>(0.0)),
        curve(rate),
        ql::Handle<ql::BlackVolTermStructure>(ql::ext::make_shared<ql::BlackConstantVol>(
            today, ql::NullCalendar(), ql::Handle<ql::Quote>(volatility), days)));
  }

  // An American option may be exercised from today to expiry, a European one at expiry only. The
  // option is returned without an engine: the caller must set one before asking for NPV(), or the
  // library throws.
  ql::VanillaOption Option(ql::Option::Type type, bool american) const {
    ql::ext::shared_ptr<ql::Exercise> exercise;
    if (american)
      exercise = ql::ext::make_shared<ql::AmericanExercise>(today, expiry);
    else
      exercise = ql::ext::make_shared<ql::EuropeanExercise>(expiry);
    return {ql::ext::make_shared<ql::PlainVanillaPayoff>(type, kStrike), exercise};
  }
};

// The value of an option with the engine, recalculated on every iteration.
void Recalculated(benchmark::State& state, ql::VanillaOption& option) {
  for (auto _ : state) {
    // Instruments cache their results. Without this call NPV() would price the option in the first
    // iteration and only return the stored number in the rest.
    option.recalculate();
    benchmark::DoNotOptimize(option.NPV());
  }
}

void QlBlackFormula(benchmark::State& state) {
  // In numbers: forward about 560.40, standard deviation about 0.2712, discount factor about
  // 0.8922. All three are computed before the loop, so their cost isn't part of the timing.
  double forward = kSpot * std::exp(kRate * kTime);
  double stdDev = kVolatility * std::sqrt(kTime);
  double discount = std::exp(-kRate * kTime);
  for (auto _ : state) {
    benchmark::DoNotOptimize(forward);
    benchmark::DoNotOptimize(stdDev);
    benchmark::DoNotOptimize(discount);
    benchmark::DoNotOptimize(ql::blackFormula(ql::Option::Call, kStrike, forward, stdDev, discount));
  }
}

void QlAnalyticEuropean(benchmark::State& state) {
  const Market market;
  ql::VanillaOption option = market.Option(ql::Option::Call, false);
  option.setPricingEngine(ql::ext::make_shared<ql::AnalyticEuropeanEngine>(market.process));
  Recalculated(state, option);
}

void QlBlackCalculator(benchmark::State& state) {
  double forward = kSpot * std::exp(kRate * kTime);
  double stdDev = kVolatility * std::sqrt(kTime);
  double discount = std::exp(-kRate * kTime);
  for (auto _ : state) {
    benchmark::DoNotOptimize(forward);
    benchmark::DoNotOptimize(stdDev);
    benchmark::DoNotOptimize(discount);
    // Built anew in each iteration because the constructor does the work that the value and the
    // Greeks share; outside the loop only the cheap final steps would be timed.
    const ql::BlackCalculator c(ql::Option::Call, kStrike, forward, stdDev, discount);
    benchmark::DoNotOptimize(c.value());
    benchmark::DoNotOptimize(c.delta(kSpot));
    benchmark::DoNotOptimize(c.gamma(kSpot));
    benchmark::DoNotOptimize(c.rho(kTime));
    benchmark::DoNotOptimize(c.theta(kSpot, kTime));
    benchmark::DoNotOptimize(c.vega(kTime));
    benchmark::DoNotOptimize(c.elasticity(kSpot));
  }
}

void QlBaroneAdesiWhaleyPut(benchmark::State& state) {
  const Market market;
  ql::VanillaOption option = market.Option(ql::Option::Put, true);
  option.setPricingEngine(
      ql::ext::make_shared<ql::BaroneAdesiWhaleyApproximationEngine>(market.process));
  Recalculated(state, option);
}

ql::ext::shared_ptr<ql::PricingEngine> Tree(const Market& market) {
  // The step count is the one named in the table's "55" rows. The engine shares the market's
  // process, which is what lets QlTreeSensitivitiesPut bump a quote and price again with the same
  // engine.
  return ql::ext::make_shared<ql::BinomialVanillaEngine<ql::CoxRossRubinstein>>(market.process,
                                                                               kSteps);
}

void QlTreePut(benchmark::State& state) {
  const Market market;
  ql::VanillaOption option = market.Option(ql::Option::Put, true);
  option.setPricingEngine(Tree(market));
  Recalculated(state, option);
}

void QlTreeSensitivitiesPut(benchmark::State& state) {
  const Market market;
  ql::VanillaOption option = market.Option(ql::Option::Put, true);
  option.setPricingEngine(Tree(market));
  for (auto _ : state) {
    option.recalculate();
    benchmark::DoNotOptimize(option.NPV());
    benchmark::DoNotOptimize(option.delta());
    benchmark::DoNotOptimize(option.gamma());
    benchmark::DoNotOptimize(option.theta());
    // setValue notifies the option through curve, process and engine, so the next NPV() builds a
    // new tree. An iteration thus prices three trees: the base one, one with the higher rate and
    // one with the higher volatility. The market is const, but its quotes are reached through
    // pointers and can still be set.
    market.rate->setValue(kRate + kBump);
    benchmark::DoNotOptimize(option.NPV());
    // The rate goes back before the volatility moves, so that each re-valuation differs from the
    // base in one input. No value is asked for in between, so the reset costs no extra tree.
    market.rate->setValue(kRate);
    market.volatility->setValue(kVolatility + kBump);
    benchmark::DoNotOptimize(option.NPV());
    market.volatility->setValue(kVolatility);
  }
}

void QlImpliedVolatility(benchmark::State& state) {
  const Market market;
  ql::VanillaOption option = market.Option(ql::Option::Call, false);
  option.setPricingEngine(ql::ext::make_shared<ql::AnalyticEuropeanEngine>(market.process));
  for (auto _ : state) benchmark::DoNotOptimize(option.impliedVolatility(58.1941, market.process));
}

// The registered function name is the key under which TableReporter stores the time and by which
// kRows looks it up. Renaming a benchmark here without changing its string in kRows makes its row
// vanish from the table without a message.
BENCHMARK(QvkEuropeanValue);
BENCHMARK(QvkEuropeanSensitivities);
BENCHMARK(QvkApproximationPut);
BENCHMARK(QvkBinomialPut);
BENCHMARK(QvkBinomialSensitivitiesPut);
BENCHMARK(QvkEuropeanImpliedVolatility);
BENCHMARK(QlBlackFormula);
BENCHMARK(QlAnalyticEuropean);
BENCHMARK(QlBlackCalculator);
BENCHMARK(QlBaroneAdesiWhaleyPut);
BENCHMARK(QlTreePut);
BENCHMARK(QlTreeSensitivitiesPut);
BENCHMARK(QlImpliedVolatility);

struct Row {
  const char* kernel;
  const char* ours;
  const char* counterpart;
  const char* theirs;
  // The highest acceptable ratio of our time to the library's: 0.025 asks for a kernel at least 40
  // times as fast as its counterpart.
  double goal;
};

// One measured benchmark may serve several rows: QvkEuropeanValue is compared both with the bare
// formula and with the full option and engine.
const Row kRows[] = {
    {"EuropeanValue", "QvkEuropeanValue", "blackFormula (bare)", "QlBlackFormula", 0.9},
    {"EuropeanValue", "QvkEuropeanValue", "VanillaOption + AnalyticEuropeanEngine",
     "QlAnalyticEuropean", 0.025},
    {"EuropeanSensitivities", "QvkEuropeanSensitivities", "BlackCalculator value + Greeks",
     "QlBlackCalculator", 0.35},
    {"ApproximationValue put", "QvkApproximationPut", "BaroneAdesiWhaleyApproximationEngine",
     "QlBaroneAdesiWhaleyPut", 0.25},
    {"BinomialPutValue 55", "QvkBinomialPut", "CRR 55 American put", "QlTreePut", 0.05},
    {"BinomialSensitivities put 55", "QvkBinomialSensitivitiesPut",
     "CRR value + Greeks + 2 bumps", "QlTreeSensitivitiesPut", 0.15},
    {"EuropeanImpliedVolatility", "QvkEuropeanImpliedVolatility", "impliedVolatility",
     "QlImpliedVolatility", 0.03},
};

// Shows the runs as usual and keeps the time per iteration of each benchmark: the median when
// there are repetitions, else the single run.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // This reporter takes the place of the default one, so the usual console output appears only
    // because the call is passed on.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // With repetitions, the mean, the deviation and the single runs are passed over and the
      // median is kept. With --benchmark_repetitions=1 there is no median, and the one iteration
      // run is taken instead.
      if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
        nanoseconds_[name] = run.GetAdjustedRealTime() * Scale(run.time_unit);
    }
  }

  void PrintTable() const {
    std::printf("\n%-30s %12s  %-40s %12s %9s %7s\n", "kernel", "QVK ns", "counterpart",
                "library ns", "ratio", "goal");
    for (const Row& row : kRows) {
      const auto ours = nanoseconds_.find(row.ours);
      const auto theirs = nanoseconds_.find(row.theirs);
      // A benchmark left out by --benchmark_filter has no time, so rows that need it are skipped
      // rather than divided by a missing number.
      if (ours == nanoseconds_.end() || theirs == nanoseconds_.end()) continue;
      // Below 1 means our kernel is faster: 30 ns against 100 ns prints 0.300x, which meets a goal
      // of 0.35. A ratio equal to the goal also counts as met.
      const double ratio = ours->second / theirs->second;
      std::printf("%-30s %12.1f  %-40s %12.1f %8.3fx %6.3fx %s\n", row.kernel, ours->second,
                  row.counterpart, theirs->second, ratio, row.goal,
                  ratio <= row.goal ? "met" : "missed");
    }
  }

 private:
  // GetAdjustedRealTime gives the time in the run's own unit. Bringing it to nanoseconds keeps the
  // ratios right when two benchmarks report in different units: 2.5 microseconds become 2500.
  static double Scale(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1.0;
    }
  }

  std::map<std::string, double> nanoseconds_;
};

// Both sides value the same options; their results are shown once before the runs.
void PrintValues() {
  const Market market;
  ql::VanillaOption european = market.Option(ql::Option::Call, false);
  european.setPricingEngine(ql::ext::make_shared<ql::AnalyticEuropeanEngine>(market.process));
  ql::VanillaOption approximation = market.Option(ql::Option::Put, true);
  approximation.setPricingEngine(
      ql::ext::make_shared<ql::BaroneAdesiWhaleyApproximationEngine>(market.process));
  ql::VanillaOption tree = market.Option(ql::Option::Put, true);
  tree.setPricingEngine(Tree(market));
  std::printf("European call     %.6f  library %.6f\n", EuropeanValue(ExampleInputs()),
              european.NPV());
  std::printf("approximation put %.6f  library %.6f\n",
              ApproximationValue(ExampleInputs(OptionType::Put)), approximation.NPV());
  std::printf("55-step put       %.6f  library %.6f\n", BinomialPutValue(StockExample(OptionType::Put)),
              tree.NPV());
  std::printf("implied vol       %.7f  library %.7f\n\n",
              EuropeanImpliedVolatility(ForVolatility(ExampleInputs(), 58.1941)),
              european.impliedVolatility(58.1941, market.process));
}

}  // namespace
}  // namespace qvk

int main(int argc, char** argv) {
  // Defaults first, so that options given on the command line win.
  std::vector<char*> args{argv[0]};
  // Initialize takes char* arguments, so the defaults live in named strings that outlast every use
  // of the pointers in args.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string repetitions = "--benchmark_repetitions=15";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.push_back(interleave.data());
  args.push_back(repetitions.data());
  args.push_back(aggregates.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  // Options are read in order and a later one overrides an earlier one, which is why argv was
  // appended after the defaults. Recognised options are removed and count is lowered, so whatever
  // remains beyond the program name is unknown and ends the program before any pricing.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  qvk::PrintValues();
  qvk::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTable();
  benchmark::Shutdown();
  return 0;
}
