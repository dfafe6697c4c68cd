#pragma once
// The import of a file into the data file: the lines before the first bad one are stored, all
// of them with one rewrite of the data file. A line replaces the records of its own title,
// module and kind only; a title that is empty or begins with a blank stores nothing.

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "storage/import_reader.h"
#include "storage/record_files.h"

namespace qvk {

struct ImportOutcome {
  // The first bad line's problem, or error 18 when the data file could not be written (then
  // nothing was stored); None when every line was stored.
  ImportProblem problem;
  // The last line stored (the working copy the program takes over), if any.
  std::optional<ImportLine> last;
  std::size_t stored = 0;  // lines stored
};

// Stores `lines` (as the reader gave them, in file order) up to the first bad one.
ImportOutcome StoreImportLines(const RecordFilePaths& paths, std::span<const ImportLine> lines,
                               bool flushToDisk = true);

// The lines of the reader up to and including the first bad one.
std::vector<ImportLine> ReadUpToFirstError(ImportReader& reader);

// Opens the file, reads it and stores its lines; a header problem stores nothing.
ImportOutcome ImportFile(const RecordFilePaths& paths, const std::filesystem::path& file,
                         const InstrumentState& start, bool flushToDisk = true);

}  // namespace qvk
