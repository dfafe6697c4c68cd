/*
 * Checks how the decimal separator, date separator and short date pattern are found. Values come
 * from the intl section of an ini text or from a POSIX locale whose date format is translated, and
 * a source without a value leaves its optional empty. Combining then picks per key: ini first,
 * then system, then a built-in default. Most tests work on values in memory, while the last one
 * runs the whole path through ReadLocaleSettings with a real file and a changed environment.
 */
#include "platform/system_locale.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace qvk {
namespace {

TEST(LocaleSettings, IntlSectionOfAnIniText) {
  // Section and key names match in any case and with blanks around them, and values are trimmed.
  // Entries in other sections are ignored, while a repeated intl section continues the first, so
  // the last line supplies sDate.
  const LocaleValues values = IntlSectionValues(
      "\xEF\xBB\xBF; regional settings\r\n"
      "[windows]\r\n"
      "sDate=/\r\n"
      "[ Intl ]\r\n"
      "  SDECIMAL = , \r\n"
      "sDecimal=.\r\n"
      "sShortDate=dd.MM.yy\r\n"
      "sDate=\r\n"
      "[other]\r\n"
      "sDate=-\r\n"
      "[intl]\n"
      "sDate=.\n");
  EXPECT_EQ(values.decimalSeparator, ",");  // the first entry counts
  EXPECT_EQ(values.shortDatePattern, "dd.MM.yy");
  EXPECT_EQ(values.dateSeparator, ".");  // an empty value counts as none

  const LocaleValues none = IntlSectionValues("[intl\nsDate=-\nsDecimal\n");
  EXPECT_FALSE(none.dateSeparator || none.decimalSeparator || none.shortDatePattern);

  // A separator that would read as part of a number: 12,5 would show as "12250" and read back
  // as 1.225.
  for (const char* separator : {"2", "-", "+", "e"}) {
    const LocaleValues odd = IntlSectionValues(std::string("[intl]\nsDecimal=") + separator +
                                               "\nsDate=" + separator + "\nsDecimal=,\n");
    // A refused value does not use up its key: the later sDecimal entry is still taken. For sDate
    // only the digit is refused, since "-" is a common date separator.
    EXPECT_EQ(odd.decimalSeparator, ",") << separator;
    EXPECT_EQ(odd.dateSeparator.has_value(), separator[0] != '2') << separator;
  }
}

TEST(LocaleSettings, WindowsDatePatternOfAPosixFormat) {
  const std::pair<const char*, const char*> cases[] = {
      {"%d.%m.%Y", "dd.MM.yyyy"},
      {"%m/%d/%Y", "MM/dd/yyyy"},
      {"%d/%m/%y", "dd/MM/yy"},
      {"%Y-%m-%d", "yyyy-MM-dd"},
      {"%F", "yyyy-MM-dd"},
      {"%D", "MM/dd/yy"},
      {"%e.%-m.%Y", "d.M.yyyy"},
      {"%Y. %m. %d.", "yyyy. MM. dd."},
      {"%Y年%m月%d日", "yyyy年MM月dd日"},
      {"%Ey", "yy"},
  };
  for (const auto& [format, pattern] : cases) {
    EXPECT_EQ(WindowsDatePattern(format), pattern) << format;
  }
  // Refused as a whole are weekday and month names, times, a trailing percent sign, text without
  // any date field, and letters such as those of "Day", whose y would read as a year.
  for (const char* format :
       {"", "%a %d.%m.%Y", "%d. %b %Y", "%d.%m.%Y %H", "Day %d", "%d%", ".-"}) {
    EXPECT_EQ(WindowsDatePattern(format), std::nullopt) << format;
  }
}

TEST(LocaleSettings, TheCLocaleProvidesNothing) {
  for (const char* name : {"", "C", "POSIX", "C.UTF-8", "xx_XX.nothing"}) {
    const LocaleValues values = LocaleValuesOf(name, name);
    EXPECT_FALSE(values.decimalSeparator || values.dateSeparator || values.shortDatePattern)
        << name;
  }
}

TEST(LocaleSettings, AGermanLocale) {
  const LocaleValues values = LocaleValuesOf("de_DE.UTF-8", "de_DE.UTF-8");
  if (!values.decimalSeparator) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  EXPECT_EQ(values.decimalSeparator, ",");
  EXPECT_EQ(values.dateSeparator, ".");
  EXPECT_EQ(values.shortDatePattern, "dd.MM.yyyy");
  // The first name alone decides the decimal separator, even when the second is a German locale.
  EXPECT_EQ(LocaleValuesOf("C", "de_DE.UTF-8").decimalSeparator, std::nullopt);
}

TEST(LocaleSettings, EachKeyFromTheFirstSourceThatHasIt) {
  LocaleValues file;
  file.dateSeparator = "-";
  LocaleValues system;
  system.dateSeparator = ".";
  system.decimalSeparator = ",";
  const LocaleSettings settings = CombineLocaleValues(file, system);
  EXPECT_EQ(settings.dateSeparator, "-");
  EXPECT_EQ(settings.decimalSeparator, ",");
  EXPECT_EQ(settings.shortDatePattern, "dd/mm/yyyy");
  const LocaleSettings defaults = CombineLocaleValues({}, {});
  EXPECT_EQ(defaults.decimalSeparator, ".");
  EXPECT_EQ(defaults.dateSeparator, ".");
  EXPECT_EQ(defaults.shortDatePattern, "dd/mm/yyyy");
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // empty optional records that the variable was unset, so the destructor removes it instead of
    // leaving it empty.
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(LocaleSettings, TheDesktopProgramReadsItsIniFile) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("qvk-locale-" + std::to_string(getpid()));
  std::filesystem::create_directories(home / "qvk");
  // The temporary stream closes at the end of this statement, so the text is on file before it is
  // read.
  std::ofstream(home / "qvk" / "qvk.ini") << "[intl]\nsDate=-\nsShortDate=yyyy-MM-dd\n";
  {
    ScopedEnvironment config("XDG_CONFIG_HOME", home.string());
    // LC_ALL overrides the other locale variables, so the system source is empty on every machine
    // and the decimal separator below is the default.
    ScopedEnvironment locale("LC_ALL", "C");
    const LocaleSettings settings = ReadLocaleSettings();
    EXPECT_EQ(settings.dateSeparator, "-");
    EXPECT_EQ(settings.shortDatePattern, "yyyy-MM-dd");
    EXPECT_EQ(settings.decimalSeparator, ".");

    // A FIFO or a directory in place of the file gives no value, and reading does not wait.
    for (const bool fifo : {true, false}) {
      std::filesystem::remove(home / "qvk" / "qvk.ini");
      if (fifo) {
        // A plain blocking open of a FIFO waits for a writer. None comes here, so such a read
        // would hang the test.
        ASSERT_EQ(mkfifo((home / "qvk" / "qvk.ini").c_str(), 0600), 0);
      } else {
        std::filesystem::create_directory(home / "qvk" / "qvk.ini");
      }
      EXPECT_EQ(ReadLocaleSettings().shortDatePattern, LocaleSettings{}.shortDatePattern);
    }
  }
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace qvk
