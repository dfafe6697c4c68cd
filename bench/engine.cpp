// Cost per call of the engine's entries on the worked example (S 500, K 550, σ 0.2538,
// r 0.10505, 417 days).

#include <benchmark/benchmark.h>

#include "../tests/engine/example_inputs.h"
#include "engine/approximation.h"
#include "engine/european.h"
#include "engine/implied_price.h"
#include "engine/implied_volatility.h"
#include "engine/numerics.h"

namespace qvk {
namespace {

// The argument sweeps from -3 to just past 3 in steps of 0.001, about 6000 values, and starts
// again, so the time is an average over the range and not the cost of one point.
void BM_CumulativeNormal(benchmark::State& state) {
  double x = -3.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CumulativeNormal(x));
    x = x > 3.0 ? -3.0 : x + 0.001;
  }
}
BENCHMARK(BM_CumulativeNormal);

using Entry = double (*)(const PricingInputs&);

void BM_Entry(benchmark::State& state, Entry entry, PricingInputs in) {
  for (auto _ : state) {
    // Makes the compiler treat the inputs as changed in each round, so that it cannot move the
    // call out of the loop or reuse an earlier result.
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(entry(in));
  }
}

// Works on its own copy, so the shared kCall is left as it is for the other benchmarks.
PricingInputs WithYield(PricingInputs in) {
  in.dividendYield = 0.03;
  return in;
}

// Fits the two-argument function to the Entry signature; the sensitivities go into a local and are
// dropped.
double EuropeanSensitivitiesEntry(const PricingInputs& in) {
  Sensitivities s;
  return EuropeanSensitivities(in, s);
}

double ApproximationSensitivitiesEntry(const PricingInputs& in) {
  Sensitivities s;
  return ApproximationSensitivities(in, s);
}

const PricingInputs kCall = ExampleInputs();
const PricingInputs kPut = ExampleInputs(OptionType::Put);

BENCHMARK_CAPTURE(BM_Entry, EuropeanValue, EuropeanValue, kCall);
BENCHMARK_CAPTURE(BM_Entry, EuropeanValueWithDividends, EuropeanValue,
                  WithQuarterlyDividends(kCall, 5.0));
BENCHMARK_CAPTURE(BM_Entry, ApproximationValueCallWithYield, ApproximationValue, WithYield(kCall));
BENCHMARK_CAPTURE(BM_Entry, ApproximationValuePut, ApproximationValue, kPut);
BENCHMARK_CAPTURE(BM_Entry, EuropeanSensitivities, EuropeanSensitivitiesEntry, kCall);
BENCHMARK_CAPTURE(BM_Entry, ApproximationSensitivitiesPut, ApproximationSensitivitiesEntry, kPut);
BENCHMARK_CAPTURE(BM_Entry, EuropeanImpliedVolatility, EuropeanImpliedVolatility,
                  ForVolatility(kCall, 58.1941));
BENCHMARK_CAPTURE(BM_Entry, ApproximationImpliedVolatilityPut, ApproximationImpliedVolatility,
                  ForVolatility(kPut, 62.2298));
BENCHMARK_CAPTURE(BM_Entry, EuropeanImpliedPrice, EuropeanImpliedPrice, ForPrice(kCall, 58.1941));
BENCHMARK_CAPTURE(BM_Entry, ApproximationImpliedPricePut, ApproximationImpliedPrice,
                  ForPrice(kPut, 62.2298));

// The European value against the number of dividends: quarterly dividends of 2 from 10 February
// 1992, the expiry moved out by whole years; the argument is the number of dividends.
void BM_EuropeanValueDividends(benchmark::State& state) {
  PricingInputs in = WithQuarterlyDividends(kCall, 2.0);
  // Set after WithQuarterlyDividends, so that this date holds whatever the helper put there.
  in.nextDividendDate = Day(10, 2, 1992);
  const int count = static_cast<int>(state.range(0));
  // The expiry falls ten days after the last dividend wanted: 4 gives 20 November 1992, after
  // those of February, May, August and November, and 16 gives 20 November 1995. Zero needs its own
  // date before the first dividend, as the formula would give month -1.
  in.expiryDate = count == 0 ? Day(1, 2, 1992) : Day(20, 2 + 3 * ((count - 1) % 4), 1992 + (count - 1) / 4);
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(EuropeanValue(in));
  }
}
BENCHMARK(BM_EuropeanValueDividends)->Arg(0)->Arg(1)->Arg(4)->Arg(16)->Arg(40)->Arg(100);

}  // namespace
}  // namespace qvk
