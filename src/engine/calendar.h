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
};

struct DateSpan {
  int years = 0;
  int months = 0;
  int days = 0;
};

// Arithmetic.
bool IsLeapYear(std::int16_t year);
int DaysInMonth(std::int16_t month, std::int16_t year);
bool IsValidDate(std::int16_t day, std::int16_t month, std::int16_t year);
DayNumber DateToDayNumber(std::int16_t day, std::int16_t month, std::int16_t year);
Date DayNumberToDate(DayNumber n);
DayNumber AddToDate(DayNumber n, int days, int months, int years);
DayNumber AddMonths(DayNumber n, int months, int years);
DateSpan DateDifference(DayNumber first, DayNumber second);
int DayOfWeek(DayNumber n);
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
