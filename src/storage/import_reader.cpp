/*
 * Turns the bytes of an import file into instrument states, and turns state values into texts for
 * the same columns. Bytes pass from an ImportSource through ReadLine, which cuts, decodes and
 * measures the lines; the constructor takes the header this way, and the header must succeed
 * before a data line can be parsed. Next joins NextText, which moves through the file, and Parse,
 * which changes nothing, then carries a good state on to the following line. StoreField and
 * ExportFieldText share the field codes, and StoreTrailingFields and ExportTrailingTexts the
 * column order, so each pair must change together.
 */
#include "storage/import_reader.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/calendar.h"
#include "engine/number_text.h"
#include "engine/text.h"
#include "instruments/commodity_carry.h"
#include "state/instrument_codes.h"
#include "storage/data_file.h"
#include "storage/file_access.h"
#include "storage/windows1252.h"

namespace qvk {

namespace {

// More bytes than the longest line of 255 characters can have; what goes beyond is skipped up
// to the end of the line.
constexpr std::size_t kLineByteLimit = 4 * kMaxImportLineLength + 4;
constexpr std::size_t kChunk = 1 << 16;
constexpr std::string_view kNotGiven = "X";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Dates are read positionally in the day-month-year pattern of the date fields; "." in the
// file stands for the date separator.
constexpr std::string_view kDatePattern = "dd/mm/yyyy";
constexpr std::string_view kExportDatePattern = "dd.mm.yyyy";
constexpr std::size_t kDateReadLength = 40;

struct ErrorText {
  ImportError error;
  std::string_view text;
};

constexpr ErrorText kErrorTexts[] = {
    {ImportError::ReadFailed, "Fehler beim Lesen der Importdatei \"%s\"."},
    {ImportError::MissingFields,
     "Das Dateiende in Datei \"%s\" ist schon erreicht, obwohl noch Daten fehlen. Prüfen Sie "
     "bitte, ob das Importformat eingehalten wurde."},
    {ImportError::OldVersion, "Die Importdatei \"%s\" enthält zu alte Daten (falsche Version)."},
    {ImportError::NoVersionLine, "In der Importdatei \"%s\" fehlt die \"Version\"-Zeile."},
    {ImportError::NoModuleLine, "In der Importdatei \"%s\" fehlt die \"Modul\"-Zeile."},
    {ImportError::NoKindLine, "In der Importdatei \"%s\" fehlt die \"Art\"-Zeile."},
    {ImportError::NotOpened, "Konnte die Importdatei \"%s\" nicht öffnen."},
    {ImportError::BadModuleLine, "Die \"Modul\"-Zeile in \"%s\" ist nicht korrekt."},
    {ImportError::BadKindLine, "Die \"Art\"-Zeile in \"%s\" ist nicht korrekt."},
    {ImportError::BadVersionLine, "Die \"Version\"-Zeile in \"%s\" ist nicht korrekt."},
    {ImportError::BadDate, "Datumsangabe in \"%s\" in Zeile %d, %f. Feld erwartet."},
    {ImportError::BadReal, "Fließkommazahl in \"%s\" in Zeile %d, %f. Feld erwartet."},
    {ImportError::NoMask,
     "Für das in \"%s\" angebene Modul und die angegebenen Art existiert kein Importmodul!"},
    {ImportError::DataFileNotWritten, "Konnte \"qvkdaten.qvk\" zum Schreiben nicht öffnen."},
    {ImportError::LineTooLong, "Zeile %d der Importdatei \"%s\" ist länger als 255 Zeichen."},
    {ImportError::UnknownModel, "Modellname in \"%s\" in Zeile %d, %f. Feld erwartet."},
    {ImportError::BadSteps,
     "Schrittzahl von 15 bis 55 in \"%s\" in Zeile %d, %f. Feld erwartet."},
};
constexpr std::string_view kUnknownErrorText = "Unbekannter Fehler beim Importieren.";

bool IsSeparator(char c) { return c == ';' || c == '\t'; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(static_cast<unsigned char>(a[i])) != AsciiLower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The first byte from 0x80 up triggers one check of the whole text: it is valid if decoding and
// encoding it again gives the same bytes. Pure ASCII is accepted without decoding.
bool IsValidUtf8(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return EncodeUtf8(DecodeUtf8(bytes)) == bytes;
  }
  return true;
}

// The comparison is exact, so a lower-case "x" counts as a given text.
bool NotGiven(std::string_view text) { return text.empty() || text == kNotGiven; }

// ---- Sources

class StreamSource final : public ImportSource {
 public:
  explicit StreamSource(std::istream& stream) : stream_(stream) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    // A read that meets the end of the stream leaves it not good() but still delivers its last
    // bytes through gcount(). The call after that returns 0 here, and bad() tells a real failure
    // from the plain end.
    if (!stream_.good()) {
      failed_ = stream_.bad();
      return 0;
    }
    stream_.read(buffer, static_cast<std::streamsize>(size));
    failed_ = stream_.bad();
    return static_cast<std::size_t>(stream_.gcount());
  }
  bool Failed() const override { return failed_; }

 private:
  std::istream& stream_;
  bool failed_ = false;
};

class FileSource final : public ImportSource {
 public:
  // Takes ownership of the descriptor and closes it in the destructor, so copying is deleted to
  // prevent a second close.
  explicit FileSource(int fd) : fd_(fd) {}
  ~FileSource() override { ::close(fd_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  std::size_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      // A signal can interrupt the read before it delivers bytes; that is no failure, so it is
      // tried again.
      if (errno == EINTR) continue;
      failed_ = true;
      return 0;
    }
  }
  bool Failed() const override { return failed_; }

 private:
  int fd_;
  bool failed_ = false;
};

// A source that fails at once: the file could not be opened.
class NoSource final : public ImportSource {
 public:
  std::size_t Read(char*, std::size_t) override { return 0; }
  bool Failed() const override { return false; }
};

// ---- Fields of a line

// The fields of a line, one after the other.
class Fields {
 public:
  explicit Fields(std::string_view line) : line_(line) {}
  // The next field; nullopt when the line has no more.
  std::optional<std::string_view> Next() {
    // The position goes one past the separator, which keeps an empty last field apart from no
    // field. "a;" has size 2: after "a" the position is 2, which still gives an empty field, and
    // then 3, which ends the line. An empty line therefore has one empty field.
    if (position_ > line_.size()) return std::nullopt;
    std::size_t end = position_;
    while (end < line_.size() && !IsSeparator(line_[end])) ++end;
    const std::string_view field = line_.substr(position_, end - position_);
    position_ = end + 1;
    return field;
  }

 private:
  std::string_view line_;
  std::size_t position_ = 0;
};

// The letter fields never fail: whatever is not a recognised letter, including "X" and an empty
// text, falls to the default. Here that default is 1, while the functions below fall back to 0.
std::uint8_t OptionTypeOf(std::string_view text) {
  return !text.empty() && (text[0] == 'C' || text[0] == 'c') ? 0 : 1;
}
std::uint8_t ExerciseStyleOf(std::string_view text) {
  return !text.empty() && (text[0] == 'E' || text[0] == 'e') ? 1 : 0;
}
std::uint8_t ConversionModeOf(std::string_view text) {
  if (text.empty()) return 0;
  if (text[0] == 'C' || text[0] == 'c') return 2;
  if (text[0] == 'L' || text[0] == 'l') return 1;
  return 0;
}
std::uint8_t FrequencyOf(std::string_view text) {
  if (text.empty()) return 0;
  if (text[0] == 'H' || text[0] == 'h') return 1;
  if (text[0] == 'V' || text[0] == 'v') return 2;
  return 0;
}
// Only "DG" and "dg" at the start count; a mixed "Dg" gives 0.
std::uint8_t ProtectionOf(std::string_view text) {
  return text.substr(0, 2) == "DG" || text.substr(0, 2) == "dg" ? 1 : 0;
}

// The date of field code 30 + index (date1, calculationDate, date3, date4, date5).
DateSlot DateOfCode(int index) { return DateSlot{static_cast<DateSlotName>(index)}; }

// kNoDate for a date not given; nullopt for a text that is no date.
std::optional<DayNumber> ReadDate(std::string_view text) {
  if (NotGiven(text)) return kNoDate;
  std::u32string characters = DecodeUtf8(text);
  // The cut is made on decoded characters, so it cannot split a UTF-8 sequence.
  if (characters.size() > kDateReadLength) characters.resize(kDateReadLength);
  const std::u32string separator = DecodeUtf8(DateSeparator());
  for (char32_t& c : characters) {
    if (c == U'.' && !separator.empty()) c = separator.front();
  }
  const std::string pattern(kDatePattern);
  const std::string expanded =
      ExpandDateText(pattern, EncodeUtf8(characters), TodayText(pattern));
  const DayNumber day = TextToDayNumber(pattern, expanded);
  // A given text that ends up as kNoDate is an error; without this check it would look the same as
  // a date not given.
  if (day == kNoDate) return std::nullopt;
  return day;
}

// The calculation mode of an implied quantity whose real column is not given.
std::optional<std::uint8_t> ModeOfMissingReal(int realIndex) {
  switch (realIndex) {
    case 13:
      return 0;
    case 9:
      return 1;
    case 14:
      return 2;
    case 2:
      return 3;
    case 1:
      return 4;
    case 16:
      return 5;
    case 17:
      return 6;
    default:
      return std::nullopt;
  }
}

// Stores the field of a mask column; the error of a field that cannot be read.
ImportError StoreField(std::uint8_t code, std::string_view text, ImportLine& line) {
  InstrumentState& state = line.state;
  if (code == kTitleCode) {
    line.title = text == kNotGiven ? std::string() : StoredTitle(text);
  } else if (code == kOptionTypeCode) {
    state.optionType = OptionTypeOf(text);
  } else if (code == kExerciseStyleCode) {
    state.exerciseStyle = ExerciseStyleOf(text);
  } else if (code == kFlag7Code) {
    state.Flag(7) = ConversionModeOf(text);
  } else if (code == kFlag8Code || code == kFlag9Code) {
    // For these two the field code is also the flag's index; code 22 below stands for flag 12
    // instead.
    state.Flag(code) = FrequencyOf(text);
  } else if (code == kFlag12Code) {
    state.Flag(12) = ProtectionOf(text);
  } else if (code >= kFirstDateCode && code < kFirstDateCode + 5) {
    const std::optional<DayNumber> day = ReadDate(text);
    if (!day) return ImportError::BadDate;
    DateOfCode(code - kFirstDateCode).Of(state) = *day;
  } else if (code >= kFirstRealCode && code < kFirstRealCode + 18) {
    const int index = code - kFirstRealCode;
    // Only the exact "X" bypasses the parser. An empty text goes to ParseWholeReal, unlike an
    // empty date, which ReadDate itself takes as not given.
    const double value = text == kNotGiven ? kEmptyReal : ParseWholeReal(text);
    if (value == kInvalidReal) return ImportError::BadReal;
    state.reals[static_cast<std::size_t>(index)] = value;
    if (value == kEmptyReal) {
      // Each missing quantity overwrites the mode, so with several of them the last in mask order
      // wins: index 9 and then index 13 missing sets mode 1 and then mode 0.
      if (const std::optional<std::uint8_t> mode = ModeOfMissingReal(index)) state.calcMode = *mode;
    }
  }
  return ImportError::None;
}

// A model by its German name, or by its code (which a form that does not offer it replaces by
// its default when it loads the record).
std::optional<std::uint8_t> ModelOf(const InstrumentDefinition& definition, std::string_view text) {
  // Names are tried before numbers, so a model whose name consists of digits would be found by
  // that name first.
  for (const ModelDefinition& model : definition.models) {
    if (EqualNoCase(model.name, text)) return model.code;
  }
  int code = -1;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), code);
  // The whole text must be the number: "3a" stops before the end and is refused, and so is a value
  // over 255, which would not fit the code's type.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || code < 0 ||
      code > 255) {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(code);
}

std::optional<int> IntegerOf(std::string_view text) {
  // std::from_chars accepts a minus but no plus, so one leading plus is removed first. A lone "+"
  // leaves an empty text and is refused below, as is a number that overflows int.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// The export's columns after the mask; each may be missing or not given.
ImportError StoreTrailingFields(const InstrumentDefinition& definition, Fields& fields,
                                int& fieldNumber, ImportLine& line) {
  InstrumentState& state = line.state;
  const auto next = [&]() -> std::optional<std::string_view> {
    std::optional<std::string_view> text = fields.Next();
    // Only a field that exists is counted, so on an error the number is that of the bad field:
    // after a mask of 10 columns, an unknown model is reported as field 12.
    if (text) ++fieldNumber;
    return text;
  };
  std::optional<std::string_view> text = next();
  if (!text) return ImportError::None;
  if (!NotGiven(*text)) {
    const std::optional<DayNumber> day = ReadDate(*text);
    if (!day) return ImportError::BadDate;
    state.calculationDate = *day;
  }
  if (!(text = next())) return ImportError::None;
  if (!NotGiven(*text)) {
    const std::optional<std::uint8_t> model = ModelOf(definition, *text);
    if (!model) return ImportError::UnknownModel;
    state.model = *model;
  }
  if (!(text = next())) return ImportError::None;
  if (!NotGiven(*text)) {
    const std::optional<int> steps = IntegerOf(*text);
    // The range is checked on the int, before the cast to 16 bits could change a large number.
    if (!steps || *steps < kMinIterations || *steps > kMaxIterations) return ImportError::BadSteps;
    state.iterations = static_cast<std::int16_t>(*steps);
  }
  // A line of another kind ends here, and further fields are ignored.
  if (!HasCarryModeColumn(definition) || !(text = next())) return ImportError::None;
  if (!NotGiven(*text)) {
    // NotGiven has ruled out an empty text, so the first character exists. Anything but "A" or "a"
    // means relative, and the one column sets both carry modes alike.
    const std::uint8_t mode =
        (*text)[0] == 'A' || (*text)[0] == 'a' ? commodity::kAbsolute : commodity::kRelative;
    commodity::kCarryCostMode.Of(state) = mode;
    commodity::kConvenienceYieldMode.Of(state) = mode;
  }
  return ImportError::None;
}

// The value of a header line "<keyword> = <value>": what follows the "=" after the keyword,
// without the blanks and tabs before it and without empty cells after it (a spreadsheet that
// saved the file adds them).
struct HeaderValue {
  bool hasKeyword = false;
  bool hasEquals = false;
  std::string_view value;
};

// The keyword is searched anywhere in the line and with exact case. The two flags let ReadHeader
// tell a missing line from a malformed one. The value is a view into `line`, so it must be used
// before that text changes.
HeaderValue ReadHeaderLine(std::string_view line, std::string_view keyword) {
  HeaderValue result;
  const std::size_t at = line.find(keyword);
  if (at == std::string_view::npos) return result;
  result.hasKeyword = true;
  const std::size_t equals = line.find('=', at + keyword.size());
  if (equals == std::string_view::npos) return result;
  result.hasEquals = true;
  // Blanks and tabs go from the front, but only separators from the back: " Aktien;;" becomes
  // "Aktien", while a blank at the end stays part of the value.
  std::string_view value = line.substr(equals + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && IsSeparator(value.back())) value.remove_suffix(1);
  result.value = value;
  return result;
}

// Shortest text of the real that reads back as the same double within the 20 characters a
// field is read to.
std::string RealText(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // A longer text is written anew in scientific form with one decimal fewer each time until it
  // fits. With a minus sign and a three-digit exponent it stops at 12 decimals: sign, digit,
  // point, 12 decimals and "e-100" make 1 + 1 + 1 + 12 + 5 = 20.
  for (int precision = 16; text.size() > 20 && precision > 0; --precision) {
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                           precision);
    text.assign(buffer, result.ptr);
  }
  // std::to_chars writes a point in any locale. It is exchanged only after the length check, since
  // the separator may take more than one byte in UTF-8.
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    text.replace(point, 1, EncodeUtf8(std::u32string(1, DecimalSeparator())));
  }
  return text;
}

std::string DateText(DayNumber day) {
  if (day == kNoDate) return std::string(kNotGiven);
  return FormatDayNumber(std::string(kExportDatePattern), day);
}

}  // namespace

std::string ImportErrorText(const ImportProblem& problem, std::string_view path) {
  std::string_view pattern = kUnknownErrorText;
  for (const ErrorText& entry : kErrorTexts) {
    if (entry.error == problem.error) pattern = entry.text;
  }
  std::string text;
  // The scan runs over the pattern and not over the result, so a "%d" inside the path is copied as
  // it stands. A "%" before any other character is also kept.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      const char what = pattern[i + 1];
      if (what == 's') {
        text += path;
        ++i;
        continue;
      }
      if (what == 'd' || what == 'f') {
        text += std::to_string(what == 'd' ? problem.line : problem.field);
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

// Reader and export both ask this function, so they agree on whether the extra column exists. A
// commodity kind without the carry cost among its inputs has none.
bool HasCarryModeColumn(const InstrumentDefinition& definition) {
  if (definition.module != kCommodityModule) return false;
  for (const InputDefinition& input : definition.inputs) {
    if (input.slot == Slot(commodity::kCarryCost)) return true;
  }
  return false;
}

std::string ExportFieldText(std::uint8_t code, const InstrumentState& state,
                            std::string_view title) {
  if (code == kTitleCode) return std::string(title);
  // The letters for the remaining cases, such as "P", "A", "D", "J" and "N", are not tested by the
  // reader; they come back through its defaults. A new letter here must not begin like one the
  // reader recognises for that field.
  if (code == kOptionTypeCode) return state.optionType == 0 ? "C" : "P";
  if (code == kExerciseStyleCode) return state.exerciseStyle == 1 ? "E" : "A";
  if (code == kFlag7Code) {
    const std::uint8_t mode = state.Flag(7);
    return mode == 2 ? "C" : mode == 1 ? "L" : "D";
  }
  if (code == kFlag8Code || code == kFlag9Code) {
    const std::uint8_t frequency = state.Flag(code);
    return frequency == 1 ? "H" : frequency == 2 ? "V" : "J";
  }
  if (code == kFlag12Code) return state.Flag(12) == 1 ? "DG" : "N";
  if (code >= kFirstDateCode && code < kFirstDateCode + 5) {
    return DateText(DateOfCode(code - kFirstDateCode).Of(state));
  }
  if (code >= kFirstRealCode && code < kFirstRealCode + 18) {
    const int index = code - kFirstRealCode;
    const double value = state.reals[static_cast<std::size_t>(index)];
    // The quantity the record's mode computes is written as not given, so that the import
    // finds the mode again (its value is a result, computed anew).
    const bool result = ModeOfMissingReal(index) == std::optional<std::uint8_t>(state.calcMode);
    if (result || value == kEmptyReal || value == kInvalidReal || !std::isfinite(value)) {
      return std::string(kNotGiven);
    }
    return RealText(value);
  }
  return std::string(kNotGiven);
}

std::vector<std::string> ExportTrailingTexts(const InstrumentDefinition& definition,
                                             const InstrumentState& state) {
  std::vector<std::string> texts;
  texts.push_back(DateText(state.calculationDate));
  // The code as a number stands in when the kind does not list the model; ModelOf reads either
  // form.
  std::string model = std::to_string(state.model);
  for (const ModelDefinition& entry : definition.models) {
    if (entry.code == state.model) model = entry.name;
  }
  texts.push_back(model);
  // The reader refuses a number outside this range with BadSteps, so "X" is written in its place
  // and the line stays readable.
  texts.push_back(state.iterations >= kMinIterations && state.iterations <= kMaxIterations
                      ? std::to_string(state.iterations)
                      : std::string(kNotGiven));
  if (HasCarryModeColumn(definition)) {
    texts.push_back(commodity::kCarryCostMode.Of(state) == commodity::kAbsolute ? "A" : "R");
  }
  return texts;
}

// ---- The reader

ImportReader::ImportReader(std::istream& stream, std::string path, const InstrumentState& start)
    : ImportReader(std::make_unique<StreamSource>(stream), std::move(path), start) {}

ImportReader::ImportReader(std::unique_ptr<ImportSource> source, std::string path,
                           const InstrumentState& start)
    : source_(std::move(source)), path_(std::move(path)), working_(start) {
  // Runs last because it uses the source and writes the module and kind into the working copy.
  // Afterwards the reader stands at the first data line or is done.
  ReadHeader();
}

ImportReader::~ImportReader() = default;

std::unique_ptr<ImportReader> ImportReader::Open(const std::filesystem::path& file,
                                                 const InstrumentState& start) {
  const OpenedFile opened = OpenRegularFile(file);
  const int fd = opened.descriptor;
  if (opened.problem != ReadProblem::None) {
    auto reader = std::make_unique<ImportReader>(std::make_unique<NoSource>(), file.string(), start);
    // The constructor has already tried to read a header from the empty source and recorded a
    // missing module line; the real cause replaces that problem here.
    reader->headerProblem_ = {ImportError::NotOpened, 0, 0};
    reader->definition_ = nullptr;
    reader->done_ = true;
    return reader;
  }
  return std::make_unique<ImportReader>(std::make_unique<FileSource>(fd), file.string(), start);
}

// Collects one line across as many chunks as it spans. The buffer and its position outlive the
// call, since one chunk usually holds the start of later lines.
ImportReader::LineRead ImportReader::ReadLine(std::string& line) {
  line.clear();
  bool tooLong = false;
  bool any = false;
  for (;;) {
    if (bufferPosition_ >= buffer_.size()) {
      if (sourceEnded_) break;
      buffer_.resize(kChunk);
      const std::size_t got = source_->Read(buffer_.data(), buffer_.size());
      buffer_.resize(got);
      bufferPosition_ = 0;
      // This returns before the line is counted and gives up what was collected of it, which is
      // why NextText reports the failure at lineNumber_ + 1.
      if (source_->Failed()) return LineRead::Failed;
      if (got == 0) {
        sourceEnded_ = true;
        break;
      }
    }
    any = true;
    const char* begin = buffer_.data() + bufferPosition_;
    const std::size_t available = buffer_.size() - bufferPosition_;
    const void* newline = std::memchr(begin, '\n', available);
    const std::size_t take =
        newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - begin) : available;
    if (!tooLong) {
      // While the line is not too long it holds at most kLineByteLimit bytes, so the room is at
      // least 1 and cannot wrap around. The one byte beyond the limit, 4 * 255 + 4 = 1024, is what
      // reveals an overlong line.
      const std::size_t room = kLineByteLimit + 1 - line.size();
      line.append(begin, std::min(take, room));
      if (line.size() > kLineByteLimit) tooLong = true;
    }
    // Bytes of an overlong line are passed over as well, so the next call starts at the following
    // line and the numbering stays right.
    bufferPosition_ += take;
    if (newline) {
      ++bufferPosition_;
      break;
    }
  }
  // `any` separates an empty line from the end: a last line without a newline is still returned,
  // and a newline at the very end does not produce an extra line.
  if (!any) return LineRead::End;
  ++lineNumber_;
  if (atStart_) {
    atStart_ = false;
    // The mark must go before the character count below, or it would use up one of the 255
    // characters and become part of the first line.
    if (std::string_view(line).substr(0, kUtf8Mark.size()) == kUtf8Mark) {
      line.erase(0, kUtf8Mark.size());
    }
  }
  if (tooLong) return LineRead::TooLong;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The encoding is decided line by line, so one file may mix both. The length is counted after
  // the conversion and in characters: 255 umlauts pass although they take 510 bytes in UTF-8.
  if (!IsValidUtf8(line)) line = Windows1252ToUtf8(line);
  if (DecodeUtf8(line).size() > kMaxImportLineLength) return LineRead::TooLong;
  return LineRead::Line;
}

void ImportReader::ReadHeader() {
  struct HeaderStep {
    std::string_view keyword;
    ImportError missing;
    ImportError bad;
  };
  // The order is fixed by the file format and by the code: the kind is looked up among the
  // instruments of the module found one step earlier.
  constexpr HeaderStep kSteps[] = {
      {"Modul", ImportError::NoModuleLine, ImportError::BadModuleLine},
      {"Art", ImportError::NoKindLine, ImportError::BadKindLine},
      {"Version", ImportError::NoVersionLine, ImportError::BadVersionLine},
  };
  std::uint8_t module = 0;
  std::string line;
  for (const HeaderStep& step : kSteps) {
    const LineRead read = ReadLine(line);
    const auto fail = [&](ImportError error, int lineNumber) {
      headerProblem_ = {error, lineNumber, 0};
      done_ = true;
    };
    if (read == LineRead::Failed) return fail(ImportError::ReadFailed, 0);
    if (read == LineRead::TooLong) return fail(ImportError::LineTooLong, lineNumber_);
    if (read == LineRead::End) line.clear();
    const HeaderValue header = ReadHeaderLine(line, step.keyword);
    if (!header.hasKeyword) return fail(step.missing, lineNumber_);
    if (!header.hasEquals) return fail(step.bad, lineNumber_);
    if (step.missing == ImportError::NoModuleLine) {
      const ModuleCode* found = nullptr;
      for (const ModuleCode& entry : kModules) {
        if (EqualNoCase(entry.name, header.value)) found = &entry;
      }
      if (found == nullptr) return fail(step.bad, lineNumber_);
      module = found->module;
      working_.module = module;
    } else if (step.missing == ImportError::NoKindLine) {
      for (const InstrumentDefinition* definition : AllInstruments()) {
        // A kind with an empty import name cannot be chosen, even by a header line whose value is
        // empty.
        if (definition->module == module && !definition->importKindName.empty() &&
            EqualNoCase(definition->importKindName, header.value)) {
          definition_ = definition;
        }
      }
      if (definition_ == nullptr) return fail(step.bad, lineNumber_);
      working_.kind = definition_->kind;
    } else {
      const std::optional<int> version = IntegerOf(header.value);
      if (!version) return fail(step.bad, lineNumber_);
      if (*version != kImportVersion) return fail(ImportError::OldVersion, lineNumber_);
    }
  }
}

// Needs a header that named a kind, since definition_ is dereferenced. After an error the returned
// state is only partly filled, so callers must look at the problem first.
ImportLine ImportReader::ParseLine(const std::string& text, int lineNumber,
                                   const InstrumentState& start) const {
  ImportLine line;
  line.line = lineNumber;
  line.state = start;
  line.state.module = working_.module;
  line.state.kind = working_.kind;
  // The mode of `start` must not leak into this line; StoreField sets another one only when it
  // meets a missing quantity.
  line.state.calcMode = 0;
  const InstrumentDefinition& definition = *definition_;
  if (definition.importMask.empty()) {
    line.problem = {ImportError::NoMask, lineNumber, 0};
    return line;
  }
  Fields fields(text);
  int fieldNumber = 0;
  for (const std::uint8_t code : definition.importMask) {
    const std::optional<std::string_view> field = fields.Next();
    ++fieldNumber;
    // Every mask column must be present, even if empty: a line of 7 fields under a mask of 10 is
    // reported at field 8.
    if (!field) {
      line.problem = {ImportError::MissingFields, lineNumber, fieldNumber};
      return line;
    }
    if (const ImportError error = StoreField(code, *field, line); error != ImportError::None) {
      line.problem = {error, lineNumber, fieldNumber};
      return line;
    }
  }
  if (const ImportError error = StoreTrailingFields(definition, fields, fieldNumber, line);
      error != ImportError::None) {
    line.problem = {error, lineNumber, fieldNumber};
    return line;
  }
  // Real 13 is the result in mode 0, so a number given for it is dropped. This also holds for a
  // line in which no quantity was missing, since its mode is still 0.
  if (line.state.calcMode == 0) line.state.reals[13] = kEmptyReal;
  return line;
}

std::optional<ImportReader::LineText> ImportReader::NextText() {
  if (done_) return std::nullopt;
  LineText line;
  switch (ReadLine(line.text)) {
    case LineRead::End:
      // An end, a read failure or an empty line finishes the data for good, while an overlong line
      // does not, so the caller can go on after it.
      done_ = true;
      return std::nullopt;
    case LineRead::Failed:
      done_ = true;
      line.line = lineNumber_ + 1;
      line.problem = {ImportError::ReadFailed, lineNumber_ + 1, 0};
      return line;
    case LineRead::TooLong:
      line.line = lineNumber_;
      line.problem = {ImportError::LineTooLong, lineNumber_, 0};
      return line;
    case LineRead::Line:
      break;
  }
  // A line with only a carriage return is empty too by now, because ReadLine has removed it.
  // Whatever follows such a line is not read.
  if (line.text.empty()) {
    done_ = true;
    return std::nullopt;
  }
  line.line = lineNumber_;
  return line;
}

ImportLine ImportReader::Parse(const LineText& text, const InstrumentState& start) const {
  // A line that could not be read has no fields to parse, so its problem is passed on with the
  // start state and the header's module and kind.
  if (text.problem.error != ImportError::None) {
    ImportLine line;
    line.line = text.line;
    line.state = start;
    line.state.module = working_.module;
    line.state.kind = working_.kind;
    line.problem = text.problem;
    return line;
  }
  return ParseLine(text.text, text.line, start);
}

std::optional<ImportLine> ImportReader::Next() {
  std::optional<LineText> text = NextText();
  if (!text) return std::nullopt;
  ImportLine line = Parse(*text, working_);
  // Only a good line moves the working copy on. If the first data line names a model and the
  // second gives "X" there, the second inherits it; if the first was bad, the second starts from
  // the state before it.
  if (line.problem.error == ImportError::None) working_ = line.state;
  return line;
}

}  // namespace qvk
