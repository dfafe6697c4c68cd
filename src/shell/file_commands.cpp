#include "shell/file_commands.h"

#include <string>

#include "engine/calendar.h"
#include "resources/dialog_templates.h"
#include "shell/main_window.h"
#include "storage/data_file.h"
#include "windows/instrument_window.h"

namespace qvk {

namespace {

constexpr int kTitleListId = 103;   // the title combo box or list box
constexpr int kNewTitleId = 102;    // the edit of the new title
constexpr int kHelpButtonId = 106;
constexpr int kFieldHelpCommand = 301;  // F1, which shows the help of the open dialog
constexpr int kTitleTextLimit = 32;

constexpr int kWrongVersionString = 80;
constexpr int kNotQvkFileString = 81;
constexpr int kNotWrittenString = 83;
constexpr int kNotOpenedString = 84;

constexpr int kOpenHelp = 910;
constexpr int kSaveHelp = 920;
constexpr int kDeleteHelp = 930;
constexpr int kRenameHelp = 940;

// Titles under which "&Speichern" does not save but asks for a title.
bool IsNamed(std::string_view title) {
  return !title.empty() && title != kUnnamedTitle && title != kDefaultsFileName;
}

// Shows the message of a failed operation; true when it was done.
bool Report(MainWindow& window, DataFileOutcome outcome) {
  switch (outcome) {
    case DataFileOutcome::Done:
      return true;
    case DataFileOutcome::Ignored:
      return false;
    case DataFileOutcome::NotOpened:
      window.ShowError(kNotOpenedString);
      return false;
    case DataFileOutcome::NotWritten:
      window.ShowError(kNotWrittenString);
      return false;
  }
  return false;
}

// Fills the list with the titles of the module and kind on screen; a bad header in the data
// file is reported, and the titles before it are listed.
void FillTitles(MainWindow& window, Control& list) {
  const TitleListing listing = ListTitles(window.Paths().dataFile, window.State());
  if (listing.problem == DataFileProblem::NotQvkFile) window.ShowError(kNotQvkFileString);
  if (listing.problem == DataFileProblem::WrongVersion) window.ShowError(kWrongVersionString);
  list.ClearItems();
  for (const std::string& title : listing.titles) list.AddItem(title);
}

// After a deletion or a renaming: the list anew, drawn once, with the selection where it was.
void RefillTitles(MainWindow& window, ModalDialog& dialog) {
  Control& list = dialog.Item(kTitleListId);
  const int previous = list.SelectedIndex();
  dialog.SetRedraw(false);
  FillTitles(window, list);
  list.SetSelectedIndex(previous);
  dialog.SetRedraw(true);
}

void StoreFields(MainWindow& window) {
  if (ShellForm* form = window.Form()) form->StoreFields();
}

void OpenTitle(MainWindow& window, std::string_view title) {
  InstrumentState& state = window.State();
  const LoadedInstrument loaded = LoadInstrument(window.Paths().dataFile, title, state);
  if (!Report(window, loaded.outcome) || !loaded.record) return;
  window.DestroyForm();
  window.SetInstrumentTitle(loaded.record->title);
  RecordDataToState(loaded.record->data, state);
  state.calculationDate = Today();
  state.model = 1;
  window.PostCommand(ModuleCommand(loaded.record->Module()));
}

void SaveTitle(MainWindow& window, std::string_view title) {
  StoreFields(window);
  if (!Report(window, SaveInstrument(window.Paths(), title, window.State()))) return;
  const std::string stored = StoredTitle(title);
  window.SetCaptionAfterDash(stored);
  window.SetInstrumentTitle(stored);
}

void ClearResult(MainWindow& window) {
  if (ShellForm* form = window.Form()) form->ClearResult();
}

enum class TitleCommand { Open, Save, Delete };

// "QVK_DATEI_LADEN", "QVK_DATEI_SICHERN", "QVK_DATEI_LOESCHEN": a title typed or chosen from
// the list; a double-click in the list acts as button 1. Open and save end the dialog, delete
// keeps it open for the next title.
class TitleDialog final : public CommandDialog {
 public:
  TitleDialog(MainWindow& window, TitleCommand command)
      : CommandDialog(window), command_(command) {}

 protected:
  void SetUp() override {
    Control& list = Dialog().Item(kTitleListId);
    list.SetTextLimit(kTitleTextLimit);
    FillTitles(Window(), list);
    list.SetSelectedIndex(0);
    Dialog().SetFocus(kTitleListId);
  }
  void OnControl(int controlId, Notification notification) override {
    const bool confirmed = (controlId == 1 && notification == Notification::Clicked) ||
                           (controlId == kTitleListId && notification == Notification::DoubleClicked);
    if (!confirmed) return;
    const std::string title = Dialog().Item(kTitleListId).Text();
    switch (command_) {
      case TitleCommand::Open:
        OpenTitle(Window(), title);
        Dialog().EndDialog(1);
        break;
      case TitleCommand::Save:
        SaveTitle(Window(), title);
        Dialog().EndDialog(1);
        break;
      case TitleCommand::Delete:
        Report(Window(), DeleteInstrument(Window().Paths(), title, Window().State()));
        RefillTitles(Window(), Dialog());
        break;
    }
  }

 private:
  TitleCommand command_;
};

// "QVK_UMBENENNEN": the new title, filled with the old one.
class NewTitleDialog final : public CommandDialog {
 public:
  NewTitleDialog(MainWindow& window, std::string oldTitle)
      : CommandDialog(window), title_(std::move(oldTitle)) {}

  const std::string& Title() const { return title_; }

 protected:
  void SetUp() override {
    Control& edit = Dialog().Item(kNewTitleId);
    edit.SetTextLimit(kTitleTextLimit);
    edit.SetText(title_);
    Dialog().SetFocus(kNewTitleId);
    edit.SetSelection({0, static_cast<int>(title_.size())});
  }
  void OnControl(int controlId, Notification notification) override {
    if (controlId != 1 || notification != Notification::Clicked) return;
    title_ = Dialog().Item(kNewTitleId).Text();
    Dialog().EndDialog(1);
  }

 private:
  std::string title_;
};

// "QVK_DATEI_UM": the title chosen in the list gets a new one; the dialog stays open.
class RenameDialog final : public CommandDialog {
 public:
  using CommandDialog::CommandDialog;

 protected:
  void SetUp() override {
    Control& list = Dialog().Item(kTitleListId);
    FillTitles(Window(), list);
    list.SetSelectedIndex(0);
    Dialog().SetFocus(kTitleListId);
  }
  void OnControl(int controlId, Notification notification) override {
    if (controlId != 1 || notification != Notification::Clicked) return;
    const Control& list = Dialog().Item(kTitleListId);
    if (list.SelectedIndex() < 0) return;  // nothing chosen, nothing to rename
    const std::string oldTitle = list.ItemText(list.SelectedIndex());
    NewTitleDialog ask(Window(), oldTitle);
    if (ask.Run(kRenameTitleDialog) == 1) {
      StoreFields(Window());
      Report(Window(),
             RenameInstrument(Window().Paths(), oldTitle, ask.Title(), Window().State()));
    }
    RefillTitles(Window(), Dialog());
  }
};

}  // namespace

int CommandDialog::Run(const DialogTemplate& dialogTemplate) {
  return window_.Services().frame.RunModalDialog(dialogTemplate, *this,
                                                 [this](ModalDialog& dialog) {
                                                   dialog_ = &dialog;
                                                   SetUp();
                                                 });
}

void CommandDialog::OnNotify(int controlId, Notification notification) {
  if (controlId == 2 && notification == Notification::Clicked) {
    dialog_->EndDialog(2);
  } else if (controlId == kHelpButtonId && notification == Notification::Clicked) {
    window_.ShowDialogHelp();
  } else {
    OnControl(controlId, notification);
  }
}

bool CommandDialog::OnCommand(int command) {
  if (command != kFieldHelpCommand) return false;
  window_.ShowDialogHelp();
  return true;
}

bool RunFileCommand(MainWindow& window, int command) {
  switch (command) {
    case 105:
      window.SetDialogHelpContext(kOpenHelp);
      TitleDialog(window, TitleCommand::Open).Run(kOpenDialog);
      return true;
    case 106:
      ClearResult(window);
      if (IsNamed(window.Title())) {
        SaveTitle(window, window.Title());
        return true;
      }
      [[fallthrough]];
    case 107:
      ClearResult(window);
      window.SetDialogHelpContext(kSaveHelp);
      TitleDialog(window, TitleCommand::Save).Run(kSaveDialog);
      return true;
    case 109:
      window.SetDialogHelpContext(kDeleteHelp);
      TitleDialog(window, TitleCommand::Delete).Run(kDeleteDialog);
      return true;
    case 104:
      window.SetDialogHelpContext(kRenameHelp);
      RenameDialog(window).Run(kRenameListDialog);
      return true;
    default:
      return false;
  }
}

}  // namespace qvk
