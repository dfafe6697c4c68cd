/*
 * Describes the main window's menu, shortcuts and about box as constant tables, which three
 * exported templates at the end bundle. A menu row and an accelerator row are tied together only
 * by their command number: Shift+S and the item "&Speichern" both send 106. The key named after
 * the tab in a caption is therefore written separately from the accelerator table, and changing a
 * shortcut means editing both.
 */
#include "resources/main_window.h"

#include "resources/dialog_controls.h"

namespace qvk {

namespace {

constexpr MenuItemTemplate kFileItems[] = {
    {108, "&Neu"},
    {105, "&Öffnen...\t Shift+Ö"},
    {106, "&Speichern\t Shift+S"},
    {107, "S&peichern unter...\t Shift+P"},
    {109, "&Löschen...\t Shift+L"},
    {104, "&Umbenennen...\t Shift+U"},
    {110, "&Importieren...\t Shift+I"},
    {kExportCommand, "&Exportieren..."},
    {0, ""},
    {800, "&Beenden\t  Alt+F4"},
};

// Choosing "&Löschen" sends 204, but the key shown beside it sends kClearFieldCommand through the
// accelerator table, so handling one command does not cover the other.
constexpr MenuItemTemplate kEditItems[] = {
    {200, "&Rückgängig\tAlt+Backspace"},        {0, ""},
    {201, "&Ausschneiden\t        Shift+Entf"}, {202, "&Kopieren\t         Strg+Einf"},
    {203, "&Einfügen\t        Shift+Einf"},     {204, "&Löschen\t         Strg+Entf"},
    {0, ""},                                     {kCopyResultCommand, "Er&gebnis kopieren\tStrg+Shift+C"},
};

constexpr MenuItemTemplate kModuleItems[] = {
    {100, "&Aktien\t Shift+A"},
    {101, "&Renten\t Shift+R"},
    {102, "&Devisen\t Shift+D   "},
    {103, "&Waren\t Shift+W"},
};

constexpr MenuItemTemplate kAnalysisItems[] = {
    {kChartCommand, "&Grafik...\tStrg+G"},
    {kModelComparisonCommand, "&Modellvergleich...\tStrg+M"},
};

constexpr MenuItemTemplate kHelpItems[] = {
    {300, "&Index"},           {301, "&Suche Schlüsselwort"}, {302, "&Hilfe über Hilfe"}, {0, ""},
    {308, "&Einführung"},      {303, "&Bedienung"},           {304, "&Fachbegriffe"},     {0, ""},
    {307, "&Über den QVK..."},
};

// An item array reaches the menu only through its row here.
constexpr MenuPopupTemplate kPopups[] = {
    {"&Datei", kFileItems},
    {"&Bearbeiten", kEditItems},
    {"&Modul", kModuleItems},
    {"&Analyse", kAnalysisItems},
    {"&Hilfe", kHelpItems},
};

using K = AcceleratorKey;

// Modifiers tell apart rows with the same key: F1 alone sends 301, with Ctrl 303. Right and Down
// share 805, Left and Up 806. The commands 801 to 806 appear in no menu, so these rows are their
// only source in these tables. Named keys leave the character at 0.
constexpr AcceleratorTemplate kAccelerators[] = {
    {K::Character, U'A', kShift, 100},
    {K::Character, U'R', kShift, 101},
    {K::Character, U'D', kShift, 102},
    {K::Character, U'W', kShift, 103},
    {K::Character, U'N', kShift, 108},
    {K::Character, U'S', kShift, 106},
    {K::Character, U'P', kShift, 107},
    {K::Character, U'L', kShift, 109},
    {K::Character, U'U', kShift, 104},
    {K::Character, U'I', kShift, 110},
    {K::Character, U'Ö', kShift, 105},
    {K::F1, 0, 0, 301},
    {K::F1, 0, kControl, 303},
    {K::Delete, 0, kShift, 201},
    {K::Insert, 0, kControl, 202},
    {K::Insert, 0, kShift, 203},
    {K::Delete, 0, kControl, kClearFieldCommand},
    {K::Backspace, 0, kControl | kAlt, 200},
    {K::Character, U'C', kControl | kShift, kCopyResultCommand},
    {K::Character, U'G', kControl, kChartCommand},
    {K::Character, U'M', kControl, kModelComparisonCommand},
    {K::Tab, 0, 0, 801},
    {K::Tab, 0, kShift, 802},
    {K::Enter, 0, 0, 803},
    {K::Enter, 0, kShift, 804},
    {K::Right, 0, 0, 805},
    {K::Down, 0, 0, 805},
    {K::Left, 0, 0, 806},
    {K::Up, 0, 0, 806},
};

using namespace dialog;

// The centred lines span x 40 to 180, so their axis is 110; the OK button, 85 plus half of 50,
// sits on it too.
constexpr std::uint32_t kCentred = kStyleAlignCenter;

// Statics 115 to 123 (without 119, the rule under the program's name) carry the centred lines.
constexpr ControlTemplate kAboutControls[] = {
    Label(114, "QVK_ICON", {12, 10, 20, 20}),
    Label(115, "Zandorix", {40, 8, 140, 12}, kCentred),
    Label(116, "Bewertung von Optionen, Futures, Forwards und Anleihen", {40, 22, 140, 18},
          kCentred),
    Label(117, "Version 1.0", {40, 42, 140, 8}, kCentred),
    Label(118, "1993 - 1996", {40, 52, 140, 8}, kCentred),
    Label(119, "", {40, 63, 140, 2}, kStyleBorder),
    Label(120, "KELDAN", {40, 68, 140, 8}, kCentred),
    Label(121, "Software für das Wertpapiergeschäft", {40, 78, 140, 8}, kCentred),
    Label(122, "Beratung, Entwicklung und Schulung", {40, 88, 140, 8}, kCentred),
    Label(123, "Alle Rechte vorbehalten", {40, 98, 140, 8}, kCentred),
    Button(1, "OK", {85, 114, 50, 14}, kStyleDefaultButton),
};

}  // namespace

// A const at namespace scope is local to its file by default. The extern declarations in the
// included header make these three templates visible to other files.
const MenuTemplate kMainMenu{"QVK_MENU", kPopups};
const AcceleratorTable kMainAccelerators{"QVK_ACCELERATOR_TABLE", kAccelerators};
const DialogTemplate kAboutDialog{"VUR_IDIZOVU", "Über den QVK", 192, 136, "Helv", 8,
                                  kAboutControls};

}  // namespace qvk
