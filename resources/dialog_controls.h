#pragma once
// Shorthands for writing dialog templates: one call per control, in creation order. Every
// control starts a group of its own except a radio button that continues the group of the
// radio before it.

#include <array>
#include <cstddef>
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

// The captions "Delta" .. "Omega" (200-205) and their values (210-215) of the sensitivities, in
// one column from (x, y), hidden until they are asked for.
constexpr std::array<ControlTemplate, 12> SensitivityColumn(int x, int y) {
  constexpr std::string_view kNames[] = {"Delta", "Gamma", "Theta", "Vega", "Rho", "Omega"};
  std::array<ControlTemplate, 12> column{};
  for (int i = 0; i < 6; ++i) {
    column[static_cast<std::size_t>(i)] =
        Label(200 + i, kNames[i], {x, y + 1 + 14 * i, 28, 8}, kStyleHidden);
    column[static_cast<std::size_t>(6 + i)] =
        Label(210 + i, "", {x + 29, y + 14 * i, 33, 10},
              kStyleHidden | kStyleAlignRight | kStyleBorder);
  }
  return column;
}

// The controls of `first` followed by those of `second`, as one template table.
template <std::size_t M, std::size_t N>
constexpr std::array<ControlTemplate, M + N> Join(const std::array<ControlTemplate, M>& first,
                                                  const std::array<ControlTemplate, N>& second) {
  std::array<ControlTemplate, M + N> joined{};
  for (std::size_t i = 0; i < M; ++i) joined[i] = first[i];
  for (std::size_t i = 0; i < N; ++i) joined[M + i] = second[i];
  return joined;
}

}  // namespace qvk::dialog
