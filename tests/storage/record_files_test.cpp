/*
 * Tests the defaults file and the data file on real files, in a directory that the fixture makes
 * fresh for each test. A defaults file holds one record, of which a load takes over the module,
 * kind and iterations; a data file holds records back to back and is read through ScanDataFile or
 * a RecordReader. Damaged files are made by changing a record's magic number or version before
 * WriteRecords encodes it, or by cutting or lengthening the file. Outcomes are compared as enum
 * values, so a file that cannot be opened stays distinct from one that cannot be written or has a
 * bad header.
 */
#include "storage/record_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "storage_fixture.h"

namespace qvk {
namespace {

using RecordFilesTest = StorageTest;

// The names are spelled out here, so a changed name fails the test instead of leaving users'
// existing files unread.
TEST_F(RecordFilesTest, PathsAreFixedInTheDirectory) {
  EXPECT_EQ(paths_.dataFile.filename(), "qvkdaten.qvk");
  EXPECT_EQ(paths_.tempFile.filename(), "qv2334xk.qvk");
  EXPECT_EQ(paths_.defaultsFile.filename(), "default.qvk");
  EXPECT_TRUE(paths_.defaultsFile.is_absolute());
}

TEST_F(RecordFilesTest, DefaultsRoundTripKeepsModuleKindAndIterationsOnly) {
  InstrumentState ending;
  // The saved and the starting state get different days, so the check for 150000 below shows that
  // a load leaves the calculation date alone.
  ending.Reset(140000);
  ending.module = 3;
  ending.kind = 6;
  ending.iterations = 42;
  ending.reals[9] = 100.0;
  ASSERT_EQ(SaveDefaults(paths_.defaultsFile, ending), SaveDefaultsOutcome::Saved);
  EXPECT_EQ(std::filesystem::file_size(paths_.defaultsFile), 218u);

  InstrumentState starting;
  starting.Reset(150000);
  ASSERT_TRUE(LoadDefaults(paths_.defaultsFile, starting));
  EXPECT_EQ(starting.module, 3);
  EXPECT_EQ(starting.kind, 6);
  EXPECT_EQ(starting.iterations, 42);
  EXPECT_EQ(starting.reals[9], kEmptyReal);
  EXPECT_EQ(starting.calculationDate, 150000);

  std::ifstream in(paths_.defaultsFile, std::ios::binary);
  RecordBytes bytes{};
  in.read(reinterpret_cast<char*>(bytes.data()), 218);
  EXPECT_EQ(DecodeRecord(bytes).title, "<unbenannt>");
  // The reals start at byte 38 with 8 bytes each, so this is byte 117, the last of r9. 100.0 is
  // 0x4059000000000000 as a double, and stored low byte first it ends in 0x40.
  EXPECT_EQ(DecodeRecord(bytes).data[38 + 9 * 8 + 7], 0x40);  // r9 = 100.0 is stored too
}

TEST_F(RecordFilesTest, DefaultsOfAnotherVersionOrMissingOrShortAreIgnored) {
  InstrumentState saved;
  saved.module = 2;
  saved.kind = 1;
  saved.iterations = 20;
  InstrumentRecord oldVersion = MakeRecord("<unbenannt>", saved);
  oldVersion.version = 1;
  InstrumentRecord foreign = MakeRecord("<unbenannt>", saved);
  foreign.magic = 27182;

  // Each record is sound except for one header field, so the refusal can only come from that
  // field. A refused load must leave the state at its initial values.
  for (const auto& records : {std::vector{oldVersion}, std::vector{foreign}}) {
    WriteRecords(paths_.defaultsFile, records);
    InstrumentState state;
    EXPECT_FALSE(LoadDefaults(paths_.defaultsFile, state));
    EXPECT_EQ(state.module, 0);
    EXPECT_EQ(state.kind, 0);
    EXPECT_EQ(state.iterations, kDefaultIterations);
  }
  std::filesystem::resize_file(paths_.defaultsFile, 217);
  InstrumentState state;
  EXPECT_FALSE(LoadDefaults(paths_.defaultsFile, state));
  std::filesystem::remove(paths_.defaultsFile);
  EXPECT_FALSE(LoadDefaults(paths_.defaultsFile, state));
}

// A bad value costs only itself: the load still succeeds, the other values are taken over, and the
// bad one falls back to module 0, kind 0 or 30 iterations.
TEST_F(RecordFilesTest, DefaultsValuesOutOfRangeAreIgnoredOneByOne) {
  struct Case {
    std::uint8_t module;
    std::uint8_t kind;
    std::int16_t iterations;
    std::uint8_t expectedModule;
    std::uint8_t expectedKind;
    std::int16_t expectedIterations;
  };
  // The rows sit on the edges: module 3 passes and 4 does not, kind 6 passes and 7 does not, and
  // iterations pass from 15 to 55 while 14 and 56 become 30. The second row has all three wrong
  // and still counts as loaded.
  const Case cases[] = {
      {4, 1, 20, 0, 1, 20}, {255, 7, 56, 0, 0, 30}, {1, 200, 14, 1, 0, 30},
      {3, 6, 15, 3, 6, 15}, {2, 3, 55, 2, 3, 55},   {1, 4, -1, 1, 4, 30},
  };
  for (const Case& c : cases) {
    InstrumentState saved;
    saved.module = c.module;
    saved.kind = c.kind;
    saved.iterations = c.iterations;
    WriteRecords(paths_.defaultsFile, {MakeRecord("<unbenannt>", saved)});
    InstrumentState state;
    EXPECT_TRUE(LoadDefaults(paths_.defaultsFile, state));
    EXPECT_EQ(state.module, c.expectedModule) << int(c.module);
    EXPECT_EQ(state.kind, c.expectedKind) << int(c.kind);
    EXPECT_EQ(state.iterations, c.expectedIterations) << c.iterations;
  }
}

// A failed save leaves the old record whole: the program reports it and starts with it again.
TEST_F(RecordFilesTest, DefaultsThatCannotBeWrittenAreReportedAndTheOldFileStays) {
  EXPECT_EQ(SaveDefaults(directory_ / "missing" / "default.qvk", InstrumentState{}),
            SaveDefaultsOutcome::NotOpened);

  InstrumentState old;
  old.module = 3;
  old.iterations = 25;
  ASSERT_EQ(SaveDefaults(paths_.defaultsFile, old), SaveDefaultsOutcome::Saved);
  const std::string oldContent = Content(paths_.defaultsFile);
  InstrumentState next;
  next.module = 1;
  // Both limits lie below the 218 bytes of a record: 0 stops the write at the first byte, 100 in
  // the middle of the record. The limit lasts for one pass of the loop, so the saves further down
  // can succeed.
  for (const rlim_t limit : {0, 100}) {  // a full disk, an exhausted quota
    FileSizeLimit full(limit);
    EXPECT_EQ(SaveDefaults(paths_.defaultsFile, next), SaveDefaultsOutcome::NotWritten);
  }
  EXPECT_EQ(Content(paths_.defaultsFile), oldContent);
  // A failed save also clears away its temporary file, so nothing is in the way of the directory
  // created next.
  EXPECT_FALSE(std::filesystem::exists(DefaultsTempFile(paths_.defaultsFile)));

  // The temporary file cannot be created where a directory has its name; a file left there by
  // a run that was killed is simply replaced.
  std::filesystem::create_directory(DefaultsTempFile(paths_.defaultsFile));
  EXPECT_EQ(SaveDefaults(paths_.defaultsFile, next), SaveDefaultsOutcome::NotOpened);
  EXPECT_EQ(Content(paths_.defaultsFile), oldContent);
  // The directory has to go before a plain file can take its name.
  std::filesystem::remove(DefaultsTempFile(paths_.defaultsFile));
  std::ofstream(DefaultsTempFile(paths_.defaultsFile)) << "stale";
  EXPECT_EQ(SaveDefaults(paths_.defaultsFile, next), SaveDefaultsOutcome::Saved);
  InstrumentState read;
  EXPECT_TRUE(LoadDefaults(paths_.defaultsFile, read));
  EXPECT_EQ(read.module, 1);
  EXPECT_FALSE(std::filesystem::exists(DefaultsTempFile(paths_.defaultsFile)));
}

// Neither reading nor writing waits on a FIFO, and neither replaces it or a directory.
TEST_F(RecordFilesTest, DefaultsInPlaceOfAFifoOrADirectoryChangeNothing) {
  // The check runs once per kind of obstacle, and after each run the helper verifies that the FIFO
  // or directory is still there. That is why the lambda has no use for its argument.
  WithFifoAndDirectoryAt(paths_.defaultsFile, [&](bool) {
    InstrumentState state;
    state.module = 2;
    EXPECT_FALSE(LoadDefaults(paths_.defaultsFile, state));
    EXPECT_EQ(state.module, 2);
    EXPECT_EQ(SaveDefaults(paths_.defaultsFile, state), SaveDefaultsOutcome::NotOpened);
  });
  // The helper tries the directory last and leaves it in place, so this scan meets a directory.
  EXPECT_EQ(ScanDataFile(paths_.defaultsFile).problem, DataFileProblem::NotOpened);
}

TEST_F(RecordFilesTest, SentinelsSurviveSaveAndLoad) {
  InstrumentState state;
  state.reals.fill(kEmptyReal);
  state.reals[4] = kInvalidReal;
  state.date3 = kNoDate;
  WriteRecords(paths_.dataFile, {MakeRecord("S", state)});
  const DataFileScan scan = ScanDataFile(paths_.dataFile);
  ASSERT_EQ(scan.records.size(), 1u);
  InstrumentState read;
  // Zero and 5 differ from the sentinels expected below, so the checks pass only if the load
  // really wrote these fields.
  read.reals.fill(0.0);
  read.date3 = 5;
  RecordDataToState(scan.records[0].data, read);
  EXPECT_EQ(read.reals[0], kEmptyReal);
  EXPECT_EQ(read.reals[4], kInvalidReal);
  EXPECT_EQ(read.date3, kNoDate);
}

TEST_F(RecordFilesTest, ScanReadsRecordsUntilABadHeader) {
  InstrumentState stockOption;
  InstrumentState stockFuture;
  stockFuture.kind = 1;
  InstrumentState currencyOption;
  currencyOption.module = 3;
  InstrumentRecord wrongVersion = MakeRecord("alt", stockOption);
  wrongVersion.version = 1;
  InstrumentRecord foreign = MakeRecord("fremd", stockOption);
  foreign.magic = 0;

  // The title "A" occurs twice with different kinds, which is allowed: a title is looked up within
  // its module and kind.
  const std::vector<InstrumentRecord> good = {
      MakeRecord("A", stockOption), MakeRecord("A", stockFuture), MakeRecord("B", currencyOption),
      MakeRecord("C", stockOption)};
  struct Case {
    std::vector<InstrumentRecord> file;
    std::string extraBytes;
    DataFileProblem problem;
    std::size_t records;
  };
  // The 100 extra zero bytes are fewer than the 218 of a record, so they are dropped without being
  // judged as a header. A bad header ends the reading for good: good[3] behind it is not returned,
  // and the count is that of the records before it.
  const Case cases[] = {
      {good, "", DataFileProblem::None, 4},
      {good, std::string(100, '\0'), DataFileProblem::None, 4},  // a torn last record is no record
      {{good[0], wrongVersion, good[3]}, "", DataFileProblem::WrongVersion, 1},
      {{good[0], good[1], foreign, good[3]}, "", DataFileProblem::NotQvkFile, 2},
      {{}, "", DataFileProblem::None, 0},
  };
  for (const Case& c : cases) {
    WriteRecords(paths_.dataFile, c.file, c.extraBytes);
    const DataFileScan scan = ScanDataFile(paths_.dataFile);
    EXPECT_EQ(scan.problem, c.problem);
    EXPECT_EQ(scan.records.size(), c.records);
    // The same records from a stream (standard input).
    std::ifstream file(paths_.dataFile, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    RecordReader reader(bytes);
    std::size_t count = 0;
    while (const auto record = reader.Next()) {
      // at() throws if the stream yields more records than the scan did, so a surplus fails the
      // test instead of reading past the end.
      EXPECT_EQ(record->title, scan.records.at(count).title);
      ++count;
    }
    EXPECT_EQ(count, c.records);
    EXPECT_EQ(reader.Problem(), c.problem);
  }

  WriteRecords(paths_.dataFile, good);
  const DataFileScan scan = ScanDataFile(paths_.dataFile);
  // "B" is missing because its module is 3, although its kind is that of a stock option.
  EXPECT_EQ(TitlesOfKind(scan.records, stockOption), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(TitlesOfKind(scan.records, stockFuture), (std::vector<std::string>{"A"}));

  std::filesystem::remove(paths_.dataFile);
  EXPECT_EQ(ScanDataFile(paths_.dataFile).problem, DataFileProblem::NotOpened);
}

// A file of many records is read piece by piece: every record in order, across the pieces,
// and a bad header far into the file still ends the records there.
TEST_F(RecordFilesTest, ReaderGoesThroughALargeFileInOrder) {
  std::vector<InstrumentRecord> records;
  InstrumentState state;
  for (int i = 0; i < 1000; ++i) {
    state.reals[0] = i;
    records.push_back(MakeRecord(std::to_string(i), state));
  }
  // Records 0 to 776 stay readable, which makes 777 of them. Each carries its own index in
  // reals[0], so a record skipped, repeated or swapped shows at once.
  records[777].magic = 1;
  WriteRecords(paths_.dataFile, records);
  RecordReader reader(paths_.dataFile);
  int count = 0;
  while (const auto record = reader.Next()) {
    InstrumentState read;
    RecordDataToState(record->data, read);
    ASSERT_EQ(read.reals[0], count);
    ++count;
  }
  EXPECT_EQ(count, 777);
  EXPECT_EQ(reader.Problem(), DataFileProblem::NotQvkFile);
}

}  // namespace
}  // namespace qvk
