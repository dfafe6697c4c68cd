// The INI file with arbitrary content: its [intl] values, whatever they are, become settings
// that the calendar and the number texts work with.

#include "engine/calendar.h"
#include "engine/number_text.h"
#include "fuzz_input.h"
#include "platform/system_locale.h"

using namespace qvk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LocaleValues values = IntlSectionValues(text);
  for (const auto* value : {&values.decimalSeparator, &values.dateSeparator,
                            &values.shortDatePattern}) {
    fuzz::Require(!value->has_value() || !(*value)->empty());
  }
  WindowsDatePattern(text.substr(0, 64));
  const LocaleSettings settings = CombineLocaleValues(values, {});
  const DayNumber today = DateToDayNumber(24, 12, 2026);
  InitCalendar(settings, today);
  InitNumberText(settings);
  const std::string format = ShortDateFormat();
  const std::string shown = TodayText(format);
  const DayNumber read = TextToDayNumber(format, shown);
  fuzz::Require(read == kNoDate || (read >= 0 && read <= DateToDayNumber(31, 12, 3999)));
  fuzz::Require(ParseReal(FormatReal(12.5, 2)) == 12.5);
  return 0;
}
