// The desktop program: the application shell on the Qt platform.

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/system_locale.h"
#include "qt/qt_analysis.h"
#include "qt/qt_frame.h"
#include "qt/qt_services.h"
#include "resources/help_topics.h"
#include "resources/program_icon.h"
#include "shell/application.h"
#include "shell/instance_lock.h"
#include "shell/instrument_forms.h"

namespace {

constexpr const char* kNoDesktopLine =
    "qvk: Das Programm braucht eine grafische Arbeitsoberfläche, es findet aber keine "
    "(DISPLAY ist nicht gesetzt oder nicht erreichbar); ohne Bildschirm starten Sie es mit "
    "\"xvfb-run qvk\".\n";

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Whether the platform Qt will open needs a display that is not there.
bool DisplayMissing() {
  const std::string_view platform = IsSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
  const bool needsDisplay = platform.empty() || platform.substr(0, 3) == "xcb" ||
                            platform.substr(0, 7) == "wayland";
  return needsDisplay && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
}

QtMessageHandler qtMessages = nullptr;

// A display that is named but cannot be reached ends Qt's start with a fatal message of its
// own; the user gets the program's line instead. Installed only while QApplication starts.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && (message.contains(QStringLiteral("platform plugin")) ||
                             message.contains(QStringLiteral("connect to display")))) {
    std::fputs(kNoDesktopLine, stderr);
    std::_Exit(1);
  }
  // The platform plugin's own lines that lead up to it are left out.
  if (context.category != nullptr && std::string_view(context.category).substr(0, 6) == "qt.qpa") {
    return;
  }
  if (qtMessages != nullptr) qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (DisplayMissing()) {
    std::fputs(kNoDesktopLine, stderr);
    return 1;
  }
  qtMessages = qInstallMessageHandler(OnQtMessage);
  QApplication application(argc, argv);
  qInstallMessageHandler(qtMessages);
  // QApplication took the user's C locale; numbers are converted without it, and this keeps
  // any library that does use it from reading "0.25" as 0.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("qvk"));
  qvk::PrepareDesktop();
  qvk::SetProgramIcon(qvk::ProgramIconPng());

  qvk::QtMessageBoxes messages;
  qvk::QtCursor cursor;
  qvk::QtHelpViewer help(qvk::HelpTopics(), qvk::kHelpOnHelpContext);
  qvk::QtFrame frame(messages);
  qvk::QtAnalysis analysis(messages, &frame);
  qvk::InstrumentState state;
  const std::filesystem::path lockFile = qvk::InstanceLockPath();

  const qvk::PlatformServices services{frame.Dialogs(), messages, help, cursor};
  const qvk::ApplicationSetup setup{
      qvk::ReadLocaleSettings(),
      {frame, messages, help, cursor, analysis},
      qvk::InstrumentForms(services, state),
      lockFile,
      std::filesystem::current_path(),
      [] { QApplication::exec(); },
      [&](qvk::MainWindow&) {
        messages.SetOwner(&frame);
        frame.show();
        frame.WatchForCalls(lockFile);
      },
  };
  return qvk::RunApplication(setup, state);
}
