// One benchmark per currency and commodity family, each on its most expensive operation.

#include <benchmark/benchmark.h>

#include "calculators/commodity.h"
#include "calculators/currency.h"

namespace qvk {
namespace {

// The deals below are dated from this day number, with delivery or expiry a fixed number of days
// later, so their terms don't depend on the day of the run: 142000 + 180 gives 142180.
constexpr DayNumber kCalculationDate = 142000;

// Times the forward's value and sensitivities in one call; the inputs are filled once, outside the
// timed loop.
void CurrencyForwardSensitivitiesBench(benchmark::State& state) {
  CurrencyForwardInputs in;
  in.spot = 1.6925;
  in.domesticRate = 0.09;
  in.foreignRate = 0.055;
  in.calculationDate = kCalculationDate;
  in.deliveryDate = kCalculationDate + 180;
  Sensitivities s;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CurrencyForwardSensitivities(in, s));
    // The sensitivities leave through the output argument, so keeping the return value alone would
    // let the compiler drop the stores into s.
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(CurrencyForwardSensitivitiesBench);

void CommodityFutureSensitivitiesBench(benchmark::State& state) {
  CommodityFutureInputs in;
  in.spot = 100.0;
  in.rate = 0.07;
  in.carryCost = 0.04;
  in.convenienceYield = 3.0;
  in.calculationDate = kCalculationDate;
  in.deliveryDate = kCalculationDate + 270;
  // With the flag off, the 3.0 above counts as an amount of money. Read as a rate, it would mean
  // 300 %, since rates are fractions here (0.07 is 7 %).
  in.convenienceYieldIsRate = false;
  Sensitivities s;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CommodityFutureSensitivities(in, s));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(CommodityFutureSensitivitiesBench);

// Leaves the option type and the option value at the defaults of the struct; a caller that inverts
// a price has to set optionValue itself.
CurrencyOptionInputs SpotRateOption() {
  CurrencyOptionInputs in;
  in.spot = 1.6925;
  in.strike = 1.70;
  in.volatility = 0.12;
  in.domesticRate = 0.09;
  in.foreignRate = 0.055;
  in.calculationDate = kCalculationDate;
  in.expiryDate = kCalculationDate + 180;
  return in;
}

void ApproximationCurrencyImpliedVolatilityBench(benchmark::State& state) {
  CurrencyOptionInputs in = SpotRateOption();
  // The price comes from the same model at volatility 0.12, so the search has a solution by
  // construction. It is computed before the loop and is not part of the measured time.
  in.optionValue = ApproximationCurrencyValue(in);
  for (auto _ : state) benchmark::DoNotOptimize(ApproximationCurrencyImpliedVolatility(in));
}
BENCHMARK(ApproximationCurrencyImpliedVolatilityBench);

void ApproximationForwardRateOptionSensitivitiesBench(benchmark::State& state) {
  ForwardRateOptionInputs in;
  in.optionType = OptionType::Put;
  // The underlying is given as a forward rate, 0.02 above the strike, so this put is out of the
  // money.
  in.forwardRate = 1.72;
  in.strike = 1.70;
  in.volatility = 0.12;
  in.domesticRate = 0.09;
  in.calculationDate = kCalculationDate;
  in.expiryDate = kCalculationDate + 180;
  Sensitivities s;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ApproximationForwardRateOptionSensitivities(in, s));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(ApproximationForwardRateOptionSensitivitiesBench);

void ApproximationCommodityOptionImpliedPriceBench(benchmark::State& state) {
  CommodityOptionInputs in;
  in.optionType = OptionType::Put;
  in.spot = 100.0;
  in.strike = 105.0;
  in.volatility = 0.25;
  in.rate = 0.07;
  in.carryCost = 6.0;
  in.convenienceYield = 3.0;
  in.calculationDate = kCalculationDate;
  in.expiryDate = kCalculationDate + 270;
  // Both flags are off because 6.0 and 3.0 are amounts, not rates.
  in.carryCostIsRate = false;
  in.convenienceYieldIsRate = false;
  // Has to follow all the other assignments, as the model reads them, flags included. The implied
  // price search then looks for a spot that is known to exist, the 100.0 set above.
  in.optionValue = ApproximationCommodityOptionValue(in);
  for (auto _ : state) benchmark::DoNotOptimize(ApproximationCommodityOptionImpliedPrice(in));
}
BENCHMARK(ApproximationCommodityOptionImpliedPriceBench);

}  // namespace
}  // namespace qvk
