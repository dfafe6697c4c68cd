// The import reader and the import into the data file.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/calendar.h"
#include "engine/number_text.h"
#include "instruments/commodity_carry.h"
#include "state/instrument_codes.h"
#include "storage/data_file.h"
#include "storage/import_file.h"
#include "storage_fixture.h"

namespace qvk {
namespace {

constexpr std::string_view kStockHeader = "Modul=Aktien\nArt=Option\nVersion=1\n";
// Title, call/put, american/european, protected, strike, expiry, rate, volatility, value,
// price, dividends 1-4, yield, next dividend date, frequency.
constexpr std::string_view kStockLine =
    "BASF Call;C;E;X;95;24.12.2027;5;25;X;100,5;1,5;X;X;X;X;01.06.2027;H";

// Feeds texts to the reader from memory, or through a file for ImportFile, always with the same
// start state. That state supplies what a line has no column for.
class ImportTest : public GermanStorageTest {
 protected:
  void SetUp() override {
    GermanStorageTest::SetUp();
    start_.Reset(Today());
  }

  // Every line of the text, the reader going on after bad ones.
  struct Read {
    ImportProblem header;
    std::vector<ImportLine> lines;
  };
  Read ReadAll(const std::string& text) {
    std::istringstream stream(text);
    ImportReader reader(stream, "/daten/import.txt", start_);
    // The header's problem is fetched before the first call of Next and kept apart from the lines,
    // as the reader reports it separately.
    Read read{reader.HeaderProblem(), {}};
    while (std::optional<ImportLine> line = reader.Next()) read.lines.push_back(*line);
    return read;
  }
  // The first problem of the text: the header's, else the first bad line's.
  ImportProblem FirstProblem(const std::string& text) {
    const Read read = ReadAll(text);
    if (read.header.error != ImportError::None) return read.header;
    for (const ImportLine& line : read.lines) {
      if (line.problem.error != ImportError::None) return line.problem;
    }
    return {};
  }
  std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    const std::filesystem::path file = directory_ / name;
    // Binary mode keeps line ends and Windows-1252 bytes as they are in the string.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  InstrumentState start_;
};

TEST_F(ImportTest, EveryErrorFromASmallFile) {
  struct Case {
    const char* name;
    std::string text;
    ImportError error;
    int line;
    int field;
  };
  const std::string h(kStockHeader);
  const std::string good(kStockLine);
  const Case cases[] = {
      {"too few columns", h + "BASF;C;E;X;95\n", ImportError::MissingFields, 4, 6},
      {"version 2", "Modul=Aktien\nArt=Option\nVersion=2\n", ImportError::OldVersion, 3, 0},
      {"no version line", "Modul=Aktien\nArt=Option\nVersio=1\n", ImportError::NoVersionLine, 3, 0},
      {"empty file", "", ImportError::NoModuleLine, 0, 0},
      {"no module line", "Art=Option\n", ImportError::NoModuleLine, 1, 0},
      {"no kind line", "Modul=Aktien\nVersion=1\n", ImportError::NoKindLine, 2, 0},
      {"module without =", "Modul Aktien\nArt=Option\nVersion=1\n", ImportError::BadModuleLine, 1, 0},
      {"unknown module", "Modul=Anleihen\nArt=Option\nVersion=1\n", ImportError::BadModuleLine, 1, 0},
      {"text after the module", "Modul=Aktien x\nArt=Option\nVersion=1\n",
       ImportError::BadModuleLine, 1, 0},
      {"FutureFA with Aktien", "Modul=Aktien\nArt=FutureFA\nVersion=1\n", ImportError::BadKindLine,
       2, 0},
      {"Anleihe is no kind", "Modul=Renten\nArt=Anleihe\nVersion=1\n", ImportError::BadKindLine, 2,
       0},
      {"Option(TK) with Waren", "Modul=Waren\nArt=Option(TK)\nVersion=1\n",
       ImportError::BadKindLine, 2, 0},
      {"kind without =", "Modul=Aktien\nArt Option\nVersion=1\n", ImportError::BadKindLine, 2, 0},
      {"version without =", "Modul=Aktien\nArt=Option\nVersion 1\n", ImportError::BadVersionLine,
       3, 0},
      {"version no integer", "Modul=Aktien\nArt=Option\nVersion=eins\n",
       ImportError::BadVersionLine, 3, 0},
      {"bad date", h + "BASF;C;E;X;95;31.02.2027;5;25;X;100;X;X;X;X;X;X;J\n",
       ImportError::BadDate, 4, 6},
      {"bad real", h + "BASF;C;E;X;95;24.12.2027;5;25;X;1O0;X;X;X;X;X;X;J\n",
       ImportError::BadReal, 4, 10},
      {"bad real in the second line", h + good + "\nB;C;E;X;9x5\n", ImportError::BadReal, 5, 5},
      {"line too long", h + good + ";" + std::string(200, 'x') + "\n", ImportError::LineTooLong, 4,
       0},
      {"header line too long", "Modul=Aktien" + std::string(250, ' ') + "\n",
       ImportError::LineTooLong, 1, 0},
      {"unknown model", h + good + ";24.12.2026;Baummodell\n", ImportError::UnknownModel, 4, 19},
      {"steps out of range", h + good + ";X;X;56\n", ImportError::BadSteps, 4, 20},
      {"bad calculation date", h + good + ";32.12.2026\n", ImportError::BadDate, 4, 18},
      {"good", h + good + "\n", ImportError::None, 0, 0},
  };
  for (const Case& c : cases) {
    const ImportProblem problem = FirstProblem(c.text);
    EXPECT_EQ(problem.error, c.error) << c.name;
    EXPECT_EQ(problem.line, c.line) << c.name;
    EXPECT_EQ(problem.field, c.field) << c.name;
  }
}

TEST_F(ImportTest, FilesThatCannotBeReadOrWritten) {
  // A missing file and a FIFO (which must not hang) cannot be opened.
  EXPECT_EQ(ImportFile(paths_, directory_ / "fehlt.txt", start_).problem.error,
            ImportError::NotOpened);
  // Opening a FIFO for reading normally blocks until somebody writes to it, so the import has to
  // find out what the file is without waiting.
  MakeFifo(directory_ / "fifo.txt");
  EXPECT_EQ(ImportFile(paths_, directory_ / "fifo.txt", start_).problem.error,
            ImportError::NotOpened);

  // A source that fails while reading the data lines.
  class FailingSource final : public ImportSource {
   public:
    std::size_t Read(char* buffer, std::size_t size) override {
      // The second call returns 0, just as the end of a file does. Only Failed() tells the two
      // apart, so the reader has to ask it after a read that gave nothing.
      if (sent_) {
        failed_ = true;
        return 0;
      }
      sent_ = true;
      const std::string text = std::string(kStockHeader);
      // The whole header goes out in the first call; what does not fit into the buffer is dropped,
      // so the reader's buffer must hold at least the header.
      const std::size_t n = std::min(size, text.size());
      std::copy_n(text.data(), n, buffer);
      return n;
    }
    bool Failed() const override { return failed_; }

   private:
    bool sent_ = false;
    bool failed_ = false;
  };
  // The reader takes over the source, so the test can watch the failure only through what the
  // reader returns.
  ImportReader reader(std::make_unique<FailingSource>(), "f.txt", start_);
  // The header arrived complete before the failure, so it is good, and the failure belongs to the
  // data lines.
  EXPECT_EQ(reader.HeaderProblem().error, ImportError::None);
  // The failure is delivered as a line of its own with ReadFailed, and after it the reader is at
  // its end. A loop over Next therefore sees the error and still stops.
  const std::optional<ImportLine> line = reader.Next();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->problem.error, ImportError::ReadFailed);
  EXPECT_FALSE(reader.Next());

  // The data file cannot be written: error 18, and nothing is lost.
  std::filesystem::create_directory(paths_.dataFile);
  // The import file itself is good, so the error can only come from the data file, whose place is
  // taken by a directory.
  const auto file = WriteFile("a.txt", std::string(kStockHeader) + std::string(kStockLine) + "\n");
  EXPECT_EQ(ImportFile(paths_, file, start_).problem.error, ImportError::DataFileNotWritten);
  EXPECT_TRUE(std::filesystem::is_directory(paths_.dataFile));
}

TEST_F(ImportTest, MessagesNameFileLineAndField) {
  EXPECT_EQ(ImportErrorText({ImportError::BadDate, 7, 3}, "/d/x.txt"),
            "Datumsangabe in \"/d/x.txt\" in Zeile 7, 3. Feld erwartet.");
  // This message has no place for the line and field, although the problem carries both.
  EXPECT_EQ(ImportErrorText({ImportError::MissingFields, 4, 6}, "/d/x.txt"),
            "Das Dateiende in Datei \"/d/x.txt\" ist schon erreicht, obwohl noch Daten fehlen. "
            "Prüfen Sie bitte, ob das Importformat eingehalten wurde.");
  EXPECT_EQ(ImportErrorText({ImportError::LineTooLong, 12, 0}, "/d/x.txt"),
            "Zeile 12 der Importdatei \"/d/x.txt\" ist länger als 255 Zeichen.");
  // Here the data file is named and not the import file, since that is the one that failed.
  EXPECT_EQ(ImportErrorText({ImportError::DataFileNotWritten, 0, 0}, "/d/x.txt"),
            "Konnte \"qvkdaten.qvk\" zum Schreiben nicht öffnen.");
  // 8 stands for no error with a text of its own, so the general message is the answer.
  EXPECT_EQ(ImportErrorText({static_cast<ImportError>(8), 0, 0}, "/d/x.txt"),
            "Unbekannter Fehler beim Importieren.");
}

TEST_F(ImportTest, AStockOptionLineFillsItsColumns) {
  const Read read = ReadAll(std::string(kStockHeader) + std::string(kStockLine) + "\n");
  ASSERT_EQ(read.lines.size(), 1u);
  const ImportLine& line = read.lines[0];
  EXPECT_EQ(line.problem.error, ImportError::None);
  EXPECT_EQ(line.title, "BASF Call");
  const InstrumentState& s = line.state;
  EXPECT_EQ(s.module, kStockModule);
  EXPECT_EQ(s.kind, kOptionKind);
  // The letter codes become small numbers: "C" gives 0 and "E" gives 1, while "X" for protected
  // leaves flag 12 at 0 and the frequency "H" gives 1 in flag 9.
  EXPECT_EQ(s.optionType, 0);
  EXPECT_EQ(s.exerciseStyle, 1);
  EXPECT_EQ(s.Flag(12), 0);
  EXPECT_EQ(s.reals[0], 95.0);
  EXPECT_EQ(s.date3, DateToDayNumber(24, 12, 2027));
  EXPECT_EQ(s.reals[16], 5.0);
  EXPECT_EQ(s.reals[14], 25.0);
  EXPECT_EQ(s.reals[9], 100.5);
  EXPECT_EQ(s.reals[3], 1.5);
  // The second dividend is "X", which is stored as kEmptyReal and not as 0, so a missing number
  // stays different from a given zero.
  EXPECT_EQ(s.reals[4], kEmptyReal);
  EXPECT_EQ(s.date1, DateToDayNumber(1, 6, 2027));
  EXPECT_EQ(s.Flag(9), 1);
  // Not in the mask: the program's state.
  EXPECT_EQ(s.calculationDate, Today());
  EXPECT_EQ(s.model, start_.model);
}

// A spreadsheet writes reals with all their digits and an exponent; a column longer than an
// input field holds is read whole, never as its first characters (here "1,00500000000000E+00",
// a hundredth of the price).
TEST_F(ImportTest, ALongRealIsReadWhole) {
  const Read read = ReadAll(std::string(kStockHeader) +
                            "A;C;E;X;-9,50000000000000E+001;24.12.2027;5;25;X;"
                            "1,00500000000000E+002;0,000000000000000000015;X;X;X;X;X;J\n");
  ASSERT_EQ(read.lines.size(), 1u);
  ASSERT_EQ(read.lines[0].problem.error, ImportError::None);
  // The comparisons are exact: 1,005E+002 is 100.5 and -9,5E+001 is -95. The column without an
  // exponent has 21 decimals ending in 15, which is 1.5e-20; cut short it would become 0.
  EXPECT_EQ(read.lines[0].state.reals[9], 100.5);
  EXPECT_EQ(read.lines[0].state.reals[0], -95.0);
  EXPECT_EQ(read.lines[0].state.reals[3], 1.5e-20);
}

TEST_F(ImportTest, TheMissingQuantityIsTheOneToCompute) {
  const std::string h(kStockHeader);
  // Price "X": implied price, the value kept.
  const Read implied = ReadAll(h + "A;C;E;X;95;24.12.2027;5;25;12,5;X;X;X;X;X;X;X;J\n");
  EXPECT_EQ(implied.lines.at(0).state.calcMode, 1);
  EXPECT_EQ(implied.lines.at(0).state.reals[13], 12.5);
  // Every column given: the value, which is emptied.
  const Read all = ReadAll(h + "A;P;A;DG;95;24.12.2027;5;25;12,5;100;1;2;3;4;0,5;01.06.2027;V\n");
  EXPECT_EQ(all.lines.at(0).state.calcMode, 0);
  EXPECT_EQ(all.lines.at(0).state.reals[13], kEmptyReal);
  EXPECT_EQ(all.lines.at(0).state.Flag(12), 1);
  EXPECT_EQ(all.lines.at(0).state.Flag(9), 2);
  EXPECT_EQ(all.lines.at(0).state.optionType, 1);
  // Volatility missing, and the price too: the last such column wins (price after volatility).
  const Read last = ReadAll(h + "A;C;E;X;95;24.12.2027;5;;12,5;X;X;X;X;X;X;X;J\n");
  EXPECT_EQ(last.lines.at(0).state.calcMode, 1);
}

TEST_F(ImportTest, TabsAndSemicolonsAndEncodingsReadAlike) {
  std::string tabs(kStockLine);
  for (char& c : tabs) {
    if (c == ';') c = '\t';
  }
  const Read semicolons = ReadAll(std::string(kStockHeader) + std::string(kStockLine) + "\n");
  // The tabbed text also ends in CRLF; the carriage return must not stick to the last column, "H",
  // or the frequency would not be recognised.
  const Read tabbed = ReadAll(std::string(kStockHeader) + tabs + "\r\n");
  ASSERT_EQ(tabbed.lines.size(), 1u);
  EXPECT_EQ(tabbed.lines[0].title, semicolons.lines[0].title);
  // Both records start zeroed, so bytes the conversion leaves alone cannot differ. Comparing the
  // record data covers the stored fields together instead of one by one.
  RecordData a{};
  RecordData b{};
  StateToRecordData(semicolons.lines[0].state, a);
  StateToRecordData(tabbed.lines[0].state, b);
  EXPECT_EQ(a, b);

  // "Müller Öl" in Windows-1252, in UTF-8, and in UTF-8 with a byte order mark, with the
  // names in any case of letters.
  const std::string header = "Modul = AKTIEN\nArt=option\nVersion = 1\n";
  const std::string rest = ";C;E;X;95;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n";
  // The first text is no valid UTF-8, as the byte FC is followed by a plain letter, so the
  // encoding must be told from the bytes. The byte order mark of the third stands before "Modul"
  // and must not become part of that name. All three have to give the same title.
  for (const std::string& text :
       {header + "M\xFCller \xD6l" + rest, header + "M\xC3\xBCller \xC3\x96l" + rest,
        "\xEF\xBB\xBF" + header + "M\xC3\xBCller \xC3\x96l" + rest}) {
    const Read read = ReadAll(text);
    ASSERT_EQ(read.header.error, ImportError::None);
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_EQ(read.lines[0].title, "Müller Öl");
  }
  // A spreadsheet's empty cells after the header values are no part of them.
  EXPECT_EQ(ReadAll("Modul=Aktien;;;\nArt=Option\t\t\nVersion=1;;\n").header.error,
            ImportError::None);
  // 255 characters are a line; "ü" is one character of two bytes.
  std::string longest = std::string(kStockLine) + ";X;X;X;";
  // The line so far has 67 + 7 = 74 characters, so 177 times "x" and four "ü" make 255. In bytes
  // that is 259, so a limit counted in bytes would refuse the line. The filler is column 21,
  // behind the steps, and causes no error either.
  longest += std::string(255 - longest.size() - 4, 'x') + "üüüü";
  const Read read = ReadAll(std::string(kStockHeader) + longest + "\n");
  EXPECT_EQ(read.lines.at(0).problem.error, ImportError::None);
}

TEST_F(ImportTest, TheReaderGoesOnAfterABadLineFromTheLastGoodOne) {
  // With the header the lines are numbered from 4: "A" is 4, "B" 5, "C" 6, the long one 7 and "D"
  // 8.
  const std::string text = std::string(kStockHeader) +
                           "A;C;E;X;95;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n"
                           "B;C;E;X;95;kein Datum;5;25;X;100;X;X;X;X;X;X;J\n"
                           "C;P\n" +
                           std::string(300, 'y') + "\n" +
                           "D;C;E;X;96;24.12.2027;5;25;X;100;X;X;X;X;X;X;J;01.01.2027;0;40\n"
                           "\n"
                           "E;after the empty line\n";
  const Read read = ReadAll(text);
  // The empty line ends the data, so "E" is not reported, not even as a line with missing columns.
  ASSERT_EQ(read.lines.size(), 5u);
  EXPECT_EQ(read.lines[0].problem.error, ImportError::None);
  EXPECT_EQ(read.lines[1].problem.error, ImportError::BadDate);
  EXPECT_EQ(read.lines[2].problem.error, ImportError::MissingFields);
  EXPECT_EQ(read.lines[3].problem.error, ImportError::LineTooLong);
  EXPECT_EQ(read.lines[3].line, 7);
  const ImportLine& d = read.lines[4];
  EXPECT_EQ(d.problem.error, ImportError::None);
  EXPECT_EQ(d.line, 8);
  EXPECT_EQ(d.state.reals[0], 96.0);
  // The trailing columns: calculation date, model by its code, steps.
  EXPECT_EQ(d.state.calculationDate, DateToDayNumber(1, 1, 2027));
  // The model column holds "0", which is taken as a code; a name works as well, and an unknown one
  // gives UnknownModel.
  EXPECT_EQ(d.state.model, 0);
  EXPECT_EQ(d.state.iterations, 40);
}

// Lines read as text and parsed apart, each from the same start: what a line's trailing
// columns set does not reach the next one, and a bad line is reported as by Next.
TEST_F(ImportTest, LinesParsedApartStartFromTheStateGiven) {
  std::istringstream stream(std::string(kStockHeader) +
                            "A;C;E;X;95;24.12.2027;5;25;X;100;X;X;X;X;X;X;J;01.01.2027;0;40\n" +
                            std::string(300, 'y') + "\n" +
                            "B;C;E;X;95;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n");
  ImportReader reader(stream, "import.txt", start_);
  std::vector<ImportReader::LineText> texts;
  while (std::optional<ImportReader::LineText> text = reader.NextText()) texts.push_back(*text);
  // The overlong line is among the texts too. Its error appears only when it is parsed, so the
  // line count stays right.
  ASSERT_EQ(texts.size(), 3u);
  std::vector<ImportLine> lines;
  // The state is passed in for each line instead of being carried along by the reader, so the
  // result does not depend on which lines were parsed before.
  for (const ImportReader::LineText& text : texts) lines.push_back(reader.Parse(text, start_));
  EXPECT_EQ(lines[0].title, "A");
  EXPECT_EQ(lines[0].state.iterations, 40);
  EXPECT_EQ(lines[1].problem.error, ImportError::LineTooLong);
  // The line number travels with the text: the texts were all read before the first was parsed, so
  // the reader's own position is of no use here.
  EXPECT_EQ(lines[1].line, 5);
  EXPECT_EQ(lines[2].line, 6);
  // "B" has no trailing columns. Steps, date and model must be those of start_, not the 40 steps,
  // 1.1.2027 and model 0 that "A" set.
  EXPECT_EQ(lines[2].state.iterations, start_.iterations);
  EXPECT_EQ(lines[2].state.calculationDate, start_.calculationDate);
  EXPECT_EQ(lines[2].state.model, start_.model);
  EXPECT_EQ(lines[2].state.module, kStockModule);
}

TEST_F(ImportTest, TrailingColumnsOfACommodityCarryTheCarryMode) {
  const Read read = ReadAll(
      "Modul=Waren\nArt=Future\nVersion=1\n"
      "Gold;24.12.2027;5;1800;12;3;X;24.12.2026;X;X;A\n"
      "Silber;24.12.2027;5;25;2;1;X;X;X;X;r\n");
  // A commodity future has seven columns, so the calculation date, model and steps are columns 8
  // to 10, and the carry mode is column 11. Its one letter sets both modes, "A" to absolute and
  // "r", here in lower case, to relative.
  ASSERT_EQ(read.lines.size(), 2u);
  EXPECT_EQ(commodity::kCarryCostMode.Of(read.lines[0].state), commodity::kAbsolute);
  EXPECT_EQ(commodity::kConvenienceYieldMode.Of(read.lines[0].state), commodity::kAbsolute);
  EXPECT_EQ(commodity::kCarryCostMode.Of(read.lines[1].state), commodity::kRelative);
  EXPECT_EQ(read.lines[1].state.calcMode, 0);  // the future price (63) is not given
}

TEST_F(ImportTest, TheImportStoresTheLinesBeforeTheFirstErrorOnlyInTheirOwnKind) {
  // A bond future option stored as "Bund" and a stock option "Alt".
  InstrumentState bond;
  // Same title as an import line but another module and kind: the title alone must not decide
  // which record is replaced.
  bond.module = kBondModule;
  bond.kind = kOptionOnFutureKind;
  bond.reals[0] = 7.0;
  InstrumentState old = start_;
  // A value unlike the 96 of the import line, so a replaced record can be told from one left
  // alone.
  old.reals[0] = 1.0;
  // Writes the records directly, which fixes their order: "Bund" is record 0 and "Alt" record 1.
  WriteRecords(paths_.dataFile, {MakeRecord("Bund", bond), MakeRecord("Alt", old)});

  const auto file = WriteFile(
      "i.txt", std::string(kStockHeader) +
                   "Bund;C;E;X;95;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n"
                   "Alt;C;E;X;96;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n"
                   "Bund;C;E;X;97;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n"
                   "X;C;E;X;98;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n"
                   "Neu;C;E;X;99;falsch;5;25;X;100;X;X;X;X;X;X;J\n"
                   "Danach;C;E;X;99;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n");
  const ImportOutcome outcome = ImportFile(paths_, file, start_);
  EXPECT_EQ(outcome.problem.error, ImportError::BadDate);
  EXPECT_EQ(outcome.problem.line, 8);
  // Counts the good lines, not the records: both "Bund" lines and the untitled one are included,
  // so four lines lead to only one new record.
  EXPECT_EQ(outcome.stored, 4u);
  ASSERT_TRUE(outcome.last);
  EXPECT_EQ(outcome.last->title, "");  // "X": an empty title, which stores nothing

  const DataFileScan scan = ScanDataFile(paths_.dataFile);
  // Two records were there before and one is new. "Alt" replaced its namesake, and the untitled
  // line added none.
  ASSERT_EQ(scan.records.size(), 3u);
  // The bond record keeps its data; the old stock option is replaced in its place; the two
  // "Bund" lines give one new record, the second winning.
  EXPECT_EQ(scan.records[0].title, "Bund");
  EXPECT_EQ(scan.records[0].Module(), kBondModule);
  InstrumentState read;
  RecordDataToState(scan.records[0].data, read);
  EXPECT_EQ(read.reals[0], 7.0);
  EXPECT_EQ(scan.records[1].title, "Alt");
  RecordDataToState(scan.records[1].data, read);
  EXPECT_EQ(read.reals[0], 96.0);
  EXPECT_EQ(scan.records[2].title, "Bund");
  // The new record goes to the end and stands beside the bond of the same title. The second "Bund"
  // line found the record of the first, of its own kind, and replaced its 95 with 97.
  EXPECT_EQ(scan.records[2].Module(), kStockModule);
  RecordDataToState(scan.records[2].data, read);
  EXPECT_EQ(read.reals[0], 97.0);
}

}  // namespace
}  // namespace qvk
