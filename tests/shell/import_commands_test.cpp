// The import (110) and export (400) commands through the main window: the file dialog, the
// preview with every bad line in red, what the import stores and shows afterwards, help.

#include <fstream>
#include <sstream>

#include "resources/string_table.h"
#include "shell_host.h"
#include "state/instrument_codes.h"
#include "storage/data_file.h"

namespace qvk {
namespace {

constexpr std::string_view kHeader = "Modul=Aktien\nArt=Option\nVersion=1\n";
// Everything after the title, to be appended to a name. With the title as field 1, the expiry date
// 24.12.2027 is field 6.
constexpr std::string_view kRest = ";C;E;X;95;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n";

class ImportCommandTest : public ShellTest {
 protected:
  // Each call overwrites the same import.txt. Binary mode keeps the line ends as given, and the
  // temporary stream closes the file before the path is returned.
  std::filesystem::path WriteImportFile(const std::string& text) {
    const std::filesystem::path file = directory_ / "import.txt";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  void ChooseFile(const std::filesystem::path& file) {
    frame_.ScriptFileChoice([file](const FileChoice&) { return file; });
  }
  // The preview's lines as shown, with their colours.
  struct Shown {
    std::string summary;
    std::vector<std::string> items;
    std::vector<bool> red;
  };
  // Runs the import of `file`, pressing `button` in the preview.
  Shown Import(const std::filesystem::path& file, int button) {
    // Both answers, the file and the button, must be scripted before the menu item is chosen,
    // because the command runs through its dialogs within that call. If no preview opens, the
    // returned lines stay empty.
    ChooseFile(file);
    Shown shown;
    frame_.ScriptModal([&shown, button](HeadlessDialog& dialog) {
      shown.summary = dialog.Item(101).Text();
      const Control& list = dialog.Item(102);
      for (int i = 0; i < list.ItemCount(); ++i) {
        shown.items.push_back(list.ItemText(i));
        // Only the presence of a colour is recorded, not which one it is.
        shown.red.push_back(list.ItemColour(i).has_value());
      }
      dialog.Events().OnNotify(button, Notification::Clicked);
    });
    frame_.ChooseMenuItem(110);
    return shown;
  }
  // Reads the data file from disk, so the tests see what was really stored and not what the window
  // holds.
  std::vector<InstrumentRecord> Records() { return ScanDataFile(window_->Paths().dataFile).records; }
};

TEST_F(ImportCommandTest, ThePreviewShowsEveryLineAndTheBadOnesInRed) {
  const auto file = WriteImportFile(std::string(kHeader) + "BASF" + std::string(kRest) +
                                    "Bayer;C;E;X;95;30.02.2027;5;25;X;100;X;X;X;X;X;X;J\n"
                                    "Hoechst;P;A;X;90;24.12.2027;5;X;4,5;100;X;X;X;X;X;X;J\n"
                                    "Kurz;C\n");
  // Button 2 cancels the preview, so the first pass only looks at it.
  const Shown shown = Import(file, 2);
  ASSERT_EQ(frame_.ModalDialogsRun().back(), "QVK_IMPORT_VORSCHAU");
  ASSERT_EQ(shown.items.size(), 5u);  // the column heads and four lines
  // Item 0 is the heading, so data line n is item n. Bayer has a 30 February and Kurz breaks off
  // after two fields; BASF and Hoechst are good.
  EXPECT_EQ(shown.red, (std::vector<bool>{false, false, true, false, true}));
  EXPECT_NE(shown.items[1].find("BASF"), std::string::npos);
  EXPECT_NE(shown.items[1].find("Theoretischer Wert"), std::string::npos);
  // The X in field 4 of the file appears as N in the preview.
  EXPECT_NE(shown.items[1].find("C; E; N; 95; 24.12.2027; 5; 25; X; 100"), std::string::npos);
  EXPECT_NE(shown.items[2].find("Datumsangabe in \"import.txt\" in Zeile 5, 6. Feld erwartet."),
            std::string::npos);
  // BASF has 25 in field 8 and X in field 9, Hoechst has X in field 8 and 4,5 in field 9, and the
  // preview shows a different calculation for each.
  EXPECT_NE(shown.items[3].find("Implizite Volatilität"), std::string::npos);
  EXPECT_NE(shown.items[4].find("Das Dateiende in Datei"), std::string::npos);
  EXPECT_NE(shown.summary.find("4 Zeilen"), std::string::npos);
  EXPECT_NE(shown.summary.find("2 fehlerhafte"), std::string::npos);
  // "Abbrechen" stores nothing and says nothing.
  EXPECT_FALSE(std::filesystem::exists(window_->Paths().dataFile));
  EXPECT_TRUE(platform_.Messages().empty());

  // "Importieren" stores the line before the first bad one and reports that line.
  Import(file, 1);
  // Storing stops at the first bad line: Hoechst is good but comes after Bayer, so BASF is the
  // only record.
  const std::vector<InstrumentRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].title, "BASF");
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].caption, "Fehlermeldung im Zandorix");
  EXPECT_EQ(platform_.Messages()[0].text,
            "Datumsangabe in \"" + file.string() + "\" in Zeile 5, 6. Feld erwartet.");
}

// Neither imported title belongs to the unnamed instrument on screen, so the typed values and the
// caption must survive the import.
TEST_F(ImportCommandTest, AGoodImportSaysSoAndKeepsTheFormOnScreen) {
  UserDriver user = User();
  FillStockOption(user);
  Import(WriteImportFile(std::string(kHeader) + "BASF" + std::string(kRest) + "Bayer" +
                         std::string(kRest)),
         1);
  EXPECT_EQ(Records().size(), 2u);
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text, "Import erfolgreich durchgeführt!");
  EXPECT_EQ(platform_.Messages()[0].caption, "Programmhinweis im Zandorix");
  EXPECT_EQ(platform_.Messages()[0].icon, MessageIcon::Information);
  // The instrument on screen is as typed.
  EXPECT_EQ(platform_.LastDialog()->Item(116).Text(), "95,00");
  EXPECT_EQ(state_.reals[9], 100.0);
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
}

TEST_F(ImportCommandTest, ImportingTheTitleOnScreenShowsItsImportedValues) {
  UserDriver user = User();
  FillStockOption(user);
  // Answers the dialog of the save command below: the title goes into control 103 and button 1
  // confirms.
  frame_.ScriptModal([](HeadlessDialog& dialog) {
    dialog.Item(103).SetText("BASF");
    dialog.Events().OnNotify(1, Notification::Clicked);
  });
  frame_.ChooseMenuItem(107);  // saved as "BASF"
  ASSERT_EQ(window_->Title(), "BASF");
  // The price in the file is 88 against the 95 of the filled-in form, so the checks below can tell
  // imported values from typed ones.
  Import(WriteImportFile(std::string(kHeader) +
                         "BASF;C;E;X;88;24.12.2027;5;25;X;100;X;X;X;X;X;X;J\n"),
         1);
  // Unlike the import of other titles, this one brings no success message; the new values on
  // screen are the only sign.
  EXPECT_TRUE(platform_.Messages().empty());
  EXPECT_EQ(platform_.LastDialog()->Item(116).Text(), "88,00");
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - BASF");
  EXPECT_EQ(state_.reals[0], 88.0);
}

TEST_F(ImportCommandTest, FileErrorsAreReportedWithoutAPreview) {
  Import(WriteImportFile("Modul=Aktien\nArt=Anleihe\nVersion=1\n"), 1);
  Import(directory_ / "fehlt.txt", 1);
  // Import also scripts a preview, but neither file gets that far: the first has a kind that does
  // not fit in its header, the second does not exist.
  EXPECT_EQ(frame_.ModalDialogsRun().size(), 0u);
  ASSERT_EQ(platform_.Messages().size(), 2u);
  EXPECT_EQ(platform_.Messages()[0].text,
            "Die \"Art\"-Zeile in \"" + (directory_ / "import.txt").string() +
                "\" ist nicht korrekt.");
  EXPECT_EQ(platform_.Messages()[1].text,
            "Konnte die Importdatei \"" + (directory_ / "fehlt.txt").string() + "\" nicht öffnen.");
  // A cancelled file dialog does nothing.
  frame_.ChooseMenuItem(110);
  // Still the two messages from above, as no file choice was scripted for this last command.
  EXPECT_EQ(platform_.Messages().size(), 2u);
}

TEST_F(ImportCommandTest, HelpOfTheFileDialogAndThePreview) {
  frame_.ScriptFileChoice([](const FileChoice& choice) -> std::optional<std::filesystem::path> {
    // Calls the help of the file dialog, then returns no file, which cancels the import.
    choice.help();
    return std::nullopt;
  });
  frame_.ChooseMenuItem(110);
  ASSERT_EQ(platform_.HelpRequests().size(), 1u);
  EXPECT_EQ(platform_.HelpRequests()[0], (HelpRequest{HelpRequestKind::Context, 950}));

  // A file with only the header is enough to open the preview.
  ChooseFile(WriteImportFile(std::string(kHeader)));
  frame_.ScriptModal([](HeadlessDialog& dialog) {
    dialog.Events().OnNotify(106, Notification::Clicked);
    dialog.Events().OnCommand(301);  // F1
    dialog.Events().OnNotify(2, Notification::Clicked);
  });
  frame_.ChooseMenuItem(110);
  // One request from the file dialog, then one each from the button and from F1 in the preview.
  EXPECT_EQ(platform_.HelpRequests().size(), 3u);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 950}));

  // In help mode the menu items show their topics.
  frame_.PressF1InMenu(110);
  // The topic of the menu item is a different one from the topic of the dialogs that the same
  // command opens.
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 132}));
  frame_.PressF1InMenu(400);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 960}));
}

TEST_F(ImportCommandTest, TheExportWritesTheKindOnScreenAndIsOffWhereThereIsNoFormat) {
  InstrumentState other = state_;
  // Two copies of the state that differ in kind, so the export has one instrument to write and one
  // to leave out.
  other.reals[0] = 90.0;
  InstrumentState future = state_;
  future.kind = kFutureKind;
  ASSERT_EQ(SaveInstrument(window_->Paths(), "Eins", other), DataFileOutcome::Done);
  ASSERT_EQ(SaveInstrument(window_->Paths(), "Future", future), DataFileOutcome::Done);
  const std::filesystem::path target = directory_ / "export.txt";
  frame_.ScriptFileChoice([&](const FileChoice& choice) -> std::optional<std::filesystem::path> {
    EXPECT_TRUE(choice.save);
    EXPECT_EQ(choice.suggestedName, "Aktien_Option.txt");
    choice.help();
    return target;
  });
  EXPECT_TRUE(frame_.IsEnabled(400));
  frame_.ChooseMenuItem(400);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 960}));
  // Binary mode, so that the carriage returns written by the export reach the comparison.
  std::ifstream in(target, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  // The header has 14 + 12 + 11 = 37 characters, counting two for each line end.
  EXPECT_EQ(content.str().substr(0, 37), "Modul=Aktien\r\nArt=Option\r\nVersion=1\r\n");
  EXPECT_NE(content.str().find("Eins;C;A;N;90;"), std::string::npos);
  EXPECT_EQ(content.str().find("Future"), std::string::npos);
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text, "Export erfolgreich durchgeführt: 1 Instrument in \"" +
                                              target.string() + "\".");

  // The bond has no import format.
  state_.module = kBondModule;
  state_.kind = kBondKind;
  // The state was changed directly, so the form must be rebuilt before the menu item reflects the
  // new kind.
  ASSERT_TRUE(window_->BuildForm(true));
  EXPECT_FALSE(frame_.IsEnabled(400));
  // The module is still the bond one; changing the kind alone makes the export available again.
  state_.kind = kOptionKind;
  ASSERT_TRUE(window_->BuildForm(true));
  EXPECT_TRUE(frame_.IsEnabled(400));
}

}  // namespace
}  // namespace qvk
