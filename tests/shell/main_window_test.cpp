/*
 * Drives the main window through a headless frame and platform and compares what they record with
 * what a user would see. A test opens the window on a factory that builds recording forms, sends
 * menu commands, accelerators or activation changes, then reads captions, messages, help requests
 * and the shared InstrumentState. Window, form and fixture work on that one state object, so
 * values pass between them through it. Destroying the window writes default.qvk and opening one
 * reads it back, so tests end one run before starting the next. The last tests cover the lock that
 * refuses a second instance.
 */
#include "shell/main_window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "platform/headless/headless_frame.h"
#include "resources/dialog_templates.h"
#include "shell/application.h"
#include "shell/instance_lock.h"
#include "storage/file_size_limit.h"
#include "state/instrument_codes.h"

namespace qvk {
namespace {

// Stands for an instrument form: keeps the contract the main window relies on (checks its
// module item, stores and resets InstrumentState when destroyed) and records what reaches it.
class RecordingForm final : public ShellForm, public PassiveDialogEvents {
 public:
  // The menu item is checked here, before any dialog exists. For module 0 that is command 100,
  // which the start test looks up in the frame.
  RecordingForm(const DialogTemplate& dialogTemplate, std::uint8_t module, HostWindow& host,
                DialogFactory& dialogs, InstrumentState& state, std::vector<int>& commands)
      : template_(dialogTemplate),
        module_(module),
        host_(host),
        dialogs_(dialogs),
        state_(state),
        commands_(commands) {
    host_.CheckModuleMenuItem(ModuleCommand(module_), true);
    state_.module = module_;
  }
  // The order matters: the price is stored first, then the reset wipes it. Module and kind are
  // copied out before Reset and written back after it, so a form built next still knows which
  // module and kind it belongs to.
  ~RecordingForm() override {
    state_.reals[9] = storedPrice;  // what the user typed, stored on destruction
    const auto module = state_.module;
    const auto kind = state_.kind;
    // Passing the date the state already holds carries it over the reset, so 150000 is still
    // 150000 after a rebuild.
    state_.Reset(state_.calculationDate);
    state_.module = module;
    state_.kind = kind;
    host_.SetInstrumentTitle("<unbenannt>");
    host_.CheckModuleMenuItem(ModuleCommand(module_), false);
  }

  // Has to run before FormDialog or one of the focus methods, because dialog_ is null until then.
  // The fit request made here is the one the start test finds in the frame, with 200 as the
  // control to cut at.
  bool CreateDialogWindow() override {
    dialog_ = dialogs_.CreateDialog(template_, *this);
    host_.FitToForm(true, false, 200);
    return true;
  }
  Dialog& FormDialog() override { return *dialog_; }
  // Records each command but claims only 801 to 806. A false result hands the command back to the
  // window: F1 sends 301, the form declines it, and the window then asks for field help.
  bool OnCommand(int command) override {
    commands_.push_back(command);
    return command >= 801 && command <= 806;
  }
  // The negative number keeps this call apart from command 301 in the same list, so a test can see
  // both and their order.
  void ShowFieldHelp() override { commands_.push_back(-301); }
  void StoreFields() override { state_.reals[9] = storedPrice; }
  void ClearResult() override { ++clearedResults; }
  // Only control 124 counts as an input field, which leaves 116 as a control that edit commands
  // must not touch.
  bool FocusedIsInputField() const override { return dialog_->FocusedId() == 124; }
  // Keeps the control's id until RestoreFocus hands it back to the dialog. Before the first save
  // the id is 0.
  void SaveFocus() override { savedFocus_ = dialog_->FocusedId(); }
  void RestoreFocus() override { dialog_->SetFocus(savedFocus_); }

  // Takes the place of typed text: a test sets it, and StoreFields or the destructor copies it to
  // reals[9]. Left alone, it stores an empty value.
  double storedPrice = kEmptyReal;
  int clearedResults = 0;

 private:
  const DialogTemplate& template_;
  std::uint8_t module_;
  HostWindow& host_;
  DialogFactory& dialogs_;
  InstrumentState& state_;
  std::vector<int>& commands_;
  std::unique_ptr<Dialog> dialog_;
  int savedFocus_ = 0;
};

// Owns everything the window refers to. window_ is declared last and so destroyed first, while the
// state, the frame and the platform still exist.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::temp_directory_path() /
                 ("qvk-shell-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted run of the same test may have left, since an old default.qvk would
    // change how the window starts.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    state_.Reset(150000);
  }
  void TearDown() override {
    // The window writes its defaults into the directory when it is destroyed, so it has to go
    // before the directory does.
    window_.reset();
    std::filesystem::remove_all(directory_);
  }

  // The returned function captures the fixture, reads the two failure flags at each call and so
  // can be made to fail after a good start.
  FormFactory Forms() {
    return [this](std::string_view name, std::uint8_t module,
                  HostWindow& host) -> std::unique_ptr<ShellForm> {
      // The name is noted before anything can fail, so builtForms_ counts attempts and not just
      // forms that were built.
      builtForms_.emplace_back(name);
      const DialogTemplate* dialogTemplate = FindDialogTemplate(name);
      // A null result means the form cannot be built, while the exception below means memory ran
      // out. The window answers them with different messages, and with both flags set this one
      // wins.
      if (dialogTemplate == nullptr || failBuild_) return nullptr;
      if (outOfMemory_) throw std::bad_alloc();
      auto form = std::make_unique<RecordingForm>(*dialogTemplate, module, host, frame_.Dialogs(),
                                                  state_, formCommands_);
      // The window owns the form. This plain pointer is valid only until the form is destroyed,
      // and the next successful build replaces it.
      form_ = form.get();
      return form;
    };
  }

  // The new window is built before the assignment destroys an old one. Tests that open twice
  // therefore reset window_ first; otherwise the new window would read default.qvk before the old
  // one had written it.
  MainWindow& Open() {
    window_ = std::make_unique<MainWindow>(ShellServices{frame_, platform_, platform_, platform_, platform_},
                                           state_, Forms(), directory_);
    return *window_;
  }

  std::filesystem::path directory_;
  HeadlessPlatform platform_;
  HeadlessFrame frame_{platform_};
  InstrumentState state_;
  std::vector<std::string> builtForms_;
  std::vector<int> formCommands_;
  RecordingForm* form_ = nullptr;
  bool failBuild_ = false;
  bool outOfMemory_ = false;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, StartsWithTheStockOptionFormAndItsCaption) {
  MainWindow& window = Open();
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
  EXPECT_EQ(builtForms_, std::vector<std::string>{"QVK_AKTIEN_OPTION"});
  EXPECT_TRUE(frame_.IsChecked(100));
  ASSERT_NE(frame_.Menu(), nullptr);
  EXPECT_EQ(frame_.Menu()->name, "QVK_MENU");
  ASSERT_NE(frame_.Accelerators(), nullptr);
  EXPECT_EQ(frame_.Accelerators()->name, "QVK_ACCELERATOR_TABLE");
  ASSERT_EQ(frame_.Fits().size(), 1u);
  EXPECT_EQ(frame_.Fits()[0].cutAtControlId, 200);
  EXPECT_FALSE(frame_.Fits()[0].redrawOn);
}

TEST_F(MainWindowTest, MenuHoldsEveryItemAndDisablesWhatIsNotBuiltYet) {
  Open();
  std::vector<std::string> popups;
  std::vector<int> commands;
  for (const MenuPopupTemplate& popup : frame_.Menu()->popups) {
    popups.emplace_back(popup.text);
    for (const MenuItemTemplate& item : popup.items) {
      // Entries with command 0 run nothing and are left out of the comparison.
      if (item.command != 0) commands.push_back(item.command);
    }
  }
  EXPECT_EQ(popups, (std::vector<std::string>{"&Datei", "&Bearbeiten", "&Modul", "&Analyse",
                                                "&Hilfe"}));
  EXPECT_EQ(commands,
            (std::vector<int>{108, 105, 106, 107, 109, 104, 110, 400, 800, 200, 201, 202, 203,
                              204, 401, 100, 101, 102, 103, 402, 403, 300, 301, 302, 308, 303, 304,
                              307}));
  for (int command : {108, 105, 106, 107, 109, 104, 110, 400, 800, 200, 100, 101, 102, 103, 300,
                      307}) {
    EXPECT_TRUE(frame_.IsEnabled(command)) << command;
  }
  // Shift+I opens the import's file dialog; cancelled, it changes nothing.
  EXPECT_TRUE(frame_.PressAccelerator(AcceleratorKey::Character, U'I', kShift));
  // Stops the test here if no dialog ran, since the next lines index the first entry.
  ASSERT_EQ(frame_.FileDialogsRun().size(), 1u);
  EXPECT_EQ(frame_.FileDialogsRun()[0].caption, "Importieren");
  EXPECT_EQ(frame_.FileDialogsRun()[0].pattern, "*.txt");
  EXPECT_EQ(builtForms_.size(), 1u);
  EXPECT_EQ(state_.module, 0);
  // "&Renten" and Shift+R build the bond option form.
  EXPECT_TRUE(frame_.PressAccelerator(AcceleratorKey::Character, U'R', kShift));
  EXPECT_EQ(builtForms_.back(), "QVK_RENTEN_OPTION");
  EXPECT_EQ(state_.module, 1);
}

TEST_F(MainWindowTest, CaptionRuleReplacesTheTextAfterTheAnchor) {
  MainWindow& window = Open();
  window.SetInstrumentTitle("BASF Call");
  // The title set before must survive a change of the module part: "BASF Call" stays while
  // "AKTIEN" becomes "WAREN".
  window.SetCaption("WAREN - ");
  EXPECT_EQ(frame_.Caption(), "QVK: WAREN - BASF Call");
  window.SetCaptionAfterDash("Bayer Put");
  EXPECT_EQ(frame_.Caption(), "QVK: WAREN - Bayer Put");
}

TEST_F(MainWindowTest, NewAndModuleCommandRebuildTheFormAndKeepModuleAndKind) {
  MainWindow& window = Open();
  // The old form's destructor writes 120 to reals[9] and then resets the state, which is why the
  // value is empty again after command 108.
  form_->storedPrice = 120.0;
  window.SetInstrumentTitle("Siemens");
  state_.iterations = 40;
  frame_.ChooseMenuItem(108);
  EXPECT_EQ(builtForms_.size(), 2u);
  EXPECT_EQ(state_.reals[9], kEmptyReal);  // the fresh form is empty
  EXPECT_EQ(state_.iterations, 40);
  EXPECT_EQ(state_.calculationDate, 150000);
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
  EXPECT_TRUE(frame_.IsChecked(100));

  // Shift+N rebuilds; Shift+A names the module and kind on screen and keeps the form.
  EXPECT_TRUE(frame_.PressAccelerator(AcceleratorKey::Character, U'N', kShift));
  EXPECT_EQ(builtForms_.size(), 3u);
  EXPECT_TRUE(frame_.PressAccelerator(AcceleratorKey::Character, U'A', kShift));
  // Command 100 names module 0 and kind 0, which are already on screen, so the count stays at 3
  // for the key and for the menu item.
  frame_.ChooseMenuItem(100);
  EXPECT_EQ(builtForms_.size(), 3u);

  // A kind whose form the module lacks counts as kind 0 (a form posts its module command
  // after setting the kind).
  state_.kind = 2;
  window.PostCommand(100);
  // A posted command waits in the frame until it is pumped; only then does the window turn kind 2
  // into 0.
  frame_.PumpPostedCommands();
  EXPECT_EQ(state_.kind, 0);
  EXPECT_EQ(builtForms_.back(), "QVK_AKTIEN_OPTION");
}

TEST_F(MainWindowTest, CommandsGoToTheFormFirst) {
  Open();
  frame_.PressAccelerator(AcceleratorKey::Tab, 0, 0);
  frame_.PressAccelerator(AcceleratorKey::Enter, 0, kShift);
  frame_.PressAccelerator(AcceleratorKey::F1, 0, 0);
  // Tab gives 801 and Shift+Enter 804, both claimed by the form. F1 gives 301, which it declines,
  // so -301 follows from the field help.
  EXPECT_EQ(formCommands_, (std::vector<int>{801, 804, 301, -301}));
  frame_.PressAccelerator(AcceleratorKey::F1, 0, kControl);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 10}));
}

TEST_F(MainWindowTest, HelpModeShowsTheContextOfTheMenuItemInsteadOfRunningIt) {
  MainWindow& window = Open();
  // F1 on a menu item turns help mode on for that one command. The mode must be off again
  // afterwards, or the next command would show help instead of running.
  frame_.PressF1InMenu(108);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 105}));
  EXPECT_FALSE(window.InHelpMode());
  EXPECT_EQ(builtForms_.size(), 1u);  // not rebuilt

  frame_.PressF1InMenu(800);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 135}));
  EXPECT_TRUE(platform_.Messages().empty());  // no exit question

  struct Case {
    int command;
    int context;
  };
  // In these cases the context grows by 5 with each command number inside a block: 200 gives 145
  // and 204 gives 145 + 4 * 5 = 165.
  for (const Case& c : {Case{100, 175}, Case{200, 145}, Case{204, 165}, Case{300, 205},
                        Case{301, 210}, Case{302, 215}, Case{307, 240}}) {
    frame_.PressF1InMenu(c.command);
    EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, c.context}));
  }
  EXPECT_EQ(MenuHelpContext(106), 115);
  EXPECT_EQ(MenuHelpContext(110), 132);
  // Command 307 was among the cases and normally runs a modal dialog, so an empty list shows that
  // help mode held it back.
  EXPECT_TRUE(frame_.ModalDialogsRun().empty());
}

TEST_F(MainWindowTest, HelpMenuCommands) {
  Open();
  frame_.ChooseMenuItem(300);
  frame_.ChooseMenuItem(302);
  frame_.ChooseMenuItem(308);
  frame_.ChooseMenuItem(303);
  frame_.ChooseMenuItem(304);
  // Comparing the whole list checks the order too, and that no command asked for help twice.
  EXPECT_EQ(platform_.HelpRequests(), (std::vector<HelpRequest>{{HelpRequestKind::Index, 0},
                                                                {HelpRequestKind::HelpOnHelp, 0},
                                                                {HelpRequestKind::Context, 5},
                                                                {HelpRequestKind::Context, 10},
                                                                {HelpRequestKind::Context, 15}}));
  frame_.ChooseMenuItem(307);
  EXPECT_EQ(frame_.ModalDialogsRun(), std::vector<std::string>{"VUR_IDIZOVU"});
}

TEST_F(MainWindowTest, ExitAsksFirstAndDoesNothingOnNo) {
  MainWindow& window = Open();
  // The answer must be scripted before the command, because the question is asked and answered
  // while the command runs.
  platform_.ScriptAnswer(MessageAnswer::No);
  frame_.ChooseMenuItem(800);
  ASSERT_EQ(platform_.Messages().size(), 1u);
  const RecordedMessage& question = platform_.Messages()[0];
  EXPECT_EQ(question.text, "Möchten Sie den Zandorix wirklich beenden?");
  EXPECT_EQ(question.caption, "Programmhinweis im Zandorix");
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_FALSE(frame_.IsClosed());
  EXPECT_TRUE(window.IsOpen());

  platform_.ScriptAnswer(MessageAnswer::Yes);
  frame_.ChooseMenuItem(800);
  EXPECT_TRUE(frame_.IsClosed());
}

TEST_F(MainWindowTest, SystemCloseAndCommand810CloseWithoutAsking) {
  MainWindow& window = Open();
  // Unlike 800, this command puts no question, so no answer is scripted.
  window.OnFrameCommand(810);
  EXPECT_TRUE(frame_.IsClosed());
  EXPECT_TRUE(platform_.Messages().empty());
}

TEST_F(MainWindowTest, EditCommandsWorkOnTheFocusedInputFieldOnly) {
  Open();
  Dialog& dialog = form_->FormDialog();
  dialog.Item(124).SetText("101,5");
  dialog.SetFocus(124);
  // The end of a selection is exclusive: 0 to 3 covers "101" and leaves ",5" behind when it is
  // cut.
  dialog.Item(124).SetSelection({0, 3});
  frame_.ChooseMenuItem(202);  // copy
  EXPECT_EQ(platform_.Clipboard(), "101");
  frame_.PressAccelerator(AcceleratorKey::Delete, 0, kShift);  // cut
  EXPECT_EQ(dialog.Item(124).Text(), ",5");
  frame_.PressAccelerator(AcceleratorKey::Backspace, 0, kControl | kAlt);  // undo
  EXPECT_EQ(dialog.Item(124).Text(), "101,5");

  // "Löschen" in the menu deletes the selection; Ctrl+Delete empties the whole field.
  dialog.Item(124).SetSelection({3, 5});
  frame_.ChooseMenuItem(204);
  EXPECT_EQ(dialog.Item(124).Text(), "101");
  // An empty selection shows that Ctrl+Delete works on the whole field, whatever is selected.
  dialog.Item(124).SetSelection({1, 1});
  frame_.PressAccelerator(AcceleratorKey::Delete, 0, kControl);
  EXPECT_EQ(dialog.Item(124).Text(), "");

  dialog.SetFocus(116);  // a control the form does not count as an input field here
  dialog.Item(116).SetText("abc");
  dialog.Item(116).SetSelection({0, 3});
  frame_.ChooseMenuItem(204);
  EXPECT_EQ(dialog.Item(116).Text(), "abc");
}

TEST_F(MainWindowTest, ActivationRestoresTheFocus) {
  MainWindow& window = Open();
  Dialog& dialog = form_->FormDialog();
  dialog.SetFocus(116);
  // Losing the activation saves the focused control and regaining it restores it. The focus is set
  // to 0 in between, so 116 can only come from the saved id.
  window.OnActivation(false);
  dialog.SetFocus(0);
  window.OnActivation(true);
  EXPECT_EQ(dialog.FocusedId(), 116);
}

TEST_F(MainWindowTest, DefaultsAreKeptFromOneRunToTheNext) {
  Open();
  state_.kind = 3;
  state_.iterations = 45;
  window_.reset();  // program end
  EXPECT_TRUE(platform_.Messages().empty());
  EXPECT_EQ(std::filesystem::file_size(directory_ / "default.qvk"), 218u);

  // Wipes the old values and moves to another day, so the kind and the 45 steps found after Open
  // come from the file.
  state_.Reset(150001);
  Open();
  EXPECT_EQ(state_.iterations, 45);
  EXPECT_EQ(state_.module, 0);
  EXPECT_EQ(state_.kind, 3);

  // A kind without a form in its module starts with the module's option.
  state_.kind = 2;
  window_.reset();
  state_.Reset(150001);
  Open();
  EXPECT_EQ(state_.module, 0);
  EXPECT_EQ(state_.kind, 0);
}

TEST_F(MainWindowTest, DefaultsNamingAModuleWithoutFormsStillStart) {
  InstrumentState saved;
  saved.module = 9;  // no module of the program
  saved.kind = 4;
  saved.iterations = 20;
  const RecordBytes bytes = EncodeRecord(MakeRecord("<unbenannt>", saved));
  // The stream is a temporary that closes at the end of the statement, so the whole record is on
  // disk before the window opens.
  std::ofstream(directory_ / "default.qvk", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), 218);
  MainWindow& window = Open();
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(state_.module, 0);
  // An unknown module falls back to 0 without discarding the rest of the record.
  EXPECT_EQ(state_.iterations, 20);
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
}

TEST_F(MainWindowTest, DefaultsThatCannotBeWrittenAreReportedAtTheEnd) {
  Open();
  // With the directory gone the file cannot be created. The platform outlives the window, so the
  // message can be read afterwards.
  std::filesystem::remove_all(directory_);
  window_.reset();
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text, "Die Datei 'default.qvk' konnte nicht geöffnet werden.");
  EXPECT_EQ(platform_.Messages()[0].caption, "Fehlermeldung im Zandorix");
  EXPECT_EQ(platform_.Messages()[0].icon, MessageIcon::Information);
}

// On a full disk the end says so, and the next start still finds the last record written.
TEST_F(MainWindowTest, DefaultsThatCannotBeWrittenKeepTheLastOnes) {
  Open();
  state_.iterations = 45;
  window_.reset();
  state_.Reset(150000);
  Open();
  state_.iterations = 20;
  {
    // 100 bytes is less than the 218 of a record, so writing breaks off partway. The limit ends
    // with the block, before the next start.
    FileSizeLimit full(100);
    window_.reset();
  }
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text,
            "Die Datei 'default.qvk' konnte zwar geöffnet, aber nicht geschrieben werden.");
  state_.Reset(150000);
  Open();
  // Finding 45 and not 20 means the failed write left the earlier record whole.
  EXPECT_EQ(state_.iterations, 45);
}

// Opening a FIFO for reading or writing would wait for the other end forever.
TEST_F(MainWindowTest, ADefaultsFileThatIsAFifoNeitherHangsTheStartNorTheEnd) {
  ASSERT_EQ(mkfifo((directory_ / "default.qvk").c_str(), 0600), 0);
  EXPECT_TRUE(Open().IsOpen());
  window_.reset();
  // One message in total: the start passes over the FIFO silently and the end reports it.
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text, "Die Datei 'default.qvk' konnte nicht geöffnet werden.");
  EXPECT_TRUE(std::filesystem::is_fifo(directory_ / "default.qvk"));
}

TEST_F(MainWindowTest, FirstFormThatCannotBeBuiltClosesTheWindow) {
  // Set before Open, because the window builds its first form while it is being constructed.
  failBuild_ = true;
  MainWindow& window = Open();
  EXPECT_FALSE(window.IsOpen());
  EXPECT_TRUE(frame_.IsClosed());
  ASSERT_EQ(platform_.Messages().size(), 1u);
  // A result of 0 from rfind with start position 0 means that the text begins with these words.
  EXPECT_EQ(platform_.Messages()[0].text.rfind("Für dieses Programm steht nicht genügend", 0), 0u);
}

TEST_F(MainWindowTest, RunningOutOfMemoryWhileBuildingAFormEndsTheProgram) {
  const auto saysLowMemory = [this] {
    ASSERT_EQ(platform_.Messages().size(), 1u);
    const RecordedMessage& message = platform_.Messages()[0];
    EXPECT_EQ(message.text.rfind("Der Arbeitsspeicher wird knapp. Aus Sicherheitsgründen", 0), 0u);
    EXPECT_EQ(message.caption, "Fehlermeldung im Zandorix");
    EXPECT_EQ(message.icon, MessageIcon::Information);
  };
  MainWindow& window = Open();
  // Set after Open, so the first form succeeds and the exception comes from the rebuild that
  // command 108 asks for.
  outOfMemory_ = true;
  frame_.ChooseMenuItem(108);
  EXPECT_FALSE(window.IsOpen());
  EXPECT_TRUE(frame_.IsClosed());
  saysLowMemory();

  // At start the same box, and not the one about a first form that cannot be built.
  window_.reset();
  // Cleared after the old window is gone, so the count of one covers just the new start.
  platform_.ClearMessages();
  EXPECT_FALSE(Open().IsOpen());
  saysLowMemory();
}

TEST_F(MainWindowTest, SecondInstanceIsRefused) {
  const std::filesystem::path lockFile = directory_ / "qvk.lock";
  // Held to the end of the test. Both attempts come from one process, so the lock has to refuse a
  // second holder even there.
  const auto first = InstanceLock::Acquire(lockFile);
  ASSERT_TRUE(first.has_value());
  // The running instance is called: the lock file's time moves on.
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  // A full day back makes the later change of time plain even where file times are coarse.
  std::filesystem::last_write_time(lockFile, longAgo);

  bool loopRan = false;
  ApplicationSetup setup{{},         {frame_, platform_, platform_, platform_, platform_},
                         Forms(),    lockFile,
                         directory_, [&loopRan] { loopRan = true; },
                         {}};
  InstrumentState state;
  EXPECT_EQ(RunApplication(setup, state), 1);
  EXPECT_FALSE(loopRan);
  // The refusal comes before a window exists, so no form is asked for.
  EXPECT_TRUE(builtForms_.empty());
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text,
            "Das Programm Zandorix kann nicht mehrmals gleichzeitig ausgeführt werden.");
  EXPECT_EQ(platform_.Messages()[0].caption, "Fehler bei der Programmausführung");
  EXPECT_EQ(platform_.Messages()[0].icon, MessageIcon::Exclamation);
  EXPECT_GT(std::filesystem::last_write_time(lockFile), longAgo);
}

TEST_F(MainWindowTest, ApplicationRunsTheLoopWhenAlone) {
  bool loopRan = false;
  ApplicationSetup setup{{},         {frame_, platform_, platform_, platform_, platform_},
                         Forms(),    directory_ / "qvk.lock",
                         directory_, [&loopRan] { loopRan = true; },
                         {}};
  // The forms from Forms() write to state_, so the application must be given that same object for
  // window and form to agree.
  EXPECT_EQ(RunApplication(setup, state_), 0);
  EXPECT_TRUE(loopRan);
  EXPECT_EQ(builtForms_, std::vector<std::string>{"QVK_AKTIEN_OPTION"});
  // The lock went with the program.
  EXPECT_TRUE(InstanceLock::Acquire(directory_ / "qvk.lock").has_value());
}

// The lock file may lie in a directory that every user can write to, so it must not let
// somebody else keep the program from starting or make it create files elsewhere.
TEST_F(MainWindowTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
  const std::filesystem::path target = directory_ / "elsewhere";
  const std::filesystem::path lockFile = directory_ / "qvk.lock";
  // The target does not exist, so opening the link in the ordinary way with permission to create
  // would make a file there. The last check looks for exactly that.
  std::filesystem::create_symlink(target, lockFile);
  EXPECT_TRUE(InstanceLock::Acquire(lockFile).has_value());
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(MainWindowTest, ALockFileOfAnotherUserDoesNotKeepTheProgramFromStarting) {
  // Only root may give a file away with chown, so the test is skipped for other users.
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const std::filesystem::path lockFile = directory_ / "qvk.lock";
  std::ofstream(lockFile).put('x');
  ASSERT_EQ(chown(lockFile.c_str(), 4321, 4321), 0);
  std::filesystem::permissions(lockFile, std::filesystem::perms::all);
  const int other = open(lockFile.c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  // The lock is really held through this descriptor while Acquire runs, so success shows that a
  // foreign file's lock does not count. Closing the descriptor earlier would release it and prove
  // nothing.
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(InstanceLock::Acquire(lockFile).has_value());
  close(other);
}

}  // namespace
}  // namespace qvk
