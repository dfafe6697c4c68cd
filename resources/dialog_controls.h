#pragma once
// Shorthands for writing dialog templates: one call per control, in creation order. Every
// control starts a group of its own except a radio button that continues the group of the
// radio before it.

#include <cstdint>
#include <string_view>

#include "platform/dialog_template.h"

namespace qvk::dialog {

struct Box {
  int x;
  int y;
  int width;
  int height;
};

constexpr ControlTemplate Label(int id, std::string_view text, Box b, std::uint32_t style = 0) {
  return {id, ControlClass::Static, text, style, b.x, b.y, b.width, b.height, false, true};
}
constexpr ControlTemplate Frame(int id, std::string_view text, Box b, std::uint32_t style = 0) {
  return {id, ControlClass::GroupBox, text, style, b.x, b.y, b.width, b.height, false, true};
}
constexpr ControlTemplate Field(int id, Box b, std::uint32_t style = 0) {
  return {id, ControlClass::Edit, "", style, b.x, b.y, b.width, b.height,
          (style & kStyleDisabled) == 0, true};
}
constexpr ControlTemplate Combo(int id, Box b) {
  return {id, ControlClass::ComboBox, "", 0, b.x, b.y, b.width, b.height, true, true};
}
constexpr ControlTemplate Check(int id, std::string_view text, Box b, std::uint32_t style = 0) {
  return {id, ControlClass::CheckBox, text, style, b.x, b.y, b.width, b.height, true, true};
}
// The first radio of a group is its tab stop.
constexpr ControlTemplate FirstRadio(int id, std::string_view text, Box b,
                                     std::uint32_t style = 0) {
  return {id, ControlClass::RadioButton, text, style, b.x, b.y, b.width, b.height, true, true};
}
constexpr ControlTemplate NextRadio(int id, std::string_view text, Box b,
                                    std::uint32_t style = 0) {
  return {id, ControlClass::RadioButton, text, style, b.x, b.y, b.width, b.height, false, false};
}
constexpr ControlTemplate Scroll(int id, Box b, std::uint32_t style = 0) {
  return {id, ControlClass::ScrollBar, "", style, b.x, b.y, b.width, b.height, true, true};
}
constexpr ControlTemplate Button(int id, std::string_view text, Box b, std::uint32_t style = 0) {
  return {id, ControlClass::PushButton, text, style, b.x, b.y, b.width, b.height, true, true};
}

}  // namespace qvk::dialog
