/*
 * Checks the path between dates and text: a locale's settings become a stored separator and short
 * date format, which formatting, parsing and the completion of typed input then use. In a format,
 * "/" stands for the configured separator. The settings and today's date are shared state set by
 * InitCalendar and FixToday, so tests must set them before use and restore them afterwards.
 */
#include <gtest/gtest.h>

#include "engine/calendar.h"

namespace qvk {
namespace {

// German settings and a fixed "today" of 21 December 1994, so that no test depends on the
// machine's locale or date.
class CalendarText : public testing::Test {
 protected:
  void SetUp() override { Init(".", "dd.MM.yy"); }
  // The calendar state outlives a test, so a day fixed by FixToday is released and the default
  // settings are put back for whatever test runs next.
  void TearDown() override {
    FixToday(kNoDate);
    InitCalendar(LocaleSettings{}, DateToDayNumber(21, 12, 1994));
  }
  // Lets a test change the separator and pattern while the other setting and the current date stay
  // the same.
  static void Init(const std::string& separator, const std::string& pattern) {
    InitCalendar(LocaleSettings{",", separator, pattern}, DateToDayNumber(21, 12, 1994));
  }
};

struct FormatCase {
  const char* format;
  std::int16_t day, month, year;
  const char* text;
};

TEST_F(CalendarText, FormatDate) {
  // Lower-case day and month fields are padded with zeros, upper-case ones with spaces. Names are
  // cut or padded to the length of their run, counted in characters: "März" in a run of nine gets
  // five spaces, although ä takes two bytes in UTF-8. Upper-casing leaves ä as it is, hence "MäR".
  const FormatCase cases[] = {
      {"dd/mm/yyyy", 5, 3, 1992, "05.03.1992"},
      {"DD/MM/YYYY", 5, 3, 1992, " 5. 3.1992"},
      {"dd/mm/yyyy", 5, 3, 92, "05.03.1992"},  // two-digit years are windowed
      {"dd/mm/yy", 5, 3, 1992, "05.03.92"},    // a narrow run keeps the last digits
      {"dd.mm.yyyy", 21, 12, 1994, "21.12.1994"},
      {"yyyy-mm-dd", 21, 12, 1994, "1994-12-21"},
      {"ww, dd. nnnnnnnnn yyyy", 5, 3, 1992, "Do, 05. März      1992"},
      {"WWWWWWWWWW NNN", 5, 3, 1992, "DONNERSTAG MäR"},
      {"WWW nnnnnnnnnnnn", 1, 5, 1992, "FRE Mai         "},
      {"ww dd", 31, 2, 1992, "   31"},                 // no weekday for an invalid date
      {"dd/mm/yyyy dd", 5, 3, 1992, "05.03.1992 dd"},  // only the first run is a field
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatDate(c.format, c.day, c.month, c.year), c.text) << c.format;
  }
}

TEST_F(CalendarText, FormatDayNumber) {
  EXPECT_EQ(FormatDayNumber("dd/mm/yyyy", DateToDayNumber(5, 3, 1992)), "05.03.1992");
  EXPECT_EQ(FormatDayNumber("dd/mm/yyyy", kNoDate), "  .  .    ");
  // Without a date each field turns into blanks of its own width, while the comma, the spaces and
  // the separator stay, so the text keeps its length.
  EXPECT_EQ(FormatDayNumber("Ww, DD/Nn yyyy", kNoDate), "  ,   .   " + std::string(4, ' '));
  Init("-", "dd-MM-yyyy");
  EXPECT_EQ(FormatDayNumber("dd/mm/yyyy", 146097), "01-01-2000");
}

struct ParseCase {
  const char* format;
  const char* text;
  DayNumber number;
};

TEST_F(CalendarText, TextToDayNumber) {
  // Two kinds of bad text are told apart. If the length does not match the format, the result is
  // the first of the current month, here 1 December 1994. If the length matches but a field cannot
  // be read or the date does not exist, the result is kNoDate. Month names match regardless of
  // ASCII case.
  const ParseCase cases[] = {
      {"dd.mm.yyyy", "05.03.1992", DateToDayNumber(5, 3, 1992)},
      {"dd/mm/yyyy", "05.03.1992", DateToDayNumber(5, 3, 1992)},  // read by position only
      {"dd.mm.yyyy", "31.02.1992", kNoDate},
      {"dd.mm.yyyy", "29.02.1900", kNoDate},
      {"DD.MM.YYYY", " 5. 3.1992", DateToDayNumber(5, 3, 1992)},
      {"dd.mm.yy", "05.03.92", DateToDayNumber(5, 3, 1992)},
      {"dd.mm.yyyy", "05.03.0092", DateToDayNumber(5, 3, 1992)},
      {"dd.mm.yyyy", "05.03.1599", kNoDate},
      {"dd.mm.yyyy", "xx.03.1992", kNoDate},
      {"dd.mm.yyyy", "  .03.1992", kNoDate},  // a blank field is missing, not defaulted
      {"dd.mm.yyyy", "-5.03.1992", kNoDate},
      // A text that does not line up with its format reads as the first of this month.
      {"dd.mm.yyyy", "05.03.19921", DateToDayNumber(1, 12, 1994)},
      {"dd.mm.yyyy", "5.3.1992", DateToDayNumber(1, 12, 1994)},
      {"dd.mm.yyyy", "", DateToDayNumber(1, 12, 1994)},
      {"dd.mm", "05.03", DateToDayNumber(5, 3, 1994)},  // the year defaults to this year
      {"dd. nnnn yyyy", "05. März 1992", DateToDayNumber(5, 3, 1992)},
      {"dd. NNNN yyyy", "05. MäRZ 1992", DateToDayNumber(5, 3, 1992)},
      {"dd. nnn yyyy", "05. mai 1992", DateToDayNumber(5, 5, 1992)},
      {"dd. nnn yyyy", "05. Jun 1992", DateToDayNumber(5, 6, 1992)},  // the first that fits
      {"dd. nnn yyyy", "05. Xyz 1992", kNoDate},
      {"ww dd.mm.yyyy", "Mo 05.03.1992", DateToDayNumber(5, 3, 1992)},  // weekdays not read
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(TextToDayNumber(c.format, c.text), c.number) << c.format << " " << c.text;
  }
}

TEST_F(CalendarText, ParseDateKeepsTheYearAsRead) {
  const ParsedDate date = ParseDate("dd.mm.yy", "05.03.92");
  EXPECT_TRUE(date.valid);
  EXPECT_EQ(date.day, 5);
  EXPECT_EQ(date.month, 3);
  // TextToDayNumber turns the same text into 1992, but ParseDate hands back 92, so a caller that
  // needs the full year must apply the two-digit rule itself.
  EXPECT_EQ(date.year, 92);
  EXPECT_FALSE(ParseDate("dd.mm.yyyy", "31.02.1992").valid);
}

TEST_F(CalendarText, ExpandDateText) {
  const std::string today = "21.12.1994";
  // Missing parts are taken from today's text, so "5" becomes 5 December 1994. Two-digit years do
  // not follow the fixed 1900 rule of ApplyTwoDigitYear: 95 gives 1995, but 85 gives 2085 and 05
  // gives 2005. Surplus digits are dropped, as in "123.4" with day 12, and a three-digit year is
  // filled with a leading zero.
  const std::pair<const char*, const char*> cases[] = {
      {"5.3", "05.03.1994"},        {"5.3.95", "05.03.1995"},
      {"5.3.05", "05.03.2005"},     {"", ""},
      {"5.3.85", "05.03.2085"},     {"5", "05.12.1994"},
      {"5.", "05.12.1994"},         {"5.3.1996", "05.03.1996"},
      {"05.03.1996", "05.03.1996"}, {"5.3.996", "05.03.0996"},
      {"123.4", "12.04.1994"},
  };
  for (const auto& [typed, expanded] : cases) {
    EXPECT_EQ(ExpandDateText("dd/mm/yyyy", typed, today), expanded) << typed;
  }
  // The completed text has the full length of the format, which parsing by position depends on.
  EXPECT_EQ(TextToDayNumber("dd/mm/yyyy", ExpandDateText("dd/mm/yyyy", "5.3", today)),
            DateToDayNumber(5, 3, 1994));
  // A template shorter than the format does not limit the result.
  EXPECT_EQ(ExpandDateText("dd/mm/yyyy", "5.3.95", "21.12"), "05.03 1995");
}

TEST_F(CalendarText, SeparatorOutsideAscii) {
  // This separator takes two bytes in UTF-8, so positions in the text have to be counted in
  // characters; counting bytes would misplace the month and the year.
  Init("·", "dd·MM·yyyy");
  EXPECT_EQ(DateSeparator(), "·");
  EXPECT_EQ(ShortDateFormat(), "dd/mm/yyyy");
  const std::string text = FormatDate(ShortDateFormat(), 5, 3, 1992);
  EXPECT_EQ(text, "05·03·1992");
  EXPECT_EQ(TextToDayNumber(ShortDateFormat(), text), DateToDayNumber(5, 3, 1992));
  EXPECT_EQ(ExpandDateText(ShortDateFormat(), "5·3", "21·12·1994"), "05·03·1994");
}

TEST_F(CalendarText, TodayIsFixedForTests) {
  FixToday(DateToDayNumber(5, 3, 1992));
  EXPECT_EQ(Today(), DateToDayNumber(5, 3, 1992));
  EXPECT_EQ(TodayText("dd/mm/yyyy"), "05.03.1992");
  // Releases the fixed day. Which day then applies is left open, so the checks ask for no more
  // than a real date other than the one just fixed.
  FixToday(kNoDate);
  EXPECT_NE(Today(), DateToDayNumber(5, 3, 1992));
  EXPECT_NE(Today(), kNoDate);
}

TEST(CalendarSettings, NormaliseDateFormat) {
  const std::pair<const char*, const char*> cases[] = {
      {"dd.mm.yy", "dd.mm.yyyy"},
      {"d.m.yy", "dd.mm.yyyy"},
      {"dd.mm.yyyy", "dd.mm.yyyy"},
      {"m/d/yyyy", "mm/dd/yyyy"},
      {"yyyy-mm-dd", "yyyy-mm-dd"},
      {"d.m.y", "dd.mm.yyyy"},
      {"dd.mm.yyy", "dd.mm.yyyy"},             // every year with its century
      {"ddd, dd.mm.yyyy", "ddd, dd.mm.yyyy"},  // day names are not a short date's
      {"yyyy年m月d日", "yyyy年mm月dd日"},
  };
  // Runs of one letter grow to two for day and month, and year runs of one to three letters grow
  // to four. Characters between the fields are kept, including those outside ASCII.
  for (const auto& [pattern, normalised] : cases) {
    EXPECT_EQ(NormaliseDateFormat(pattern), normalised) << pattern;
  }
}

struct SettingsCase {
  const char* separator;
  const char* pattern;
  const char* storedSeparator;
  const char* storedFormat;
};

TEST(CalendarSettings, InitCalendarReadsTheDateSettings) {
  // The locale's own separator is replaced by "/" in the stored format, so a later change of
  // separator does not touch the format. An empty separator falls back to ".", and an empty or
  // overlong pattern falls back to dd/mm/yyyy.
  const SettingsCase cases[] = {
      {".", "dd.MM.yy", ".", "dd/mm/yyyy"},
      {".", "dd/mm/yyyy", ".", "dd/mm/yyyy"},
      {"-", "yyyy-MM-dd", "-", "yyyy/mm/dd"},
      {"/", "M/d/yyyy", "/", "mm/dd/yyyy"},
      {"-/", "d-M-yy", "-", "dd/mm/yyyy"},           // the first character is the separator
      {".", "dd.MM/yyyy.", ".", "dd/mm/yyyy."},      // replaced only up to the first "/"
      {".", "yyyy. MM. dd.", ".", "yyyy/ mm/ dd/"},  // longer than eleven: kept whole
      {"", "dd.MM.yyyy", ".", "dd/mm/yyyy"},
      {".", "", ".", "dd/mm/yyyy"},
      {".", "dd.MM.yyyy (a pattern too long for a date text)", ".", "dd/mm/yyyy"},
  };
  for (const SettingsCase& c : cases) {
    InitCalendar(LocaleSettings{",", c.separator, c.pattern}, DateToDayNumber(21, 12, 1994));
    EXPECT_EQ(DateSeparator(), c.storedSeparator) << c.pattern;
    EXPECT_EQ(ShortDateFormat(), c.storedFormat) << c.pattern;
  }
  // Year and month come from the date handed to InitCalendar, not from the machine's clock.
  EXPECT_EQ(CurrentYear(), 1994);
  EXPECT_EQ(CurrentMonth(), 12);
  // These tests run without the fixture, so the defaults are restored here; the same call also
  // checks what empty settings produce.
  InitCalendar(LocaleSettings{}, DateToDayNumber(21, 12, 1994));
  EXPECT_EQ(DateSeparator(), ".");
  EXPECT_EQ(ShortDateFormat(), "dd/mm/yyyy");
}

}  // namespace
}  // namespace qvk
