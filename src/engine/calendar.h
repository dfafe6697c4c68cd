#pragma once
// Calendar dates as serial day numbers since 1 January 1600 (day 0), month and day arithmetic,
// and the date texts of the user's locale.

#include <cstdint>
#include <string>

namespace qvk {

using DayNumber = std::int32_t;
inline constexpr DayNumber kNoDate = -1;  // no date; also the result of every invalid conversion

struct Date {
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

struct DateSpan {
  int years = 0;
  int months = 0;
  int days = 0;
  friend bool operator==(const DateSpan&, const DateSpan&) = default;
};

// Two-digit years 0..99 are read as 1900 + year when that is not below the pivot, else as
// 2000 + year. DaysInMonth, IsValidDate, DateToDayNumber and FormatDate apply this window.
inline constexpr std::int16_t TwoDigitYearPivot = 1900;
std::int16_t ApplyTwoDigitYear(std::int16_t year);

// Arithmetic. Valid dates run from 1 January 1600 (day 0) to 31 December 3999 (day 876581).
bool IsLeapYear(std::int16_t year);
int DaysInMonth(std::int16_t month, std::int16_t year);  // 0 for a month outside 1..12
bool IsValidDate(std::int16_t day, std::int16_t month, std::int16_t year);
DayNumber DateToDayNumber(std::int16_t day, std::int16_t month, std::int16_t year);
Date DayNumberToDate(DayNumber n);  // 0.0.0 for kNoDate
// Adds whole months and years, carrying a day of month beyond 28 over into the next month
// (31 January + 1 month = 3 March in a common year), then adds the days.
DayNumber AddToDate(DayNumber n, int days, int months, int years);
// Adds whole months and years, keeping to the end of the target month
// (31 January + 1 month = 28 or 29 February).
DayNumber AddMonths(DayNumber n, int months, int years);
// Years, months and days from the earlier to the later date, in either argument order; the
// borrowed month is the one before the later date, so days can come out negative.
DateSpan DateDifference(DayNumber first, DayNumber second);
int DayOfWeek(DayNumber n);  // 0 Sunday .. 6 Saturday; 7 for kNoDate
int DayOfWeekOfDate(std::int16_t day, std::int16_t month, std::int16_t year);

// Text.
struct ParsedDate {
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
  bool valid = false;
};

std::string FormatDate(const std::string& format, std::int16_t day, std::int16_t month,
                       std::int16_t year);
std::string FormatDayNumber(const std::string& format, DayNumber n);
DayNumber TextToDayNumber(const std::string& format, const std::string& text);
ParsedDate ParseDate(const std::string& format, const std::string& text);
std::string ExpandDateText(const std::string& format, const std::string& typed,
                           const std::string& templateText);
DayNumber Today();
std::string TodayText(const std::string& format);

}  // namespace qvk
