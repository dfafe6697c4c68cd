#pragma once
// The program's main window as the platform provides it: a fixed-size frame with a caption, a
// menu bar built from a menu template, an accelerator table, and a client area that holds the
// dialog of one form. The application shell drives it and receives its events.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dialog.h"

namespace qvk {

// A menu as data. An item with command 0 is a separator.
struct MenuItemTemplate {
  int command = 0;
  std::string_view text;  // "&" marks the mnemonic; a tab separates the shortcut text
};

struct MenuPopupTemplate {
  std::string_view text;
  std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
  std::string_view name;
  std::span<const MenuPopupTemplate> popups;
};

// Keys of an accelerator table. A character key is matched by the upper-case character on the
// key together with the modifiers held (Shift+A is 'A' with kShift, whatever Caps Lock says);
// the other keys by the key itself.
enum class AcceleratorKey {
  Character,
  F1,
  Delete,
  Insert,
  Backspace,
  Tab,
  Enter,
  Right,
  Down,
  Left,
  Up,
};

inline constexpr std::uint8_t kShift = 1u << 0;
inline constexpr std::uint8_t kControl = 1u << 1;
inline constexpr std::uint8_t kAlt = 1u << 2;

struct AcceleratorTemplate {
  AcceleratorKey key = AcceleratorKey::Character;
  char32_t character = 0;  // upper case, for AcceleratorKey::Character
  std::uint8_t modifiers = 0;
  int command = 0;
};

struct AcceleratorTable {
  std::string_view name;
  std::span<const AcceleratorTemplate> entries;
};

// The command of the first entry for the key, or 0.
int FindAccelerator(const AcceleratorTable& table, AcceleratorKey key, char32_t character,
                    std::uint8_t modifiers);

// An exception that escaped the handling of an event, caught where events enter the program.
enum class EventFailure {
  InternalError,  // anything but running out of memory
  OutOfMemory,
};

// A file the user chooses in the desktop's file dialog, to read or to write.
struct FileChoice {
  bool save = false;
  std::string_view caption;        // "Importieren"
  std::string_view acceptText;     // the button that confirms: "&Importieren"
  std::string_view filterName;     // "Textdateien"
  std::string_view pattern;        // "*.txt"
  std::string suggestedName;       // a save dialog's first file name; may be empty
  std::function<void()> help;      // its "Hilfe" button and F1
};

// What the frame tells the shell.
class FrameEvents {
 public:
  virtual ~FrameEvents() = default;
  // A command from the menu, an accelerator or PostCommand.
  virtual void OnFrameCommand(int command) = 0;
  // F1 was pressed while a menu was open; the highlighted item is chosen next.
  virtual void OnMenuHelpKey() = 0;
  // The frame became the active window, or stopped being it.
  virtual void OnActivation(bool active) = 0;
  // The user closed the window through its system menu or close button; the frame closes
  // after this returns.
  virtual void OnSystemClose() = 0;
  // The handling of an event failed with an exception; the event has been abandoned and the
  // program goes on with the next one.
  virtual void OnEventFailure(EventFailure failure) = 0;
};

// A modal dialog while it runs: its controls, and the way to end it.
class ModalDialog : public Dialog {
 public:
  virtual void EndDialog(int result) = 0;
};

class FrameWindow {
 public:
  virtual ~FrameWindow() = default;

  // The receiver of the frame's events; nullptr: none.
  virtual void SetEvents(FrameEvents* events) = 0;

  virtual void SetCaption(std::string_view caption) = 0;
  virtual std::string Caption() const = 0;

  virtual void SetMenu(const MenuTemplate& menu) = 0;
  virtual void SetAccelerators(const AcceleratorTable& table) = 0;
  virtual void CheckMenuItem(int command, bool checked) = 0;
  virtual void EnableMenuItem(int command, bool enabled) = 0;

  // The factory whose dialogs fill the client area of this frame.
  virtual DialogFactory& Dialogs() = 0;
  // Resizes the frame so that its client area holds the dialog, keeping the frame's position.
  // With a control id (not 0) the client area ends at that control's left edge.
  virtual void FitToDialog(const Dialog& dialog, int cutAtControlId) = 0;

  // Runs `command` after the current event has been handled.
  virtual void PostCommand(int command) = 0;
  // Closes the frame and ends the message loop.
  virtual void Close() = 0;

  // Runs a modal dialog over the frame until it is ended; `setUp` runs once its controls
  // exist. Returns the result given to EndDialog; 2 (Cancel) when the user closed it.
  virtual int RunModalDialog(const DialogTemplate& dialogTemplate, DialogEvents& events,
                             const std::function<void(ModalDialog&)>& setUp) = 0;

  // Runs the file dialog over the frame; the full path of the chosen file, or nothing when
  // the user cancelled. A save dialog asks before it names a file that exists.
  virtual std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice) = 0;

  // The desktop is the old monochrome screen of 720 x 348 pixels.
  virtual bool IsSmallScreen() const = 0;
  // The text of the status line below the client area.
  virtual void SetStatusText(std::string_view text) = 0;
  // Puts plain text on the desktop's clipboard.
  virtual void SetClipboardText(std::string_view text) = 0;
};

}  // namespace qvk
