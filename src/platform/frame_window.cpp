/*
 * Finds the command for a key press by scanning an accelerator table in order.
 */
#include "platform/frame_window.h"

namespace qvk {

int FindAccelerator(const AcceleratorTable& table, AcceleratorKey key, char32_t character,
                    std::uint8_t modifiers) {
  for (const AcceleratorTemplate& entry : table.entries) {
    // Modifiers must match exactly: kControl with kShift (3) misses an entry with kControl alone
    // (2).
    if (entry.key != key || entry.modifiers != modifiers) continue;
    if (key == AcceleratorKey::Character && entry.character != character) continue;
    return entry.command;
  }
  return 0;
}

}  // namespace qvk
