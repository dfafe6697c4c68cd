/*
 * Saves the leading run of good import lines with a single call to SaveInstruments. ImportFile
 * opens a reader, returns at once on a header problem, and otherwise collects lines and hands them
 * to StoreImportLines. A bad line is the last element of that list, so its problem still reaches
 * the outcome.
 */
#include "storage/import_file.h"

#include "storage/data_file.h"

namespace qvk {

ImportOutcome StoreImportLines(const RecordFilePaths& paths, std::span<const ImportLine> lines,
                               bool flushToDisk) {
  ImportOutcome outcome;
  std::vector<TitledState> items;
  items.reserve(lines.size());
  std::size_t good = 0;
  while (good < lines.size() && lines[good].problem.error == ImportError::None) {
    // The item points into `lines`, so the caller's lines must stay in place until SaveInstruments
    // returns.
    items.push_back({lines[good].title, &lines[good].state});
    ++good;
  }
  if (good < lines.size()) outcome.problem = lines[good].problem;
  if (good == 0) return outcome;
  switch (SaveInstruments(paths, items, flushToDisk)) {
    case DataFileOutcome::Done:
    case DataFileOutcome::Ignored:
      outcome.last = lines[good - 1];
      outcome.stored = good;
      break;
    case DataFileOutcome::NotOpened:
    case DataFileOutcome::NotWritten:
      // This replaces a bad line's problem set above; `last` stays empty and `stored` stays 0.
      outcome.problem = {ImportError::DataFileNotWritten, 0, 0};
      break;
  }
  return outcome;
}

std::vector<ImportLine> ReadUpToFirstError(ImportReader& reader) {
  std::vector<ImportLine> lines;
  while (std::optional<ImportLine> line = reader.Next()) {
    lines.push_back(std::move(*line));
    if (lines.back().problem.error != ImportError::None) break;
  }
  return lines;
}

ImportOutcome ImportFile(const RecordFilePaths& paths, const std::filesystem::path& file,
                         const InstrumentState& start, bool flushToDisk) {
  const std::unique_ptr<ImportReader> reader = ImportReader::Open(file, start);
  if (reader->HeaderProblem().error != ImportError::None) return {reader->HeaderProblem(), {}, 0};
  const std::vector<ImportLine> lines = ReadUpToFirstError(*reader);
  return StoreImportLines(paths, lines, flushToDisk);
}

}  // namespace qvk
