#pragma once
// The files of instrument records: the data file with the saved instruments and the defaults
// file with the module, kind and step count of the last run. Both lie in the directory that is
// current when the program starts. This layer reports what went wrong; the window that runs
// the command tells the user.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "state/instrument_state.h"
#include "storage/instrument_record.h"

namespace qvk {

inline constexpr std::string_view kDataFileName = "qvkdaten.qvk";
inline constexpr std::string_view kTempFileName = "qv2334xk.qvk";
inline constexpr std::string_view kDefaultsFileName = "default.qvk";

// Full paths of the three files, fixed once against a directory.
struct RecordFilePaths {
  std::filesystem::path dataFile;
  std::filesystem::path tempFile;
  std::filesystem::path defaultsFile;

  static RecordFilePaths InDirectory(const std::filesystem::path& directory);
};

// Takes module, kind and step count from the first record of the defaults file when that
// record has this program's magic and version; a value out of range is ignored, so that a
// damaged file cannot keep the program from starting. Returns whether a record was taken; a
// missing or unreadable file, or something other than a regular file of that name, changes
// nothing.
bool LoadDefaults(const std::filesystem::path& defaultsFile, InstrumentState& state);

enum class SaveDefaultsOutcome {
  Saved,
  NotOpened,   // the file could not be created
  NotWritten,  // created, but the record could not be written
};

// Writes the defaults file anew: one record titled "<unbenannt>" holding the whole state. The
// record goes to a temporary file beside it first, so that a failure or a kill leaves the old
// file whole; something other than a regular file in its place is not replaced (NotOpened).
SaveDefaultsOutcome SaveDefaults(const std::filesystem::path& defaultsFile,
                                 const InstrumentState& state);
// The temporary file of the defaults file.
std::filesystem::path DefaultsTempFile(const std::filesystem::path& defaultsFile);

enum class DataFileProblem {
  None,
  NotOpened,     // there is no data file, or it cannot be read
  NotQvkFile,    // a record without the magic number: the rest of the file is not looked at
  WrongVersion,  // a record of another version: the rest of the file is not looked at
};

struct DataFileScan {
  DataFileProblem problem = DataFileProblem::None;
  std::vector<InstrumentRecord> records;  // every record before the end or the bad header
};

class FileReader;

// The records of a data file one after another, as ScanDataFile finds them, with only a small
// piece of the file in memory at a time.
class RecordReader {
 public:
  // Opens the file as ReadFileBytes does: a FIFO or a directory is a file that cannot be
  // opened, and opening it never blocks.
  explicit RecordReader(const std::filesystem::path& dataFile);
  // Reads from the stream, which must outlive the reader.
  explicit RecordReader(std::istream& stream);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // The next record; none after the last one. The records end at the end of the file, before
  // a short piece that is not a whole record, at a bad header (Problem() NotQvkFile or
  // WrongVersion), and when the file cannot be opened or read (NotOpened).
  std::optional<InstrumentRecord> Next();
  DataFileProblem Problem() const { return problem_; }

 private:
  bool Fill();

  std::unique_ptr<FileReader> file_;
  std::istream* stream_ = nullptr;
  std::vector<std::uint8_t> buffer_;
  std::size_t position_ = 0;
  DataFileProblem problem_ = DataFileProblem::None;
  bool ended_ = false;
};

// Reads the records of the data file from the start. A short piece at the end that is not a
// whole record is not a record. A file that is not a regular file (a directory, a FIFO) counts
// as one that cannot be opened; looking at it never blocks.
DataFileScan ScanDataFile(const std::filesystem::path& dataFile);
// The same over the bytes of a data file.
DataFileScan ScanDataBytes(std::span<const std::uint8_t> bytes);

// How many records of this program's format open the bytes of a data file, and why the run
// ends before the last whole record, if it does.
struct RecordRun {
  std::size_t count = 0;
  DataFileProblem problem = DataFileProblem::None;
};
RecordRun ValidRecords(std::span<const std::uint8_t> bytes);
// The bytes of the record at `index`; the bytes must hold it whole.
RecordBytes RecordAt(std::span<const std::uint8_t> bytes, std::size_t index);

// Titles of the records of the module and kind of `state`, in file order.
std::vector<std::string> TitlesOfKind(const std::vector<InstrumentRecord>& records,
                                      const InstrumentState& state);

}  // namespace qvk
