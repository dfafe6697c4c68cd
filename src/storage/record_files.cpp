#include "storage/record_files.h"

#include <algorithm>

#include "storage/file_access.h"

namespace qvk {
namespace {

std::uint16_t Header(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

}  // namespace

RecordFilePaths RecordFilePaths::InDirectory(const std::filesystem::path& directory) {
  const std::filesystem::path absolute = std::filesystem::absolute(directory);
  return {absolute / kDataFileName, absolute / kTempFileName, absolute / kDefaultsFileName};
}

bool LoadDefaults(const std::filesystem::path& defaultsFile, InstrumentState& state) {
  const FileBytes file = ReadFileBytes(defaultsFile, kRecordSize);
  if (file.problem != ReadProblem::None || file.bytes.size() < kRecordSize) return false;
  const InstrumentRecord record = DecodeRecord(RecordAt(file.bytes, 0));
  if (record.magic != kRecordMagic || record.version != kRecordVersion) return false;
  if (record.Module() <= 3) state.module = record.Module();
  if (record.Kind() <= 6) state.kind = record.Kind();
  const std::int16_t iterations = record.Iterations();
  if (iterations >= kMinIterations && iterations <= kMaxIterations) state.iterations = iterations;
  return true;
}

std::filesystem::path DefaultsTempFile(const std::filesystem::path& defaultsFile) {
  std::filesystem::path temp = defaultsFile;
  temp += ".tmp";
  return temp;
}

SaveDefaultsOutcome SaveDefaults(const std::filesystem::path& defaultsFile,
                                 const InstrumentState& state) {
  const RecordBytes bytes = EncodeRecord(MakeRecord(kUnnamedTitle, state));
  switch (WriteFileSafely(defaultsFile, bytes, {DefaultsTempFile(defaultsFile)})) {
    case WriteProblem::None:
      return SaveDefaultsOutcome::Saved;
    case WriteProblem::TargetNotRegular:
    case WriteProblem::TempNotCreated:
      return SaveDefaultsOutcome::NotOpened;
    case WriteProblem::NotWritten:
      break;
  }
  return SaveDefaultsOutcome::NotWritten;
}

RecordRun ValidRecords(std::span<const std::uint8_t> bytes) {
  RecordRun run;
  const std::size_t whole = bytes.size() / kRecordSize;
  for (; run.count < whole; ++run.count) {
    const std::size_t offset = run.count * kRecordSize;
    if (Header(bytes, offset) != kRecordMagic) {
      run.problem = DataFileProblem::NotQvkFile;
      break;
    }
    if (Header(bytes, offset + 2) != kRecordVersion) {
      run.problem = DataFileProblem::WrongVersion;
      break;
    }
  }
  return run;
}

RecordBytes RecordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
  RecordBytes record{};
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(index * kRecordSize), kRecordSize,
              record.begin());
  return record;
}

DataFileScan ScanDataBytes(std::span<const std::uint8_t> bytes) {
  DataFileScan scan;
  const RecordRun run = ValidRecords(bytes);
  scan.problem = run.problem;
  scan.records.reserve(run.count);
  for (std::size_t i = 0; i < run.count; ++i) scan.records.push_back(DecodeRecord(RecordAt(bytes, i)));
  return scan;
}

DataFileScan ScanDataFile(const std::filesystem::path& dataFile) {
  const FileBytes file = ReadFileBytes(dataFile);
  if (file.problem != ReadProblem::None) {
    DataFileScan scan;
    scan.problem = DataFileProblem::NotOpened;
    return scan;
  }
  return ScanDataBytes(file.bytes);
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
