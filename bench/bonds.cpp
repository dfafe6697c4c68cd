// Cost per call of the bond arithmetic that the bond forms run on every Start: the yield of a
// bond from its price, the conversion factors of the three exchanges and the implied repo rate.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "calculators/bond_arithmetic.h"

namespace qvk {
namespace {

DayNumber Day(int day, int month, int year) {
  return DateToDayNumber(static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                         static_cast<std::int16_t>(year));
}

// A 7 % bond at 12 % yield; the argument is its years to run.
void BM_BondImpliedYield(benchmark::State& state, CouponFrequency frequency) {
  const DayNumber calcDate = Day(17, 11, 2003);
  const DayNumber maturity = Day(31, 12, 2003 + static_cast<int>(state.range(0)));
  const double price = BondPriceFromYield(0.07, 0.12, calcDate, maturity, frequency);
  for (auto _ : state) {
    double p = price;
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(BondImpliedYield(p, 0.07, calcDate, maturity, frequency));
  }
}
BENCHMARK_CAPTURE(BM_BondImpliedYield, Annual, CouponFrequency::Annual)
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30);
BENCHMARK_CAPTURE(BM_BondImpliedYield, Quarterly, CouponFrequency::Quarterly)
    ->Arg(2)
    ->Arg(10)
    ->Arg(30)
    ->Arg(250);

void BM_ConversionFactor(benchmark::State& state, ConversionFactorMode mode) {
  const DayNumber delivery = Day(10, 3, 2001);
  const DayNumber maturity = Day(15, 5, 2001 + static_cast<int>(state.range(0)));
  for (auto _ : state) {
    double c = 0.0725;
    benchmark::DoNotOptimize(c);
    benchmark::DoNotOptimize(ConversionFactor(0.06, c, delivery, maturity, mode));
  }
}
BENCHMARK_CAPTURE(BM_ConversionFactor, Dtb, ConversionFactorMode::DtbBund)->Arg(10)->Arg(30);
BENCHMARK_CAPTURE(BM_ConversionFactor, Liffe, ConversionFactorMode::LiffeGilts)->Arg(10)->Arg(30);
BENCHMARK_CAPTURE(BM_ConversionFactor, Cbot, ConversionFactorMode::CbotTBond)->Arg(10)->Arg(30);

// Purchase now, delivery in the argument's months, on a bond with 20 years to run.
void BM_ImpliedRepoRate(benchmark::State& state) {
  const FutureSettlementInputs in{
      .futurePrice = 0.95,
      .nominal = 250000.0,
      .notionalCoupon = 0.06,
      .coupon = 0.08,
      .ctdPrice = 1.12,
      .calcDate = Day(15, 1, 2001),
      .deliveryDate = AddMonths(Day(15, 1, 2001), static_cast<int>(state.range(0)), 0),
      .maturity = Day(15, 5, 2021),
      .frequency = CouponFrequency::SemiAnnual,
      .mode = ConversionFactorMode::CbotTBond};
  for (auto _ : state) {
    FutureSettlementInputs inputs = in;
    benchmark::DoNotOptimize(inputs);
    benchmark::DoNotOptimize(ImpliedRepoRate(inputs));
  }
}
BENCHMARK(BM_ImpliedRepoRate)->Arg(3)->Arg(24);

}  // namespace
}  // namespace qvk
