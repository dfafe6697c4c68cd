#pragma once
// The reader of import files: instruments of one module and kind as text, one per line.
//
//   Modul = Aktien
//   Art = Option
//   Version = 1
//   BASF Call Juni;C;E;X;100;20.06.1997;5;25;X;98,5;...
//
// The header names the module, the kind and the version; every data line fills the columns of
// the kind's import mask (instrument.h) into a working copy of InstrumentState, fields
// separated by ";" or a tab. After the mask's columns a line may carry the columns the export
// adds: calculation date, model, binomial steps and, for commodities with carries, the carry
// mode ("R" relative, "A" absolute).
//
// The file is read line by line, never whole. Each line is Windows-1252 unless it is valid
// UTF-8 (a byte order mark at the start of the file is skipped). A line has at most 255
// characters.
//
// The reader goes on after a bad data line (the preview and the command-line program list all
// of them); the import itself stops at the first (see ImportFirstError).

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instruments/instrument.h"
#include "state/instrument_state.h"

namespace qvk {

// The error codes of the import, with their texts (ImportErrorText).
enum class ImportError : int {
  None = 0,
  ReadFailed = 1,
  MissingFields = 2,
  OldVersion = 3,
  NoVersionLine = 4,
  NoModuleLine = 5,
  NoKindLine = 6,
  NotOpened = 7,
  BadModuleLine = 9,
  BadKindLine = 10,
  BadVersionLine = 11,
  BadDate = 12,
  BadReal = 13,
  NoMask = 16,
  DataFileNotWritten = 18,
  LineTooLong = 19,
  UnknownModel = 20,
  BadSteps = 21,
};

inline constexpr std::size_t kMaxImportLineLength = 255;  // characters
inline constexpr int kImportVersion = 1;

// Where an error was found: the line (1 for the first of the file; 0 for the file as a whole)
// and the field within it (1 for the first; 0 for the line as a whole).
struct ImportProblem {
  ImportError error = ImportError::None;
  int line = 0;
  int field = 0;
};

// The German message of the error: "%s" becomes the file's path, "%d" the line number, "%f"
// the field number.
std::string ImportErrorText(const ImportProblem& problem, std::string_view path);

// The field codes of the masks.
inline constexpr std::uint8_t kTitleCode = 70;
inline constexpr std::uint8_t kOptionTypeCode = 3;
inline constexpr std::uint8_t kExerciseStyleCode = 4;
inline constexpr std::uint8_t kFlag7Code = 7;
inline constexpr std::uint8_t kFlag8Code = 8;
inline constexpr std::uint8_t kFlag9Code = 9;
inline constexpr std::uint8_t kFlag12Code = 22;
inline constexpr std::uint8_t kFirstDateCode = 30;  // 30 .. 34: date1, calculationDate, date3..5
inline constexpr std::uint8_t kFirstRealCode = 50;  // 50 .. 67: r0 .. r17

// One data line as read.
struct ImportLine {
  int line = 0;                // its number in the file
  std::string title;           // UTF-8, in the form the data file keeps (StoredTitle)
  InstrumentState state;       // the working copy with the line's values
  ImportProblem problem;       // error None: the line is good
};

// A source of the file's bytes: a file opened by ImportReader::Open, or any stream.
class ImportSource {
 public:
  virtual ~ImportSource() = default;
  // Up to `size` bytes; 0 at the end. Sets Failed() when the bytes cannot be read.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
  virtual bool Failed() const = 0;
};

class ImportReader {
 public:
  // Reads from a stream (the stream must outlive the reader). `path` is the name the
  // messages give; `start` is the working copy's first content (the program's state).
  ImportReader(std::istream& stream, std::string path, const InstrumentState& start);
  // Opens the file (a FIFO or a device counts as a file that cannot be opened: error 7).
  static std::unique_ptr<ImportReader> Open(const std::filesystem::path& file,
                                            const InstrumentState& start);
  ImportReader(std::unique_ptr<ImportSource> source, std::string path,
               const InstrumentState& start);
  ~ImportReader();
  ImportReader(const ImportReader&) = delete;
  ImportReader& operator=(const ImportReader&) = delete;

  const std::string& Path() const { return path_; }
  // The problem of the file or its header (error 1, 3-7, 9-11, 19 on a header line); None
  // when the data lines can be read. Known once the reader is made.
  const ImportProblem& HeaderProblem() const { return headerProblem_; }
  // The kind of the header; nullptr after a header problem.
  const InstrumentDefinition* Definition() const { return definition_; }

  // The next data line; nullopt at the end of the data (an empty line, the end of the file, a
  // read failure after it has been returned as a line with error 1, or a header problem).
  // A bad line leaves the working copy as it was, so the next line starts from the last good
  // one.
  std::optional<ImportLine> Next();

  // The next data line as text, for a caller that parses the lines elsewhere (qvk-calc
  // parses them on several threads): its number and text, or its problem (a line too long, a
  // read failure); none at the end of the data, as for Next. The working copy stays as it is.
  struct LineText {
    int line = 0;
    std::string text;
    ImportProblem problem;
  };
  std::optional<LineText> NextText();
  // The line parsed as Next parses it, but from `start` (with the module and kind of the
  // header) instead of the working copy. Changes nothing, so several threads may parse at
  // once.
  ImportLine Parse(const LineText& text, const InstrumentState& start) const;

  // The working copy: the program's state with the values of the last good line.
  const InstrumentState& WorkingCopy() const { return working_; }

 private:
  enum class LineRead { Line, TooLong, End, Failed };
  LineRead ReadLine(std::string& line);
  void ReadHeader();
  ImportLine ParseLine(const std::string& text, int lineNumber, const InstrumentState& start) const;

  std::unique_ptr<ImportSource> source_;
  std::string path_;
  InstrumentState working_;
  ImportProblem headerProblem_;
  const InstrumentDefinition* definition_ = nullptr;
  int lineNumber_ = 0;
  bool done_ = false;
  bool atStart_ = true;
  std::string buffer_;
  std::size_t bufferPosition_ = 0;
  bool sourceEnded_ = false;
};

// Whether lines of the kind carry the commodity carry mode as their last trailing column.
bool HasCarryModeColumn(const InstrumentDefinition& definition);

// The text of a mask column as the export writes it, so that the reader takes back the same
// value: letters for the letter fields, "X" for a value not given, reals in their shortest
// exact form with the locale's decimal separator, dates as "dd.mm.yyyy". The title column
// (code 70) gives `title`. The real the state's calcMode computes (63 for mode 0, 59 for mode
// 1, ... as the reader derives the mode) is written "X", so that the mode comes back.
std::string ExportFieldText(std::uint8_t code, const InstrumentState& state,
                            std::string_view title);
// The trailing columns of the export for the kind: calculation date, model name, binomial
// steps and, where the kind has it, the carry mode.
std::vector<std::string> ExportTrailingTexts(const InstrumentDefinition& definition,
                                             const InstrumentState& state);

}  // namespace qvk
