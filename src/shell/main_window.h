#pragma once
// The main window: a fixed-size frame whose client area is always exactly one instrument form.
// It switches module and kind by building the next form, keeps the caption current, routes the
// menu and accelerator commands, offers help on menu items, shows the about box, and keeps
// the defaults file.

#include <memory>
#include <string>
#include <string_view>

#include "platform/analysis_service.h"
#include "platform/frame_window.h"
#include "platform/services.h"
#include "shell/shell_form.h"
#include "state/instrument_state.h"
#include "storage/record_files.h"

namespace qvk {

// What the main window works with besides the form.
struct ShellServices {
  FrameWindow& frame;
  MessageBoxService& messages;
  HelpService& help;
  CursorService& cursor;
  AnalysisService& analysis;  // the chart window and the model comparison
};

inline constexpr std::string_view kInitialCaption = "QVK: AKTIEN - <unbenannt>";

class MainWindow final : public HostWindow, public FrameEvents {
 public:
  // Fixes the paths of the record files in `directory`, reads the defaults file and builds the
  // first form; when that fails, says so and closes the frame (IsOpen is then false).
  MainWindow(ShellServices services, InstrumentState& state, FormFactory forms,
             const std::filesystem::path& directory);
  // Stores the form and writes the defaults file.
  ~MainWindow() override;

  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  bool IsOpen() const { return open_; }
  ShellForm* Form() { return form_.get(); }
  InstrumentState& State() { return state_; }
  const ShellServices& Services() const { return services_; }
  const std::string& Title() const { return title_; }
  bool InHelpMode() const { return helpMode_; }
  const RecordFilePaths& Paths() const { return paths_; }

  // Destroys the form and builds the one for the module and kind of InstrumentState. The old
  // form's destruction resets InstrumentState (keeping module and kind); with `keepValues` the
  // values it stored come back instead, as a switch of "Art" within a module promises.
  bool BuildForm(bool keepValues = false);
  // The caption becomes "QVK: " + prefix + title.
  void SetCaption(std::string_view modulePrefix);
  // The caption text after its first "-" and the blank after it becomes the title.
  void SetCaptionAfterDash(std::string_view title);
  void FitMainWindow(bool cut, bool redraw, int controlId);
  void ShowHelp(int context);
  // Destroys the form on screen (it stores its fields and resets InstrumentState); the next
  // BuildForm builds one again.
  void DestroyForm() { form_.reset(); }
  // The help context of the modal dialog about to open, shown by F1 and its help button.
  void SetDialogHelpContext(int context) { dialogHelpContext_ = context; }
  void ShowDialogHelp() { ShowHelp(dialogHelpContext_); }
  // A message box with the string under caption string 110 and the information icon.
  void ShowError(int stringId);

  // HostWindow (for the form).
  void FitToForm(bool cut, bool redraw, int controlId) override;
  void SetInstrumentTitle(std::string_view title) override;
  void CheckModuleMenuItem(int command, bool checked) override;
  void PostCommand(int command) override;
  bool IsSmallScreen() const override;
  void ShowHint(std::string_view hint) override;

  // FrameEvents.
  void OnFrameCommand(int command) override;
  void OnMenuHelpKey() override;
  void OnActivation(bool active) override;
  void OnSystemClose() override;
  // String 121 for a fault, and the window stays as it is; out of memory: string 112, and
  // the program ends.
  void OnEventFailure(EventFailure failure) override;

 private:
  void ReplaceCaptionAfter(char anchor, std::string_view text);
  void RunEditCommand(int command);
  void CopyResult();
  // "&Grafik..." and "&Modellvergleich...": the inputs on screen, validated by the form, to
  // the chart window or the comparison.
  void ShowAnalysis(int command);
  void AskAndExit();
  void ShowAboutBox();
  void Close();

  ShellServices services_;
  InstrumentState& state_;
  FormFactory forms_;
  RecordFilePaths paths_;
  std::unique_ptr<ShellForm> form_;
  std::uint8_t formKind_ = 0;  // the kind the form on screen was built for
  std::string captionText_;
  std::string title_{kUnnamedTitle};
  bool helpMode_ = false;
  int dialogHelpContext_ = 0;
  bool open_ = true;
};

// Help context of a menu command in help mode; 0 for a command without one.
int MenuHelpContext(int command);

}  // namespace qvk
