#pragma once
// Where the locale settings come from: each key from the section [intl] of the program's INI
// file, else from the system locale, else from the default of LocaleSettings.

#include <optional>
#include <string>
#include <string_view>

#include "engine/locale_settings.h"

namespace qvk {

// The keys one source provides; an empty value counts as not provided.
struct LocaleValues {
  std::optional<std::string> decimalSeparator;
  std::optional<std::string> dateSeparator;
  std::optional<std::string> shortDatePattern;
};

// The keys of the section [intl] (names compared without regard to case) of an INI text. A
// separator beginning with a digit (a decimal separator: also a sign or an exponent letter)
// counts as not given.
LocaleValues IntlSectionValues(std::string_view iniText);

// The keys a system locale provides: the decimal separator of numericLocale, the date pattern
// and its separator of timeLocale. The C (POSIX) locale and a locale that is not installed
// provide nothing.
LocaleValues LocaleValuesOf(const std::string& numericLocale, const std::string& timeLocale);

// A POSIX date format ("%d.%m.%Y") as a Windows short date pattern ("dd.MM.yyyy"); nothing when
// it holds a field other than day, month and year, or no field at all.
std::optional<std::string> WindowsDatePattern(std::string_view posixFormat);

// Each key from the first source that provides it, else the default.
LocaleSettings CombineLocaleValues(const LocaleValues& preferred, const LocaleValues& fallback);

// The desktop program's settings: $XDG_CONFIG_HOME/qvk/qvk.ini (default ~/.config/qvk/qvk.ini),
// then the locale of the environment (LC_ALL, LC_NUMERIC or LC_TIME, LANG).
LocaleSettings ReadLocaleSettings();

}  // namespace qvk
