#pragma once
// A dialog window built from a template, owning its controls, and the events it delivers to
// the object behind it (a form). Everything runs on one thread: an event is a plain call, and
// the receiver may call back into the dialog while it handles it (move the focus, change
// texts).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/control.h"
#include "platform/dialog_template.h"

namespace qvk {

enum class Notification {
  Clicked,           // push button, check box (already toggled), radio (already checked)
  SelectionChanged,  // combo box or list box: the user chose an item (even the same one)
  DropDownClosed,    // combo box: its list closed
  DoubleClicked,     // combo box or list box: an item was double-clicked (after SelectionChanged)
  Edited,            // edit: the user changed its text other than by typing a character
                     // (paste, cut, undo through the edit's own menu or keys)
};

// What a dialog tells the object behind it. Events arrive only for controls of that dialog.
class DialogEvents {
 public:
  virtual ~DialogEvents() = default;

  // A character typed into the edit that has the focus, before the edit sees it. Return true
  // when the receiver dealt with it: it either refused it (and beeped) or passed it on itself
  // with Control::TypeCharacter, possibly changed. Return false to let the edit take it as
  // typed. Keys that are keyboard commands (Tab, Enter, the arrows) never arrive here.
  virtual bool OnCharacter(int controlId, char32_t character) = 0;

  // The focus moved. Lost comes first, for the control that had it (0 when none), naming the
  // control that gets it; then Gained, naming the control that had it. The receiver may move
  // the focus again from within Gained.
  virtual void OnFocusLost(int controlId, int nextControlId) = 0;
  virtual void OnFocusGained(int controlId, int previousControlId) = 0;

  // The left mouse button went down on an enabled, visible control, before the control acts on
  // it (an edit then takes the focus, a button is then pressed).
  virtual void OnLeftButtonDown(int controlId) = 0;

  // A control reports something the user did to it.
  virtual void OnNotify(int controlId, Notification notification) = 0;

  // The user moved a scroll bar; its position has already changed and lies within its range.
  virtual void OnScroll(int controlId) = 0;

  // A menu or accelerator command (for example the keyboard commands 801-806) offered to the
  // dialog before the main window sees it. Return false to pass it on.
  virtual bool OnCommand(int command) = 0;

  // Text colour of a control, asked whenever the control is drawn; none: the default colour.
  // The background is the system window colour either way.
  virtual std::optional<Colour> TextColour(int controlId) const = 0;
};

// A receiver that does nothing with any event: the base of dialogs whose controls have little
// of their own to do (they override what they need).
class PassiveDialogEvents : public DialogEvents {
 public:
  bool OnCharacter(int, char32_t) override { return false; }
  void OnFocusLost(int, int) override {}
  void OnFocusGained(int, int) override {}
  void OnLeftButtonDown(int) override {}
  void OnNotify(int, Notification) override {}
  void OnScroll(int) override {}
  bool OnCommand(int) override { return false; }
  std::optional<Colour> TextColour(int) const override { return std::nullopt; }
};

class Dialog {
 public:
  virtual ~Dialog() = default;

  virtual const DialogTemplate& Template() const = 0;

  // The control with this id, or nullptr.
  virtual Control* Find(int id) = 0;
  virtual const Control* Find(int id) const = 0;
  // The control with this id; throws std::out_of_range when the template has none.
  Control& Item(int id);
  const Control& Item(int id) const;

  // Id of the control that has the input focus; 0 when none of the dialog's controls has it.
  virtual int FocusedId() const = 0;
  // Moves the focus to the control (0: away from all controls) and delivers the focus events.
  // Nothing happens when the control already has the focus.
  virtual void SetFocus(int id) = 0;

  // Switches drawing of the whole dialog off and on again (on: draws it at once).
  virtual void SetRedraw(bool on) = 0;
};

// Makes the dialogs of forms: a modeless child of the main window that fills its client area
// and shows its controls as the template says.
class DialogFactory {
 public:
  virtual ~DialogFactory() = default;
  // The dialog delivers its events to `events`, which must outlive it.
  virtual std::unique_ptr<Dialog> CreateDialog(const DialogTemplate& dialogTemplate,
                                               DialogEvents& events) = 0;
};

// Rules of the dialog manager that both platforms share.
// The next control after `fromId` (before it when backward) in template order that is a tab
// stop, visible and enabled, wrapping around; `fromId` itself when there is no other; 0 when
// the dialog has no such control at all. An unknown `fromId` starts from the first control.
int NextTabStop(const Dialog& dialog, int fromId, bool backward);
// The controls of the group that holds `id`, in template order; empty for an unknown id.
std::span<const ControlTemplate> GroupOf(const DialogTemplate& dialogTemplate, int id);
// The order of the items of a sorted list: letters compare without regard to case (the
// German letters too), then by the texts themselves.
bool ItemSortsBefore(std::string_view a, std::string_view b);

}  // namespace qvk
