/*
 * Builds the whole export as text in memory and then writes it in one step. ExportToFile scans the
 * data file, ExportRecords filters the records by module and kind and turns each into one line,
 * and WriteFileSafely replaces the target. Lines are composed in UTF-8 and converted to
 * Windows-1252 only once they are known to fit.
 */
#include "storage/export_file.h"

#include "engine/text.h"
#include "state/instrument_codes.h"
#include "storage/file_access.h"
#include "storage/import_reader.h"
#include "storage/windows1252.h"

namespace qvk {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A semicolon in the title would split it into two fields, since the line is joined with
// semicolons and nothing is quoted.
bool TitleFits(std::string_view title) {
  return title != "X" && title.find_first_of(";\t") == std::string_view::npos;
}

}  // namespace

bool CanExport(const InstrumentDefinition* definition) {
  return definition != nullptr && !definition->importMask.empty() &&
         !definition->importKindName.empty();
}

ExportText ExportRecords(const InstrumentDefinition& definition,
                         const std::vector<InstrumentRecord>& records) {
  ExportText text;
  const std::string_view module =
      definition.module < kModuleCount ? kModules[definition.module].name : std::string_view();
  // The three header lines are written even when no record follows.
  text.bytes += "Modul=" + std::string(module) + std::string(kLineEnd);
  text.bytes += "Art=" + std::string(definition.importKindName) + std::string(kLineEnd);
  text.bytes += "Version=" + std::to_string(kImportVersion) + std::string(kLineEnd);
  for (const InstrumentRecord& record : records) {
    if (record.Module() != definition.module || record.Kind() != definition.kind) continue;
    if (!TitleFits(record.title)) {
      ++text.skipped;
      continue;
    }
    // A fresh state for each record keeps values of the previous one from showing through. The
    // iterations are set after the data, so the record's own count stands.
    InstrumentState state;
    RecordDataToState(record.data, state);
    state.iterations = record.Iterations();
    std::string line;
    for (std::size_t i = 0; i < definition.importMask.size(); ++i) {
      if (i > 0) line += ';';
      line += ExportFieldText(definition.importMask[i], state, record.title);
    }
    for (const std::string& trailing : ExportTrailingTexts(definition, state)) {
      line += ';' + trailing;
    }
    // Counts characters, not UTF-8 bytes: "ü" is two bytes in line but counts once.
    if (DecodeUtf8(line).size() > kMaxImportLineLength) {
      ++text.skipped;
      continue;
    }
    // Windows-1252 needs one byte per character, so the UTF-8 length is a limit that cuts nothing
    // off.
    text.bytes += Utf8ToWindows1252(line, line.size()) + std::string(kLineEnd);
    ++text.written;
  }
  return text;
}

ExportOutcome ExportToFile(const std::filesystem::path& dataFile,
                           const InstrumentDefinition& definition,
                           const std::filesystem::path& target) {
  const DataFileScan scan = ScanDataFile(dataFile);
  ExportOutcome outcome;
  // A bad header is noted but does not stop the export.
  if (scan.problem == DataFileProblem::NotQvkFile) outcome.problem = ExportProblem::NotQvkFile;
  if (scan.problem == DataFileProblem::WrongVersion) outcome.problem = ExportProblem::WrongVersion;
  const ExportText text = ExportRecords(definition, scan.records);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.bytes.data()),
                                            text.bytes.size());
  if (WriteFileSafely(target, bytes) != WriteProblem::None) {
    // Replaces a header problem noted above and reports zero counts, as no line reached the
    // target.
    return {ExportProblem::NotWritten, 0, 0};
  }
  outcome.written = text.written;
  outcome.skipped = text.skipped;
  return outcome;
}

}  // namespace qvk
