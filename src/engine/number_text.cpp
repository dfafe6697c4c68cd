/*
 * Converts between doubles and decimal texts that carry the locale's separator. One stored
 * character serves both directions: InitNumberText sets it, FormatReal writes it in place of the
 * point, and the parsers turn it back into a point before std::from_chars reads the text. Until
 * InitNumberText has run, the separator is a point.
 */
#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/text.h"

namespace qvk {

namespace {

char32_t& Separator() {
  static char32_t separator = U'.';
  return separator;
}

constexpr std::size_t kReadLength = 20;

}  // namespace

void InitNumberText(const LocaleSettings& settings) {
  const std::u32string separator = DecodeUtf8(settings.decimalSeparator);
  Separator() = separator.empty() ? U'.' : separator.front();
}

char32_t DecimalSeparator() { return Separator(); }

std::string FormatReal(double x, int decimals) {
  // The largest double has 309 digits before the point, so with sign and point there is room for
  // 89 decimals.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed,
                                    decimals);
  std::string text(buffer, result.ptr);
  // With two decimals -0.001 comes out as "-0.00", which becomes "0.00".
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  return text.substr(0, point) + EncodeUtf8(std::u32string(1, DecimalSeparator())) +
         text.substr(point + 1);
}

namespace {

double ParseCharacters(std::u32string characters) {
  if (characters.empty()) return kEmptyReal;
  // Only the first separator is replaced: with a comma, "1,5" reads as 1.5, while the second comma
  // of "1,5,2" fails the filter below.
  const std::size_t separator = characters.find(DecimalSeparator());
  if (separator != std::u32string::npos) characters[separator] = U'.';
  std::string number;
  for (char32_t c : characters) {
    // The filter also stops "inf" and "nan", which from_chars would accept.
    const bool allowed = (c >= U'0' && c <= U'9') || c == U'.' || c == U'e' || c == U'E' ||
                         c == U'+' || c == U'-';
    if (!allowed) return kInvalidReal;
    number.push_back(static_cast<char>(c));
  }
  // from_chars takes no leading plus sign.
  std::string_view digits = number;
  // "+-5" keeps its plus sign and so is rejected instead of being read as -5.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() ||
      !std::isfinite(value)) {
    return kInvalidReal;
  }
  return value;
}

}  // namespace

double ParseReal(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  if (characters.size() > kReadLength) characters.resize(kReadLength);
  return ParseCharacters(std::move(characters));
}

double ParseWholeReal(std::string_view text) { return ParseCharacters(DecodeUtf8(text)); }

}  // namespace qvk
