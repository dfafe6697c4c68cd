// The file commands through the main window with the real stock option form, as a user works
// them: the menu, the dialogs, the caption, the messages.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/text.h"
#include "shell_host.h"
#include "storage/data_file.h"
#include "storage/file_size_limit.h"

namespace qvk {
namespace {

using Script = std::function<void(UserDriver&)>;

class FileCommandsTest : public ShellTest {
 protected:
  // Chooses the menu item; each modal dialog it opens is worked by the next script.
  void Choose(int command, std::initializer_list<Script> scripts = {}) {
    for (const Script& script : scripts) {
      frame_.ScriptModal([script](HeadlessDialog& dialog) {
        UserDriver user(dialog);
        script(user);
      });
    }
    frame_.ChooseMenuItem(command);
  }
  // Replaces the text of the title field as typed.
  static void TypeTitle(UserDriver& user, int id, std::string_view title) {
    user.Click(id);
    user[id].SetSelection({0, 1000});
    user.Type(title.empty() ? "\b" : title);
  }
  static std::vector<std::string> Items(UserDriver& user) {
    std::vector<std::string> items;
    for (int i = 0; i < user[103].ItemCount(); ++i) items.push_back(user[103].ItemText(i));
    return items;
  }
  void TypePrice(std::string_view price) {
    UserDriver user = User();
    user.Click(124);
    user[124].SetSelection({0, 1000});
    user.Type(price);
  }
  // Titles and stock prices of the data file, in file order.
  std::vector<std::pair<std::string, double>> Records() {
    std::vector<std::pair<std::string, double>> records;
    for (const InstrumentRecord& record : ScanDataFile(window_->Paths().dataFile).records) {
      InstrumentState state;
      RecordDataToState(record.data, state);
      records.emplace_back(record.title, state.reals[9]);
    }
    return records;
  }
  void WriteRecords(const std::vector<InstrumentRecord>& records, const std::string& tail = {}) {
    std::ofstream out(window_->Paths().dataFile, std::ios::binary | std::ios::trunc);
    for (const InstrumentRecord& record : records) {
      const RecordBytes bytes = EncodeRecord(record);
      out.write(reinterpret_cast<const char*>(bytes.data()), 218);
    }
    out << tail;
  }
  static InstrumentRecord Record(std::string_view title, std::uint8_t kind, double price) {
    InstrumentState state;
    state.kind = kind;
    state.reals[9] = price;
    state.calculationDate = DateToDayNumber(1, 3, 1995);
    state.model = 0;
    return MakeRecord(title, state);
  }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const RecordedMessage& message : platform_.Messages()) {
      EXPECT_EQ(message.caption, "Fehlermeldung im Zandorix");
      EXPECT_EQ(message.icon, MessageIcon::Information);
      texts.push_back(message.text);
    }
    platform_.ClearMessages();
    return texts;
  }

  const std::string kNotOpened = "Die gewünschte Datei konnte nicht geöffnet werden.";
  const std::string kNotWritten =
      "Die ausgewählte Datei konnte zwar geöffnet, aber nicht geschrieben werden.";
};

using RecordList = std::vector<std::pair<std::string, double>>;

TEST_F(FileCommandsTest, TheFileItemsAreEnabled) {
  for (int command : {105, 106, 107, 109, 104}) EXPECT_TRUE(frame_.IsEnabled(command)) << command;
}

TEST_F(FileCommandsTest, SaveAsksForATitleOnceThenReplacesTheRecordInPlace) {
  TypePrice("100");
  Choose(106, {[&](UserDriver& user) {  // unnamed: "&Speichern" asks as "S&peichern unter"
    EXPECT_TRUE(Items(user).empty());
    TypeTitle(user, 103, "BASF Call");
    user.Click(1);
  }});
  EXPECT_EQ(frame_.ModalDialogsRun(), std::vector<std::string>{"QVK_DATEI_SICHERN"});
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - BASF Call");
  EXPECT_EQ(window_->Title(), "BASF Call");

  TypePrice("120");
  Choose(107, {[&](UserDriver& user) {
    EXPECT_EQ(Items(user), std::vector<std::string>{"BASF Call"});
    TypeTitle(user, 103, "Bayer Put");
    user.Click(1);
  }});
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - Bayer Put");

  // Named: saved without a dialog, in place.
  TypePrice("125");
  Choose(106);
  EXPECT_EQ(frame_.ModalDialogsRun().size(), 2u);
  TypePrice("105");
  Choose(107, {[&](UserDriver& user) {
    user.Choose(103, "BASF Call");
    user.Click(1);
  }});
  EXPECT_EQ(Records(), (RecordList{{"BASF Call", 105.0}, {"Bayer Put", 125.0}}));
  EXPECT_TRUE(MessageTexts().empty());

  // A title the file cannot hold is not saved, and the window keeps its title.
  Choose(107, {[&](UserDriver& user) {
    TypeTitle(user, 103, " führendes Leerzeichen");
    user.Click(1);
  }});
  EXPECT_EQ(Records().size(), 2u);
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - BASF Call");
}

TEST_F(FileCommandsTest, SaveTakesAShownResultOffTheScreenFirst) {
  UserDriver user = User();
  FillStockOption(user);
  user.Press(Key::Enter);
  ASSERT_FALSE(user[107].Text().empty());
  Choose(107, {[&](UserDriver& dialog) { dialog.Click(2); }});
  EXPECT_EQ(User()[107].Text(), "");
}

TEST_F(FileCommandsTest, TitlesAreCutAndShownInTheFormTheFileHolds) {
  TypePrice("100");
  const std::string typed = "Ωmega Call Dezember 1996 Serie A und mehr";
  const std::string stored = "?mega Call Dezember 1996 Serie ";  // 31 characters
  Choose(107, {[&](UserDriver& user) {
    TypeTitle(user, 103, typed.substr(0, 40));  // the field takes 32 characters
    EXPECT_EQ(DecodeUtf8(user[103].Text()).size(), 32u);
    user.Click(1);
  }});
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - " + stored);
  Choose(106);  // under the stored title: the same record
  Choose(105, {[&](UserDriver& user) {
    EXPECT_EQ(Items(user), std::vector<std::string>{stored});
    user.Click(2);
  }});
  EXPECT_EQ(Records().size(), 1u);
}

TEST_F(FileCommandsTest, OpenListsTheKindOnScreenSortedAndSetsTodaysDate) {
  WriteRecords({Record("Zeta", 0, 10.0), Record("BASF", 1, 20.0), Record("alpha", 0, 30.0),
                Record("BASF", 0, 40.0)});
  Choose(105, {[&](UserDriver& user) {
    // The same title stored for the future is not offered here.
    EXPECT_EQ(Items(user), (std::vector<std::string>{"alpha", "BASF", "Zeta"}));
    EXPECT_EQ(user[103].SelectedIndex(), 0);
    EXPECT_EQ(user[103].Text(), "alpha");
    user.DoubleClick(103, 1);
  }});
  EXPECT_EQ(frame_.ModalDialogsRun(), std::vector<std::string>{"QVK_DATEI_LADEN"});
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - BASF");
  UserDriver form = User();
  EXPECT_EQ(form[124].Text(), "40,00");
  EXPECT_EQ(form[118].Text(), "24.12.2026");  // today, not the stored 01.03.1995
  EXPECT_EQ(state_.model, 1);
  // Opened instruments save under their title without a dialog.
  TypePrice("41");
  Choose(106);
  EXPECT_EQ(Records()[3], (std::pair<std::string, double>{"BASF", 41.0}));
  EXPECT_EQ(frame_.ModalDialogsRun().size(), 1u);

  // A typed title that is not stored changes nothing; "&Neu" forgets the title.
  Choose(105, {[&](UserDriver& user) {
    TypeTitle(user, 103, "basf");
    user.Click(1);
  }});
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - BASF");
  frame_.ChooseMenuItem(108);
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(FileCommandsTest, DeleteStaysOpenAndKeepsTheSelectionIndex) {
  WriteRecords({Record("A", 0, 1.0), Record("B", 0, 2.0), Record("C", 0, 3.0),
                Record("B", 1, 4.0)});
  Choose(109, {[&](UserDriver& user) {
    user.Choose(103, "B");
    user.Click(1);
    EXPECT_EQ(Items(user), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(user[103].Text(), "C");  // the entry now at index 1
    user.Click(1);
    EXPECT_EQ(Items(user), std::vector<std::string>{"A"});
    EXPECT_EQ(user[103].SelectedIndex(), -1);  // index 1 is gone: nothing selected
    user.DoubleClick(103, 0);
    EXPECT_TRUE(Items(user).empty());
    user.Click(2);
  }});
  // The future of the same title stays.
  EXPECT_EQ(Records(), (RecordList{{"B", 4.0}}));

  // The last record deleted leaves an empty data file and an empty list.
  WriteRecords({Record("A", 0, 1.0)});
  Choose(109, {[&](UserDriver& user) {
    user.Click(1);
    EXPECT_TRUE(Items(user).empty());
    EXPECT_EQ(user[103].Text(), "");
    user.Click(2);
  }});
  EXPECT_EQ(std::filesystem::file_size(window_->Paths().dataFile), 0u);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(FileCommandsTest, RenameAsksForTheNewTitleAndLeavesTheCaption) {
  WriteRecords({Record("A", 0, 1.0), Record("B", 0, 2.0)});
  Choose(105, {[&](UserDriver& user) { user.Click(1); }});  // opens "A"
  ASSERT_EQ(frame_.Caption(), "QVK: AKTIEN - A");
  Choose(104, {[&](UserDriver& user) {
                 EXPECT_EQ(user[103].Class(), ControlClass::ListBox);
                 EXPECT_EQ(Items(user), (std::vector<std::string>{"A", "B"}));
                 user.Click(1);  // "A", selected first
                 EXPECT_EQ(Items(user), (std::vector<std::string>{"B", "Neuer Titel für A"}));
                 EXPECT_EQ(user[103].SelectedIndex(), 0);
                 user.Click(1);  // "B", but the user cancels the new title
                 EXPECT_EQ(Items(user), (std::vector<std::string>{"B", "Neuer Titel für A"}));
                 user.Click(2);
               },
               [&](UserDriver& user) {
                 EXPECT_EQ(user[102].Text(), "A");
                 TypeTitle(user, 102, "Neuer Titel für A");
                 user.Click(1);
               },
               [&](UserDriver& user) { user.Click(2); }});
  EXPECT_EQ(frame_.ModalDialogsRun(),
            (std::vector<std::string>{"QVK_DATEI_LADEN", "QVK_DATEI_UM", "QVK_UMBENENNEN",
                                      "QVK_UMBENENNEN"}));
  EXPECT_EQ(Records(), (RecordList{{"Neuer Titel für A", 1.0}, {"B", 2.0}}));
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - A");
  EXPECT_EQ(window_->Title(), "A");
}

TEST_F(FileCommandsTest, F1AndTheHelpButtonShowTheHelpOfTheOpenDialog) {
  const struct {
    int command;
    int context;
  } cases[] = {{105, 910}, {107, 920}, {109, 930}, {104, 940}};
  for (const auto& c : cases) {
    const std::size_t before = platform_.HelpRequests().size();
    Choose(c.command, {[&](UserDriver& user) {
      EXPECT_TRUE(user.Dialog().Events().OnCommand(301));  // F1
      user.Click(106);
      user.Click(2);
    }});
    const HelpRequest shown{HelpRequestKind::Context, c.context};
    EXPECT_EQ(std::vector<HelpRequest>(platform_.HelpRequests().begin() +
                                           static_cast<std::ptrdiff_t>(before),
                                       platform_.HelpRequests().end()),
              (std::vector<HelpRequest>{shown, shown}))
        << c.command;
  }
  // In help mode the menu item shows its own topic and opens nothing.
  frame_.PressF1InMenu(105);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 110}));
  EXPECT_EQ(frame_.ModalDialogsRun().size(), 4u);
}

// 80 and 81 from a damaged file: the titles before the bad header are still offered.
TEST_F(FileCommandsTest, ACorruptHeaderIsReportedWhenTheTitlesAreListed) {
  InstrumentRecord oldVersion = Record("alt", 0, 1.0);
  oldVersion.version = 1;
  InstrumentRecord foreign = Record("fremd", 0, 1.0);
  foreign.magic = 4711;
  const struct {
    InstrumentRecord bad;
    std::string message;
  } cases[] = {
      {oldVersion,
       "Die Datei hat nicht die richtige Versionsnummer. Bitte löschen Sie die Datei bei "
       "nächster Gelegenheit."},
      {foreign, "Diese Datei ist keine QVK-Datei."},
  };
  for (const auto& c : cases) {
    WriteRecords({Record("A", 0, 1.0), c.bad, Record("B", 0, 2.0)});
    Choose(105, {[&](UserDriver& user) {
      EXPECT_EQ(Items(user), std::vector<std::string>{"A"});
      user.Click(2);
    }});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
  }
}

// 84 and 83 from real causes; the data file stays as it was and so does the caption.
TEST_F(FileCommandsTest, FailuresSayWhatWentWrongAndChangeNothing) {
  const std::filesystem::path& dataFile = window_->Paths().dataFile;
  const std::filesystem::path& tempFile = window_->Paths().tempFile;
  const auto saveAs = [&](std::string_view title) {
    Choose(107, {[&](UserDriver& user) {
      TypeTitle(user, 103, title);
      user.Click(1);
    }});
  };

  // A directory where the data file should be: it cannot be opened.
  std::filesystem::create_directory(dataFile);
  Choose(105, {[&](UserDriver& user) {
    EXPECT_TRUE(Items(user).empty());  // listing says nothing
    TypeTitle(user, 103, "A");
    user.Click(1);
  }});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotOpened});
  saveAs("A");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotOpened});
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
  std::filesystem::remove(dataFile);

  // Without a data file, delete has nothing to open.
  Choose(109, {[&](UserDriver& user) {
    TypeTitle(user, 103, "A");
    user.Click(1);
    user.Click(2);
  }});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotOpened});

  WriteRecords({Record("A", 0, 1.0), Record("Z", 0, 2.0)});
  const RecordList before = Records();
  const auto write_time = std::filesystem::last_write_time(dataFile);
  // A directory where the temporary file should be: it cannot be created.
  std::filesystem::create_directory(tempFile);
  saveAs("B");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotOpened});
  std::filesystem::remove(tempFile);

  // A full disk: the new content cannot be written.
  {
    FileSizeLimit full(100);
    saveAs("B");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotWritten});
    Choose(104, {[&](UserDriver& user) {
                   user.Click(1);
                   user.Click(2);
                 },
                 [&](UserDriver& user) {
                   TypeTitle(user, 102, "Neu");
                   user.Click(1);
                 }});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotWritten});
    Choose(109, {[&](UserDriver& user) {
      user.Click(1);
      EXPECT_EQ(Items(user), (std::vector<std::string>{"A", "Z"}));
      user.Click(2);
    }});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotWritten});
  }
  EXPECT_EQ(Records(), before);
  EXPECT_EQ(std::filesystem::last_write_time(dataFile), write_time);
  EXPECT_FALSE(std::filesystem::exists(tempFile));
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
}

}  // namespace
}  // namespace qvk
