/*
 * Plays the main window without a screen, recording requests and delivering events by direct
 * calls. Modal and file dialogs take one queued script per run, with a fixed answer when none is
 * left. Menu and accelerator input reaches events_ first, then the posted commands are drained
 * before the call returns.
 */
#include "platform/headless/headless_frame.h"

#include <memory>

namespace qvk {

namespace {

// Adds a result to a HeadlessDialog and forwards the rest; it holds a reference, so the dialog
// must outlive it.
class HeadlessModal final : public ModalDialog {
 public:
  explicit HeadlessModal(HeadlessDialog& dialog) : dialog_(dialog) {}

  const DialogTemplate& Template() const override { return dialog_.Template(); }
  Control* Find(int id) override { return dialog_.Find(id); }
  const Control* Find(int id) const override { return dialog_.Find(id); }
  int FocusedId() const override { return dialog_.FocusedId(); }
  void SetFocus(int id) override { dialog_.SetFocus(id); }
  void SetRedraw(bool on) override { dialog_.SetRedraw(on); }
  void EndDialog(int result) override {
    // The first result stands; later calls change nothing.
    if (!result_) result_ = result;
  }
  std::optional<int> Result() const { return result_; }

 private:
  HeadlessDialog& dialog_;
  std::optional<int> result_;
};

}  // namespace

void HeadlessFrame::FitToDialog(const Dialog& dialog, int cutAtControlId) {
  const auto* headless = dynamic_cast<const HeadlessDialog*>(&dialog);
  // A dialog of another type is recorded as having drawing on.
  fits_.push_back({std::string(dialog.Template().name), cutAtControlId,
                   headless == nullptr || headless->RedrawOn()});
}

int HeadlessFrame::RunModalDialog(const DialogTemplate& dialogTemplate, DialogEvents& events,
                                  const std::function<void(ModalDialog&)>& setUp) {
  modalRuns_.emplace_back(dialogTemplate.name);
  HeadlessDialog dialog(dialogTemplate, events, platform_);
  HeadlessModal modal(dialog);
  if (setUp) setUp(modal);
  // Without a script the receiver gets a click on control 1. Nothing waits for EndDialog: if no
  // result was set by the end, the run returns 2.
  if (modalScripts_.empty()) {
    events.OnNotify(1, Notification::Clicked);
  } else {
    const auto script = std::move(modalScripts_.front());
    // Removed before it runs, so a dialog opened from within the script takes the next one.
    modalScripts_.pop_front();
    script(dialog);
  }
  return modal.Result().value_or(2);
}

std::optional<std::filesystem::path> HeadlessFrame::ChooseFile(const FileChoice& choice) {
  fileRuns_.push_back({choice.save, std::string(choice.caption), std::string(choice.pattern),
                       choice.suggestedName});
  if (fileScripts_.empty()) return std::nullopt;
  const auto script = std::move(fileScripts_.front());
  fileScripts_.pop_front();
  return script(choice);
}

void HeadlessFrame::ChooseMenuItem(int command) {
  if (!IsEnabled(command) || events_ == nullptr) return;
  events_->OnFrameCommand(command);
  PumpPostedCommands();
}

void HeadlessFrame::PressF1InMenu(int command) {
  if (events_ == nullptr) return;
  events_->OnMenuHelpKey();
  ChooseMenuItem(command);
}

bool HeadlessFrame::PressAccelerator(AcceleratorKey key, char32_t character,
                                     std::uint8_t modifiers) {
  if (accelerators_ == nullptr || events_ == nullptr) return false;
  const int command = FindAccelerator(*accelerators_, key, character, modifiers);
  if (command == 0) return false;
  events_->OnFrameCommand(command);
  PumpPostedCommands();
  return true;
}

void HeadlessFrame::PumpPostedCommands() {
  // Tested again before each command, since a handler may post more or change these conditions.
  // Popping first keeps a nested pump from repeating the command.
  while (!posted_.empty() && events_ != nullptr && !closed_) {
    const int command = posted_.front();
    posted_.pop_front();
    events_->OnFrameCommand(command);
  }
}

bool HeadlessFrame::IsChecked(int command) const {
  const auto it = checked_.find(command);
  return it != checked_.end() && it->second;
}

bool HeadlessFrame::IsEnabled(int command) const {
  const auto it = enabled_.find(command);
  // A command with no entry counts as enabled, whereas IsChecked takes it as unchecked.
  return it == enabled_.end() || it->second;
}

}  // namespace qvk
