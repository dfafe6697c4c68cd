#pragma once
// The commands of the "&Datei" menu that keep instruments under titles in the data file:
// open (105), save (106), save under a title (107), delete (109) and rename (104), with their
// modal dialogs. Every dialog lists the titles of the module and kind on screen only.

#include <optional>

#include "platform/dialog.h"
#include "platform/frame_window.h"

namespace qvk {

class MainWindow;

// The receiver of a modal dialog of the main window's commands: button 2 cancels, the help
// button 106 and F1 show the help context of the dialog that is open (the main window keeps
// it). A dialog adds what its own controls do.
class CommandDialog : public PassiveDialogEvents {
 public:
  explicit CommandDialog(MainWindow& window) : window_(window) {}

  // Runs the dialog over the main window; returns how it ended (1 button 1, 2 cancelled).
  int Run(const DialogTemplate& dialogTemplate);

  void OnNotify(int controlId, Notification notification) override;
  bool OnCommand(int command) override;

 protected:
  // Once the controls exist.
  virtual void SetUp() {}
  // A notification of a control other than buttons 2 and 106.
  virtual void OnControl(int controlId, Notification notification) = 0;

  ModalDialog& Dialog() { return *dialog_; }
  MainWindow& Window() { return window_; }

 private:
  MainWindow& window_;
  ModalDialog* dialog_ = nullptr;
};

// Runs a file command; false when the command is none of them.
bool RunFileCommand(MainWindow& window, int command);

}  // namespace qvk
