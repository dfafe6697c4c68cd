// The dialogs of the file commands: the title list with its buttons on the right, and the
// small dialog that asks for the new title of a renamed instrument.

#include <array>

#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

using namespace dialog;

constexpr Box kTitleCaption{8, 6, 116, 8};
constexpr Box kTitleList{8, 16, 116, 92};
constexpr Box kButton1{134, 16, 52, 14};
constexpr Box kButton2{134, 34, 52, 14};
constexpr Box kHelpButton{134, 58, 52, 14};
constexpr int kWidth = 194;
constexpr int kHeight = 116;

// The title list with its caption, button 1, cancel and help.
constexpr std::array<ControlTemplate, 5> TitleControls(ControlTemplate titles,
                                                       std::string_view confirm,
                                                       std::string_view cancel,
                                                       std::string_view help) {
  return {Label(101, "Finanztitel", kTitleCaption), titles,
          Button(1, confirm, kButton1, kStyleDefaultButton), Button(2, cancel, kButton2),
          Button(106, help, kHelpButton)};
}

constexpr auto kOpenControls =
    TitleControls(TitleCombo(103, kTitleList), "Öffnen", "Abbrechen", "Hilfe");
constexpr auto kSaveControls =
    TitleControls(TitleCombo(103, kTitleList), "&Speichern", "&Abbrechen", "&Hilfe");
constexpr auto kDeleteControls =
    TitleControls(TitleCombo(103, kTitleList), "Löschen", "Abbrechen", "Hilfe");
constexpr auto kRenameListControls =
    TitleControls(SortedList(103, kTitleList), "&Umbenennen", "&Abbrechen", "&Hilfe");

constexpr ControlTemplate kRenameTitleControls[] = {
    Label(101, "Umbenennen in", {8, 8, 150, 8}),
    Field(102, {8, 18, 150, 12}),
    Button(1, "Umbenennen", {22, 38, 60, 14}, kStyleDefaultButton),
    Button(2, "Abbrechen", {88, 38, 60, 14}),
};

// The preview of an import: what the file holds, line by line, before anything is stored.
constexpr ControlTemplate kImportPreviewControls[] = {
    Label(101, "", {8, 6, 424, 18}),
    {102, ControlClass::ListBox, "", kStyleFixedFont, 8, 26, 424, 160, true, true},
    Button(1, "&Importieren", {256, 194, 56, 14}, kStyleDefaultButton),
    Button(2, "&Abbrechen", {318, 194, 56, 14}),
    Button(106, "&Hilfe", {380, 194, 52, 14}),
};

}  // namespace

const DialogTemplate kImportPreviewDialog{"QVK_IMPORT_VORSCHAU", "Importieren: Vorschau", 440,
                                          216, "Helv", 8, kImportPreviewControls};

const DialogTemplate kOpenDialog{"QVK_DATEI_LADEN", "Öffnen", kWidth, kHeight, "Helv", 8,
                                 kOpenControls};
const DialogTemplate kSaveDialog{"QVK_DATEI_SICHERN", "Speichern", kWidth, kHeight, "Helv", 8,
                                 kSaveControls};
const DialogTemplate kDeleteDialog{"QVK_DATEI_LOESCHEN", "Löschen", kWidth, kHeight, "Helv", 8,
                                   kDeleteControls};
const DialogTemplate kRenameListDialog{"QVK_DATEI_UM", "Umbenennen", kWidth, kHeight, "Helv", 8,
                                       kRenameListControls};
const DialogTemplate kRenameTitleDialog{"QVK_UMBENENNEN", "Finanztitel umbenennen", 166, 60,
                                        "Helv", 8, kRenameTitleControls};

}  // namespace qvk
