/*
 * Turns user actions into state changes and event calls on a headless dialog. Clicking, choosing
 * and scrolling first check that the control exists, is visible and is enabled. Since controls do
 * not notify by themselves, the calls made here are what set the form's handlers going, and a
 * value is changed before its notification so that the handler reads the new one. Keys that stand
 * for commands go to commands_ and not to the focused control.
 */
#include "platform/headless/user_driver.h"

#include <stdexcept>
#include <string>

#include "engine/text.h"

namespace qvk {

namespace {
constexpr int kPageSize = 10;
}

int KeyboardCommand(Key key) {
  switch (key) {
    case Key::Tab: return 801;
    case Key::ShiftTab: return 802;
    case Key::Enter: return 803;
    case Key::ShiftEnter: return 804;
    case Key::Right:
    case Key::Down: return 805;
    case Key::Left:
    case Key::Up: return 806;
  }
  // Reached only by a value that is none of the enumerators.
  return 0;
}

UserDriver::UserDriver(HeadlessDialog& dialog, std::function<void(int)> commands)
    : dialog_(dialog), commands_(std::move(commands)) {
  // The default handler captures `this`, so a copy of the driver would still call through the
  // first one, which must then stay alive.
  if (!commands_) commands_ = [this](int command) { dialog_.Events().OnCommand(command); };
}

HeadlessControl* UserDriver::Existing(int id) {
  HeadlessControl* control = dialog_.Find(id);
  if (control == nullptr) throw std::logic_error("no control " + std::to_string(id));
  return control;
}

HeadlessControl& UserDriver::Usable(int id) {
  HeadlessControl& control = *Existing(id);
  if (!control.IsVisible() || !control.IsEnabled()) {
    throw std::logic_error("control " + std::to_string(id) + " is hidden or disabled");
  }
  return control;
}

void UserDriver::Type(std::string_view text) {
  for (char32_t character : DecodeUtf8(text)) {
    // Read again for each character, because a handler may move the focus while the text is being
    // typed.
    const int id = dialog_.FocusedId();
    HeadlessControl* control = dialog_.Find(id);
    if (control == nullptr || !control->HasEditField()) {
      throw std::logic_error("typing with no edit focused");
    }
    // When OnCharacter returns true the receiver has dealt with the character and the control does
    // not get it. Otherwise it goes to the control that had the focus before the call.
    if (!dialog_.Events().OnCharacter(id, character)) control->TypeCharacter(character);
  }
}

void UserDriver::Press(Key key) { commands_(KeyboardCommand(key)); }

// The button-down event comes before the focus moves. Edits, combo boxes and list boxes return
// without Clicked; only buttons, check boxes and radio buttons reach the notification at the end.
void UserDriver::Click(int id) {
  HeadlessControl& control = Usable(id);
  DialogEvents& events = dialog_.Events();
  switch (control.Class()) {
    case ControlClass::Static:
    case ControlClass::GroupBox:
      return;
    case ControlClass::ScrollBar:
      events.OnLeftButtonDown(id);
      return;
    case ControlClass::Edit:
      events.OnLeftButtonDown(id);
      dialog_.SetFocus(id);
      // A focus handler may have sent the focus elsewhere; then the caret is left alone.
      if (dialog_.FocusedId() == id) {
        // Text() is UTF-8 but positions count characters, so the text is decoded for its length:
        // "ä" is two bytes and one position.
        const int end = static_cast<int>(DecodeUtf8(control.Text()).size());
        control.SetSelection({end, end});
      }
      return;
    case ControlClass::ComboBox:
    case ControlClass::ListBox:
      events.OnLeftButtonDown(id);
      dialog_.SetFocus(id);
      control.ShowDropDown(true);  // a list that is always shown stays as it is
      return;
    case ControlClass::CheckBox:
      events.OnLeftButtonDown(id);
      dialog_.SetFocus(id);
      control.SetChecked(!control.IsChecked());
      break;
    case ControlClass::RadioButton:
      events.OnLeftButtonDown(id);
      dialog_.SetFocus(id);
      for (const ControlTemplate& mate : GroupOf(dialog_.Template(), id)) {
        // The group can also contain other kinds of control, which must keep their state.
        if (mate.controlClass == ControlClass::RadioButton) {
          Existing(mate.id)->SetChecked(mate.id == id);
        }
      }
      break;
    case ControlClass::PushButton:
      events.OnLeftButtonDown(id);
      dialog_.SetFocus(id);
      break;
  }
  events.OnNotify(id, Notification::Clicked);
}

void UserDriver::Choose(int comboId, int index) {
  HeadlessControl& control = Usable(comboId);
  // Checked before anything changes, so a wrong index leaves focus and selection alone. Controls
  // without items fail here too.
  if (index < 0 || index >= control.ItemCount()) {
    throw std::logic_error("control " + std::to_string(comboId) + " has no item " +
                           std::to_string(index));
  }
  dialog_.SetFocus(comboId);
  const bool dropDown = control.Class() == ControlClass::ComboBox && !control.HasEditField();
  control.ShowDropDown(true);
  control.SetSelectedIndex(index);
  // Sent even when the item was already selected. On a drop-down the list is still open at this
  // point and closes afterwards.
  dialog_.Events().OnNotify(comboId, Notification::SelectionChanged);
  if (!dropDown) return;
  control.ShowDropDown(false);
  dialog_.Events().OnNotify(comboId, Notification::DropDownClosed);
}

void UserDriver::DoubleClick(int listId, int index) {
  Choose(listId, index);
  dialog_.Events().OnNotify(listId, Notification::DoubleClicked);
}

void UserDriver::Choose(int comboId, std::string_view itemText) {
  HeadlessControl& control = Usable(comboId);
  for (int i = 0; i < control.ItemCount(); ++i) {
    // The text must match exactly; among equal items the first is chosen.
    if (control.ItemText(i) == itemText) return Choose(comboId, i);
  }
  throw std::logic_error("control " + std::to_string(comboId) + " has no item " +
                         std::string(itemText));
}

void UserDriver::Scroll(int scrollBarId, ScrollAction action) {
  const int position = Usable(scrollBarId).Position();
  const int step = action == ScrollAction::LineUp     ? -1
                   : action == ScrollAction::LineDown ? 1
                   : action == ScrollAction::PageUp   ? -kPageSize
                                                      : kPageSize;
  // The step may lead past the end: in a range of 0..100, PageDown from 95 asks for 105 and
  // SetPosition stops at 100.
  ScrollTo(scrollBarId, position + step);
}

void UserDriver::ScrollTo(int scrollBarId, int position) {
  Usable(scrollBarId).SetPosition(position);
  // Sent even if the position did not move, as at the end of the range.
  dialog_.Events().OnScroll(scrollBarId);
}

}  // namespace qvk
