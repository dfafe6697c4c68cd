#include "engine/calendar.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

#include "engine/text.h"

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
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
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

// ---- Date texts --------------------------------------------------------------------------

namespace {

constexpr std::size_t kDateTextLength = 40;  // longest date text and format
constexpr std::u32string_view kDefaultShortDateFormat = U"dd/mm/yyyy";

// Program-wide settings, set once by InitCalendar.
struct CalendarState {
  std::int16_t currentYear = 0;
  std::uint8_t currentMonth = 0;
  char32_t dateSeparator = U'.';
  std::u32string shortDateFormat{kDefaultShortDateFormat};
  std::optional<DayNumber> fixedToday;
};

CalendarState& State() {
  static CalendarState state;
  return state;
}

// The last position of the run that starts at first: it extends over every following
// character equal to the letter in either case.
std::size_t RunEnd(const std::u32string& format, std::size_t first, char32_t letter) {
  std::size_t last = first;
  while (last + 1 < format.size() && AsciiLower(format[last + 1]) == letter) ++last;
  return last;
}

// A name in a field of fixed width: padded with blanks, or cut.
std::u32string FitName(std::u32string name, std::size_t width) {
  name.resize(width, U' ');
  return name;
}

std::u32string NumberText(int value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::u32string(digits, result.ptr);
}

// Writes one field into the first run of its letter (lower-case letter preferred) in text.
void FormatDateField(std::u32string& text, char32_t letter, int value) {
  std::size_t first = text.find(letter);
  if (first == std::u32string::npos) first = text.find(AsciiUpper(letter));
  if (first == std::u32string::npos) return;
  const std::size_t last = RunEnd(text, first, letter);
  const bool isName = letter == U'n' || letter == U'w';

  std::u32string field;
  if (letter == U'w' && value >= 0 && value <= 6) {
    field = DecodeUtf8(DayNames[static_cast<std::size_t>(value)]);
  } else if (letter == U'n' && value >= 1 && value <= 12) {
    field = DecodeUtf8(MonthNames[static_cast<std::size_t>(value - 1)]);
  } else if (!isName) {
    field = PadLeft(NumberText(value), kDateTextLength, U' ');
  }
  if (isName) field = FitName(field, last - first + 1);

  // From the right, so that a number wider than its run keeps its last digits (1995 in "yy").
  std::size_t j = field.size();
  for (std::size_t i = last + 1; i-- > first;) {
    char32_t c = j > 0 ? field[--j] : U' ';
    const bool upperCaseRun = text[i] == AsciiUpper(letter);
    if (isName) {
      if (upperCaseRun) c = AsciiUpper(c);
    } else if (c == U' ' && !upperCaseRun) {
      c = U'0';
    }
    text[i] = c;
  }
}

void ReplaceLetter(std::u32string& text, char32_t letter, char32_t replacement) {
  for (char32_t& c : text) {
    if (c == letter) c = replacement;
  }
}

int MonthFromName(const std::u32string& name, std::size_t width) {
  const std::u32string key = UpperCase(FitName(name, width));
  for (std::size_t i = 0; i < MonthNames.size(); ++i) {
    if (UpperCase(FitName(DecodeUtf8(MonthNames[i]), width)) == key) return static_cast<int>(i) + 1;
  }
  return 0;
}

// A decimal integer of 16 bits, or nothing.
std::optional<std::int16_t> DecimalValue(const std::u32string& text) {
  std::string ascii;
  for (char32_t c : text) {
    if (c >= 0x80) return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  std::int16_t value = 0;
  const char* end = ascii.data() + ascii.size();
  const auto result = std::from_chars(ascii.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// Reads one field at the positions of its run in the format: the default when the format has
// no such field or the text does not line up with the format, the missing value when the run
// holds only blanks, -1 when it holds something else than the field.
std::int16_t ParseDateField(const std::u32string& format, const std::u32string& text,
                            char32_t letter, std::int16_t missing, std::int16_t fallback) {
  if (text.size() != format.size()) return fallback;
  const std::size_t first = std::min(format.find(letter), format.find(AsciiUpper(letter)));
  if (first == std::u32string::npos) return fallback;
  const std::size_t last = RunEnd(format, first, letter);

  std::u32string collected;
  for (std::size_t i = first; i <= last; ++i) {
    if (text[i] != U' ') collected.push_back(text[i]);
  }
  if (collected.empty()) return missing;
  if (letter == U'n') {
    const int month = MonthFromName(collected, last - first + 1);
    return static_cast<std::int16_t>(month == 0 ? -1 : month);
  }
  return DecimalValue(collected).value_or(-1);
}

std::u32string FormatDateText(std::u32string text, std::int16_t day, std::int16_t month,
                              std::int16_t year) {
  year = ApplyTwoDigitYear(year);
  const int weekday = DayOfWeekOfDate(day, month, year);
  // Numbers first, so that the letters of a name already written are never taken for a run.
  FormatDateField(text, U'm', month);
  FormatDateField(text, U'd', day);
  FormatDateField(text, U'y', year);
  FormatDateField(text, U'n', month);
  FormatDateField(text, U'w', weekday);
  ReplaceLetter(text, U'/', State().dateSeparator);
  return text;
}

// The end of the run of equal characters that starts at first.
std::size_t EqualRunEnd(std::u32string_view text, std::size_t first) {
  std::size_t end = first;
  while (end < text.size() && text[end] == text[first]) ++end;
  return end;
}

std::u32string NormaliseFormat(std::u32string_view pattern) {
  std::u32string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char32_t c = pattern[i];
    const std::size_t end = EqualRunEnd(pattern, i);
    const std::size_t run = end - i;
    if (c == U'd' && run <= 2) {
      out += U"dd";
    } else if (c == U'm' && run <= 2) {
      out += U"mm";
    } else if (c == U'y') {
      out += U"yyyy";  // the system shows every year with its century
    } else {
      out.append(pattern.substr(i, run));
    }
    i = end;
  }
  return out;
}

void ReadDateSettings(const LocaleSettings& settings) {
  CalendarState& state = State();
  const std::u32string separator = DecodeUtf8(settings.dateSeparator);
  state.dateSeparator = separator.empty() ? U'.' : separator.front();

  std::u32string format = NormaliseFormat(LowerCase(DecodeUtf8(settings.shortDatePattern)));
  // A pattern that does not fit a date text cannot be shown in a date field.
  if (format.empty() || format.size() > kDateTextLength) format = kDefaultShortDateFormat;
  // The separator is stored as "/" up to the first "/" already in the pattern.
  for (char32_t& c : format) {
    if (c == U'/') break;
    if (c == state.dateSeparator) c = U'/';
  }
  state.shortDateFormat = format;
}

DayNumber SystemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return kNoDate;
  return DateToDayNumber(static_cast<std::int16_t>(local.tm_mday),
                         static_cast<std::int16_t>(local.tm_mon + 1),
                         static_cast<std::int16_t>(local.tm_year + 1900));
}

}  // namespace

std::string NormaliseDateFormat(std::string_view pattern) {
  return EncodeUtf8(NormaliseFormat(DecodeUtf8(pattern)));
}

void InitCalendar(const LocaleSettings& settings, DayNumber today) {
  const Date date = DayNumberToDate(today);
  State().currentYear = date.year;
  State().currentMonth = static_cast<std::uint8_t>(date.month);
  ReadDateSettings(settings);
}

std::int16_t CurrentYear() {
  return State().currentYear;
}
std::uint8_t CurrentMonth() {
  return State().currentMonth;
}
std::string DateSeparator() {
  return EncodeUtf8(std::u32string(1, State().dateSeparator));
}
std::string ShortDateFormat() {
  return EncodeUtf8(State().shortDateFormat);
}

std::string FormatDate(const std::string& format, std::int16_t day, std::int16_t month,
                       std::int16_t year) {
  return EncodeUtf8(FormatDateText(DecodeUtf8(format), day, month, year));
}

std::string FormatDayNumber(const std::string& format, DayNumber n) {
  if (n != kNoDate) {
    const Date date = DayNumberToDate(n);
    return FormatDate(format, date.day, date.month, date.year);
  }
  std::u32string text = DecodeUtf8(format);
  for (char32_t& c : text) {
    if (std::u32string_view(U"dmynw").find(AsciiLower(c)) != std::u32string_view::npos) c = U' ';
  }
  ReplaceLetter(text, U'/', State().dateSeparator);
  return EncodeUtf8(text);
}

ParsedDate ParseDate(const std::string& format, const std::string& text) {
  const std::u32string f = DecodeUtf8(format);
  const std::u32string t = DecodeUtf8(text);
  ParsedDate date;
  date.month = ParseDateField(f, t, U'n', -1, 0);
  if (date.month == 0) date.month = ParseDateField(f, t, U'm', -1, State().currentMonth);
  date.day = ParseDateField(f, t, U'd', -1, 1);
  date.year = ParseDateField(f, t, U'y', -1, State().currentYear);
  date.valid = IsValidDate(date.day, date.month, date.year);
  return date;
}

DayNumber TextToDayNumber(const std::string& format, const std::string& text) {
  const ParsedDate date = ParseDate(format, text);
  return date.valid ? DateToDayNumber(date.day, date.month, date.year) : kNoDate;
}

std::string ExpandDateText(const std::string& format, const std::string& typed,
                           const std::string& templateText) {
  if (typed.empty()) return {};
  const std::u32string f = DecodeUtf8(format);
  const std::u32string t = DecodeUtf8(typed);
  const char32_t separator = State().dateSeparator;
  std::u32string result = DecodeUtf8(templateText);
  std::size_t next = 0;  // position in the typed text
  std::size_t i = 0;
  while (i < f.size()) {
    const char32_t letter = f[i];
    const std::size_t end = EqualRunEnd(f, i);
    const std::size_t width = end - i;
    if ((letter == U'd' || letter == U'm' || letter == U'y') && next < t.size()) {
      const std::size_t stop = std::min(t.find(separator, next), t.size());
      std::u32string piece = t.substr(next, stop - next);
      next = stop + 1;
      if (letter == U'y' && piece.size() == 2 && width == 4) {
        piece = (piece.front() == U'9' ? U"19" : U"20") + piece;
      } else {
        piece = PadLeft(piece, width, U'0');
      }
      // A template shorter than its format is widened, never written past.
      if (result.size() < i + piece.size()) result.resize(i + piece.size(), U' ');
      result.replace(i, piece.size(), piece);
    }
    i = end;
  }
  return EncodeUtf8(result);
}

DayNumber Today() {
  const std::optional<DayNumber>& fixed = State().fixedToday;
  return fixed ? *fixed : SystemToday();
}

std::string TodayText(const std::string& format) {
  return FormatDayNumber(format, Today());
}

void FixToday(DayNumber day) {
  if (day == kNoDate) {
    State().fixedToday.reset();
  } else {
    State().fixedToday = day;
  }
}

}  // namespace qvk
