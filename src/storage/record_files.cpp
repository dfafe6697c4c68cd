/*
 * Moves instrument records between files and memory as blocks of one fixed size. ReadRecord
 * fetches a block, DecodeRecord turns it into a record, and magic and version are compared before
 * its values are used. LoadDefaults looks at the first block alone, while ScanDataFile goes on to
 * a short block or a foreign header. File trouble is told through return values.
 */
#include "storage/record_files.h"

#include <fstream>

namespace qvk {
namespace {

// After false the buffer may hold part of a record, so callers must not decode it.
bool ReadRecord(std::istream& in, RecordBytes& bytes) {
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return in.gcount() == static_cast<std::streamsize>(bytes.size());
}

bool HasThisFormat(const InstrumentRecord& record) {
  return record.magic == kRecordMagic && record.version == kRecordVersion;
}

}  // namespace

RecordFilePaths RecordFilePaths::InDirectory(const std::filesystem::path& directory) {
  const std::filesystem::path absolute = std::filesystem::absolute(directory);
  return {absolute / kDataFileName, absolute / kTempFileName, absolute / kDefaultsFileName};
}

bool LoadDefaults(const std::filesystem::path& defaultsFile, InstrumentState& state) {
  std::ifstream in(defaultsFile, std::ios::binary);
  RecordBytes bytes{};
  if (!in || !ReadRecord(in, bytes)) return false;
  const InstrumentRecord record = DecodeRecord(bytes);
  if (!HasThisFormat(record)) return false;
  // Each value is tested alone: module 2 with kind 9 sets the module and leaves the kind as it
  // was.
  if (record.Module() <= 3) state.module = record.Module();
  if (record.Kind() <= 6) state.kind = record.Kind();
  const std::int16_t iterations = record.Iterations();
  if (iterations >= kMinIterations && iterations <= kMaxIterations) state.iterations = iterations;
  return true;
}

SaveDefaultsOutcome SaveDefaults(const std::filesystem::path& defaultsFile,
                                 const InstrumentState& state) {
  std::ofstream out(defaultsFile, std::ios::binary | std::ios::trunc);
  if (!out) return SaveDefaultsOutcome::NotOpened;
  const RecordBytes bytes = EncodeRecord(MakeRecord(kUnnamedTitle, state));
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Pushes buffered bytes out before the stream state is tested; a failure in the destructor would
  // go unnoticed.
  out.flush();
  return out ? SaveDefaultsOutcome::Saved : SaveDefaultsOutcome::NotWritten;
}

DataFileScan ScanDataFile(const std::filesystem::path& dataFile) {
  DataFileScan scan;
  std::ifstream in(dataFile, std::ios::binary);
  if (!in) {
    scan.problem = DataFileProblem::NotOpened;
    return scan;
  }
  RecordBytes bytes{};
  // Two good records followed by one of another version give two records and WrongVersion. A short
  // tail just ends the loop, with the problem still None.
  while (ReadRecord(in, bytes)) {
    InstrumentRecord record = DecodeRecord(bytes);
    if (record.magic != kRecordMagic) {
      scan.problem = DataFileProblem::NotQvkFile;
      break;
    }
    if (record.version != kRecordVersion) {
      scan.problem = DataFileProblem::WrongVersion;
      break;
    }
    scan.records.push_back(std::move(record));
  }
  return scan;
}

std::vector<std::string> TitlesOfKind(const std::vector<InstrumentRecord>& records,
                                      const InstrumentState& state) {
  std::vector<std::string> titles;
  for (const InstrumentRecord& record : records) {
    if (record.Module() == state.module && record.Kind() == state.kind) {
      titles.push_back(record.title);
    }
  }
  return titles;
}

}  // namespace qvk
