#pragma once
// The layout the three bond future dialogs share: inputs in rows on the left (caption, field,
// "%" where the value is a percentage, a day count beside the delivery date), the coupon
// frequency and the exchange in frames on the right.

#include <array>
#include <string_view>

#include "resources/dialog_controls.h"

namespace qvk::bond_future_layout {

using namespace dialog;

inline constexpr int kCaptionX = 6;
inline constexpr int kCaptionWidth = 78;
inline constexpr int kFieldX = 86;
inline constexpr int kFieldWidth = 62;  // shows 14 characters
inline constexpr int kUnitX = kFieldX + kFieldWidth + 2;
inline constexpr int kRightX = 196;  // the frames on the right
inline constexpr int kRightWidth = 110;

// The top of the field in row `row` (0: the kind list).
constexpr int RowTop(int row) { return 4 + 14 * row; }

constexpr ControlTemplate RowCaption(int id, std::string_view text, int row) {
  return Label(id, text, {kCaptionX, RowTop(row) + 2, kCaptionWidth, 8});
}
constexpr ControlTemplate RowField(int id, int row, std::uint32_t style = 0) {
  return Field(id, {kFieldX, RowTop(row), kFieldWidth, 12}, style);
}
// "%" or the day count right of the field.
constexpr ControlTemplate RowUnit(int id, std::string_view text, int row, int width = 8) {
  return Label(id, text, {kUnitX, RowTop(row) + 2, width, 8});
}
inline constexpr int kDayCountWidth = 40;

// The frame "Conversion Factor Modus" with the radios of the three exchanges, "DTB Bund" first;
// the CBoT radio's text differs between the forms.
constexpr std::array<ControlTemplate, 4> ExchangeControls(int frameId, int dtbId, int cbotId,
                                                          int liffeId, std::string_view cbotText,
                                                          int top) {
  const int x = kRightX + 6;
  const int width = kRightWidth - 10;
  return {Frame(frameId, "Conversion Factor Modus", {kRightX, top, kRightWidth, 46}),
          FirstRadio(dtbId, "DTB Bund", {x, top + 10, width, 10}),
          NextRadio(cbotId, cbotText, {x, top + 21, width, 10}),
          NextRadio(liffeId, "LIFFE Gilts", {x, top + 32, width, 10})};
}

}  // namespace qvk::bond_future_layout
