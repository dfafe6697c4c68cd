// The export of the data file's instruments in the import format, and its round trip through
// the import for every module and kind that has an import mask.

#include <gtest/gtest.h>

#include <map>

#include "engine/calendar.h"
#include "engine/number_text.h"
#include "instruments/commodity_carry.h"
#include "state/instrument_codes.h"
#include "storage/data_file.h"
#include "storage/export_file.h"
#include "storage/import_file.h"
#include "storage_fixture.h"

namespace qvk {
namespace {

using ExportTest = GermanStorageTest;

// The calculation mode the import derives from a real column that is not given.
const std::map<std::uint8_t, std::uint8_t> kModeOfMissingColumn = {
    {63, 0}, {59, 1}, {64, 2}, {52, 3}, {51, 4}, {66, 5}, {67, 6}};

// A state of the kind with a value of its own in every column of the mask and the trailing
// columns, reals that need all their digits among them.
InstrumentState FullState(const InstrumentDefinition& definition, std::uint8_t calcMode) {
  InstrumentState state;
  // This day differs from the calculation date set below, 2.1.2027, so the two cannot be mistaken
  // for each other when the trailing columns are compared.
  state.Reset(DateToDayNumber(24, 12, 2026));
  state.module = definition.module;
  state.kind = definition.kind;
  state.calcMode = calcMode;
  state.optionType = 1;
  state.exerciseStyle = 1;
  state.Flag(7) = 2;
  state.Flag(8) = 1;
  state.Flag(9) = 2;
  state.Flag(12) = 1;
  for (std::size_t i = 0; i < state.reals.size(); ++i) {
    // Gives neighbouring reals values 1.1 apart, so a column read into the wrong slot shows up:
    // reals[0] is about 1.4333 and reals[9] about 11.3333. The added third has no finite decimal
    // form, and the test compares exactly, so the text must carry enough digits to give back the
    // same double.
    state.reals[i] = (static_cast<double>(i) + 1.0) * 1.1 + 1.0 / 3.0;
  }
  // A very small and a negative real check exponents or long fractions and the sign. They belong
  // to the column codes 55 and 67, as a real's code is its index plus 50.
  state.reals[5] = 1.5e-7;
  state.reals[17] = -2.75;
  // The four days differ in day and month, so a date that lands in another slot, or has day and
  // month exchanged, does not compare equal.
  state.date1 = DateToDayNumber(10, 3, 2027);
  state.date3 = DateToDayNumber(11, 4, 2027);
  state.date4 = DateToDayNumber(12, 5, 2028);
  state.date5 = DateToDayNumber(13, 6, 2029);
  state.calculationDate = DateToDayNumber(2, 1, 2027);
  // A kind may have no models, and back() on an empty list is undefined, hence the 0.
  state.model = definition.models.empty() ? 0 : definition.models.back().code;
  state.iterations = 40;
  // Both modes get the same value because a single trailing column carries them. They are set for
  // kinds without that column too, but compared only where HasCarryModeColumn holds.
  commodity::kCarryCostMode.Of(state) = commodity::kAbsolute;
  commodity::kConvenienceYieldMode.Of(state) = commodity::kAbsolute;
  return state;
}

TEST_F(ExportTest, EveryKindWithAMaskComesBackFromItsExport) {
  int kinds = 0;
  for (const InstrumentDefinition* definition : AllInstruments()) {
    if (!CanExport(definition)) continue;
    // Counted so that the check at the end fails if CanExport refuses too many kinds; otherwise
    // the loop could skip them all and pass.
    ++kinds;
    for (const ModeDefinition& mode : definition->modes) {
      SCOPED_TRACE(std::string(definition->name) + " in module " +
                   std::to_string(definition->module) + ", mode " + std::string(mode.name));
      // Without this the records of earlier rounds would stay in the file, and the round would no
      // longer start from a single known record.
      std::filesystem::remove(paths_.dataFile);
      const InstrumentState saved = FullState(*definition, mode.calcMode);
      ASSERT_EQ(SaveInstrument(paths_, "Rund", saved, false), DataFileOutcome::Done);
      const std::filesystem::path exported = directory_ / "export.txt";
      // The export reads the saved data file and not the state, so the round trip covers the
      // record format as well as the text format.
      const ExportOutcome outcome = ExportToFile(paths_.dataFile, *definition, exported);
      ASSERT_EQ(outcome.problem, ExportProblem::None);
      ASSERT_EQ(outcome.written, 1u);

      // The import writes to a second directory, so what is scanned there can only come from the
      // exported text.
      const RecordFilePaths again = RecordFilePaths::InDirectory(directory_ / "wieder");
      std::filesystem::create_directories(directory_ / "wieder");
      // The directory is shared by all rounds; a record left from the previous mode would be in
      // the file before the import.
      std::filesystem::remove(again.dataFile);
      // The import starts from a plain state instead of the saved one, so a column the import
      // drops keeps its start value and is noticed where that differs from the saved one.
      InstrumentState start;
      start.Reset(Today());
      const ImportOutcome imported = ImportFile(again, exported, start, false);
      ASSERT_EQ(imported.problem.error, ImportError::None)
          << ImportErrorText(imported.problem, "export.txt");
      const DataFileScan scan = ScanDataFile(again.dataFile);
      ASSERT_EQ(scan.records.size(), 1u);
      EXPECT_EQ(scan.records[0].title, "Rund");
      InstrumentState read;
      RecordDataToState(scan.records[0].data, read);
      EXPECT_EQ(read.module, saved.module);
      EXPECT_EQ(read.kind, saved.kind);

      // The mode comes back where a column of the mask names it; its result is computed anew.
      std::optional<std::uint8_t> resultCode;
      // Looks for the mask column that holds the result of this mode. Mode 1 gives code 59, which
      // is reals[9]. If the mask has no such column, resultCode stays empty and the mode is not
      // compared, as nothing in the line tells it.
      for (const std::uint8_t code : definition->importMask) {
        const auto it = kModeOfMissingColumn.find(code);
        if (it != kModeOfMissingColumn.end() && it->second == mode.calcMode) resultCode = code;
      }
      if (resultCode) {
        EXPECT_EQ(read.calcMode, mode.calcMode);
      }
      for (const std::uint8_t code : definition->importMask) {
        SCOPED_TRACE("column code " + std::to_string(code));
        if (code >= 50 && code <= 67) {
          // The result column must come back empty, the others exactly as saved. An empty
          // resultCode compares unequal to any code, so then the saved value is expected
          // throughout, apart from the case below.
          const double expected = code == resultCode ? kEmptyReal : saved.reals[code - 50u];
          // In mode 0 the value in reals[13] is the result. The import also falls back to this
          // mode when no real column is missing, and empties a value that was given, so the saved
          // number cannot be expected here.
          if (code == 63 && read.calcMode == 0) {
            EXPECT_EQ(read.reals[13], kEmptyReal);
          } else {
            EXPECT_EQ(read.reals[code - 50u], expected);
          }
        } else if (code >= 30 && code <= 34) {
          const DateSlot slot{static_cast<DateSlotName>(code - 30)};
          EXPECT_EQ(slot.Of(read), slot.Of(saved));
        } else if (code == 3) {
          EXPECT_EQ(read.optionType, saved.optionType);
        } else if (code == 4) {
          EXPECT_EQ(read.exerciseStyle, saved.exerciseStyle);
        } else if (code == 7 || code == 8 || code == 9) {
          EXPECT_EQ(read.Flag(code), saved.Flag(code));
        } else if (code == 22) {
          // Column code 22 is kept in flag 12, unlike the codes 7 to 9, which are also the flag
          // numbers.
          EXPECT_EQ(read.Flag(12), saved.Flag(12));
        }
      }
      // The trailing columns.
      EXPECT_EQ(read.calculationDate, saved.calculationDate);
      EXPECT_EQ(read.model, saved.model);
      EXPECT_EQ(scan.records[0].Iterations(), saved.iterations);
      if (HasCarryModeColumn(*definition)) {
        EXPECT_EQ(commodity::kCarryCostMode.Of(read), commodity::kAbsolute);
        EXPECT_EQ(commodity::kConvenienceYieldMode.Of(read), commodity::kAbsolute);
      }
    }
  }
  EXPECT_GE(kinds, 12);
}

TEST_F(ExportTest, TheExportWritesItsKindInTheImportFormat) {
  InstrumentState option;
  option.Reset(Today());
  option.reals[0] = 95.0;
  option.reals[9] = 100.5;
  option.reals[16] = 5.0;
  option.reals[14] = 25.0;
  option.date3 = DateToDayNumber(24, 12, 2027);
  option.model = 1;
  option.iterations = 30;
  // Only the kind differs from the option, so this record is left out because of its kind alone.
  InstrumentState future = option;
  future.kind = kFutureKind;
  // The future is of another kind and counts neither as written nor as skipped. A semicolon in a
  // title would split the column, and a title "X" would be read back as empty, so these two are
  // the skipped ones.
  const std::vector<InstrumentRecord> records = {
      MakeRecord("Müller Call", option), MakeRecord("Future", future),
      MakeRecord("mit;Semikolon", option), MakeRecord("X", option)};
  const ExportText text = ExportRecords(*FindInstrument(kStockModule, kOptionKind), records);
  EXPECT_EQ(text.written, 1u);
  EXPECT_EQ(text.skipped, 2u);
  // The bytes are Windows-1252 with CRLF line ends and decimal commas; empty columns are "X". The
  // model is written by its name, though the import takes its code as well.
  EXPECT_EQ(text.bytes,
            "Modul=Aktien\r\nArt=Option\r\nVersion=1\r\n"
            "M\xFCller Call;C;A;N;95;24.12.2027;5;25;X;100,5;X;X;X;X;0;X;J;24.12.2026;"
            "Binomialmodell;30\r\n");
}

TEST_F(ExportTest, AFailedWriteLeavesTheTargetAsItWas) {
  // A directory under the target's name cannot be replaced by a file, which makes the write fail
  // even for root.
  const std::filesystem::path target = directory_ / "ziel";
  std::filesystem::create_directory(target);
  const ExportOutcome outcome =
      ExportToFile(paths_.dataFile, *FindInstrument(kStockModule, kOptionKind), target);
  EXPECT_EQ(outcome.problem, ExportProblem::NotWritten);
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_FALSE(CanExport(FindInstrument(kBondModule, kBondKind)));
}

}  // namespace
}  // namespace qvk
