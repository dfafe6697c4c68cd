/*
 * Reads and writes record files in units of 218 bytes. Decoded records come by two routes:
 * ScanDataBytes works on bytes already in memory, while RecordReader pulls a file or stream
 * through a buffer and ScanDataFile collects what it yields. Both leave the judging of headers to
 * ValidRecords, so a bad header ends them at the same record with the same problem. In the reader,
 * Next hands out records from the buffer and calls Fill when less than a whole one is left; once
 * problem_ is set, no further record comes.
 */
#include "storage/record_files.h"

#include <algorithm>
#include <utility>

#include "storage/file_access.h"

namespace qvk {
namespace {

// Low byte first: the magic 31415 is stored as B7 7A, and 0xB7 + 0x7A * 256 = 183 + 31232. The
// caller must make sure that offset + 1 lies within the bytes.
std::uint16_t Header(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

}  // namespace

RecordFilePaths RecordFilePaths::InDirectory(const std::filesystem::path& directory) {
  // Made absolute here, so that a later change of the current directory does not move the files.
  const std::filesystem::path absolute = std::filesystem::absolute(directory);
  return {absolute / kDataFileName, absolute / kTempFileName, absolute / kDefaultsFileName};
}

bool LoadDefaults(const std::filesystem::path& defaultsFile, InstrumentState& state) {
  const FileBytes file = ReadFileBytes(defaultsFile, kRecordSize);
  if (file.problem != ReadProblem::None || file.bytes.size() < kRecordSize) return false;
  const InstrumentRecord record = DecodeRecord(RecordAt(file.bytes, 0));
  if (record.magic != kRecordMagic || record.version != kRecordVersion) return false;
  // The three values are checked one by one, so a bad kind does not discard a good module. Module
  // and kind are unsigned and need only an upper bound.
  if (record.Module() <= 3) state.module = record.Module();
  if (record.Kind() <= 6) state.kind = record.Kind();
  const std::int16_t iterations = record.Iterations();
  if (iterations >= kMinIterations && iterations <= kMaxIterations) state.iterations = iterations;
  return true;
}

std::filesystem::path DefaultsTempFile(const std::filesystem::path& defaultsFile) {
  std::filesystem::path temp = defaultsFile;
  // Appends to the file name without a separator (default.qvk becomes default.qvk.tmp), which
  // keeps the temporary file in the same directory.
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
  // The division drops a short piece at the end: 500 bytes give 2 records, and the last 64 bytes
  // are ignored without a problem being set.
  const std::size_t whole = bytes.size() / kRecordSize;
  for (; run.count < whole; ++run.count) {
    const std::size_t offset = run.count * kRecordSize;
    // The magic is tested before the version, so a record with both wrong counts as NotQvkFile.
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

namespace {
constexpr std::size_t kRecordsPerRead = 256;
}  // namespace

RecordReader::RecordReader(const std::filesystem::path& dataFile)
    : file_(std::make_unique<FileReader>(dataFile)) {
  if (file_->Problem() != ReadProblem::None) {
    problem_ = DataFileProblem::NotOpened;
    ended_ = true;
  }
}

RecordReader::RecordReader(std::istream& stream) : stream_(&stream) {}

RecordReader::~RecordReader() = default;

// Moves the unread rest to the front and reads until the buffer holds a whole record or the
// source ends.
bool RecordReader::Fill() {
  // Invalidates spans and pointers into the buffer, so Next builds its span only after Fill has
  // returned.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(position_));
  position_ = 0;
  std::size_t filled = buffer_.size();
  buffer_.resize(kRecordsPerRead * kRecordSize);
  // A read may deliver less than was asked for, so this repeats until one whole record is there;
  // it does not insist on filling the buffer.
  while (!ended_ && filled < kRecordSize) {
    std::size_t got = 0;
    char* target = reinterpret_cast<char*>(buffer_.data() + filled);
    const std::size_t wanted = buffer_.size() - filled;
    if (file_ != nullptr) {
      got = file_->Read(buffer_.data() + filled, wanted);
      if (file_->Problem() != ReadProblem::None) problem_ = DataFileProblem::NotOpened;
    } else {
      stream_->read(target, static_cast<std::streamsize>(wanted));
      got = static_cast<std::size_t>(stream_->gcount());
      if (stream_->bad()) problem_ = DataFileProblem::NotOpened;
    }
    if (got == 0 || problem_ != DataFileProblem::None) ended_ = true;
    filled += got;
  }
  // Cuts off the unfilled part, because Next takes the buffer size as the count of real bytes.
  buffer_.resize(filled);
  return filled >= kRecordSize && problem_ == DataFileProblem::None;
}

std::optional<InstrumentRecord> RecordReader::Next() {
  if (problem_ != DataFileProblem::None) return std::nullopt;
  // position_ never passes the buffer size, so the unsigned subtraction cannot wrap.
  if (buffer_.size() - position_ < kRecordSize && !Fill()) return std::nullopt;
  const std::span<const std::uint8_t> bytes(buffer_.data() + position_, kRecordSize);
  const RecordRun run = ValidRecords(bytes);
  if (run.count == 0) {
    problem_ = run.problem;
    return std::nullopt;
  }
  position_ += kRecordSize;
  return DecodeRecord(RecordAt(bytes, 0));
}

DataFileScan ScanDataFile(const std::filesystem::path& dataFile) {
  DataFileScan scan;
  RecordReader reader(dataFile);
  while (std::optional<InstrumentRecord> record = reader.Next()) {
    scan.records.push_back(std::move(*record));
  }
  scan.problem = reader.Problem();
  // A read error halfway also discards the records already collected, whereas a bad header keeps
  // those before it.
  if (scan.problem == DataFileProblem::NotOpened) scan.records.clear();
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
