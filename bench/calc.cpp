// qvk-calc end to end, as the program runs: an import file read and parsed line by line,
// every instrument valued through the instruments layer, the CSV rows written (to a sink that
// only counts them). Items are instruments; the argument is the number of threads (-j).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/qvk-calc/run.h"
#include "engine/calendar.h"
#include "engine/number_text.h"

namespace qvk::calc {
namespace {

constexpr int kLines = 100000;

// An import file of `kLines` stock options, written once per kind of line.
std::filesystem::path Book(const std::string& name, const std::string& line) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
  if (!std::filesystem::exists(file)) {
    std::ofstream out(file);
    out << "Modul=Aktien\nArt=Option\nVersion=1\n";
    for (int i = 0; i < kLines; ++i) out << "Nr " << i << line << '\n';
  }
  return file;
}

void RunBookOnce(benchmark::State& state, const std::filesystem::path& file, int lines,
                 std::int16_t steps) {
  const LocaleSettings german{",", ".", "dd.MM.yyyy"};
  InitCalendar(german, Today());
  InitNumberText(german);
  Options options;
  options.valuation.calculationDate = DateToDayNumber(10, 11, 1991);
  options.valuation.steps = steps;
  options.jobs = static_cast<int>(state.range(0));
  options.files = {file.string()};
  std::size_t bytes = 0;
  const Sinks sinks{[&](std::string_view text) { bytes += text.size(); },
                    [&](std::string_view text) { bytes += text.size(); }};
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunBook(options, sinks));
  }
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["bytes/row"] = static_cast<double>(bytes) / (state.iterations() * lines);
}

// European calls in the closed form (Black/Scholes), the strike varying from line to line.
void BM_ClosedFormStockOptions(benchmark::State& state) {
  RunBookOnce(state,
              Book("qvk-calc-bench-closed-form.txt",
                   ";C;E;X;550;31.12.1992;10,505;25,38;X;500;X;X;X;X;X;X;J"),
              kLines, 30);
}

// American puts in the 55-step binomial tree (the form's default model for them).
void BM_Binomial55StockOptions(benchmark::State& state) {
  RunBookOnce(state,
              Book("qvk-calc-bench-binomial.txt",
                   ";P;A;X;550;31.12.1992;10,505;25,38;X;500;X;X;X;X;X;X;J"),
              kLines, 55);
}

void Threads(benchmark::internal::Benchmark* benchmark) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int threads = 1; threads < cores; threads *= 2) benchmark->Arg(threads);
  benchmark->Arg(cores);
}

BENCHMARK(BM_ClosedFormStockOptions)->ArgName("j")->Apply(Threads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Binomial55StockOptions)->ArgName("j")->Apply(Threads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qvk::calc
