/*
 * Checks the fixed 218-byte instrument record and the Windows-1252 text in it. An InstrumentState
 * goes through MakeRecord and EncodeRecord into bytes, and DecodeRecord with RecordDataToState
 * brings it back into a state that already holds values. Some tests follow that whole round trip,
 * others look at single byte offsets, so that a matching mistake in writer and reader still shows.
 * The rest cover the conversion of titles and the rule by which a record counts as the one sought.
 */
#include "storage/instrument_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "storage/windows1252.h"

namespace qvk {
namespace {

// A state with a distinct value in every field, so that a field read from the wrong place
// shows.
InstrumentState DistinctState() {
  InstrumentState state;
  state.module = 3;
  state.kind = 6;
  state.optionType = 1;
  state.exerciseStyle = 1;
  state.model = 2;
  state.calcMode = 5;
  for (int i = 0; i < 7; ++i)
    state.flags[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(10 + i);
  state.sensitivitiesWanted = 1;
  state.date1 = kNoDate;
  state.calculationDate = 145000;
  state.date3 = 876581;
  state.date4 = 0;
  state.date5 = 146123;
  state.iterations = 55;
  state.spare = 1;
  // Adding 1e-13 gives these doubles a tail that is lost if they pass through a float or a short
  // decimal text on the way.
  for (std::size_t i = 0; i < state.reals.size(); ++i)
    state.reals[i] = 0.1 * static_cast<double>(i) + 1e-13;
  state.reals[2] = kEmptyReal;
  state.reals[7] = kInvalidReal;
  state.reals[11] = -0.0;
  state.reals[12] = std::numeric_limits<double>::denorm_min();
  state.reals[13] = 12.345678901234567;  // a computed result with all its digits
  return state;
}

// Compares the reals by their bits, because == takes -0.0 for 0.0 and would miss a lost sign, and
// would call a NaN different from itself.
bool SameState(const InstrumentState& a, const InstrumentState& b) {
  for (std::size_t i = 0; i < a.reals.size(); ++i) {
    if (std::bit_cast<std::uint64_t>(a.reals[i]) != std::bit_cast<std::uint64_t>(b.reals[i]))
      return false;
  }
  return a.module == b.module && a.kind == b.kind && a.optionType == b.optionType &&
         a.exerciseStyle == b.exerciseStyle && a.model == b.model && a.calcMode == b.calcMode &&
         a.flags == b.flags && a.sensitivitiesWanted == b.sensitivitiesWanted &&
         a.date1 == b.date1 && a.calculationDate == b.calculationDate && a.date3 == b.date3 &&
         a.date4 == b.date4 && a.date5 == b.date5 && a.iterations == b.iterations &&
         a.spare == b.spare;
}

TEST(InstrumentRecordTest, RecordWrittenAndReadBackGivesTheStateExceptTheIterationCount) {
  const InstrumentState saved = DistinctState();
  const InstrumentRecord record = DecodeRecord(EncodeRecord(MakeRecord("Titel", saved)));
  EXPECT_EQ(record.magic, kRecordMagic);
  EXPECT_EQ(record.version, kRecordVersion);
  EXPECT_EQ(record.title, "Titel");
  EXPECT_EQ(record.Iterations(), 55);

  // The count 20 differs from the saved 55, so the check below shows whether RecordDataToState
  // touched it. The stored count is reached through record.Iterations().
  InstrumentState running;
  running.iterations = 20;
  RecordDataToState(record.data, running);
  EXPECT_EQ(running.iterations, 20);  // the running program's step count stays
  // Levels the one field that is meant to differ, so that SameState can compare all the others.
  running.iterations = saved.iterations;
  EXPECT_TRUE(SameState(running, saved));
}

TEST(InstrumentRecordTest, LayoutIsLittleEndianFieldByField) {
  InstrumentState state;
  state.module = 2;
  state.kind = 3;
  state.model = 1;
  state.Flag(9) = 2;
  state.Flag(13) = 7;
  state.sensitivitiesWanted = 1;
  state.date1 = kNoDate;
  // Four different bytes, so that the order shows: 04 at offset 54 up to 01 at offset 57.
  state.calculationDate = 0x01020304;
  state.iterations = 30;
  state.reals.fill(kEmptyReal);
  state.reals[0] = 1.0;
  state.reals[17] = kInvalidReal;
  const RecordBytes bytes = EncodeRecord(MakeRecord("AB", state));
  // 2 bytes magic, 2 version, 32 title and 182 data. The data are 38 bytes of small fields and 18
  // doubles, so the reals begin at 36 + 38 = 74 and the last one at 74 + 17 * 8 = 210.
  ASSERT_EQ(bytes.size(), 218u);
  EXPECT_EQ(bytes[0], 0xB7);  // 31415 = 0x7AB7
  EXPECT_EQ(bytes[1], 0x7A);
  EXPECT_EQ(bytes[2], 2);
  EXPECT_EQ(bytes[3], 0);
  EXPECT_EQ(bytes[4], 'A');
  EXPECT_EQ(bytes[5], 'B');
  EXPECT_EQ(bytes[6], 0);
  EXPECT_EQ(bytes[36], 2);                                               // module
  EXPECT_EQ(bytes[37], 3);                                               // kind
  EXPECT_EQ(bytes[40], 1);                                               // model
  // Flag(n) takes the flag's own number, not an index: 9 lands at 44 and 13 at 48, which is 35 +
  // n.
  EXPECT_EQ(bytes[44], 2);                                               // flag9
  EXPECT_EQ(bytes[48], 7);                                               // flag13
  EXPECT_EQ(bytes[49], 1);                                               // sensitivitiesWanted
  for (std::size_t i = 50; i < 54; ++i) EXPECT_EQ(bytes[i], 0xFF) << i;  // date1 -1
  EXPECT_EQ(bytes[54], 0x04);
  EXPECT_EQ(bytes[57], 0x01);
  EXPECT_EQ(bytes[70], 30);  // iterations
  EXPECT_EQ(bytes[71], 0);
  EXPECT_EQ(bytes[72], 1);  // spare
  // r0 = 1.0 is 0x3FF0000000000000, r17 = -25.0 is 0xC039000000000000.
  EXPECT_EQ(bytes[74 + 6], 0xF0);
  EXPECT_EQ(bytes[74 + 7], 0x3F);
  EXPECT_EQ(bytes[210 + 6], 0x39);
  EXPECT_EQ(bytes[217], 0xC0);
}

TEST(InstrumentRecordTest, NanAndInfinityReadAsInvalidField) {
  InstrumentState state;
  state.reals.fill(kEmptyReal);
  state.reals[0] = std::numeric_limits<double>::quiet_NaN();
  state.reals[1] = std::numeric_limits<double>::infinity();
  state.reals[2] = -std::numeric_limits<double>::infinity();
  // Works on the data block alone, without title or header. The real 3 is an ordinary sentinel
  // that has to pass unchanged beside the three replaced values.
  RecordData data{};
  StateToRecordData(state, data);
  InstrumentState read;
  RecordDataToState(data, read);
  EXPECT_EQ(read.reals[0], kInvalidReal);
  EXPECT_EQ(read.reals[1], kInvalidReal);
  EXPECT_EQ(read.reals[2], kInvalidReal);
  EXPECT_EQ(read.reals[3], kEmptyReal);
}

TEST(InstrumentRecordTest, TitlesAreWindows1252InTheFile) {
  // 31 characters, two of them umlauts: stored whole, terminated in the 32nd byte.
  const std::string title = "Übernahme-Option März 1995 BASF";
  // The limit counts Windows-1252 bytes, not UTF-8 bytes: the two umlauts make this title 33 bytes
  // long in UTF-8 but 31 in the file.
  ASSERT_EQ(Utf8ToWindows1252(title, 100).size(), 31u);
  RecordBytes bytes = EncodeRecord(MakeRecord(title, InstrumentState{}));
  EXPECT_EQ(bytes[4], 0xDC);  // Ü
  EXPECT_EQ(bytes[4 + 30], 'F');
  EXPECT_EQ(bytes[4 + 31], 0);
  EXPECT_EQ(DecodeRecord(bytes).title, title);

  // A longer title is cut to 31 characters; the euro sign has its Windows byte.
  bytes = EncodeRecord(MakeRecord("€ 0123456789012345678901234567890123", InstrumentState{}));
  EXPECT_EQ(bytes[4], 0x80);
  EXPECT_EQ(DecodeRecord(bytes).title, "€ 01234567890123456789012345678");

  // A file title without terminator is read as its 31 characters.
  bytes.fill('x');
  // The fill overwrites magic and version too, and DecodeRecord still returns a title: the header
  // is judged by its callers. The 32nd byte is no part of the title even when it is not zero.
  EXPECT_EQ(DecodeRecord(bytes).title, std::string(31, 'x'));
}

TEST(InstrumentRecordTest, CharactersOutsideTheWindowsSetBecomeQuestionMarks) {
  // The three UTF-8 bytes of U+4E2D give one question mark, and so does the stray byte FF. The
  // literal is split because "\xFFc" would read the c as another hex digit.
  EXPECT_EQ(Utf8ToWindows1252("a\u4E2Db\xFF"
                              "c",
                              31),
            "a?b?c");
  // Every byte reads back as itself, the unassigned ones included.
  std::string all;
  // Starts at 1 because a zero byte ends a title in the record. The limit of 300 leaves room for
  // all 255 characters.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all), 300), all);
}

TEST(InstrumentRecordTest, RecordMatchesTitleExactlyInTheSameModuleAndKind) {
  InstrumentState state;
  state.module = 0;
  state.kind = 1;
  const InstrumentRecord record = MakeRecord("Daimler", state);
  // The title is compared byte for byte: neither case nor a trailing blank is forgiven.
  EXPECT_TRUE(RecordMatches(record, "Daimler", state));
  EXPECT_FALSE(RecordMatches(record, "daimler", state));
  EXPECT_FALSE(RecordMatches(record, "Daimler ", state));
  state.kind = 0;
  EXPECT_FALSE(RecordMatches(record, "Daimler", state));
  // Puts the kind back, so that the module is the one difference left.
  state.kind = 1;
  state.module = 2;
  EXPECT_FALSE(RecordMatches(record, "Daimler", state));
}

}  // namespace
}  // namespace qvk
