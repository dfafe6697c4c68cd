#pragma once
// Texts are UTF-8; positions in edits count characters. These convert between the two.

#include <string>
#include <string_view>

namespace qvk {

// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
int CharacterCount(std::string_view text);

}  // namespace qvk
