#pragma once
// The resources of the main window: its menu, its accelerator table and the about box.

#include "platform/dialog_template.h"
#include "platform/frame_window.h"

namespace qvk {

// The command of Ctrl+Delete: it empties the focused field, where the menu's "&Löschen" (204)
// deletes only the selection. No menu item sends it.
inline constexpr int kClearFieldCommand = 205;
// "Er&gebnis kopieren": the result and the sensitivities on screen to the clipboard.
inline constexpr int kCopyResultCommand = 401;
inline constexpr int kImportCommand = 110;
inline constexpr int kExportCommand = 400;  // "&Exportieren...", beside the import
// "&Grafik..." and "&Modellvergleich..." (menu "&Analyse"): the chart window and the model
// comparison for the instrument on screen.
inline constexpr int kChartCommand = 402;
inline constexpr int kModelComparisonCommand = 403;

extern const MenuTemplate kMainMenu;              // "QVK_MENU"
extern const AcceleratorTable kMainAccelerators;  // "QVK_ACCELERATOR_TABLE"
extern const DialogTemplate kAboutDialog;         // "VUR_IDIZOVU"

}  // namespace qvk
