#pragma once
// Calendar dates as serial day numbers since 1 January 1600 (day 0), month and day arithmetic,
// and the date texts of the user's locale.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/locale_settings.h"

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
inline constexpr DayNumber kLastDay = 876581;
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

// Text. A format is positional: each date field occupies the positions of a run of one letter,
// d (day), m (month number), y (year), n (month name) or w (weekday name), in either case; every
// other character is copied, and "/" stands for the date separator in output. A lower-case run
// of a number is filled with leading zeros, an upper-case one with blanks; an upper-case run of
// a name is written in capitals. Texts are UTF-8 and are read character by character.

inline constexpr std::array<std::string_view, 12> MonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
inline constexpr std::array<std::string_view, 7> DayNames = {
    "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

// Sets the calendar's settings once at start-up: the year and month of today, which stand in
// for a date text's missing year and month, and the date separator and short date format from
// the locale settings.
void InitCalendar(const LocaleSettings& settings, DayNumber today);
std::int16_t CurrentYear();
std::uint8_t CurrentMonth();
std::string DateSeparator();    // one character
std::string ShortDateFormat();  // normalised, with "/" for its separators ("dd/mm/yyyy")

// A Windows short date pattern in lower case with its day and month runs widened to two
// letters and its year run to four ("dd.mm.yy" becomes "dd.mm.yyyy").
std::string NormaliseDateFormat(std::string_view pattern);

struct ParsedDate {
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
  bool valid = false;
};

std::string FormatDate(const std::string& format, std::int16_t day, std::int16_t month,
                       std::int16_t year);
std::string FormatDayNumber(const std::string& format, DayNumber n);  // blank fields for kNoDate
// kNoDate when the text is not a valid date.
DayNumber TextToDayNumber(const std::string& format, const std::string& text);
// Missing fields default to the first day, the current month and the current year; a text of
// another length than its format therefore reads as the first day of the current month. The
// year is as read; the two-digit window applies when the date is checked and converted.
ParsedDate ParseDate(const std::string& format, const std::string& text);
// Completes what the user typed ("5.3", pieces between date separators) from a template date
// text in the same format (normally today's), so that it can be read positionally; a typed
// two-digit year becomes 19yy when it starts with 9, else 20yy. An empty typed text stays empty.
std::string ExpandDateText(const std::string& format, const std::string& typed,
                           const std::string& templateText);
DayNumber Today();  // the system's local date, unless fixed
std::string TodayText(const std::string& format);
// Fixes the date that Today returns (for tests); kNoDate returns to the system date.
void FixToday(DayNumber day);

}  // namespace qvk
