// Cost per call of the engine's entries on the worked example (S 500, K 550, σ 0.2538,
// r 0.10505, 417 days).

#include <benchmark/benchmark.h>

#include "../tests/engine/example_inputs.h"
#include "engine/european.h"
#include "engine/numerics.h"

namespace qvk {
namespace {

void BM_CumulativeNormal(benchmark::State& state) {
  double x = -3.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CumulativeNormal(x));
    x = x > 3.0 ? -3.0 : x + 0.001;
  }
}
BENCHMARK(BM_CumulativeNormal);

void BM_EuropeanValue(benchmark::State& state) {
  PricingInputs in = ExampleInputs();
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(EuropeanValue(in));
  }
}
BENCHMARK(BM_EuropeanValue);

void BM_EuropeanValueWithDividends(benchmark::State& state) {
  PricingInputs in = WithQuarterlyDividends(ExampleInputs(), 5.0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(EuropeanValue(in));
  }
}
BENCHMARK(BM_EuropeanValueWithDividends);

}  // namespace
}  // namespace qvk
