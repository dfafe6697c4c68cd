#include "storage/windows1252.h"

#include <array>
#include <cstdint>

#include "engine/text.h"

namespace qvk {
namespace {

// Code points of the bytes 0x80..0x9F; the unassigned ones map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80u];
  return byte;
}

// The byte of a code point, or '?' when the character set has none.
char CodePointToByte(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(codePoint);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string Utf8ToWindows1252(std::string_view utf8, std::size_t maxCharacters) {
  std::string out;
  for (const char32_t codePoint : DecodeUtf8(utf8)) {
    if (out.size() == maxCharacters) break;
    out += CodePointToByte(codePoint);
  }
  return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::u32string text;
  for (const char byte : bytes) text += ByteToCodePoint(static_cast<unsigned char>(byte));
  return EncodeUtf8(text);
}

}  // namespace qvk
