/*
 * Looks controls up by id and works out tab order and groups. Find gives nullptr for an unknown
 * id, where Item throws. Order and groups come from the template, while NextTabStop also asks the
 * live controls whether they are visible and enabled.
 */
#include "platform/dialog.h"

#include <stdexcept>
#include <string>

namespace qvk {

const ControlTemplate* DialogTemplate::Find(int id) const {
  for (const ControlTemplate& control : controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

Control& Dialog::Item(int id) {
  if (Control* control = Find(id)) return *control;
  throw std::out_of_range("dialog has no control " + std::to_string(id));
}

const Control& Dialog::Item(int id) const {
  if (const Control* control = Find(id)) return *control;
  throw std::out_of_range("dialog has no control " + std::to_string(id));
}

int NextTabStop(const Dialog& dialog, int fromId, bool backward) {
  const auto controls = dialog.Template().controls;
  const int count = static_cast<int>(controls.size());
  int from = -1;
  for (int i = 0; i < count; ++i) {
    if (controls[static_cast<std::size_t>(i)].id == fromId) from = i;
  }
  // An unknown id starts one step outside, so that the first step lands on control 0, or on the
  // last control when going backward.
  if (from < 0) from = backward ? 0 : count - 1;
  for (int step = 1; step <= count; ++step) {
    // Adding count keeps the remainder from staying negative: with 5 controls, one step back from
    // 0 gives -1, then 4. The last step returns to the start itself.
    const int i = ((backward ? from - step : from + step) % count + count) % count;
    const ControlTemplate& candidate = controls[static_cast<std::size_t>(i)];
    if (!candidate.tabStop) continue;
    const Control* control = dialog.Find(candidate.id);
    if (control != nullptr && control->IsVisible() && control->IsEnabled()) return candidate.id;
  }
  return 0;
}

std::span<const ControlTemplate> GroupOf(const DialogTemplate& dialogTemplate, int id) {
  const auto controls = dialogTemplate.controls;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // With group starts at 0 and 3 among 6 controls, an id at index 4 gives begin 3 and end 6.
    if (controls[i].groupStart) begin = i;
    if (controls[i].id != id) continue;
    std::size_t end = i + 1;
    while (end < controls.size() && !controls[end].groupStart) ++end;
    return controls.subspan(begin, end - begin);
  }
  return {};
}

}  // namespace qvk
