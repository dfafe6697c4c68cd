// Save, delete and rename on a data file of arbitrary content: the rewrite changes exactly the
// records it is meant to and carries every other byte over, the ones it cannot read included.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz_input.h"
#include "storage/data_file.h"

using namespace qvk;

namespace {

// A directory on a memory file system where one is there, so that the flush costs nothing.
const RecordFilePaths& Paths() {
  // Built on the first call and kept for the life of the process. The process id in the name keeps
  // fuzzers running side by side from overwriting each other's files.
  static const RecordFilePaths paths = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path directory =
        base / ("qvk-fuzz-rewrite-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    return RecordFilePaths::InDirectory(directory);
  }();
  return paths;
}

// A file that cannot be opened gives an empty string, so a missing data file compares equal to
// empty content.
std::string Content(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  // The order of these reads is the input format: changing it gives stored fuzz inputs a different
  // meaning.
  const std::uint8_t operation = input.Byte() % 3;
  InstrumentState state;
  state.module = input.Byte() % 4;
  state.kind = input.Byte() % 7;
  state.reals[9] = input.Bits<double>();
  const std::string title = input.Text(input.Byte() % 40);
  const std::string newTitle = input.Text(input.Byte() % 40);
  const std::string old = input.Rest();
  {
    // The block closes the stream, so the whole content is in the file before anything below opens
    // it.
    std::ofstream out(Paths().dataFile, std::ios::binary | std::ios::trunc);
    out << old;
  }
  const std::span<const std::uint8_t> oldBytes(reinterpret_cast<const std::uint8_t*>(old.data()),
                                               old.size());
  const std::size_t valid = ValidRecords(oldBytes).count;
  const std::string tail = old.substr(valid * kRecordSize);
  // Looked up before the operation, because afterwards a saved title would be found and a deleted
  // one might not.
  const bool present = LoadInstrument(Paths().dataFile, title, state).record.has_value();

  DataFileOutcome outcome = DataFileOutcome::Done;
  switch (operation) {
    case 0:
      outcome = SaveInstrument(Paths(), title, state, false);
      break;
    case 1:
      outcome = DeleteInstrument(Paths(), title, state);
      break;
    case 2:
      outcome = RenameInstrument(Paths(), title, newTitle, state);
      break;
  }
  const std::string now = Content(Paths().dataFile);
  fuzz::Require(!std::filesystem::exists(Paths().tempFile));
  // Any outcome but Done must leave the file byte for byte as it was.
  if (outcome != DataFileOutcome::Done) {
    fuzz::Require(now == old);
    return 0;
  }
  // What the program cannot read stays at the end, unchanged.
  fuzz::Require(now.size() >= tail.size() &&
                now.compare(now.size() - tail.size(), tail.size(), tail) == 0);
  // Only a save under a new title grows the file, by one record, and only deleting a title that
  // was found shrinks it. Saving over an existing title and renaming keep the size.
  const std::size_t added = operation == 0 && !present ? kRecordSize : 0;
  const std::size_t removed = operation == 1 && present ? kRecordSize : 0;
  fuzz::Require(now.size() == old.size() + added - removed);
  if (operation == 0) {
    const LoadedInstrument saved = LoadInstrument(Paths().dataFile, title, state);
    fuzz::Require(saved.record.has_value());
    // Only module and kind are compared: reals[9] comes from arbitrary bits and may be NaN, which
    // is unequal even to itself.
    InstrumentState read;
    RecordDataToState(saved.record->data, read);
    fuzz::Require(read.module == state.module && read.kind == state.kind);
  }
  if (operation == 2 && present) {
    fuzz::Require(LoadInstrument(Paths().dataFile, newTitle, state).record.has_value());
  }
  // Deleting or renaming a title that is not there may report Done, but must change nothing.
  if (!present && operation != 0) fuzz::Require(now == old);
  return 0;
}
