#include "platform/system_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "engine/text.h"
#include "storage/file_access.h"

namespace qvk {

namespace {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(static_cast<unsigned char>(a[i])) !=
        AsciiLower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The C locale's settings are those of no country: they leave the keys to the defaults.
bool IsCountryLocale(const std::string& name) {
  return !(name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0);
}

// One item of the locale's language information for one category, or nothing.
std::optional<std::string> LocaleItem(const std::string& name, int categoryMask, nl_item item) {
  if (!IsCountryLocale(name)) return std::nullopt;
  const locale_t locale = newlocale(categoryMask, name.c_str(), static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
  std::string value = nl_langinfo_l(item, locale);
  freelocale(locale);
  if (value.empty()) return std::nullopt;
  return value;
}

// The first character of a Windows date pattern that is not a field letter.
std::optional<std::string> SeparatorOf(const std::string& pattern) {
  for (char32_t c : DecodeUtf8(pattern)) {
    if (c != U'd' && c != U'M' && c != U'y') return EncodeUtf8(std::u32string(1, c));
  }
  return std::nullopt;
}

// The locale name the environment selects for one category, as the C library resolves it.
std::string EnvironmentLocale(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

std::string ConfigFileText() {
  std::string directory;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (config != nullptr && config[0] == '/') {
    directory = config;
  } else if (home != nullptr && home[0] != '\0') {
    directory = std::string(home) + "/.config";
  } else {
    return {};
  }
  // A FIFO or a directory of that name gives no value, and opening it does not wait.
  const FileBytes file = ReadFileBytes(directory + "/qvk/qvk.ini");
  if (file.problem != ReadProblem::None) return {};
  return std::string(file.bytes.begin(), file.bytes.end());
}

}  // namespace

LocaleValues IntlSectionValues(std::string_view iniText) {
  if (iniText.substr(0, 3) == "\xEF\xBB\xBF") iniText.remove_prefix(3);
  LocaleValues values;
  bool inIntl = false;
  while (!iniText.empty()) {
    const std::size_t end = std::min(iniText.find('\n'), iniText.size());
    std::string_view line = iniText.substr(0, end);
    iniText.remove_prefix(std::min(end + 1, iniText.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      inIntl = close != std::string_view::npos &&
               EqualIgnoringCase(Trim(line.substr(1, close - 1)), "intl");
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inIntl || equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    std::optional<std::string>* slot = nullptr;
    if (EqualIgnoringCase(key, "sDecimal")) slot = &values.decimalSeparator;
    if (EqualIgnoringCase(key, "sDate")) slot = &values.dateSeparator;
    if (EqualIgnoringCase(key, "sShortDate")) slot = &values.shortDatePattern;
    // A separator that would read as part of a number (a digit; for the decimal separator a
    // sign or an exponent too) would turn number and date texts into other ones: it counts as
    // not given.
    const std::string_view unusable = slot == &values.decimalSeparator ? "0123456789+-eE"
                                      : slot == &values.dateSeparator  ? "0123456789"
                                                                       : "";
    if (!value.empty() && unusable.find(value.front()) != std::string_view::npos) continue;
    // The first entry of a key counts, as in the Windows profile.
    if (slot != nullptr && !*slot && !value.empty()) *slot = std::string(value);
  }
  return values;
}

std::optional<std::string> WindowsDatePattern(std::string_view posixFormat) {
  std::string pattern;
  bool hasField = false;
  std::size_t i = 0;
  while (i < posixFormat.size()) {
    const char c = posixFormat[i++];
    if (c != '%') {
      // A letter outside a conversion would read as a field of the pattern.
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return std::nullopt;
      pattern.push_back(c);
      continue;
    }
    bool unpadded = false;  // GNU flag "-": no leading zero
    while (i < posixFormat.size() &&
           std::string_view("-_0^#").find(posixFormat[i]) != std::string_view::npos) {
      unpadded = unpadded || posixFormat[i] == '-' || posixFormat[i] == '_';
      ++i;
    }
    while (i < posixFormat.size() && posixFormat[i] >= '0' && posixFormat[i] <= '9') ++i;
    if (i < posixFormat.size() && (posixFormat[i] == 'E' || posixFormat[i] == 'O')) ++i;
    if (i == posixFormat.size()) return std::nullopt;
    switch (posixFormat[i++]) {
      case 'd':
        pattern += unpadded ? "d" : "dd";
        break;
      case 'e':
        pattern += "d";
        break;
      case 'm':
        pattern += unpadded ? "M" : "MM";
        break;
      case 'y':
        pattern += "yy";
        break;
      case 'Y':
        pattern += "yyyy";
        break;
      case 'D':
        pattern += "MM/dd/yy";
        break;
      case 'F':
        pattern += "yyyy-MM-dd";
        break;
      case '%':
        pattern += '%';
        continue;
      default:
        return std::nullopt;
    }
    hasField = true;
  }
  if (!hasField) return std::nullopt;
  return pattern;
}

LocaleValues LocaleValuesOf(const std::string& numericLocale, const std::string& timeLocale) {
  LocaleValues values;
  values.decimalSeparator = LocaleItem(numericLocale, LC_NUMERIC_MASK, RADIXCHAR);
  if (const std::optional<std::string> format = LocaleItem(timeLocale, LC_TIME_MASK, D_FMT)) {
    values.shortDatePattern = WindowsDatePattern(*format);
    if (values.shortDatePattern) values.dateSeparator = SeparatorOf(*values.shortDatePattern);
  }
  return values;
}

LocaleSettings CombineLocaleValues(const LocaleValues& preferred, const LocaleValues& fallback) {
  LocaleSettings settings;
  auto pick = [](const std::optional<std::string>& first, const std::optional<std::string>& second,
                 std::string& out) {
    if (first) {
      out = *first;
    } else if (second) {
      out = *second;
    }
  };
  pick(preferred.decimalSeparator, fallback.decimalSeparator, settings.decimalSeparator);
  pick(preferred.dateSeparator, fallback.dateSeparator, settings.dateSeparator);
  pick(preferred.shortDatePattern, fallback.shortDatePattern, settings.shortDatePattern);
  return settings;
}

LocaleSettings ReadLocaleSettings() {
  return CombineLocaleValues(
      IntlSectionValues(ConfigFileText()),
      LocaleValuesOf(EnvironmentLocale("LC_NUMERIC"), EnvironmentLocale("LC_TIME")));
}

}  // namespace qvk
