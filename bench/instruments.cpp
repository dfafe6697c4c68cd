// Cost of valuing a stock option state (and the bond future kinds) through the instruments layer (checks of the day
// numbers, the calculator's inputs from the record, the model's operation) against the
// calculator called alone with inputs built beforehand.

#include <benchmark/benchmark.h>

#include "instruments/bond_future.h"
#include "instruments/future_settlement.h"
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

// ---- Bond futures

namespace fs = future_settlement;
namespace bf = bond_future;

// An 8 % bond at 103 maturing the argument's years after 01.03.1993, delivered on 10.06.1993,
// quarterly coupons; as the cheapest to deliver into a 6 % contract for the settlement.
InstrumentState SettlementState(int years) {
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  fs::kFuturePrice.Of(s) = 90.46;
  fs::kNominal.Of(s) = 250000.0;
  fs::kNotionalCoupon.Of(s) = 6.0;
  fs::kCtdCoupon.Of(s) = 8.0;
  fs::kCtdPrice.Of(s) = 103.0;
  fs::kCalculationDate.Of(s) = DateToDayNumber(1, 3, 1993);
  fs::kDeliveryDate.Of(s) = DateToDayNumber(10, 6, 1993);
  fs::kMaturity.Of(s) = DateToDayNumber(15, 7, 1993 + years);
  s.Flag(8) = 2;
  return s;
}

// One Start of the settlement form: the three modes in turn.
void BM_SettlementThroughTheLayer(benchmark::State& state) {
  InstrumentState s = SettlementState(static_cast<int>(state.range(0)));
  s.module = 1;
  s.kind = 5;
  const InstrumentDefinition& definition = *FindInstrument(s.module, s.kind);
  for (auto _ : state) {
    for (const ModeDefinition& mode : definition.modes) {
      benchmark::DoNotOptimize(CalculateMode(definition, s, mode.calcMode));
    }
  }
}
BENCHMARK(BM_SettlementThroughTheLayer)->ArgName("years")->Arg(10)->Arg(250);

void BM_SettlementCalculatorsAlone(benchmark::State& state) {
  const FutureSettlementInputs in =
      fs::CalculatorInputs(SettlementState(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ConversionFactor(in.notionalCoupon, in.coupon, in.deliveryDate, in.maturity, in.mode));
    benchmark::DoNotOptimize(InvoiceAmount(in));
    benchmark::DoNotOptimize(ImpliedRepoRate(in));
  }
}
BENCHMARK(BM_SettlementCalculatorsAlone)->ArgName("years")->Arg(10)->Arg(250);

// The implied rate of the bond future (25 Newton steps over the coupons to delivery) with the
// no-solution look at the end of its interval.
void BM_BondFutureImpliedRateThroughTheLayer(benchmark::State& state) {
  InstrumentState s = SettlementState(static_cast<int>(state.range(0)));
  s.module = 1;
  s.kind = 1;
  bf::kPrice.Of(s) = 103.0;
  bf::kNominal.Of(s) = 100000.0;
  bf::kCoupon.Of(s) = 8.0;
  bf::kFutureValue.Of(s) = 102500.0;
  const InstrumentDefinition& definition = *FindInstrument(s.module, s.kind);
  for (auto _ : state) benchmark::DoNotOptimize(CalculateMode(definition, s, bf::kImpliedRate));
}
BENCHMARK(BM_BondFutureImpliedRateThroughTheLayer)->ArgName("years")->Arg(10)->Arg(250);

}  // namespace
}  // namespace qvk
