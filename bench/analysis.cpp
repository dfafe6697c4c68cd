// The chart's curves and the model comparison: a 200-point curve of a 55-step binomial
// american put, of its value and of a sensitivity (each point computes all six), and the
// comparison of the four stock option models.

#include <benchmark/benchmark.h>

#include "analysis/chart.h"
#include "analysis/model_comparison.h"
#include "instruments/stock_option.h"

namespace qvk {
namespace {

namespace so = stock_option;

// Price 100, strike 95, a year to expiry, rate 5 %, volatility 25 %, 55 steps.
InstrumentState AmericanPut() {
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  so::kSpot.Of(s) = 100.0;
  so::kStrike.Of(s) = 95.0;
  so::kRate.Of(s) = 5.0;
  so::kVolatility.Of(s) = 25.0;
  so::kExpiryDate.Of(s) = DateToDayNumber(24, 12, 2027);
  s.optionType = 1;
  s.exerciseStyle = 0;
  s.model = so::kBinomial;
  s.iterations = 55;
  return s;
}

void Curve(benchmark::State& run, ChartQuantity quantity) {
  const InstrumentState put = AmericanPut();
  const InstrumentDefinition& definition = so::Definition();
  ChartRequest request = DefaultChartRequest(definition, put, ChartInputs(definition, put)[0]);
  request.quantity = quantity;
  for (auto _ : run) {
    benchmark::DoNotOptimize(ComputeCurve(definition, put, request));
  }
}

void BM_ValueCurve200Points(benchmark::State& run) { Curve(run, ChartQuantity::Value); }
void BM_SensitivityCurve200Points(benchmark::State& run) { Curve(run, ChartQuantity::Delta); }

void BM_CompareFourStockModels(benchmark::State& run) {
  const InstrumentState put = AmericanPut();
  for (auto _ : run) {
    benchmark::DoNotOptimize(CompareModels(so::Definition(), put));
  }
}

BENCHMARK(BM_ValueCurve200Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SensitivityCurve200Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareFourStockModels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qvk
