#pragma once
// The import (110) and the export (400) of the "&Datei" menu: instruments of one module and
// kind between the data file and a text file, through the desktop's file dialog. Before an
// import the preview shows every line of the file, the bad ones in red with their message.

#include "state/instrument_state.h"

namespace qvk {

class MainWindow;

// Whether the module and kind of the state can be exported (they have an import format).
bool CanExportKind(const InstrumentState& state);

// Runs the import or the export; false when the command is neither.
bool RunImportExportCommand(MainWindow& window, int command);

}  // namespace qvk
