#pragma once
// The services of the desktop that forms and the main window use besides their dialog:
// message boxes, help, the mouse cursor, and the main window that hosts a form.

#include <string_view>

namespace qvk {

class DialogFactory;

enum class MessageIcon { None, Information, Exclamation, Question, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows a modal message box over the main window and returns the button pressed. A form-feed
  // character (12) in the text starts a new paragraph.
  virtual MessageAnswer Show(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) = 0;
  // The default beep of a refused key.
  virtual void Beep() = 0;
};

class HelpService {
 public:
  virtual ~HelpService() = default;
  virtual void ShowContext(int context) = 0;  // the topic with this context number
  virtual void ShowIndex() = 0;
  virtual void ShowHelpOnHelp() = 0;          // how to use the help viewer
};

enum class Cursor { Arrow, Hourglass };

class CursorService {
 public:
  virtual ~CursorService() = default;
  // The mouse cursor over the whole program; shown at once, even while a calculation runs.
  virtual void SetCursor(Cursor cursor) = 0;
};

// The main window as the form sees it.
class HostWindow {
 public:
  virtual ~HostWindow() = default;
  // Resizes the main window around the form, keeping its position. With `cut` and a control
  // id the form counts as ending at the left edge of that control (the sensitivity captions
  // then lie outside). The form is not drawn during the resize unless `redraw`.
  virtual void FitToForm(bool cut, bool redraw, int controlId) = 0;
  // Title of the instrument, shown in the main window's caption.
  virtual void SetInstrumentTitle(std::string_view title) = 0;
  // Check mark of a module item (commands 100-103) in the module menu.
  virtual void CheckModuleMenuItem(int command, bool checked) = 0;
  // Queues a command to the main window; it runs after the current event has been handled
  // (so a form may ask for its own replacement).
  virtual void PostCommand(int command) = 0;
  // The desktop is the old monochrome screen of 720 x 348 pixels (result texts are grey).
  virtual bool IsSmallScreen() const = 0;
  // A one-line hint on the focused control for the main window's status line (empty: none).
  virtual void ShowHint(std::string_view /*hint*/) {}
};

// Everything a form needs from the platform besides the main window.
struct PlatformServices {
  DialogFactory& dialogs;
  MessageBoxService& messages;
  HelpService& help;
  CursorService& cursor;
};

}  // namespace qvk
