/*
 * Finds controls in a template or dialog, steps through them by tab order or group, and orders the
 * items of sorted lists. The searches walk the template's control list in stored order, so a
 * control's position decides the outcome. NextTabStop also asks the live dialog for a candidate's
 * current state, while ItemSortsBefore compares keys built by the letter helpers.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/text.h"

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
  // For an unknown id a forward search tries index 0 first, a backward one the last index.
  if (from < 0) from = backward ? 0 : count - 1;
  for (int step = 1; step <= count; ++step) {
    // Adding count before the second % keeps the index non-negative: with 5 controls, one step
    // back from 0 gives -1, then 4. The last step lands on the start again, so fromId is tried
    // last.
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
    // Controls before the first groupStart form a group from index 0.
    if (controls[i].groupStart) begin = i;
    if (controls[i].id != id) continue;
    std::size_t end = i + 1;
    while (end < controls.size() && !controls[end].groupStart) ++end;
    return controls.subspan(begin, end - begin);
  }
  return {};
}

namespace {

// A letter of the Windows character set without its case and its accent: "Ä" and "ä" as "a",
// "ß" as "ss"; other characters as they are.
std::u32string BaseLetters(char32_t c) {
  if (c >= U'A' && c <= U'Z') return std::u32string(1, c + 0x20);
  switch (c) {
    case 0x160: case 0x161: return U"s";           // Š š
    case 0x17D: case 0x17E: return U"z";           // Ž ž
    case 0x152: case 0x153: return U"oe";          // Œ œ
    case 0x178: case 0xFF: return U"y";            // Ÿ ÿ
    case 0xDF: return U"ss";                       // ß
    case 0xC6: case 0xE6: return U"ae";            // Æ æ
    case 0xDE: case 0xFE: return U"th";            // Þ þ
    case 0xD7: case 0xF7: return std::u32string(1, c);  // × ÷
    default: break;
  }
  if (c < 0xC0 || c > 0xFF) return std::u32string(1, c);
  // À .. Ý and à .. ý by their base letters.
  static constexpr char32_t kBase[] = U"aaaaaa?ceeeeiiiidnooooo?ouuuuy";
  // Clearing bit 0x20 folds small letters onto capitals: ü (0xFC) becomes 0xDC, index 28, u. The
  // switch must catch Æ, ×, Þ, ß and their partners first, as the table has no letter for them.
  return std::u32string(1, kBase[(c & ~char32_t{0x20}) - 0xC0]);
}

// Upper-case letters as lower-case ones, accents kept.
char32_t LowerLetter(char32_t c) {
  // × (0xD7) is left out because adding 0x20 would make it ÷.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    case 0x178: return 0xFF;
    default: return c;
  }
}

std::u32string BaseKey(const std::u32string& text) {
  std::u32string key;
  for (const char32_t c : text) key += BaseLetters(c);
  return key;
}

}  // namespace

bool ItemSortsBefore(std::string_view a, std::string_view b) {
  const std::u32string textA = DecodeUtf8(a);
  const std::u32string textB = DecodeUtf8(b);
  const std::u32string baseA = BaseKey(textA);
  const std::u32string baseB = BaseKey(textB);
  // Accents matter only when the base keys tie: "Ärger" and "Arger" share arger, then ä sorts
  // after a. If only case differs, the final comparison puts "Abc" before "abc"; identical texts
  // give false.
  if (baseA != baseB) return baseA < baseB;
  std::u32string lowerA = textA;
  std::u32string lowerB = textB;
  std::transform(lowerA.begin(), lowerA.end(), lowerA.begin(), LowerLetter);
  std::transform(lowerB.begin(), lowerB.end(), lowerB.begin(), LowerLetter);
  if (lowerA != lowerB) return lowerA < lowerB;
  return a < b;
}

}  // namespace qvk
