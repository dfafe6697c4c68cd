#pragma once
// Acts on a headless dialog as a user would: types into the focused edit key by key, presses
// the keys that are keyboard commands, clicks, chooses combo items, scrolls. Whatever the user
// could not do (type into a button, click a hidden or disabled control) throws
// std::logic_error, so that a test cannot pass by doing the impossible.

#include <functional>
#include <string_view>

#include "platform/headless/headless_platform.h"

namespace qvk {

// Keys that the main window's accelerators turn into commands for the form.
enum class Key { Tab, ShiftTab, Enter, ShiftEnter, Right, Down, Left, Up };

// The command a key becomes: 801 Tab, 802 Shift+Tab, 803 Enter, 804 Shift+Enter,
// 805 Right and Down, 806 Left and Up.
int KeyboardCommand(Key key);

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown };

class UserDriver {
 public:
  // Keyboard commands go to `commands`; by default to the dialog's receiver, as the main
  // window hands them on.
  explicit UserDriver(HeadlessDialog& dialog, std::function<void(int)> commands = {});

  HeadlessDialog& Dialog() { return dialog_; }
  HeadlessControl& operator[](int id) { return *Existing(id); }

  // Each character in turn to the focused edit ("\b" is Backspace).
  void Type(std::string_view text);
  void Press(Key key);
  // Left button on a control: an edit takes the focus with the caret at the end of its text;
  // a check box toggles, a radio checks itself and unchecks its group; buttons notify Clicked;
  // a combo box takes the focus and opens its list.
  void Click(int id);
  // Opens the combo box, chooses the item and closes the list (a list that is always shown is
  // neither opened nor closed); of a list box, chooses the item.
  void Choose(int comboId, int index);
  void Choose(int comboId, std::string_view itemText);
  // Chooses the item of a list box or of a combo box whose list is always shown, and
  // double-clicks it.
  void DoubleClick(int listId, int index);
  void Scroll(int scrollBarId, ScrollAction action);
  void ScrollTo(int scrollBarId, int position);

  int FocusedId() const { return dialog_.FocusedId(); }

 private:
  HeadlessControl* Existing(int id);
  HeadlessControl& Usable(int id);

  HeadlessDialog& dialog_;
  std::function<void(int)> commands_;
};

}  // namespace qvk
