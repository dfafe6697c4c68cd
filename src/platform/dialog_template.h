#pragma once
// A dialog template: the controls of a form or dialog as plain data, compiled in from
// resources/. Both platform implementations build their windows from it, so a form looks and
// behaves the same headless and on the desktop.
//
// Geometry is in dialog units of the dialog's font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height. Controls are listed
// in creation order; that order is also the tab order and the order in which a group runs.

#include <cstdint>
#include <span>
#include <string_view>

namespace qvk {

enum class ControlClass {
  Static,       // a caption or an output text; draws no frame; its text wraps within its width
  GroupBox,     // a frame with a title around other controls
  Edit,         // a single-line edit
  PushButton,
  CheckBox,     // toggles itself when clicked, then notifies
  RadioButton,  // when clicked checks itself and unchecks the other radios of its group
  ComboBox,     // a drop-down list: the user can only choose one of its items (but see
                // kStyleSimpleCombo)
  ListBox,
  ScrollBar,    // horizontal unless kStyleVertical
};

// Style bits of a control.
inline constexpr std::uint32_t kStyleHidden = 1u << 0;         // invisible when created
inline constexpr std::uint32_t kStyleDisabled = 1u << 1;       // disabled when created
inline constexpr std::uint32_t kStyleDefaultButton = 1u << 2;  // push button drawn as default
inline constexpr std::uint32_t kStyleVertical = 1u << 3;       // vertical scroll bar
inline constexpr std::uint32_t kStyleAlignRight = 1u << 4;     // static or edit text right-aligned
inline constexpr std::uint32_t kStyleAlignCenter = 1u << 5;    // static text centred
inline constexpr std::uint32_t kStyleBorder = 1u << 6;         // static drawn with a sunken frame
// A combo box made of an edit field and a list that is always shown below it: the user types a
// text or chooses an item, which then stands in the edit field. Its height includes the list.
inline constexpr std::uint32_t kStyleSimpleCombo = 1u << 7;
// A combo box or list box that keeps its items sorted (ItemSortsBefore, dialog.h).
inline constexpr std::uint32_t kStyleSorted = 1u << 8;
// A list box whose items are written in a font of fixed width, so that columns padded with
// blanks line up.
inline constexpr std::uint32_t kStyleFixedFont = 1u << 9;

struct ControlTemplate {
  int id = 0;  // 0 or -1 for controls that are never addressed
  ControlClass controlClass = ControlClass::Static;
  std::string_view text;  // UTF-8
  std::uint32_t style = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;  // of a combo box: the closed box
  bool tabStop = false;
  bool groupStart = false;  // a group runs from here to the control before the next group start
};

struct DialogTemplate {
  std::string_view name;     // "QVK_AKTIEN_OPTION"
  std::string_view caption;  // caption bar text; empty for a dialog without caption bar
  int width = 0;             // dialog units
  int height = 0;
  std::string_view fontName;
  int fontPoints = 0;
  std::span<const ControlTemplate> controls;

  // The control with this id, or nullptr.
  const ControlTemplate* Find(int id) const;
};

}  // namespace qvk
