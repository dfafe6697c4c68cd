// The file commands on a data file of 10,000 records: listing the titles of one kind, and
// saving an instrument into it (the whole file rewritten through the temporary file), with and
// without the flush to disk. The figures depend on the file system the temporary directory
// lies on; it is named in the context lines of the output.

#include <benchmark/benchmark.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "storage/data_file.h"

namespace qvk {
namespace {

constexpr int kRecords = 10000;

std::string FileSystemName(const std::filesystem::path& directory) {
  struct statfs info {};
  if (statfs(directory.c_str(), &info) != 0) return "unknown";
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53: return "ext2/3/4";
    case 0x01021994: return "tmpfs";
    case 0x9123683E: return "btrfs";
    case 0x58465342: return "xfs";
    case 0x794C7630: return "overlayfs";
    default: return "type " + std::to_string(static_cast<unsigned long>(info.f_type));
  }
}

// A directory holding a data file of kRecords records of four kinds, made once.
class DataFileFixture {
 public:
  DataFileFixture()
      : directory_(std::filesystem::temp_directory_path() /
                   ("qvk-bench-" + std::to_string(getpid()))),
        paths_(RecordFilePaths::InDirectory(directory_)) {
    std::filesystem::create_directories(directory_);
    std::ofstream out(paths_.dataFile, std::ios::binary);
    for (int i = 0; i < kRecords; ++i) {
      InstrumentState state;
      state.module = static_cast<std::uint8_t>(i % 2);
      state.kind = static_cast<std::uint8_t>((i / 2) % 2);
      state.reals[9] = i;
      const RecordBytes bytes = EncodeRecord(MakeRecord("Finanztitel " + std::to_string(i), state));
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
  ~DataFileFixture() { std::filesystem::remove_all(directory_); }

  const RecordFilePaths& Paths() const { return paths_; }

 private:
  std::filesystem::path directory_;
  RecordFilePaths paths_;
};

// Named before the benchmarks run, so that it stands among the context lines.
const bool kFileSystemNamed = [] {
  benchmark::AddCustomContext("file system of the data file",
                              FileSystemName(std::filesystem::temp_directory_path()));
  return true;
}();

DataFileFixture& Fixture() {
  static DataFileFixture fixture;
  return fixture;
}

void BM_ListTitles(benchmark::State& state) {
  const InstrumentState stockOption;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ListTitles(Fixture().Paths().dataFile, stockOption));
  }
}
BENCHMARK(BM_ListTitles)->Unit(benchmark::kMillisecond);

// Replaces the record of a title in the middle of the file (the file keeps its size).
void BM_SaveInstrument(benchmark::State& state) {
  const bool flush = state.range(0) != 0;
  InstrumentState stockOption;
  for (auto _ : state) {
    stockOption.reals[9] += 1.0;
    if (SaveInstrument(Fixture().Paths(), "Finanztitel 5000", stockOption, flush) !=
        DataFileOutcome::Done) {
      state.SkipWithError("the save failed");
    }
  }
}
BENCHMARK(BM_SaveInstrument)->ArgName("flush")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qvk
