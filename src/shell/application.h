#pragma once
// The application object: program start, the single-instance rule, the main window and its
// message loop.

#include <filesystem>
#include <functional>

#include "engine/locale_settings.h"
#include "shell/main_window.h"

namespace qvk {

inline constexpr std::string_view kSecondInstanceText =
    "Das Programm Zandorix kann nicht mehrmals gleichzeitig ausgeführt werden.";
inline constexpr std::string_view kSecondInstanceCaption = "Fehler bei der Programmausführung";

struct ApplicationSetup {
  LocaleSettings locale;  // as read at start-up
  ShellServices services;
  FormFactory forms;
  std::filesystem::path lockFile;
  std::filesystem::path directory;    // where the data and defaults files lie
  std::function<void()> messageLoop;  // runs until the main window has closed
  // Called once the main window exists and before the loop runs (the desktop shows it).
  std::function<void(MainWindow&)> started;
};

// Hands the locale settings to the calendar and the input fields, resets InstrumentState, takes the
// instance lock, builds the main window and runs the loop. Returns the program's exit status: 1
// when another instance runs (after saying so) or when the first form could not be built.
int RunApplication(const ApplicationSetup& setup, InstrumentState& state);

}  // namespace qvk
