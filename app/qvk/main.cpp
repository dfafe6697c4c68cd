// The desktop program: the application shell on the Qt platform.

#include <QApplication>
#include <clocale>
#include <filesystem>

#include "platform/system_locale.h"
#include "qt/qt_frame.h"
#include "qt/qt_services.h"
#include "resources/help_topics.h"
#include "resources/program_icon.h"
#include "shell/application.h"
#include "shell/instance_lock.h"
#include "shell/instrument_forms.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // QApplication took the user's C locale; numbers are converted without it, and this keeps
  // any library that does use it from reading "0.25" as 0.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("qvk"));
  qvk::SetProgramIcon(qvk::ProgramIconPng());

  qvk::QtMessageBoxes messages;
  qvk::QtCursor cursor;
  qvk::QtHelpViewer help(qvk::HelpTopics(), qvk::kHelpOnHelpContext);
  qvk::QtFrame frame(messages);
  qvk::InstrumentState state;

  const qvk::PlatformServices services{frame.Dialogs(), messages, help, cursor};
  const qvk::ApplicationSetup setup{
      qvk::ReadLocaleSettings(),
      {frame, messages, help, cursor},
      qvk::InstrumentForms(services, state),
      qvk::InstanceLockPath(),
      std::filesystem::current_path(),
      [] { QApplication::exec(); },
      [&](qvk::MainWindow&) {
        messages.SetOwner(&frame);
        frame.show();
      },
  };
  return qvk::RunApplication(setup, state);
}
