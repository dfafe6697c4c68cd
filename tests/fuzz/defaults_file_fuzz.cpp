// The defaults file with arbitrary content: the start takes module, kind and step count only
// when they are valid, and nothing else of the state.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz_input.h"
#include "storage/record_files.h"

using namespace qvk;

namespace {

const std::filesystem::path& DefaultsFile() {
  static const std::filesystem::path file = [] {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("qvk-fuzz-defaults-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    return directory / "default.qvk";
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(DefaultsFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  InstrumentState state;
  state.Reset(150000);
  // These values must lie in range themselves, because the range checks below also run when
  // nothing was taken from the file.
  state.module = 3;
  state.kind = 6;
  state.iterations = 44;
  InstrumentState before = state;
  const bool taken = LoadDefaults(DefaultsFile(), state);
  // This holds in one direction only: content shorter than a record must be refused, while longer
  // content may still be refused.
  fuzz::Require(!taken || size >= kRecordSize);
  fuzz::Require(state.module <= 3 && state.kind <= 6);
  fuzz::Require(state.iterations >= kMinIterations && state.iterations <= kMaxIterations);
  // Copying over the three fields the load may change lets the checks that follow look for changes
  // elsewhere, in the reals and the calculation date.
  before.module = state.module;
  before.kind = state.kind;
  before.iterations = state.iterations;
  fuzz::Require(std::equal(before.reals.begin(), before.reals.end(), state.reals.begin()));
  fuzz::Require(before.calculationDate == state.calculationDate);
  return 0;
}
