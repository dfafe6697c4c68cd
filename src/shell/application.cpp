#include "shell/application.h"

#include <signal.h>

#include "calculators/stock_lattice.h"
#include "engine/calendar.h"
#include "shell/instance_lock.h"
#include "engine/number_text.h"

namespace qvk {

int RunApplication(const ApplicationSetup& setup, InstrumentState& state) {
  // A write past the file size limit (ulimit -f) fails and is reported like a full disk,
  // instead of ending the program with the instrument on screen.
  signal(SIGXFSZ, SIG_IGN);
  InitCalendar(setup.locale, Today());
  InitNumberText(setup.locale);
  Factorials();
  state.Reset(Today());
  const std::optional<InstanceLock> lock = InstanceLock::Acquire(setup.lockFile);
  if (!lock) {
    InstanceLock::CallHolder(setup.lockFile);
    setup.services.messages.Show(kSecondInstanceText, kSecondInstanceCaption,
                                 MessageIcon::Exclamation, MessageButtons::Ok);
    return 1;
  }
  MainWindow window(setup.services, state, setup.forms, setup.directory);
  if (!window.IsOpen()) return 1;
  if (setup.started) setup.started(window);
  if (setup.messageLoop) setup.messageLoop();
  return 0;
}

}  // namespace qvk
