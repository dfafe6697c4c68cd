#pragma once
// Texts are UTF-8 throughout the program. Where a text is read or written position by position
// (date texts against their formats), it is handled as a sequence of characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace qvk {

// Malformed bytes become U+FFFD, so that every byte of the input still occupies one position.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Case changes touch the ASCII letters only.
constexpr char32_t AsciiUpper(char32_t c) {
  return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}
constexpr char32_t AsciiLower(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}
std::u32string UpperCase(std::u32string_view text);
std::u32string LowerCase(std::u32string_view text);
std::u32string TrimSpaces(std::u32string_view text);  // leading and trailing blanks
// Right-justifies a shorter text by prefixing fill; a text of the width or longer is cut to its
// first width characters.
std::u32string PadLeft(std::u32string_view text, std::size_t width, char32_t fill);

}  // namespace qvk
