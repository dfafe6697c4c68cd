/*
 * Frame events enter through OnFrameCommand, which passes a command through help mode, the
 * availability check, the form, the module switch and at last the fixed commands, and stops at the
 * first that takes it. BuildForm constructs the form from the module and kind in the shared
 * InstrumentState, so callers set these first and close the window when it returns false. Once
 * open_ is false, further commands are ignored. Destroying a form writes to InstrumentState, which
 * is why the order of destroying, restoring and saving matters throughout.
 */
#include "shell/main_window.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>

#include "analysis/chart.h"
#include "instruments/instrument.h"
#include "resources/main_window.h"
#include "resources/string_table.h"
#include "shell/file_commands.h"
#include "shell/form_table.h"
#include "shell/import_commands.h"
#include "storage/instrument_record.h"

namespace qvk {

namespace {

constexpr int kExitQuestionString = 0;
constexpr int kNoticeCaptionString = 1;
constexpr int kDefaultsNotOpenedString = 85;
constexpr int kDefaultsNotWrittenString = 86;
constexpr int kOutOfMemoryString = 87;
constexpr int kLowMemoryString = 112;
constexpr int kInternalErrorString = 121;


// A context must not be 0, because MenuHelpContext returns 0 for a command without an entry.
struct MenuHelpEntry {
  int command;
  int context;
};

constexpr MenuHelpEntry kMenuHelp[] = {
    {108, 105}, {105, 110}, {106, 115}, {107, 120}, {109, 125}, {104, 130}, {110, 132}, {800, 135},
    {100, 175}, {101, 180}, {102, 185}, {103, 190}, {200, 145}, {201, 150}, {202, 155}, {203, 160},
    {204, 165}, {kCopyResultCommand, 970}, {kExportCommand, 960}, {kChartCommand, 980},
    {kModelComparisonCommand, 990}, {300, 205}, {301, 210}, {302, 215}, {308, 220}, {303, 225},
    {304, 230}, {307, 240},
};

// An id without a string gives an empty text, not an error. ChartInputName relies on this: its
// searches then find nothing and it falls back to the mode name.
std::string_view StringText(int id) {
  return LoadString(id).value_or("");
}

// The German name of a chart input: what its field message ("Der Wert für den Zins ist
// ungültig. ...") names, else the quantity its implied mode solves for; with its unit where
// the kind knows it.
std::string ChartInputName(const ChartInput& input) {
  if (input.type == ChartInput::Type::DaysToTerm) return "Restlaufzeit (Tage)";
  std::string name;
  const std::string_view message = StringText(input.messageId);
  // In "Der Wert für den Zins ist ungültig." the article "für den " is found, and the text between
  // it and " ist ungültig" gives "Zins".
  for (const std::string_view article : {"für den ", "für die ", "für das "}) {
    const std::size_t start = message.find(article);
    const std::size_t end = message.find(" ist ungültig");
    if (start != std::string_view::npos && end != std::string_view::npos && end > start) {
      name = std::string(message.substr(start + article.size(), end - start - article.size()));
      break;
    }
  }
  // No field message fitted: a mode name such as "Implizite Volatilität" loses its first word and
  // gives "Volatilität".
  if (name.empty()) {
    name = input.modeName;
    for (const std::string_view prefix : {"Impliziter ", "Implizite ", "Implizites "}) {
      if (name.starts_with(prefix)) name.erase(0, prefix.size());
    }
  }
  if (name.empty()) name = "Eingabe";
  if (input.unit == Unit::Percent) name += " (%)";
  return name;
}

// Kind 0 stands for the whole module, as it is the kind BuildForm falls back to when the wanted
// one has no form.
bool IsModuleAvailable(std::uint8_t module) {
  return IsFormAvailable(FormResourceName(module, 0), module);
}

// CommandModule is negative for a command that selects no module; such a command counts as
// available here.
bool IsCommandAvailable(int command) {
  const int module = CommandModule(command);
  return module < 0 || IsModuleAvailable(static_cast<std::uint8_t>(module));
}

// The about box: its only button ends it.
class AboutBoxEvents final : public PassiveDialogEvents {
 public:
  // Null until the setup callback of RunModalDialog fills it in, hence the check before use.
  ModalDialog* dialog = nullptr;

  void OnNotify(int controlId, Notification notification) override {
    if (controlId == 1 && notification == Notification::Clicked && dialog) dialog->EndDialog(1);
  }
};

}  // namespace

int MenuHelpContext(int command) {
  for (const MenuHelpEntry& entry : kMenuHelp) {
    if (entry.command == command) return entry.context;
  }
  return 0;
}

MainWindow::MainWindow(ShellServices services, InstrumentState& state, FormFactory forms,
                       const std::filesystem::path& directory)
    : services_(services),
      state_(state),
      forms_(std::move(forms)),
      paths_(RecordFilePaths::InDirectory(directory)) {
  FrameWindow& frame = services_.frame;
  frame.SetEvents(this);
  frame.SetCaption(kInitialCaption);
  frame.SetMenu(kMainMenu);
  frame.SetAccelerators(kMainAccelerators);
  for (const MenuPopupTemplate& popup : kMainMenu.popups) {
    for (const MenuItemTemplate& item : popup.items) {
      // Items with command 0 have nothing to enable and are passed over.
      if (item.command != 0) frame.EnableMenuItem(item.command, IsCommandAvailable(item.command));
    }
  }
  // Must come before BuildForm, which takes the module and kind from the state.
  LoadDefaults(paths_.defaultsFile, state_);
  // A module whose forms the program does not have yet starts as the stock option.
  if (!IsModuleAvailable(state_.module)) {
    state_.module = 0;
    state_.kind = 0;
  }
  title_ = kUnnamedTitle;
  // When memory runs out, BuildForm has already shown its message and closed the window; the check
  // of open_ prevents a second message.
  if (!BuildForm() && open_) {
    ShowError(kOutOfMemoryString);
    Close();
  }
}

MainWindow::~MainWindow() {
  // The form goes first, since its destruction still changes the state that SaveDefaults writes
  // below.
  form_.reset();
  // Detached so that the frame holds no pointer to this window after it is gone.
  services_.frame.SetEvents(nullptr);
  switch (SaveDefaults(paths_.defaultsFile, state_)) {
    case SaveDefaultsOutcome::Saved:
      break;
    case SaveDefaultsOutcome::NotOpened:
      ShowError(kDefaultsNotOpenedString);
      break;
    case SaveDefaultsOutcome::NotWritten:
      ShowError(kDefaultsNotWrittenString);
      break;
  }
}

// The copy is taken before the old form is destroyed, so with keepValues only what was already in
// the state survives: the fields must have been stored beforehand. The result is true only when a
// form with its dialog window stands.
bool MainWindow::BuildForm(bool keepValues) {
  const InstrumentState stored = state_;
  form_.reset();
  if (keepValues) state_ = stored;
  std::string_view name = FormResourceName(state_.module, state_.kind);
  // A kind without a form becomes kind 0 in the state as well, so that the state and the form on
  // screen agree. If kind 0 has no form either, the factory returns nullptr and the result is
  // false.
  if (name.empty() || !IsFormAvailable(name, state_.module)) {
    state_.kind = 0;
    name = FormResourceName(state_.module, 0);
  }
  formKind_ = state_.kind;
  try {
    form_ = forms_(name, state_.module, *this);
    SetCaption(ModuleCaptionPrefix(state_.module));
    // form_ must be set before the dialog is created: setting it up fits the main window through
    // FitToForm, and FitMainWindow does nothing without form_.
    if (form_ && !form_->CreateDialogWindow()) form_.reset();
    services_.frame.EnableMenuItem(kExportCommand, CanExportKind(state_));
  } catch (const std::bad_alloc&) {
    // Nothing can be relied on any more: say so and end the program.
    form_.reset();
    ShowError(kLowMemoryString);
    Close();
  }
  return form_ != nullptr;
}

// Keeps the anchor and the character after it and replaces the rest. In "QVK: AKTIEN -
// <unbenannt>" the ":" is at 3, so the text goes in from 5; the "-" is at 12, so from 14. The
// minimum covers an anchor at the very end, where pos + 2 would lie past the text and replace
// would throw. Without the anchor the caption stays as it is.
void MainWindow::ReplaceCaptionAfter(char anchor, std::string_view text) {
  std::string caption = services_.frame.Caption();
  const std::size_t pos = caption.find(anchor);
  if (pos == std::string::npos) return;
  caption.replace(std::min(pos + 2, caption.size()), std::string::npos, text);
  services_.frame.SetCaption(caption);
}

void MainWindow::SetCaption(std::string_view modulePrefix) {
  captionText_ = std::string(modulePrefix) + title_;
  ReplaceCaptionAfter(':', captionText_);
}

// Changes only the caption on the frame; title_ keeps its value, and the next SetCaption shows
// that again.
void MainWindow::SetCaptionAfterDash(std::string_view title) {
  ReplaceCaptionAfter('-', title);
}

// Drawing is turned back on at the end whatever `redraw` was, so false only holds back painting
// during the fit. Without `cut` the controlId is ignored and 0 is passed.
void MainWindow::FitMainWindow(bool cut, bool redraw, int controlId) {
  if (!form_) return;
  Dialog& dialog = form_->FormDialog();
  dialog.SetRedraw(redraw);
  services_.frame.FitToDialog(dialog, cut ? controlId : 0);
  dialog.SetRedraw(true);
}

// Showing a topic ends help mode, so one press of the help key serves one topic.
void MainWindow::ShowHelp(int context) {
  services_.help.ShowContext(context);
  helpMode_ = false;
}

void MainWindow::FitToForm(bool cut, bool redraw, int controlId) {
  FitMainWindow(cut, redraw, controlId);
}

// Only remembers the title; it reaches the frame with the next SetCaption.
void MainWindow::SetInstrumentTitle(std::string_view title) {
  title_ = title;
}

void MainWindow::CheckModuleMenuItem(int command, bool checked) {
  services_.frame.CheckMenuItem(command, checked);
}

void MainWindow::PostCommand(int command) {
  services_.frame.PostCommand(command);
}

void MainWindow::ShowHint(std::string_view hint) {
  services_.frame.SetStatusText(hint);
}

bool MainWindow::IsSmallScreen() const {
  return services_.frame.IsSmallScreen();
}

void MainWindow::OnFrameCommand(int command) {
  if (!open_) return;
  if (helpMode_) {
    // In help mode command 108 shows context 105 and is not carried out. A command without a
    // context runs as usual and leaves help mode on.
    if (const int context = MenuHelpContext(command)) {
      ShowHelp(context);
      return;
    }
  }
  if (!IsCommandAvailable(command)) return;
  // The form has the first say, so a command it takes reaches neither the module switch nor the
  // cases below.
  if (form_ && form_->OnCommand(command)) return;
  if (const int module = CommandModule(command); module >= 0) {
    // A form's "Art" list stores the fields, sets the kind and posts its own module's command;
    // such a switch keeps what the user entered. The module and kind on screen already (the
    // menu item or its accelerator, a capital letter typed into a field) keep the form as it
    // is; "&Neu" starts afresh. Another module starts afresh.
    const bool sameModule = form_ && module == state_.module;
    // formKind_ is the kind on screen, state_.kind the one wanted. If the form was built for kind
    // 0 and its list has set 1, they differ and the form is rebuilt with its values kept.
    if (sameModule && state_.kind == formKind_) {
      services_.frame.CheckMenuItem(command, true);  // a chosen item would lose its mark
      return;
    }
    const bool kindSwitch = sameModule;
    // Only the module changes here; the kind carries over if the new module has a form for it,
    // otherwise BuildForm sets it to 0.
    state_.module = static_cast<std::uint8_t>(module);
    if (!BuildForm(kindSwitch)) Close();
    return;
  }
  switch (command) {
    // Builds the same module and kind again without keepValues, which leaves the fields at their
    // reset state.
    case 108:
      if (!BuildForm()) Close();
      break;
    case 800:
      AskAndExit();
      break;
    case 810:
      Close();
      break;
    case 200:
    case 201:
    case 202:
    case 203:
    case 204:
    case kClearFieldCommand:
      RunEditCommand(command);
      break;
    case kCopyResultCommand:
      CopyResult();
      break;
    case kChartCommand:
    case kModelComparisonCommand:
      ShowAnalysis(command);
      break;
    case 300:
      services_.help.ShowIndex();
      break;
    case 301:
      if (form_) form_->ShowFieldHelp();
      break;
    case 302:
      services_.help.ShowHelpOnHelp();
      break;
    case 308:
      ShowHelp(5);
      break;
    case 303:
      ShowHelp(10);
      break;
    case 304:
      ShowHelp(15);
      break;
    case 307:
      ShowAboutBox();
      break;
    default:
      // File commands get their turn only when the command is neither import nor export.
      if (!RunImportExportCommand(*this, command)) RunFileCommand(*this, command);
      break;
  }
}

void MainWindow::RunEditCommand(int command) {
  if (!form_ || !form_->FocusedIsInputField()) return;
  Dialog& dialog = form_->FormDialog();
  Control* field = dialog.Find(dialog.FocusedId());
  if (field == nullptr) return;
  // Has to return before the table below, which covers only commands 200 to 204.
  if (command == kClearFieldCommand) {
    field->SetSelection({0, std::numeric_limits<int>::max()});  // clamped to the text
    field->RunEditOperation(EditOperation::Clear);
    return;
  }
  // The order follows the command numbers from 200 on: 203 gives index 3, Paste. Moving an entry
  // would bind a menu item to another operation.
  constexpr EditOperation kOperations[] = {EditOperation::Undo, EditOperation::Cut,
                                           EditOperation::Copy, EditOperation::Paste,
                                           EditOperation::Clear};
  field->RunEditOperation(kOperations[command - 200]);
}

void MainWindow::CopyResult() {
  const std::string text = form_ ? form_->ResultText() : std::string();
  if (text.empty()) {
    services_.messages.Beep();  // nothing computed to copy
    return;
  }
  services_.frame.SetClipboardText(text);
}

void MainWindow::ShowAnalysis(int command) {
  if (!form_) return;
  AnalysisSubject subject;
  // The form writes into the subject's own state, so state_ keeps its values and its calculation
  // mode. On false the form has already shown its message, and nothing more is said here.
  if (!form_->AnalysisInputs(subject.state)) return;
  subject.definition = FindInstrument(subject.state.module, subject.state.kind);
  if (subject.definition == nullptr) return;
  subject.inputs = ChartInputs(*subject.definition, subject.state);
  // One name per input in the same order, so that an index fits both lists.
  for (const ChartInput& input : subject.inputs) subject.inputNames.push_back(ChartInputName(input));
  subject.title = title_;
  if (command == kChartCommand) {
    services_.analysis.ShowChart(subject);
  } else {
    services_.analysis.ShowModelComparison(subject);
  }
}

void MainWindow::AskAndExit() {
  const MessageAnswer answer =
      services_.messages.Show(StringText(kExitQuestionString), StringText(kNoticeCaptionString),
                              MessageIcon::Question, MessageButtons::YesNo);
  // An answer other than Yes leaves the window open.
  if (answer == MessageAnswer::Yes) Close();
}

void MainWindow::ShowAboutBox() {
  AboutBoxEvents events;
  services_.frame.RunModalDialog(kAboutDialog, events,
                                 [&events](ModalDialog& dialog) { events.dialog = &dialog; });
}

void MainWindow::OnMenuHelpKey() {
  helpMode_ = true;
}

// Leaving remembers the focused control and coming back restores it; between two forms there is
// nothing to do.
void MainWindow::OnActivation(bool active) {
  if (!form_) return;
  if (active) {
    form_->RestoreFocus();
  } else {
    form_->SaveFocus();
  }
}

// Unlike Close, this does not call the frame's Close; it only marks the window as closed, so that
// later commands are ignored.
void MainWindow::OnSystemClose() {
  open_ = false;
}

void MainWindow::OnEventFailure(EventFailure failure) {
  // The abandoned event may have left the hourglass on or the form undrawn.
  services_.cursor.SetCursor(Cursor::Arrow);
  // An exception between the two SetRedraw calls of FitMainWindow would otherwise leave the form
  // without painting.
  if (form_) form_->FormDialog().SetRedraw(true);
  if (failure == EventFailure::OutOfMemory) {
    ShowError(kLowMemoryString);
    Close();
    return;
  }
  // The form and everything typed into it stay as they are.
  ShowError(kInternalErrorString);
}

void MainWindow::Close() {
  if (!open_) return;
  // Set before the frame is closed, so that a command or a second Close arriving meanwhile returns
  // at once.
  open_ = false;
  services_.frame.Close();
}

void MainWindow::ShowError(int stringId) {
  services_.messages.Show(StringText(stringId), StringText(kErrorCaptionString),
                          MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace qvk
