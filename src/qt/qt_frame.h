#pragma once
// The main window on the desktop: a fixed-size QMainWindow with the menu bar of a menu template
// and the accelerator table, whose client area holds the dialog of one form. Accelerators are
// read by an application-wide event filter, so that they reach the program before a focused
// line edit claims Shift+letter, the arrows or Shift+Insert for itself.

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/frame_window.h"
#include "qt/qt_dialog.h"

class QAction;
class QMenu;

namespace qvk {

class QtFrame final : public QMainWindow, public FrameWindow, public DialogFactory {
 public:
  explicit QtFrame(MessageBoxService& messages);
  ~QtFrame() override;

  // FrameWindow.
  void SetEvents(FrameEvents* events) override { events_ = events; }
  void SetCaption(std::string_view caption) override;
  std::string Caption() const override;
  void SetMenu(const MenuTemplate& menu) override;
  void SetAccelerators(const AcceleratorTable& table) override { accelerators_ = &table; }
  void CheckMenuItem(int command, bool checked) override;
  void EnableMenuItem(int command, bool enabled) override;
  DialogFactory& Dialogs() override { return *this; }
  void FitToDialog(const Dialog& dialog, int cutAtControlId) override;
  void PostCommand(int command) override;
  void Close() override;
  int RunModalDialog(const DialogTemplate& dialogTemplate, DialogEvents& events,
                     const std::function<void(ModalDialog&)>& setUp) override;
  std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice) override;
  bool IsSmallScreen() const override;
  void SetStatusText(std::string_view text) override;
  void SetClipboardText(std::string_view text) override;

  // DialogFactory: the form's dialog, in the client area.
  std::unique_ptr<Dialog> CreateDialog(const DialogTemplate& dialogTemplate,
                                       DialogEvents& events) override;

  // Comes to the front whenever the file changes (another start of the program was refused).
  void WatchForCalls(const std::filesystem::path& file);
  void BringToFront();

  // The menu action of a command (for tests), or nullptr.
  QAction* MenuAction(int command) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool HandleAccelerator(QObject* watched, QKeyEvent* key);
  bool HandleMenuHelpKey(QKeyEvent* key);
  void ShowStatusText();
  bool HandleModalHelpKey(QObject* watched, QKeyEvent* key);

  MessageBoxService& messages_;
  FrameEvents* events_ = nullptr;
  const AcceleratorTable* accelerators_ = nullptr;
  std::map<int, QAction*> actions_;
  // The modal dialogs that run, the innermost last.
  struct Modal {
    QWidget* window;
    DialogEvents* events;
  };
  std::vector<Modal> modals_;
  QWidget* client_;
  QFileSystemWatcher calls_;
  QString statusText_;
  bool closing_ = false;
  bool active_ = false;
};

}  // namespace qvk
