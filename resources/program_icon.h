#pragma once
// The program's icon "QVK_ICON", as a PNG image.

#include <span>

namespace qvk {

std::span<const unsigned char> ProgramIconPng();

}  // namespace qvk
