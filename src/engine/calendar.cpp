#include "engine/calendar.h"

#include <limits>
#include <utility>

namespace qvk {

namespace {

constexpr std::int16_t kFirstYear = 1600;
constexpr std::int16_t kLastYear = 3999;

// A day number split into its date, with the day of month above 28 held apart, and then moved
// by whole months and years. The month count is truncated toward zero, so negative months work.
struct ShiftedDate {
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
  int excess = 0;     // days of the start date beyond the 28th
  bool fits = false;  // the shifted year is representable at all
};

ShiftedDate ShiftByMonths(DayNumber n, int months, int years) {
  const Date date = DayNumberToDate(n);
  ShiftedDate shifted;
  int day = date.day;
  shifted.excess = day - 28;
  if (shifted.excess < 0) {
    shifted.excess = 0;
  } else {
    day = 28;
  }
  long long year = static_cast<long long>(date.year) + years + months / 12;
  int month = date.month + months % 12;
  if (month < 1) {
    month += 12;
    --year;
  } else if (month > 12) {
    month -= 12;
    ++year;
  }
  // A year that does not fit would wrap around into the valid range.
  shifted.fits = year >= std::numeric_limits<std::int16_t>::min() &&
                 year <= std::numeric_limits<std::int16_t>::max();
  shifted.day = static_cast<std::int16_t>(day);
  shifted.month = static_cast<std::int16_t>(month);
  shifted.year = static_cast<std::int16_t>(year);
  return shifted;
}

}  // namespace

std::int16_t ApplyTwoDigitYear(std::int16_t year) {
  // Compared as unsigned, so that a negative year stays as it is (and invalid).
  if (static_cast<std::uint16_t>(year) >= 100) return year;
  const int century19 = 1900 + year;
  return static_cast<std::int16_t>(century19 >= TwoDigitYearPivot ? century19 : 2000 + year);
}

bool IsLeapYear(std::int16_t year) {
  return year % 4 == 0 && year % 4000 != 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(std::int16_t month, std::int16_t year) {
  year = ApplyTwoDigitYear(year);
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    default:
      return 0;
  }
}

bool IsValidDate(std::int16_t day, std::int16_t month, std::int16_t year) {
  year = ApplyTwoDigitYear(year);
  if (day < 1 || year < kFirstYear || year > kLastYear || month < 1 || month > 12) return false;
  return day <= DaysInMonth(month, year);
}

DayNumber DateToDayNumber(std::int16_t day, std::int16_t month, std::int16_t year) {
  year = ApplyTwoDigitYear(year);
  if (!IsValidDate(day, month, year)) return kNoDate;
  // January and February 1600 lie before the first March, where the year count below starts.
  if (year == kFirstYear && month <= 2) return month == 1 ? day - 1 : day + 30;
  // Years begin in March, so that the leap day is the last day of a year.
  std::int32_t m = 0;
  std::int32_t y = 0;
  if (month > 2) {
    m = month - 3;
    y = year - kFirstYear;
  } else {
    m = month + 9;
    y = year - 1 - kFirstYear;
  }
  return (y % 100) * 1461 / 4 + (y / 100) * 146097 / 4 + (153 * m + 2) / 5 + day + 59;
}

Date DayNumberToDate(DayNumber n) {
  if (n == kNoDate) return Date{};
  if (n < 60) {
    if (n <= 30) return Date{static_cast<std::int16_t>(n + 1), 1, kFirstYear};
    return Date{static_cast<std::int16_t>(n - 30), 2, kFirstYear};
  }
  // Wide enough that a day number far beyond the calendar cannot overflow.
  const std::int64_t t = (static_cast<std::int64_t>(n) - 59) * 4 - 1;
  const std::int64_t u = ((t % 146097) / 4) * 4 + 3;
  std::int64_t year = (t / 146097) * 100 + u / 1461;
  const std::int64_t v = ((u % 1461) + 4) / 4 * 5 - 3;
  std::int64_t month = v / 153;
  const std::int64_t day = ((v % 153) + 5) / 5;
  if (month < 10) {
    month += 3;
  } else {
    month -= 9;
    ++year;
  }
  return Date{static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
              static_cast<std::int16_t>(year + kFirstYear)};
}

DayNumber AddToDate(DayNumber n, int days, int months, int years) {
  const ShiftedDate s = ShiftByMonths(n, months, years);
  if (!s.fits) return kNoDate;
  const DayNumber r = DateToDayNumber(s.day, s.month, s.year);
  if (r == kNoDate) return kNoDate;
  return r + days + s.excess;
}

DayNumber AddMonths(DayNumber n, int months, int years) {
  const ShiftedDate s = ShiftByMonths(n, months, years);
  if (!s.fits) return kNoDate;
  const DayNumber r = DateToDayNumber(s.day, s.month, s.year);
  if (r == kNoDate) return kNoDate;
  const int dim = DaysInMonth(s.month, s.year);
  if (s.day + s.excess > dim) return r + dim - s.day;  // the last day of the target month
  return r + s.excess;
}

DateSpan DateDifference(DayNumber first, DayNumber second) {
  if (first > second) std::swap(first, second);
  const Date a = DayNumberToDate(first);
  const Date b = DayNumberToDate(second);
  int d2 = b.day;
  int m2 = b.month;
  int y2 = b.year;
  if (d2 < a.day) {
    if (--m2 == 0) {
      m2 = 12;
      --y2;
    }
    d2 += DaysInMonth(static_cast<std::int16_t>(m2), static_cast<std::int16_t>(y2));
  }
  DateSpan span;
  span.days = d2 - a.day;
  if (m2 < a.month) {
    m2 += 12;
    --y2;
  }
  span.months = m2 - a.month;
  span.years = y2 - a.year;
  return span;
}

int DayOfWeek(DayNumber n) {
  if (n == kNoDate) return 7;
  return static_cast<int>((static_cast<std::int64_t>(n) + 6) % 7);
}

int DayOfWeekOfDate(std::int16_t day, std::int16_t month, std::int16_t year) {
  return DayOfWeek(DateToDayNumber(day, month, year));
}

}  // namespace qvk
