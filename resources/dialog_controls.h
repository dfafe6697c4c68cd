#pragma once
// Shorthands for writing dialog templates: one call per control, in creation order. Every
// control starts a group of its own except a radio button that continues the group of the
// radio before it.

#include <algorithm>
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
// An edit field with a sorted list that is always shown below it; the height includes the list.
constexpr ControlTemplate TitleCombo(int id, Box b) {
  return {id, ControlClass::ComboBox, "", kStyleSimpleCombo | kStyleSorted,
          b.x, b.y, b.width, b.height, true, true};
}
constexpr ControlTemplate SortedList(int id, Box b) {
  return {id, ControlClass::ListBox, "", kStyleSorted, b.x, b.y, b.width, b.height, true, true};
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

// The captions Delta .. Omega (200-205) and their values (210-215) in a column from x, 68 units
// wide, hidden until the sensitivities are asked for; the form is cut at the left edge of
// "Delta". A caption keeps a gap to its box; a value box holds the longest text a sensitivity
// is shown with (10 characters).
inline constexpr int kSensitivityColumnWidth = 68;
constexpr std::array<ControlTemplate, 12> SensitivityColumn(int x) {
  constexpr std::string_view kNames[] = {"Delta", "Gamma", "Theta", "Vega", "Rho", "Omega"};
  std::array<ControlTemplate, 12> column{};
  for (int k = 0; k < 6; ++k) {
    column[static_cast<std::size_t>(k)] =
        Label(200 + k, kNames[k], {x, 10 + 14 * k, 30, 8}, kStyleHidden);
    column[static_cast<std::size_t>(6 + k)] =
        Label(210 + k, "", {x + 30, 9 + 14 * k, 38, 10},
              kStyleHidden | kStyleAlignRight | kStyleBorder);
  }
  return column;
}

// The controls of several parts in one list, in the order of the parts.
template <std::size_t... N>
constexpr auto Join(const std::array<ControlTemplate, N>&... parts) {
  std::array<ControlTemplate, (N + ...)> joined{};
  std::size_t next = 0;
  ((std::copy(parts.begin(), parts.end(), joined.begin() + static_cast<std::ptrdiff_t>(next)),
    next += N),
   ...);
  return joined;
}

// The coupon frequency of a bond form: a frame "Zinszahlung" around the radios "jährlich",
// "halbjährlich" and "vierteljährlich", whose ids follow `firstRadioId`.
constexpr std::array<ControlTemplate, 4> CouponFrequencyControls(int frameId, int firstRadioId,
                                                                 Box frame) {
  const int x = frame.x + 6;
  const int width = frame.width - 10;
  return {Frame(frameId, "Zinszahlung", frame),
          FirstRadio(firstRadioId, "jährlich", {x, frame.y + 10, width, 10}),
          NextRadio(firstRadioId + 1, "halbjährlich", {x, frame.y + 21, width, 10}),
          NextRadio(firstRadioId + 2, "vierteljährlich", {x, frame.y + 32, width, 10})};
}

// The ids of a stock form's dividend controls.
struct DividendIds {
  int group, constantYield, label, scroll, number, point, amount, nextDateLabel, nextDate;
  int yieldLabel, yield, yieldPercent, frequencyGroup, annual, quarterly;
};

// The frame "Dividendenangaben" from (6, y), 240 wide and 54 high: the check box "konstante
// Dividendenrendite", the dividend slot with its amount and date, the constant yield in their
// place (hidden until it is chosen) and the frame "Modus" with the dividend frequency.
constexpr std::array<ControlTemplate, 15> DividendControls(const DividendIds& ids, int y) {
  return {Frame(ids.group, "Dividendenangaben", {6, y, 240, 54}),
          Check(ids.constantYield, "konstante Dividendenrendite", {12, y + 10, 110, 10}),
          Label(ids.label, "Dividende", {12, y + 26, 34, 8}),
          Scroll(ids.scroll, {48, y + 23, 8, 14}, kStyleVertical),
          Field(ids.number, {58, y + 24, 12, 12}, kStyleDisabled),
          Label(ids.point, ".", {71, y + 26, 4, 8}),
          Field(ids.amount, {76, y + 24, 62, 12}),
          Label(ids.nextDateLabel, "Nächster Termin", {12, y + 40, 60, 8}),
          Field(ids.nextDate, {76, y + 38, 62, 12}),
          Label(ids.yieldLabel, "konstante Dividenden- rendite per annum", {12, y + 24, 80, 18},
                kStyleHidden),
          Field(ids.yield, {94, y + 26, 62, 12}, kStyleHidden),
          Label(ids.yieldPercent, "%", {158, y + 28, 8, 8}, kStyleHidden),
          Frame(ids.frequencyGroup, "Modus", {154, y + 8, 86, 42}),
          FirstRadio(ids.annual, "Jährlich", {160, y + 20, 76, 10}),
          NextRadio(ids.quarterly, "Vierteljährlich", {160, y + 34, 76, 10})};
}

}  // namespace qvk::dialog
