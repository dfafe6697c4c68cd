// Cost of valuing a stock option state through the instruments layer (checks of the day
// numbers, the calculator's inputs from the record, the model's operation) against the
// calculator called alone with inputs built beforehand.

#include <benchmark/benchmark.h>

#include "instruments/instrument.h"
#include "instruments/stock_option.h"

namespace qvk {
namespace {

namespace so = stock_option;

// An american call on a share at 500, strike 550, two quarterly dividends of 5.
InstrumentState StockState(std::uint8_t model) {
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  so::kSpot.Of(s) = 500.0;
  so::kStrike.Of(s) = 550.0;
  so::kRate.Of(s) = 10.505;
  so::kVolatility.Of(s) = 25.38;
  so::kCalculationDate.Of(s) = DateToDayNumber(10, 11, 1991);
  so::kExpiryDate.Of(s) = DateToDayNumber(31, 12, 1992);
  so::kDividend1.Of(s) = 5.0;
  so::kNextDividendDate.Of(s) = DateToDayNumber(10, 8, 1992);
  so::kDividendFrequency.Of(s) = so::kQuarterly;
  s.iterations = 55;
  s.model = model;
  return s;
}

// Argument: the model code (0 Black/Scholes, 1 binomial).
void BM_StockOptionThroughTheLayer(benchmark::State& state) {
  const InstrumentState s = StockState(static_cast<std::uint8_t>(state.range(0)));
  const InstrumentDefinition& definition = *FindInstrument(s.module, s.kind);
  for (auto _ : state) benchmark::DoNotOptimize(CalculateMode(definition, s, so::kTheoreticalValue));
}
BENCHMARK(BM_StockOptionThroughTheLayer)->ArgName("model")->Arg(0)->Arg(1);

void BM_StockOptionCalculatorAlone(benchmark::State& state) {
  const StockOptionInputs in = so::CalculatorInputs(StockState(0));
  const bool binomial = state.range(0) == 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(binomial ? BinomialCallValue(in) : BlackScholesStockValue(in));
  }
}
BENCHMARK(BM_StockOptionCalculatorAlone)->ArgName("model")->Arg(0)->Arg(1);

// The sensitivities, which the form computes with every result when they are asked for.
void BM_StockSensitivitiesThroughTheLayer(benchmark::State& state) {
  const InstrumentState s = StockState(static_cast<std::uint8_t>(state.range(0)));
  const InstrumentDefinition& definition = *FindInstrument(s.module, s.kind);
  Sensitivities values;
  for (auto _ : state) {
    CalculateSensitivities(definition, s, values);
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_StockSensitivitiesThroughTheLayer)->ArgName("model")->Arg(0)->Arg(1);

void BM_StockSensitivitiesCalculatorAlone(benchmark::State& state) {
  const StockOptionInputs in = so::CalculatorInputs(StockState(0));
  const bool binomial = state.range(0) == 1;
  Sensitivities values;
  for (auto _ : state) {
    benchmark::DoNotOptimize(binomial ? BinomialSensitivities(in, false, values)
                                      : BlackScholesStockSensitivities(in, values));
  }
}
BENCHMARK(BM_StockSensitivitiesCalculatorAlone)->ArgName("model")->Arg(0)->Arg(1);

}  // namespace
}  // namespace qvk
