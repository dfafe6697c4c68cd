/*
 * Converts between UTF-8 and sequences of code points, and makes simple edits on such sequences.
 * Decoding does not stop at malformed input but puts a replacement character in its place, and
 * encoding does the same for values that UTF-8 cannot carry. The edits return new strings and
 * leave their argument as it is.
 */
#include "engine/text.h"

namespace qvk {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Stays 0 for a byte that cannot start a character, such as a stray continuation byte.
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;  // smallest code point of this length; anything below is overlong
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      c = lead & 0x1F;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      c = lead & 0x0F;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      c = lead & 0x07;
      least = 0x10000;
    }
    bool ok = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      // A continuation byte adds six bits: for C3 A4 the lead leaves 3, and 3 << 6 | 0x24 gives
      // 0xE4.
      c = (c << 6) | (next & 0x3F);
    }
    // Refuses overlong forms, surrogates and values beyond the Unicode range; C0 80 would give 0,
    // which is below the least value 0x80.
    ok = ok && c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    if (ok) {
      out.push_back(c);
      i += length;
    } else {
      out.push_back(kReplacement);
      // Moves on by one byte only, so a valid character right after a broken sequence is still
      // found.
      ++i;
    }
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    // Replaced before the length is chosen, so the substitute is written as an ordinary three-byte
    // character.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::u32string UpperCase(std::u32string_view text) {
  std::u32string out(text);
  for (char32_t& c : out) c = AsciiUpper(c);
  return out;
}

std::u32string LowerCase(std::u32string_view text) {
  std::u32string out(text);
  for (char32_t& c : out) c = AsciiLower(c);
  return out;
}

std::u32string TrimSpaces(std::u32string_view text) {
  // Only the space character is stripped; tabs stay.
  const std::size_t first = text.find_first_not_of(U' ');
  if (first == std::u32string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(U' ');
  return std::u32string(text.substr(first, last - first + 1));
}

std::u32string PadLeft(std::u32string_view text, std::size_t width, char32_t fill) {
  if (text.size() >= width) return std::u32string(text.substr(0, width));
  // "5" at width 2 with fill "0" becomes "05".
  return std::u32string(width - text.size(), fill) + std::u32string(text);
}

}  // namespace qvk
