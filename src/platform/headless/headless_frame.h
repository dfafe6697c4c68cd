#pragma once
// A main window frame without a display: it records what the shell asks of it, queues posted
// commands until they are pumped, and runs modal dialogs through a script.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/frame_window.h"
#include "platform/headless/headless_platform.h"

namespace qvk {

class HeadlessFrame final : public FrameWindow {
 public:
  explicit HeadlessFrame(HeadlessPlatform& platform) : platform_(platform) {}

  void SetEvents(FrameEvents* events) override { events_ = events; }

  void SetCaption(std::string_view caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  void SetMenu(const MenuTemplate& menu) override { menu_ = &menu; }
  void SetAccelerators(const AcceleratorTable& table) override { accelerators_ = &table; }
  void CheckMenuItem(int command, bool checked) override { checked_[command] = checked; }
  void EnableMenuItem(int command, bool enabled) override { enabled_[command] = enabled; }
  DialogFactory& Dialogs() override { return platform_; }
  void FitToDialog(const Dialog& dialog, int cutAtControlId) override;
  void PostCommand(int command) override { posted_.push_back(command); }
  void Close() override { closed_ = true; }
  int RunModalDialog(const DialogTemplate& dialogTemplate, DialogEvents& events,
                     const std::function<void(ModalDialog&)>& setUp) override;
  std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice) override;
  bool IsSmallScreen() const override { return smallScreen_; }
  void SetStatusText(std::string_view text) override { statusText_ = text; }
  void SetClipboardText(std::string_view text) override { clipboard_ = text; }
  const std::string& StatusText() const { return statusText_; }
  const std::string& Clipboard() const { return clipboard_; }

  // What a user does in the next modal dialogs, one script per dialog; without one, button 1
  // is clicked.
  void ScriptModal(std::function<void(HeadlessDialog&)> script) {
    modalScripts_.push_back(std::move(script));
  }
  const std::vector<std::string>& ModalDialogsRun() const { return modalRuns_; }
  // What the user does in the next file dialogs, one script per dialog: the file chosen, or
  // nothing for "Abbrechen"; without a script the dialog is cancelled.
  void ScriptFileChoice(std::function<std::optional<std::filesystem::path>(const FileChoice&)> script) {
    fileScripts_.push_back(std::move(script));
  }
  // The captions and patterns of the file dialogs run, in order.
  struct FileDialogRun {
    bool save = false;
    std::string caption;
    std::string pattern;
    std::string suggestedName;
  };
  const std::vector<FileDialogRun>& FileDialogsRun() const { return fileRuns_; }

  // A command chosen from the menu (disabled items cannot be chosen) or typed as an
  // accelerator; then every posted command runs.
  void ChooseMenuItem(int command);
  // F1 while the menu is open with `command` highlighted.
  void PressF1InMenu(int command);
  // The accelerator of the key, as the frame's table has it; false when the key has none.
  bool PressAccelerator(AcceleratorKey key, char32_t character, std::uint8_t modifiers);
  void PumpPostedCommands();

  const MenuTemplate* Menu() const { return menu_; }
  const AcceleratorTable* Accelerators() const { return accelerators_; }
  bool IsChecked(int command) const;
  bool IsEnabled(int command) const;  // items are enabled unless disabled
  bool IsClosed() const { return closed_; }
  struct Fit {
    std::string dialogName;
    int cutAtControlId = 0;
    bool redrawOn = true;  // whether the dialog was drawn during the resize
  };
  const std::vector<Fit>& Fits() const { return fits_; }
  void SetSmallScreen(bool small) { smallScreen_ = small; }

 private:
  HeadlessPlatform& platform_;
  FrameEvents* events_ = nullptr;
  std::string caption_;
  std::string statusText_;
  std::string clipboard_;
  const MenuTemplate* menu_ = nullptr;
  const AcceleratorTable* accelerators_ = nullptr;
  std::map<int, bool> checked_;
  std::map<int, bool> enabled_;
  std::deque<int> posted_;
  bool closed_ = false;
  bool smallScreen_ = false;
  std::vector<Fit> fits_;
  std::deque<std::function<void(HeadlessDialog&)>> modalScripts_;
  std::vector<std::string> modalRuns_;
  std::deque<std::function<std::optional<std::filesystem::path>(const FileChoice&)>> fileScripts_;
  std::vector<FileDialogRun> fileRuns_;
};

}  // namespace qvk
