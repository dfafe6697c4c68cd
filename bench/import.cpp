// The text import: 10,000 stock option lines into a data file of 10,000 stock option records,
// half of the lines replacing a record and half adding one, read line by line and stored with
// one rewrite of the data file (flushed to disk). Each run starts from the same data file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/calendar.h"
#include "storage/data_file.h"
#include "storage/import_file.h"

namespace qvk {
namespace {

constexpr int kCount = 10000;

class ImportFixture {
 public:
  ImportFixture()
      : directory_(std::filesystem::temp_directory_path() /
                   ("qvk-bench-import-" + std::to_string(getpid()))),
        paths_(RecordFilePaths::InDirectory(directory_)),
        importFile_(directory_ / "import.txt"),
        original_(directory_ / "original.qvk") {
    std::filesystem::create_directories(directory_);
    {
      std::ofstream out(original_, std::ios::binary);
      for (int i = 0; i < kCount; ++i) {
        InstrumentState state;
        state.reals[9] = i;
        const RecordBytes bytes =
            EncodeRecord(MakeRecord("Option " + std::to_string(2 * i), state));
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
      }
    }
    std::ofstream text(importFile_, std::ios::binary);
    text << "Modul=Aktien\nArt=Option\nVersion=1\n";
    for (int i = 0; i < kCount; ++i) {
      text << "Option " << i << ";C;E;X;95;24.12.2027;5;25;X;" << 100 + i % 50
           << ".25;1.5;X;X;X;X;01.06.2027;H\n";
    }
  }
  ~ImportFixture() { std::filesystem::remove_all(directory_); }

  void ResetDataFile() const {
    std::filesystem::copy_file(original_, paths_.dataFile,
                               std::filesystem::copy_options::overwrite_existing);
  }
  const RecordFilePaths& Paths() const { return paths_; }
  const std::filesystem::path& ImportFilePath() const { return importFile_; }

 private:
  std::filesystem::path directory_;
  RecordFilePaths paths_;
  std::filesystem::path importFile_;
  std::filesystem::path original_;
};

void BM_Import10000LinesInto10000Records(benchmark::State& state) {
  const ImportFixture fixture;
  InstrumentState start;
  start.Reset(DateToDayNumber(24, 12, 2026));
  for (auto _ : state) {
    state.PauseTiming();
    fixture.ResetDataFile();
    state.ResumeTiming();
    const ImportOutcome outcome = ImportFile(fixture.Paths(), fixture.ImportFilePath(), start);
    if (outcome.stored != kCount || outcome.problem.error != ImportError::None) {
      state.SkipWithError("the import failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Import10000LinesInto10000Records)->Unit(benchmark::kMillisecond);

// Reading the lines alone, without the data file.
void BM_Read10000Lines(benchmark::State& state) {
  const ImportFixture fixture;
  InstrumentState start;
  start.Reset(DateToDayNumber(24, 12, 2026));
  for (auto _ : state) {
    const auto reader = ImportReader::Open(fixture.ImportFilePath(), start);
    int lines = 0;
    while (reader->Next()) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Read10000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qvk
