/*
 * Runs the import and export commands of the main window. An import goes from the file dialog
 * through an ImportReader into a vector of parsed lines, which a modal preview shows and
 * StoreImportLines saves once button 1 confirms. If the instrument on screen was the one imported,
 * its form is then built anew through a posted command. An export takes the instrument definition
 * for the module and kind in the window's state and writes from the data file to the chosen text
 * file.
 */
#include "shell/import_commands.h"

#include <string>
#include <vector>

#include "engine/text.h"
#include "instruments/instrument.h"
#include "resources/dialog_templates.h"
#include "resources/main_window.h"
#include "resources/string_table.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "state/instrument_codes.h"
#include "storage/export_file.h"
#include "storage/import_file.h"

namespace qvk {

namespace {

constexpr int kImportHelp = 950;
constexpr int kExportHelp = 960;
constexpr int kNoticeCaptionString = 1;
constexpr int kWrongVersionString = 80;
constexpr int kNotQvkFileString = 81;
constexpr int kSummaryId = 101;
constexpr int kLinesId = 102;
constexpr Colour kBadLineColour{192, 0, 0};
constexpr std::string_view kErrorCaptionFallback = "Fehlermeldung Zandorix";
constexpr std::string_view kImportDone = "Import erfolgreich durchgeführt!";
// Widths in characters, shared by the heading and the lines of the preview so that they line up.
// With the 6 of the line number, the mode starts after 37 characters and the values after 61, as
// long as no text overfills its column.
constexpr std::size_t kTitleColumn = 31;
constexpr std::size_t kModeColumn = 24;

// The string table wins; the fallback serves only when it has no text for the id.
std::string Caption(int id, std::string_view fallback) {
  return std::string(LoadString(id).value_or(fallback));
}

void ShowImportError(MainWindow& window, const ImportProblem& problem, std::string_view path) {
  window.Services().messages.Show(ImportErrorText(problem, path),
                                  Caption(kErrorCaptionString, kErrorCaptionFallback),
                                  MessageIcon::Information, MessageButtons::Ok);
}

void ShowNotice(MainWindow& window, std::string_view text) {
  window.Services().messages.Show(text, Caption(kNoticeCaptionString, "Programmhinweis"),
                                  MessageIcon::Information, MessageButtons::Ok);
}

// The text, filled with blanks to `width` characters (never cut).
std::string Padded(std::string_view text, std::size_t width) {
  // The width counts decoded characters, not bytes: "Müller" has 7 bytes but 6 characters and gets
  // 25 blanks for a width of 31. A text that fills or exceeds the width still gets one blank,
  // which keeps it apart from the next column.
  const std::size_t length = DecodeUtf8(text).size();
  return std::string(text) + std::string(length < width ? width - length : 1, ' ');
}

// Only exactly 1 takes the singular, so 0 gives "0 Instrumente".
std::string Counted(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// A mode the definition doesn't know is shown by its number, so the line can still be previewed.
std::string ModeName(const InstrumentDefinition& definition, std::uint8_t calcMode) {
  const ModeDefinition* mode = FindMode(definition, calcMode);
  return mode ? std::string(mode->name) : "Berechnungsart " + std::to_string(calcMode);
}

// One line of the preview: its number, title, the quantity it computes and its values; a bad
// line gives its message instead.
std::string PreviewText(const InstrumentDefinition& definition, const ImportLine& line,
                        std::string_view fileName) {
  std::string text = Padded(std::to_string(line.line), 6);
  // The error is tested first because mode and values are shown only for lines without a problem.
  // The title is put before the message when the line has one.
  if (line.problem.error != ImportError::None) {
    if (!line.title.empty()) text += Padded(line.title, kTitleColumn);
    return text + ImportErrorText(line.problem, fileName);
  }
  // A line without a usable title is no error: it keeps the normal colour, and PreviewSummary
  // doesn't count it among the bad ones.
  if (line.title.empty() || line.title.front() == ' ') {
    return text + Padded("(ohne Titel)", kTitleColumn) + "wird übergangen";
  }
  text += Padded(line.title, kTitleColumn);
  text += Padded(ModeName(definition, line.state.calcMode), kModeColumn);
  std::string values;
  // The values follow the order of the import mask, without the title, which already has its own
  // column.
  for (const std::uint8_t code : definition.importMask) {
    if (code == kTitleCode) continue;
    if (!values.empty()) values += "; ";
    values += ExportFieldText(code, line.state, line.title);
  }
  return text + values;
}

std::string PreviewSummary(const InstrumentDefinition& definition,
                           const std::vector<ImportLine>& lines, std::string_view fileName) {
  std::size_t bad = 0;
  // Stays at the number of lines unless a bad one is found, and is set only at the first. With 5
  // lines, of which those at index 2 and 4 are bad, bad ends at 2 and beforeFirstBad at 2, the
  // number of lines announced as being saved.
  std::size_t beforeFirstBad = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].problem.error == ImportError::None) continue;
    if (bad++ == 0) beforeFirstBad = i;
  }
  const std::string kind = "Modul " + std::string(kModules[definition.module].name) + ", Art " +
                           std::string(definition.importKindName);
  const std::string file = "„" + std::string(fileName) + "“";
  // Has to come before the test for no bad lines, which an empty file would pass as well.
  if (lines.empty()) return "Die Datei " + file + " (" + kind + ") enthält keine Instrumente.";
  if (bad == 0) {
    return "Die Datei " + file + " (" + kind + ") enthält " +
           Counted(lines.size(), "Instrument", "Instrumente") +
           ". „Importieren“ speichert sie in qvkdaten.qvk.";
  }
  return "Die Datei " + file + " (" + kind + ") enthält " + Counted(lines.size(), "Zeile", "Zeilen") +
         ", davon " + Counted(bad, "fehlerhafte", "fehlerhafte") +
         " (rot). „Importieren“ speichert die " + Counted(beforeFirstBad, "Zeile", "Zeilen") +
         " vor der ersten fehlerhaften und meldet deren Fehler.";
}

// "QVK_IMPORT_VORSCHAU": the lines of the file; button 1 imports, 2 cancels.
class PreviewDialog final : public CommandDialog {
 public:
  PreviewDialog(MainWindow& window, const InstrumentDefinition& definition,
                const std::vector<ImportLine>& lines, std::string fileName)
      : CommandDialog(window), definition_(definition), lines_(lines), fileName_(std::move(fileName)) {}

 protected:
  void SetUp() override {
    Dialog().Item(kSummaryId).SetText(PreviewSummary(definition_, lines_, fileName_));
    Control& list = Dialog().Item(kLinesId);
    list.AddItem(Padded("Zeile", 6) + Padded("Titel", kTitleColumn) +
                 Padded("Berechnung", kModeColumn) + "Werte");
    for (const ImportLine& line : lines_) {
      list.AddItem(PreviewText(definition_, line, fileName_));
      if (line.problem.error != ImportError::None) {
        // The heading is an item of the list too, so an item's index is one above that of its line
        // in lines_; the colour goes to the item just added.
        list.SetItemColour(list.ItemCount() - 1, kBadLineColour);
      }
    }
    Dialog().SetFocus(1);
  }
  void OnControl(int controlId, Notification notification) override {
    // Cancel and help are handled by CommandDialog::OnNotify before this is reached.
    if (controlId == 1 && notification == Notification::Clicked) Dialog().EndDialog(1);
  }

 private:
  // Definition and lines are references, so both must outlive the dialog; RunImport holds the
  // reader and the vector until Run has returned.
  const InstrumentDefinition& definition_;
  const std::vector<ImportLine>& lines_;
  std::string fileName_;
};

void StoreFormFields(MainWindow& window) {
  if (ShellForm* form = window.Form()) form->StoreFields();
}

void RunImport(MainWindow& window) {
  // Set before any dialog opens, since the help of both the file dialog and the preview goes
  // through ShowDialogHelp, which takes no context of its own.
  window.SetDialogHelpContext(kImportHelp);
  // Entries on screen go into the state before the reader is given it, and they stay there if the
  // import is cancelled.
  StoreFormFields(window);
  FileChoice choice;
  choice.caption = "Importieren";
  choice.acceptText = "&Importieren";
  choice.filterName = "Textdateien";
  choice.pattern = "*.txt";
  choice.help = [&window] { window.ShowDialogHelp(); };
  const std::optional<std::filesystem::path> chosen = window.Services().frame.ChooseFile(choice);
  if (!chosen) return;
  std::error_code ignored;
  const std::filesystem::path file = std::filesystem::absolute(*chosen, ignored);
  const std::string path = file.string();

  const std::unique_ptr<ImportReader> reader = ImportReader::Open(file, window.State());
  // Leaving here also guards the dereference of Definition() below, which needs a header without a
  // problem.
  if (reader->HeaderProblem().error != ImportError::None) {
    ShowImportError(window, reader->HeaderProblem(), path);
    return;
  }
  // The whole file is read before anything is stored, so the preview can also show lines after the
  // first bad one.
  std::vector<ImportLine> lines;
  while (std::optional<ImportLine> line = reader->Next()) lines.push_back(std::move(*line));

  PreviewDialog preview(window, *reader->Definition(), lines, file.filename().string());
  if (preview.Run(kImportPreviewDialog) != 1) return;

  const ImportOutcome outcome = StoreImportLines(window.Paths(), lines);
  if (outcome.problem.error != ImportError::None) {
    ShowImportError(window, outcome.problem, path);
    return;
  }
  // Without a last line, or when it bears another title than the one on screen, the form stays as
  // it is and the notice ends the command.
  if (!outcome.last || outcome.last->title != window.Title()) {
    ShowNotice(window, kImportDone);
    return;
  }
  // The instrument on screen was imported: its form is built again from the imported values.
  const ImportLine& last = *outcome.last;
  // The order matters, as in OpenTitle: the old form goes before the state it belongs to is
  // replaced, and the command that builds the new form is posted last, when title and state are
  // complete.
  window.DestroyForm();
  window.SetInstrumentTitle(last.title);
  window.State() = last.state;
  window.PostCommand(ModuleCommand(last.state.module));
}

std::string ExportName(const InstrumentDefinition& definition) {
  std::string name = std::string(kModules[definition.module].name) + "_" +
                     std::string(definition.importKindName) + ".txt";
  // Parentheses in the suggested name become underscores: a kind called "A(B)" would end in
  // "A_B_.txt".
  for (char& c : name) {
    if (c == '(' || c == ')') c = '_';
  }
  return name;
}

void RunExport(MainWindow& window) {
  const InstrumentDefinition* definition =
      FindInstrument(window.State().module, window.State().kind);
  // The definition is dereferenced further down, so CanExport must refuse a null pointer.
  if (!CanExport(definition)) return;
  window.SetDialogHelpContext(kExportHelp);
  FileChoice choice;
  choice.save = true;
  choice.caption = "Exportieren";
  choice.acceptText = "&Exportieren";
  choice.filterName = "Textdateien";
  choice.pattern = "*.txt";
  choice.suggestedName = ExportName(*definition);
  choice.help = [&window] { window.ShowDialogHelp(); };
  const std::optional<std::filesystem::path> chosen = window.Services().frame.ChooseFile(choice);
  if (!chosen) return;
  std::error_code ignored;
  const std::filesystem::path file = std::filesystem::absolute(*chosen, ignored);

  // The source is the data file, not the state; fields on screen aren't stored first, so entries
  // not yet saved don't reach the export.
  const ExportOutcome outcome = ExportToFile(window.Paths().dataFile, *definition, file);
  switch (outcome.problem) {
    case ExportProblem::NotWritten:
      window.Services().messages.Show(
          "Konnte die Exportdatei \"" + file.string() + "\" nicht schreiben.",
          Caption(kErrorCaptionString, kErrorCaptionFallback), MessageIcon::Information,
          MessageButtons::Ok);
      return;
    // A bad header in the data file is reported without ending the command; the notice below still
    // tells how many instruments were written.
    case ExportProblem::NotQvkFile:
      window.ShowError(kNotQvkFileString);
      break;
    case ExportProblem::WrongVersion:
      window.ShowError(kWrongVersionString);
      break;
    case ExportProblem::None:
      break;
  }
  std::string text = "Export erfolgreich durchgeführt: ";
  text += Counted(outcome.written, "Instrument", "Instrumente");
  text += " in \"";
  text += file.string();
  text += "\".";
  if (outcome.skipped > 0) {
    text += '\f';
    text += Counted(outcome.skipped, "Instrument wurde", "Instrumente wurden");
    text += " nicht exportiert: ein Titel mit Semikolon oder Tabulator, der Titel „X“ oder "
            "eine Zeile über 255 Zeichen lässt sich im Importformat nicht schreiben.";
  }
  ShowNotice(window, text);
}

}  // namespace

// Makes the same check as RunExport, so a caller can tell beforehand whether the export would
// return without asking for a file.
bool CanExportKind(const InstrumentState& state) {
  return CanExport(FindInstrument(state.module, state.kind));
}

// True means that the command belongs here, even if the user cancelled or the operation failed.
bool RunImportExportCommand(MainWindow& window, int command) {
  if (command == kImportCommand) {
    RunImport(window);
    return true;
  }
  if (command == kExportCommand) {
    RunExport(window);
    return true;
  }
  return false;
}

}  // namespace qvk
