#include "qt/qt_event_boundary.h"

#include <utility>

namespace qvk {

namespace {

EventFailureHandler& Handler() {
  static EventFailureHandler handler;
  return handler;
}

bool reporting = false;

}  // namespace

void SetEventFailureHandler(EventFailureHandler handler) {
  Handler() = std::move(handler);
}

void ReportEventFailure(EventFailure failure) noexcept {
  // A failure while the message of another one is up stays silent, so that a fault that
  // repeats on every event cannot stack boxes without end.
  if (reporting || !Handler()) return;
  reporting = true;
  try {
    Handler()(failure);
  } catch (...) {
  }
  reporting = false;
}

}  // namespace qvk
