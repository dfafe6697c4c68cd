// Date texts as typed, under date patterns as a locale may give them: reading never fails
// badly, a valid date formats back to a text that reads as the same day.

#include "engine/calendar.h"
#include "fuzz_input.h"

using namespace qvk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  static const char* const kPatterns[] = {"dd.MM.yyyy", "d.M.yy", "MM/dd/yyyy", "yyyy-MM-dd",
                                          "dd/MM/yy", "M/d/yyyy"};
  const std::uint8_t choice = input.Byte();
  const std::string pattern =
      choice < 6 ? kPatterns[choice] : input.Text(input.Byte() % 16);  // a pattern of the INI
  const std::string separator = input.Text(1);
  const std::string typed = input.Text(input.Byte() % 32);
  const std::string templateText = input.Rest();

  InitCalendar({",", separator.empty() ? "." : separator, pattern}, DateToDayNumber(24, 12, 2026));
  const std::string format = ShortDateFormat();
  const std::string expanded = ExpandDateText(format, typed, TodayText(format));
  const DayNumber day = TextToDayNumber(format, expanded);
  ExpandDateText(format, typed, templateText);
  ParseDate(format, typed);
  if (day != kNoDate) {
    fuzz::Require(day >= 0 && day <= DateToDayNumber(31, 12, 3999));
    const std::string text = FormatDayNumber(format, day);
    fuzz::Require(TextToDayNumber(format, text) == day);
    const Date date = DayNumberToDate(day);
    fuzz::Require(DateToDayNumber(date.day, date.month, date.year) == day);
  }
  // Day arithmetic on any day number stays within what it is given or says none.
  const DayNumber any = input.Bits<DayNumber>();
  AddToDate(any, input.Bits<int>() % 100000, input.Bits<int>() % 1000, input.Bits<int>() % 100);
  DayOfWeek(any);
  DayNumberToDate(any);
  return 0;
}
