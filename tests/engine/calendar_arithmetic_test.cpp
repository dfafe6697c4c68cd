/*
 * Checks the arithmetic on day numbers, where 0 is 1 January 1600 and 876581 is 31 December 3999.
 * Dates are converted in both directions, first at chosen anchors and then over the whole
 * calendar, and the month shifts and differences are tested on top of these conversions. Invalid
 * input is expected to give kNoDate, which the shifting functions hand on instead of calculating
 * with it.
 */
#include <gtest/gtest.h>

#include "engine/calendar.h"

namespace qvk {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in qvk beside Date. In
// the unnamed namespace below it would not be found, and failures would show raw bytes.
void PrintTo(const Date& d, std::ostream* os) {
  *os << d.day << "." << d.month << "." << d.year;
}
void PrintTo(const DateSpan& s, std::ostream* os) {
  *os << s.years << " years " << s.months << " months " << s.days << " days";
}

namespace {

struct DayCase {
  std::int16_t day, month, year;
  DayNumber number;
};

TEST(CalendarArithmetic, DayNumberAnchors) {
  const DayCase cases[] = {
      {1, 1, 1600, 0},        {29, 2, 1600, 59},     {1, 3, 1600, 60},
      {31, 1, 1600, 30},      {1, 2, 1600, 31},      {1, 1, 2000, 146097},
      {31, 12, 3999, 876581}, {1, 1, 4000, kNoDate}, {31, 12, 1599, kNoDate},
      {29, 2, 1700, kNoDate}, {0, 1, 2000, kNoDate}, {1, 13, 2000, kNoDate},
      {1, 0, 2000, kNoDate},  {1, 1, 100, kNoDate},  {1, 1, 1599, kNoDate},
      {1, 1, -1, kNoDate},    {5, 3, 92, 143239},    {5, 3, 1992, 143239},
  };
  // 1 January 2000 is 146097 because 400 years hold 400 * 365 days and 97 leap days. Year 92 gives
  // the same number as 1992, while 100 is taken as it stands and lies before the calendar.
  for (const DayCase& c : cases) {
    EXPECT_EQ(DateToDayNumber(c.day, c.month, c.year), c.number)
        << c.day << "." << c.month << "." << c.year;
  }
  EXPECT_EQ(DayOfWeek(146097), 6);  // 1 January 2000 was a Saturday
  // 146097 days are exactly 20871 weeks, so both dates must fall on the same weekday.
  EXPECT_EQ(DayOfWeek(0), 6);       // and so was 1 January 1600
  // 7 is the answer for a date that does not exist; real weekdays here are 4 for Thursday and 6
  // for Saturday.
  EXPECT_EQ(DayOfWeek(kNoDate), 7);
  EXPECT_EQ(DayOfWeekOfDate(24, 12, 2026), 4);
  EXPECT_EQ(DayOfWeekOfDate(31, 2, 2026), 7);
}

TEST(CalendarArithmetic, DayNumberToDateOfTheAnchors) {
  const DayCase cases[] = {
      {0, 0, 0, kNoDate},   {1, 1, 1600, 0},        {31, 1, 1600, 30},
      {1, 2, 1600, 31},     {29, 2, 1600, 59},      {1, 3, 1600, 60},
      {1, 1, 2000, 146097}, {31, 12, 3999, 876581}, {1, 1, 4000, 876582},
  };
  // kNoDate turns into the all-zero date. The last case shows that the two directions differ at
  // the upper edge: 876582 becomes 1 January 4000, although DateToDayNumber rejects that date.
  for (const DayCase& c : cases) {
    EXPECT_EQ(DayNumberToDate(c.number), (Date{c.day, c.month, c.year})) << c.number;
  }
}

TEST(CalendarArithmetic, LeapYearsAndMonthLengths) {
  for (std::int16_t year : {1600, 2000, 1996, 2024, 2400}) EXPECT_TRUE(IsLeapYear(year)) << year;
  // Besides the century rule, years divisible by 4000 are common years here, so 4000 and 8000 are
  // not leap years although 400 divides them.
  for (std::int16_t year : {1700, 1800, 1900, 2100, 1991, 4000, 8000}) {
    EXPECT_FALSE(IsLeapYear(year)) << year;
  }
  for (std::int16_t year : {1600, 2000}) EXPECT_TRUE(IsValidDate(29, 2, year)) << year;
  for (std::int16_t year : {1700, 1800, 1900, 2100}) EXPECT_FALSE(IsValidDate(29, 2, year)) << year;

  EXPECT_EQ(DaysInMonth(1, 1991), 31);
  EXPECT_EQ(DaysInMonth(4, 1991), 30);
  EXPECT_EQ(DaysInMonth(2, 1991), 28);
  EXPECT_EQ(DaysInMonth(2, 1992), 29);
  EXPECT_EQ(DaysInMonth(0, 1992), 0);
  EXPECT_EQ(DaysInMonth(13, 1992), 0);
  EXPECT_EQ(DaysInMonth(2, 0), 28);  // year 0 is 1900, a common year
}

TEST(CalendarArithmetic, TwoDigitYearWindow) {
  // Years 0 to 99 get 1900 added, so 5 means 1905 and not 2005. From 100 on a year is left alone.
  EXPECT_EQ(ApplyTwoDigitYear(95), 1995);
  EXPECT_EQ(ApplyTwoDigitYear(5), 1905);
  EXPECT_EQ(ApplyTwoDigitYear(0), 1900);
  EXPECT_EQ(ApplyTwoDigitYear(99), 1999);
  EXPECT_EQ(ApplyTwoDigitYear(100), 100);
  EXPECT_EQ(ApplyTwoDigitYear(-5), -5);  // negative years are not two-digit years
  EXPECT_EQ(DateToDayNumber(1, 1, 95), DateToDayNumber(1, 1, 1995));
  EXPECT_EQ(DateToDayNumber(1, 1, 5), DateToDayNumber(1, 1, 1905));
  EXPECT_FALSE(IsValidDate(1, 1, 1599));
  EXPECT_FALSE(IsValidDate(1, 1, 100));
}

TEST(CalendarArithmetic, EveryDateRoundTripsAndFollowsTheDayBefore) {
  // Counts the dates as the loops pass them, so a skipped or doubled number shows up at the first
  // date it affects. ASSERT stops there, since one slip would shift all later dates as well.
  DayNumber expected = 0;
  for (std::int16_t year = 1600; year <= 3999; ++year) {
    for (std::int16_t month = 1; month <= 12; ++month) {
      const int length = DaysInMonth(month, year);
      for (std::int16_t day = 1; day <= length; ++day) {
        const DayNumber n = DateToDayNumber(day, month, year);
        ASSERT_EQ(n, expected) << day << "." << month << "." << year;
        ASSERT_EQ(DayNumberToDate(n), (Date{day, month, year}));
        ++expected;
      }
    }
  }
  // The years 1600 to 3999 are six cycles of 400 years, and 6 * 146097 is 876582.
  EXPECT_EQ(expected, 876582);
}

// Takes the shifting function as a pointer so that one table can drive both. If the shift yields
// kNoDate, the result is the all-zero date, which is what the table expects beyond the calendar.
Date Moved(DayNumber (*move)(DayNumber, int, int), Date from, int months, int years) {
  return DayNumberToDate(move(DateToDayNumber(from.day, from.month, from.year), months, years));
}

// Gives AddToDate the signature that Moved needs, with no days to add.
DayNumber AddMonthsToDate(DayNumber n, int months, int years) {
  return AddToDate(n, 0, months, years);
}

struct MoveCase {
  Date from;
  int months, years;
  Date addToDate, addMonths;
};

TEST(CalendarArithmetic, AddToDateCarriesAndAddMonthsKeepsTheMonthEnd) {
  // 31 January 1991 plus one month would be 31 February. AddToDate carries the three surplus days
  // into 3 March, whereas AddMonths cuts back to 28 February. Months and years are combined before
  // the day is fitted: -27 months and 2 years make -3 months, so 31 May 1992 goes to February 1992
  // in one step.
  const MoveCase cases[] = {
      {{31, 1, 1991}, 1, 0, {3, 3, 1991}, {28, 2, 1991}},
      {{31, 1, 1992}, 1, 0, {2, 3, 1992}, {29, 2, 1992}},
      {{31, 3, 1992}, 1, 0, {1, 5, 1992}, {30, 4, 1992}},
      {{29, 2, 1992}, 12, 0, {1, 3, 1993}, {28, 2, 1993}},
      {{29, 2, 1992}, 0, 1, {1, 3, 1993}, {28, 2, 1993}},
      {{15, 1, 1992}, -1, 0, {15, 12, 1991}, {15, 12, 1991}},
      {{15, 1, 1992}, -13, 0, {15, 12, 1990}, {15, 12, 1990}},
      {{31, 5, 1992}, 3, 0, {31, 8, 1992}, {31, 8, 1992}},
      {{31, 5, 1992}, -27, 2, {2, 3, 1992}, {29, 2, 1992}},
      {{15, 12, 1992}, 1, 0, {15, 1, 1993}, {15, 1, 1993}},
      {{15, 6, 3999}, 7, 0, {0, 0, 0}, {0, 0, 0}},  // beyond the calendar: no date
  };
  for (const MoveCase& c : cases) {
    EXPECT_EQ(Moved(AddMonthsToDate, c.from, c.months, c.years), c.addToDate)
        << testing::PrintToString(c.from) << " + " << c.months << " months, " << c.years
        << " years";
    EXPECT_EQ(Moved(AddMonths, c.from, c.months, c.years), c.addMonths)
        << testing::PrintToString(c.from) << " + " << c.months << " months, " << c.years
        << " years";
  }
}

TEST(CalendarArithmetic, AddToDateAddsDaysAndRejectsInvalidDates) {
  const DayNumber n = DateToDayNumber(31, 12, 1991);
  EXPECT_EQ(AddToDate(n, 1, 0, 0), n + 1);
  EXPECT_EQ(AddToDate(n, -365, 0, 0), n - 365);
  EXPECT_EQ(AddToDate(n, 10, 1, 0), DateToDayNumber(31, 1, 1992) + 10);
  EXPECT_EQ(AddToDate(kNoDate, 1, 0, 0), kNoDate);
  EXPECT_EQ(AddMonths(kNoDate, 1, 0), kNoDate);
  // One month before the first day is December 1599, which is outside the calendar.
  EXPECT_EQ(AddToDate(DateToDayNumber(1, 1, 1600), 0, -1, 0), kNoDate);
  // A year shift too large for a year must not wrap around into the calendar.
  EXPECT_EQ(AddMonths(n, 0, 65536), kNoDate);
  // 12 * 65536 months are 65536 years, or 2^16. A year cut to 16 bits would come back to 1991 and
  // look valid.
  EXPECT_EQ(AddToDate(n, 0, 12 * 65536, 0), kNoDate);
}

struct SpanCase {
  Date first, second;
  DateSpan span;
};

TEST(CalendarArithmetic, DateDifferenceInBothOrders) {
  // The days are what remains after whole months are added with carrying, so they can be negative:
  // 31 January 1991 plus one month is 3 March, and 1 March lies two days before it. For 15 June
  // 1990 to 14 June 1992, one year and eleven months reach 15 May 1992, and 30 days remain.
  const SpanCase cases[] = {
      {{31, 1, 1991}, {1, 3, 1991}, {0, 1, -2}},    {{31, 1, 1992}, {1, 3, 1992}, {0, 1, -1}},
      {{10, 11, 1991}, {31, 12, 1992}, {1, 1, 21}}, {{15, 6, 1990}, {14, 6, 1992}, {1, 11, 30}},
      {{5, 3, 1992}, {5, 3, 1992}, {0, 0, 0}},      {{20, 12, 1991}, {10, 1, 1992}, {0, 0, 21}},
  };
  for (const SpanCase& c : cases) {
    const DayNumber a = DateToDayNumber(c.first.day, c.first.month, c.first.year);
    const DayNumber b = DateToDayNumber(c.second.day, c.second.month, c.second.year);
    EXPECT_EQ(DateDifference(a, b), c.span) << testing::PrintToString(c.first);
    // Swapping the arguments must not change the span or its signs.
    EXPECT_EQ(DateDifference(b, a), c.span) << testing::PrintToString(c.first);
  }
}

}  // namespace
}  // namespace qvk
