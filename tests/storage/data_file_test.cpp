#include "storage/data_file.h"

#include <gtest/gtest.h>

#include "storage_fixture.h"

namespace qvk {
namespace {

InstrumentState Instrument(std::uint8_t module, std::uint8_t kind, double price) {
  InstrumentState state;
  state.module = module;
  state.kind = kind;
  state.reals[9] = price;
  return state;
}

using RecordList = std::vector<std::pair<std::string, double>>;

class DataFileTest : public StorageTest {
 protected:
  // Titles and prices of the file's records, in file order.
  RecordList Records() {
    RecordList result;
    for (const InstrumentRecord& record : ScanDataFile(paths_.dataFile).records) {
      InstrumentState state;
      RecordDataToState(record.data, state);
      result.emplace_back(record.title, state.reals[9]);
    }
    return result;
  }
  std::vector<std::string> Titles(const InstrumentState& state) {
    return ListTitles(paths_.dataFile, state).titles;
  }

  const InstrumentState stockOption_ = Instrument(0, 0, 100.0);
  const InstrumentState stockFuture_ = Instrument(0, 1, 200.0);
};

TEST_F(DataFileTest, SaveAppendsANewTitleAndReplacesAnExistingOneInPlace) {
  EXPECT_EQ(ListTitles(paths_.dataFile, stockOption_).problem, DataFileProblem::NotOpened);
  EXPECT_TRUE(Titles(stockOption_).empty());

  ASSERT_EQ(SaveInstrument(paths_, "BASF", stockOption_), DataFileOutcome::Done);
  ASSERT_EQ(SaveInstrument(paths_, "Bayer", Instrument(0, 0, 50.0)), DataFileOutcome::Done);
  ASSERT_EQ(SaveInstrument(paths_, "BASF", stockFuture_), DataFileOutcome::Done);
  EXPECT_EQ(Records(), (RecordList{{"BASF", 100.0}, {"Bayer", 50.0}, {"BASF", 200.0}}));

  // The same title in the same module and kind: the data change, the place stays.
  ASSERT_EQ(SaveInstrument(paths_, "BASF", Instrument(0, 0, 101.0)), DataFileOutcome::Done);
  EXPECT_EQ(Records(), (RecordList{{"BASF", 101.0}, {"Bayer", 50.0}, {"BASF", 200.0}}));
  EXPECT_EQ(Titles(stockOption_), (std::vector<std::string>{"BASF", "Bayer"}));
  EXPECT_EQ(Titles(stockFuture_), (std::vector<std::string>{"BASF"}));
  EXPECT_TRUE(Titles(Instrument(3, 0, 0)).empty());

  // Should the file hold a title twice, both records take the new data.
  WriteRecords(paths_.dataFile, {MakeRecord("X", stockOption_), MakeRecord("Y", stockOption_),
                                 MakeRecord("X", stockOption_)});
  ASSERT_EQ(SaveInstrument(paths_, "X", Instrument(0, 0, 7.0)), DataFileOutcome::Done);
  EXPECT_EQ(Records(), (RecordList{{"X", 7.0}, {"Y", 100.0}, {"X", 7.0}}));

  const LoadedInstrument loaded = LoadInstrument(paths_.dataFile, "X", stockOption_);
  ASSERT_TRUE(loaded.record.has_value());
  EXPECT_EQ(loaded.record->title, "X");
  EXPECT_FALSE(LoadInstrument(paths_.dataFile, "X", stockFuture_).record.has_value());
  EXPECT_FALSE(LoadInstrument(paths_.dataFile, "x", stockOption_).record.has_value());
}

TEST_F(DataFileTest, TitlesAreCutAndConvertedToTheFormTheFileHolds) {
  const std::string longTitle = "Deutsche Bank Call Dezember 1996 Serie A";  // 40 characters
  struct Case {
    std::string typed;
    std::string stored;
  };
  const Case cases[] = {
      {longTitle, longTitle.substr(0, 31)},
      {"Öl Call 95 €", "Öl Call 95 €"},        // in the Windows character set
      {"Ωmega Put", "?mega Put"},              // not in it
      {"ÄÖÜäöüß áéí ½ ‰ “x”", "ÄÖÜäöüß áéí ½ ‰ “x”"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoredTitle(c.typed), c.stored);
    ASSERT_EQ(SaveInstrument(paths_, c.typed, stockOption_), DataFileOutcome::Done);
    // Saving again under the typed title finds the record instead of adding another.
    ASSERT_EQ(SaveInstrument(paths_, c.typed, stockOption_), DataFileOutcome::Done);
    EXPECT_TRUE(LoadInstrument(paths_.dataFile, c.typed, stockOption_).record.has_value());
    EXPECT_TRUE(LoadInstrument(paths_.dataFile, c.stored, stockOption_).record.has_value());
  }
  std::vector<std::string> stored;
  for (const Case& c : cases) stored.push_back(c.stored);
  EXPECT_EQ(Titles(stockOption_), stored);
  // 31 characters fill the title field; the 32nd byte ends it.
  EXPECT_EQ(Content(paths_.dataFile)[4 + 30], longTitle[30]);
  EXPECT_EQ(Content(paths_.dataFile)[4 + 31], '\0');

  // The field ends at a zero byte: what follows it is no part of the title.
  EXPECT_EQ(StoredTitle(std::string("BASF\0Call", 9)), "BASF");
  for (const std::string_view title : {std::string_view(""), std::string_view(" BASF"),
                                       std::string_view(" "), std::string_view("\0BASF", 5)}) {
    EXPECT_EQ(SaveInstrument(paths_, title, stockOption_), DataFileOutcome::Ignored);
  }
  EXPECT_EQ(Titles(stockOption_).size(), std::size(cases));
}

TEST_F(DataFileTest, DeleteAndRenameTakeTheFirstRecordOfTheTitleInTheKind) {
  WriteRecords(paths_.dataFile,
               {MakeRecord("A", stockFuture_), MakeRecord("A", stockOption_),
                MakeRecord("B", stockOption_), MakeRecord("A", Instrument(0, 0, 3.0))});
  ASSERT_EQ(DeleteInstrument(paths_, "A", stockOption_), DataFileOutcome::Done);
  EXPECT_EQ(Records(), (RecordList{{"A", 200.0}, {"B", 100.0}, {"A", 3.0}}));

  ASSERT_EQ(RenameInstrument(paths_, "A", "Neuer Name, der länger als 31 Zeichen ist",
                             stockOption_),
            DataFileOutcome::Done);
  EXPECT_EQ(Records(),
            (RecordList{{"A", 200.0}, {"B", 100.0}, {"Neuer Name, der länger als 31 Z", 3.0}}));

  // A title that is not there changes nothing, and the file is not even written.
  const auto written = std::filesystem::last_write_time(paths_.dataFile);
  EXPECT_EQ(DeleteInstrument(paths_, "C", stockOption_), DataFileOutcome::Done);
  EXPECT_EQ(RenameInstrument(paths_, "C", "D", stockOption_), DataFileOutcome::Done);
  EXPECT_EQ(std::filesystem::last_write_time(paths_.dataFile), written);

  // Deleting the last record of a kind leaves the others; deleting the last one of all an
  // empty file and an empty list.
  ASSERT_EQ(DeleteInstrument(paths_, "B", stockOption_), DataFileOutcome::Done);
  ASSERT_EQ(DeleteInstrument(paths_, "Neuer Name, der länger als 31 Z", stockOption_),
            DataFileOutcome::Done);
  EXPECT_TRUE(Titles(stockOption_).empty());
  ASSERT_EQ(DeleteInstrument(paths_, "A", stockFuture_), DataFileOutcome::Done);
  EXPECT_EQ(std::filesystem::file_size(paths_.dataFile), 0u);
  EXPECT_EQ(ListTitles(paths_.dataFile, stockFuture_).problem, DataFileProblem::None);
  EXPECT_TRUE(Titles(stockFuture_).empty());

  // Without a data file: delete cannot open it, rename does nothing.
  std::filesystem::remove(paths_.dataFile);
  EXPECT_EQ(DeleteInstrument(paths_, "A", stockOption_), DataFileOutcome::NotOpened);
  EXPECT_EQ(RenameInstrument(paths_, "A", "B", stockOption_), DataFileOutcome::Done);
  EXPECT_EQ(LoadInstrument(paths_.dataFile, "A", stockOption_).outcome,
            DataFileOutcome::NotOpened);
  EXPECT_FALSE(std::filesystem::exists(paths_.dataFile));
}

// What the program cannot read it keeps: the records from a bad header on, and a torn end.
TEST_F(DataFileTest, ARewriteKeepsTheBytesItDoesNotUnderstand) {
  InstrumentRecord oldVersion = MakeRecord("alt", stockOption_);
  oldVersion.version = 1;
  const RecordBytes old = EncodeRecord(oldVersion);
  const std::string tail = std::string(old.begin(), old.end()) + "torn";
  WriteRecords(paths_.dataFile, {MakeRecord("A", stockOption_)}, tail);

  ASSERT_EQ(SaveInstrument(paths_, "B", stockOption_), DataFileOutcome::Done);
  ASSERT_EQ(RenameInstrument(paths_, "A", "C", stockOption_), DataFileOutcome::Done);
  const std::string content = Content(paths_.dataFile);
  ASSERT_EQ(content.size(), 2 * kRecordSize + tail.size());
  EXPECT_EQ(content.substr(2 * kRecordSize), tail);
  const TitleListing listing = ListTitles(paths_.dataFile, stockOption_);
  EXPECT_EQ(listing.problem, DataFileProblem::WrongVersion);
  EXPECT_EQ(listing.titles, (std::vector<std::string>{"C", "B"}));
  // The unknown record is no record of the title, even if its title matches.
  EXPECT_EQ(DeleteInstrument(paths_, "alt", stockOption_), DataFileOutcome::Done);
  EXPECT_EQ(Content(paths_.dataFile), content);
}

// Every failure leaves the data file exactly as it was: 84 when it cannot be read or the
// temporary file cannot be made, 83 when the new content cannot be written.
TEST_F(DataFileTest, AFailedRewriteLeavesTheDataFileAsItWas) {
  WriteRecords(paths_.dataFile, {MakeRecord("A", stockOption_), MakeRecord("B", stockOption_)});
  std::filesystem::permissions(paths_.dataFile, std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_write);
  const std::string before = Content(paths_.dataFile);
  const auto unchanged = [&] {
    EXPECT_EQ(Content(paths_.dataFile), before);
    EXPECT_FALSE(std::filesystem::exists(paths_.tempFile));
  };
  {
    FileSizeLimit full(100);  // the temporary file stops growing within the first record
    EXPECT_EQ(SaveInstrument(paths_, "C", stockOption_), DataFileOutcome::NotWritten);
    EXPECT_EQ(DeleteInstrument(paths_, "A", stockOption_), DataFileOutcome::NotWritten);
    EXPECT_EQ(RenameInstrument(paths_, "A", "Z", stockOption_), DataFileOutcome::NotWritten);
  }
  unchanged();

  std::filesystem::create_directory(paths_.tempFile);
  EXPECT_EQ(SaveInstrument(paths_, "C", stockOption_), DataFileOutcome::NotOpened);
  EXPECT_EQ(DeleteInstrument(paths_, "A", stockOption_), DataFileOutcome::NotOpened);
  EXPECT_EQ(RenameInstrument(paths_, "A", "Z", stockOption_), DataFileOutcome::NotOpened);
  EXPECT_EQ(Content(paths_.dataFile), before);
  std::filesystem::remove(paths_.tempFile);

  // A temporary file left by a run that was killed is stale: it is replaced, and the new file
  // keeps the data file's permissions.
  std::ofstream(paths_.tempFile) << "left over";
  EXPECT_EQ(SaveInstrument(paths_, "C", stockOption_), DataFileOutcome::Done);
  EXPECT_EQ(Titles(stockOption_), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_FALSE(std::filesystem::exists(paths_.tempFile));
  EXPECT_EQ(std::filesystem::status(paths_.dataFile).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(DataFileTest, ADataFileThatIsNoRegularFileIsOneThatCannotBeOpened) {
  WithFifoAndDirectoryAt(paths_.dataFile, [&](bool) {
    const TitleListing listing = ListTitles(paths_.dataFile, stockOption_);
    EXPECT_EQ(listing.problem, DataFileProblem::NotOpened);
    EXPECT_TRUE(listing.titles.empty());
    EXPECT_EQ(LoadInstrument(paths_.dataFile, "A", stockOption_).outcome,
              DataFileOutcome::NotOpened);
    EXPECT_EQ(SaveInstrument(paths_, "A", stockOption_), DataFileOutcome::NotOpened);
    EXPECT_EQ(DeleteInstrument(paths_, "A", stockOption_), DataFileOutcome::NotOpened);
    EXPECT_EQ(RenameInstrument(paths_, "A", "B", stockOption_), DataFileOutcome::NotOpened);
    EXPECT_FALSE(std::filesystem::exists(paths_.tempFile));
  });
}

}  // namespace
}  // namespace qvk
