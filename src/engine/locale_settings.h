#pragma once
// The user's regional settings for numbers and dates, read once at start-up (by the platform,
// platform/system_locale.h) and handed to the calendar and the input fields. They follow the
// Windows "intl" keys: "sDecimal" (decimal separator), "sDate" (date separator) and
// "sShortDate" (short date pattern such as "dd.MM.yyyy").

#include <string>

namespace qvk {

// The values as read; their users take the first character of a separator.
struct LocaleSettings {
  std::string decimalSeparator = ".";           // "sDecimal"
  std::string dateSeparator = ".";              // "sDate"
  std::string shortDatePattern = "dd/mm/yyyy";  // "sShortDate"
};

}  // namespace qvk
