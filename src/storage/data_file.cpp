/*
 * Turns each file command into a scan or a rewrite of the whole data file. Listing and loading
 * decode the records through ScanDataFile and write nothing, while save, delete and rename hand
 * Rewrite a lambda that edits the raw bytes in memory and reports whether anything changed. Titles
 * pass through StoredTitle before they are compared or stored, so both sides of a match have the
 * same form. Nothing is cached between calls: each one reads the file afresh, and record indexes
 * hold only within that call.
 */
#include "storage/data_file.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "storage/file_access.h"
#include "storage/windows1252.h"

namespace qvk {
namespace {

constexpr std::size_t kTitleOffset = 4;
// The field is one byte longer than the 31 characters a stored title may have, so a zero byte
// always ends it.
constexpr std::size_t kTitleField = kRecordDataOffset - kTitleOffset;  // 32 bytes

using Bytes = std::vector<std::uint8_t>;

bool CanBeStored(std::string_view title) {
  return !title.empty() && title.front() != ' ';
}

// Signed because iterator arithmetic takes a signed distance. Offset(count) is the end of the
// valid records, which is where new ones are inserted.
std::ptrdiff_t Offset(std::size_t index) {
  return static_cast<std::ptrdiff_t>(index * kRecordSize);
}

// What a rewrite does with a data file that does not exist yet.
enum class WhenMissing { StartEmpty, NotOpened, Nothing };

// Changes the records of the data file. `change` gets the file's bytes and the number of
// records of this format at their start, and returns whether it changed anything; only then is
// the file written.
DataFileOutcome Rewrite(const RecordFilePaths& paths, WhenMissing whenMissing, bool flushToDisk,
                        const std::function<bool(Bytes&, std::size_t)>& change) {
  // A missing file under StartEmpty passes both checks and goes on with empty bytes, so the change
  // builds the file from nothing. A file that exists but cannot be read must stop here: going on
  // with empty bytes would replace its records.
  FileBytes file = ReadFileBytes(paths.dataFile);
  if (file.problem == ReadProblem::Missing) {
    if (whenMissing == WhenMissing::NotOpened) return DataFileOutcome::NotOpened;
    if (whenMissing == WhenMissing::Nothing) return DataFileOutcome::Done;
  } else if (file.problem != ReadProblem::None) {
    return DataFileOutcome::NotOpened;
  }
  // When the change reports false, the file is not touched and the outcome is still Done, which is
  // how a title that was not found ends.
  if (!change(file.bytes, ValidRecords(file.bytes).count)) return DataFileOutcome::Done;
  switch (WriteFileSafely(paths.dataFile, file.bytes, {paths.tempFile, flushToDisk})) {
    case WriteProblem::None:
      return DataFileOutcome::Done;
    case WriteProblem::TargetNotRegular:
    case WriteProblem::TempNotCreated:
      return DataFileOutcome::NotOpened;
    case WriteProblem::NotWritten:
      break;
  }
  return DataFileOutcome::NotWritten;
}

// Index of the first record among the first `count` that matches, from `from` on; `count`
// when none does.
std::size_t FindMatch(const Bytes& bytes, std::size_t from, std::size_t count,
                      const std::string& title, const InstrumentState& state) {
  for (std::size_t i = from; i < count; ++i) {
    if (RecordMatches(DecodeRecord(RecordAt(bytes, i)), title, state)) return i;
  }
  return count;
}

}  // namespace

// Going to Windows-1252 and back applies the length limit and the character replacement at once.
// Without a zero byte, find gives npos and substr keeps the whole title.
std::string StoredTitle(std::string_view title) {
  // The title field ends at its first zero byte.
  return Windows1252ToUtf8(Utf8ToWindows1252(title.substr(0, title.find('\0')), kMaxTitleLength));
}

TitleListing ListTitles(const std::filesystem::path& dataFile, const InstrumentState& state) {
  const DataFileScan scan = ScanDataFile(dataFile);
  return {scan.problem, TitlesOfKind(scan.records, state)};
}

LoadedInstrument LoadInstrument(const std::filesystem::path& dataFile, std::string_view title,
                                const InstrumentState& state) {
  const DataFileScan scan = ScanDataFile(dataFile);
  // After a bad header the records before it are still searched. Done with an empty record means
  // that the title is not there, which callers must tell apart from NotOpened.
  if (scan.problem == DataFileProblem::NotOpened) return {DataFileOutcome::NotOpened, {}};
  const std::string stored = StoredTitle(title);
  for (const InstrumentRecord& record : scan.records) {
    if (RecordMatches(record, stored, state)) return {DataFileOutcome::Done, record};
  }
  return {DataFileOutcome::Done, std::nullopt};
}

DataFileOutcome SaveInstrument(const RecordFilePaths& paths, std::string_view title,
                               const InstrumentState& state, bool flushToDisk) {
  // Checked here because SaveInstruments passes over such a title and would report Done instead of
  // Ignored.
  if (!CanBeStored(StoredTitle(title))) return DataFileOutcome::Ignored;
  const TitledState item{title, &state};
  return SaveInstruments(paths, std::span<const TitledState>(&item, 1), flushToDisk);
}

DataFileOutcome SaveInstruments(const RecordFilePaths& paths, std::span<const TitledState> items,
                                bool flushToDisk) {
  return Rewrite(paths, WhenMissing::StartEmpty, flushToDisk, [&](Bytes& bytes, std::size_t count) {
    // The records of each title, module and kind: places in the file below `count`, places
    // among the new records from `count` on.
    std::unordered_map<std::string, std::vector<std::size_t>> places;
    // A stored title has no zero byte, so the separator keeps the title apart from the two code
    // bytes that follow it.
    const auto key = [](std::string_view title, std::uint8_t module, std::uint8_t kind) {
      std::string text(title);
      text += '\0';
      text += static_cast<char>(module);
      text += static_cast<char>(kind);
      return text;
    };
    // Indexing the file once spares a search through all records for each item. Duplicates in the
    // file share one key, so a save reaches every one of them.
    for (std::size_t i = 0; i < count; ++i) {
      const InstrumentRecord record = DecodeRecord(RecordAt(bytes, i));
      places[key(record.title, record.Module(), record.Kind())].push_back(i);
    }
    Bytes added;
    bool changed = false;
    for (const TitledState& item : items) {
      const std::string stored = StoredTitle(item.title);
      if (!CanBeStored(stored)) continue;
      const InstrumentState& state = *item.state;
      RecordData data{};
      StateToRecordData(state, data);
      std::vector<std::size_t>& at = places[key(stored, state.module, state.kind)];
      for (const std::size_t i : at) {
        // Only the data part is overwritten; the bytes before it, title included, stay. With count
        // 5, place 3 lies in the file and place 6 is record 1 of the added ones. The iterator is
        // taken anew for each place because added may have moved when it grew.
        const auto target = i < count ? bytes.begin() + Offset(i) + kRecordDataOffset
                                      : added.begin() + Offset(i - count) + kRecordDataOffset;
        std::copy(data.begin(), data.end(), target);
      }
      if (at.empty()) {
        // With 5 records in the file and 2 already added, the new one gets place 7. Noting it lets
        // a later item of the same key overwrite this record instead of adding a second.
        at.push_back(count + added.size() / kRecordSize);
        const RecordBytes record = EncodeRecord(MakeRecord(stored, state));
        added.insert(added.end(), record.begin(), record.end());
      }
      changed = true;
    }
    // Inserted only after the loop, so the places below count stay right while items are stored.
    bytes.insert(bytes.begin() + Offset(count), added.begin(), added.end());
    return changed;
  });
}

DataFileOutcome DeleteInstrument(const RecordFilePaths& paths, std::string_view title,
                                 const InstrumentState& state) {
  const std::string stored = StoredTitle(title);
  return Rewrite(paths, WhenMissing::NotOpened, true, [&](Bytes& bytes, std::size_t count) {
    const std::size_t i = FindMatch(bytes, 0, count, stored, state);
    if (i == count) return false;
    // Later records move up by one record size. Further records with the same title, module and
    // kind stay, and the next of them becomes the first match.
    bytes.erase(bytes.begin() + Offset(i), bytes.begin() + Offset(i + 1));
    return true;
  });
}

DataFileOutcome RenameInstrument(const RecordFilePaths& paths, std::string_view oldTitle,
                                 std::string_view newTitle, const InstrumentState& state) {
  const std::string stored = StoredTitle(oldTitle);
  const std::string newBytes = Utf8ToWindows1252(StoredTitle(newTitle), kMaxTitleLength);
  return Rewrite(paths, WhenMissing::Nothing, true, [&](Bytes& bytes, std::size_t count) {
    const std::size_t i = FindMatch(bytes, 0, count, stored, state);
    if (i == count) return false;
    const auto field = bytes.begin() + Offset(i) + kTitleOffset;
    // Clearing all 32 bytes first keeps the tail of a longer old title from showing behind a
    // shorter new one.
    std::fill(field, field + kTitleField, std::uint8_t{0});
    std::copy(newBytes.begin(), newBytes.end(), field);
    return true;
  });
}

}  // namespace qvk
