#pragma once
// The one place where events from Qt enter the program: every call from a widget, a menu
// action, an accelerator, a posted command or an activation into the forms and the shell runs
// through DeliverEvent. An exception that escapes such a call never reaches Qt's event loop;
// it is reported to the handler the main window registers, and the event is abandoned.

#include <functional>
#include <new>

#include "platform/frame_window.h"

namespace qvk {

using EventFailureHandler = std::function<void(EventFailure)>;

// The receiver of failures (empty: failures are dropped).
void SetEventFailureHandler(EventFailureHandler handler);
// Tells the handler, unless a failure is being reported already.
void ReportEventFailure(EventFailure failure) noexcept;

// Runs `call`; false when an exception escaped it (and was reported).
template <class Call>
bool DeliverEvent(Call&& call) noexcept {
  try {
    call();
    return true;
  } catch (const std::bad_alloc&) {
    ReportEventFailure(EventFailure::OutOfMemory);
  } catch (...) {
    ReportEventFailure(EventFailure::InternalError);
  }
  return false;
}

}  // namespace qvk
