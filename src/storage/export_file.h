#pragma once
// The export: the instruments of one module and kind from the data file as an import file
// (import_reader.h), so that a spreadsheet opens it and the import reads it back. The columns
// of the kind's mask come first, then the calculation date, the model, the binomial steps and,
// for commodities with carries, the carry mode. The file is Windows-1252 with CRLF line ends;
// reals are written in their shortest exact form with the locale's decimal separator.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "instruments/instrument.h"
#include "storage/instrument_record.h"
#include "storage/record_files.h"

namespace qvk {

// Whether the kind has an import format, and so can be exported.
bool CanExport(const InstrumentDefinition* definition);

struct ExportText {
  std::string bytes;         // the file's content
  std::size_t written = 0;   // instruments written
  std::size_t skipped = 0;   // instruments whose title or line the format cannot carry (a
                             // title with ";" or a tab, the title "X", a line over 255
                             // characters)
};

// The export of the records of the definition's module and kind, in file order.
ExportText ExportRecords(const InstrumentDefinition& definition,
                         const std::vector<InstrumentRecord>& records);

enum class ExportProblem { None, NotQvkFile, WrongVersion, NotWritten };

struct ExportOutcome {
  ExportProblem problem = ExportProblem::None;  // a bad header: the records before it are written
  std::size_t written = 0;
  std::size_t skipped = 0;
};

// Writes the export of the data file's records of the kind to `target`, replacing it safely
// (a failure leaves an existing target as it was). A missing data file exports no records.
ExportOutcome ExportToFile(const std::filesystem::path& dataFile,
                           const InstrumentDefinition& definition,
                           const std::filesystem::path& target);

}  // namespace qvk
