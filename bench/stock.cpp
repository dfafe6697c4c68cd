// Cost per call of the binomial stock option operations at 55 steps on the worked example.

#include <benchmark/benchmark.h>

#include "../tests/calculators/stock_example.h"
#include "calculators/stock_option.h"

namespace qvk {
namespace {

// Quarterly dividends of 5: from 10 August 1992 two (cash amounts under "Binomialmodell"),
// from 10 February 1992 four (a proportion of the share price).
StockOptionInputs WithDividends(StockOptionInputs in, int count) {
  if (count == 0) return in;
  return WithDividend(in, 5.0, DateToDayNumber(10, count == 2 ? 8 : 2, 1992),
                      DividendFrequency::Quarterly);
}

void BM_BinomialValue(benchmark::State& state) {
  const OptionType type = state.range(0) == 0 ? OptionType::Call : OptionType::Put;
  const StockOptionInputs in = WithDividends(StockExample(type), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(type == OptionType::Call ? BinomialCallValue(in)
                                                      : BinomialPutValue(in));
  }
}
// Arguments: call 0 / put 1, number of dividends.
BENCHMARK(BM_BinomialValue)->ArgNames({"put", "dividends"})->ArgsProduct({{0, 1}, {0, 2, 4}});

void BM_BinomialSensitivities(benchmark::State& state) {
  const OptionType type = state.range(0) == 0 ? OptionType::Call : OptionType::Put;
  const StockOptionInputs in = WithDividends(StockExample(type), static_cast<int>(state.range(1)));
  Sensitivities s;
  for (auto _ : state) benchmark::DoNotOptimize(BinomialSensitivities(in, false, s));
}
BENCHMARK(BM_BinomialSensitivities)->ArgNames({"put", "dividends"})->ArgsProduct({{0, 1}, {0, 2}});

void BM_BinomialImpliedVolatility(benchmark::State& state) {
  const OptionType type = state.range(0) == 0 ? OptionType::Call : OptionType::Put;
  StockOptionInputs in = WithDividends(StockExample(type), static_cast<int>(state.range(1)));
  in.optionValue = type == OptionType::Call ? 50.0 : 60.0;
  for (auto _ : state) benchmark::DoNotOptimize(BinomialImpliedVolatility(in, false));
}
BENCHMARK(BM_BinomialImpliedVolatility)
    ->ArgNames({"put", "dividends"})
    ->ArgsProduct({{0, 1}, {0, 2}});

// The lattice's cost against its size: the argument is the step count, a put without dividends
// (every node an exercise decision) and a call (a closed sum over the terminal nodes).
void BM_LatticeSteps(benchmark::State& state) {
  const OptionType type = state.range(0) == 0 ? OptionType::Call : OptionType::Put;
  StockOptionInputs in = StockExample(type);
  in.steps = static_cast<int>(state.range(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(type == OptionType::Call ? BinomialCallValue(in)
                                                      : BinomialPutValue(in));
  }
  state.counters["nodes"] = static_cast<double>(in.steps) * (in.steps + 1) / 2.0;
}
BENCHMARK(BM_LatticeSteps)
    ->ArgNames({"put", "steps"})
    ->ArgsProduct({{0, 1}, {15, 25, 35, 45, 55}});

}  // namespace
}  // namespace qvk
