#pragma once
// Titles are kept in the files in the Windows character set (one byte per character) and in
// the program as UTF-8.

#include <string>
#include <string_view>

namespace qvk {

// At most `maxCharacters` characters of the UTF-8 text, one byte each. A character the
// Windows character set lacks, and a malformed UTF-8 sequence, become "?".
std::string Utf8ToWindows1252(std::string_view utf8, std::size_t maxCharacters);
// Every byte is a character; the five bytes the Windows character set leaves unassigned keep
// their code points, so a title read and written back is unchanged.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace qvk
