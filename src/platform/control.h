#pragma once
// One control of a dialog, addressed by its id. The forms read and change controls only
// through this interface; each platform implements it over its own widgets.
//
// Texts are UTF-8 (engine/text.h converts them). Character positions (selection, caret) count characters, not bytes.
// Operations that do not apply to the control's class are ignored and queries return an empty
// or zero value, as the original controls do with a message they do not know.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialog_template.h"

namespace qvk {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

struct TextSelection {
  int start = 0;  // first selected character
  int end = 0;    // one past the last; the caret stands here; start == end: nothing selected
  friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

struct ScrollRange {
  int low = 0;
  int high = 0;
  friend bool operator==(const ScrollRange&, const ScrollRange&) = default;
};

// Standard operations of an edit control, used by the edit menu.
enum class EditOperation { Undo, Cut, Copy, Paste, Clear };

class Control {
 public:
  virtual ~Control() = default;

  virtual int Id() const = 0;
  virtual ControlClass Class() const = 0;

  // Text of an edit, static, button or group box; of a combo box its selected item's text.
  virtual std::string Text() const = 0;
  // Sets the text; of an edit the caret goes to the end and nothing is selected. Not limited
  // by the text limit.
  virtual void SetText(std::string_view text) = 0;

  // Edit only.
  virtual TextSelection Selection() const = 0;
  virtual void SetSelection(TextSelection selection) = 0;  // clamped to the text
  virtual void SetTextLimit(int characters) = 0;           // limits typing only
  // What the edit does with one typed character that the form lets through: Backspace (8)
  // deletes the selection or the character before the caret; any other character replaces the
  // selection at the caret, unless the text would exceed the limit (then it beeps).
  virtual void TypeCharacter(char32_t character) = 0;
  virtual void RunEditOperation(EditOperation operation) = 0;

  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetVisible(bool visible) = 0;

  // Check box and radio button. Setting the state never notifies the form.
  virtual bool IsChecked() const = 0;
  virtual void SetChecked(bool checked) = 0;

  // Combo box and list box. Index -1: no selection. Setting the selection never notifies.
  virtual void ClearItems() = 0;
  virtual void AddItem(std::string_view text) = 0;
  virtual int ItemCount() const = 0;
  virtual std::string ItemText(int index) const = 0;  // empty outside the items
  virtual int SelectedIndex() const = 0;
  virtual void SetSelectedIndex(int index) = 0;  // -1 or an index outside the items: none
  // List box: the text colour of one item (none: the default colour); set after AddItem.
  virtual void SetItemColour(int index, std::optional<Colour> colour) = 0;
  virtual std::optional<Colour> ItemColour(int index) const = 0;
  virtual void ShowDropDown(bool open) = 0;      // combo box: opens or closes its list
  virtual bool IsDroppedDown() const = 0;

  // Scroll bar. The position stays within the range. Setting it never notifies.
  virtual ScrollRange Range() const = 0;
  virtual void SetRange(ScrollRange range) = 0;
  virtual int Position() const = 0;
  virtual void SetPosition(int position) = 0;

  // Gives the control a new size in dialog units (of its dialog's font); its top left corner
  // stays where it is.
  virtual void SetSize(int width, int height) = 0;
  // Size in dialog units: the template's until SetSize changes it.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Draws the control again at once (after its colour, as answered by the form, may have
  // changed).
  virtual void Redraw() = 0;
};

}  // namespace qvk
