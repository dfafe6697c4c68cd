/*
 * Keeps controls, dialogs and platform services entirely in memory. A dialog builds one control
 * per template entry and reports focus changes to its event receiver, while the controls change
 * their own state silently and leave notifications to whoever drives them. Typing, cutting,
 * clearing and pasting go through ReplaceSelection, which also keeps the text for Undo. Edit
 * operations use the platform's clipboard, so text cut in one control can be pasted into another.
 * The platform appends what it is asked to do to lists and answers message boxes from a queue.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>

#include "engine/text.h"

namespace qvk {

namespace {

constexpr char32_t kBackspace = 8;

// Whether the control has text of its own. For the kinds that have none, the constructor drops the
// template text and SetText does nothing.
bool HasText(const ControlTemplate& control) {
  const ControlClass c = control.controlClass;
  if (c == ControlClass::ComboBox) return (control.style & kStyleSimpleCombo) != 0;
  return c != ControlClass::ListBox && c != ControlClass::ScrollBar;
}

}  // namespace

bool HeadlessControl::HasEditField() const {
  return Class() == ControlClass::Edit ||
         (Class() == ControlClass::ComboBox && (template_.style & kStyleSimpleCombo) != 0);
}

HeadlessControl::HeadlessControl(const ControlTemplate& controlTemplate,
                                 HeadlessPlatform& platform)
    : template_(controlTemplate),
      platform_(platform),
      text_(DecodeUtf8(controlTemplate.text)),
      enabled_((controlTemplate.style & kStyleDisabled) == 0),
      visible_((controlTemplate.style & kStyleHidden) == 0),
      width_(controlTemplate.width),
      height_(controlTemplate.height) {
  if (!HasText(template_)) text_.clear();
}

std::string HeadlessControl::Text() const {
  // These kinds show their selected item instead of text_; with nothing selected (-1) ItemText
  // gives an empty string.
  if (!HasEditField() && (Class() == ControlClass::ComboBox || Class() == ControlClass::ListBox)) {
    return ItemText(selected_);
  }
  return EncodeUtf8(text_);
}

// Leaves the caret behind the new text. The limit is not applied here; it counts only for typing
// and pasting.
void HeadlessControl::SetText(std::string_view text) {
  if (!HasText(template_)) return;
  text_ = DecodeUtf8(text);
  const int end = static_cast<int>(text_.size());
  selection_ = {end, end};
}

// Each end is clamped by itself and the two are not put in order, so start may lie behind end; the
// edit code sorts them with std::minmax.
void HeadlessControl::SetSelection(TextSelection selection) {
  if (!HasEditField()) return;
  const int size = static_cast<int>(text_.size());
  selection.start = std::clamp(selection.start, 0, size);
  selection.end = std::clamp(selection.end, 0, size);
  selection_ = selection;
}

// Replaces the selected characters, or inserts at the caret when both ends are equal. In "abcd"
// with 1..3 selected, "X" gives "aXd" with the caret at 2.
void HeadlessControl::ReplaceSelection(const std::u32string& replacement) {
  undoText_ = text_;
  // std::minmax returns references to the fields of selection_, so low and high change along with
  // it. Work out the caret before assigning selection_.
  const auto [low, high] = std::minmax(selection_.start, selection_.end);
  text_.replace(static_cast<std::size_t>(low), static_cast<std::size_t>(high - low), replacement);
  const int caret = low + static_cast<int>(replacement.size());
  selection_ = {caret, caret};
}

void HeadlessControl::TypeCharacter(char32_t character) {
  if (!HasEditField()) return;
  const auto [low, high] = std::minmax(selection_.start, selection_.end);
  if (character == kBackspace) {
    // Without a selection Backspace selects the character before the caret and then deletes it. At
    // position 0 the selection stays empty, and text and undo text are left alone.
    if (low == high && low > 0) selection_ = {low - 1, low};
    if (selection_.start != selection_.end) ReplaceSelection({});
    return;
  }
  // Selected characters make room for the new one. With limit 3 and "abc", one selected character
  // gives 3 - 1 + 1 = 3 and is replaced; a bare caret gives 4, which beeps and changes nothing.
  if (static_cast<int>(text_.size()) - (high - low) + 1 > limit_) {
    platform_.Beep();
    return;
  }
  ReplaceSelection(std::u32string(1, character));
}

void HeadlessControl::RunEditOperation(EditOperation operation) {
  if (!HasEditField()) return;
  const auto [low, high] = std::minmax(selection_.start, selection_.end);
  const std::u32string selected = text_.substr(static_cast<std::size_t>(low),
                                               static_cast<std::size_t>(high - low));
  switch (operation) {
    case EditOperation::Undo: {
      // A swap rather than a copy, so a second Undo brings the undone edit back.
      std::swap(text_, undoText_);
      const int end = static_cast<int>(text_.size());
      selection_ = {end, end};
      break;
    }
    case EditOperation::Copy:
      if (low != high) platform_.Clipboard() = EncodeUtf8(selected);
      break;
    case EditOperation::Cut:
      if (low == high) break;
      platform_.Clipboard() = EncodeUtf8(selected);
      ReplaceSelection({});
      break;
    case EditOperation::Paste: {
      const std::u32string pasted = DecodeUtf8(platform_.Clipboard());
      // What fits once the selection is gone: limit 5, "abcd" and two characters selected leave 5
      // - (4 - 2) = 3, and the rest of the clipboard is cut off without a beep. Text set by
      // SetText can exceed the limit, hence the lower bound of 0 below.
      const int room = limit_ - (static_cast<int>(text_.size()) - (high - low));
      ReplaceSelection(pasted.substr(0, static_cast<std::size_t>(std::max(room, 0))));
      break;
    }
    case EditOperation::Clear:
      if (low != high) ReplaceSelection({});
      break;
  }
}

void HeadlessControl::SetChecked(bool checked) {
  if (Class() == ControlClass::CheckBox || Class() == ControlClass::RadioButton) {
    checked_ = checked;
  }
}

void HeadlessControl::ClearItems() {
  items_.clear();
  itemColours_.clear();
  selected_ = -1;
  if (HasEditField()) SetText("");
}

void HeadlessControl::AddItem(std::string_view text) {
  if (Class() != ControlClass::ComboBox && Class() != ControlClass::ListBox) return;
  auto at = items_.end();
  if (template_.style & kStyleSorted) {
    // upper_bound puts the item behind those that sort equal, so equal items keep the order in
    // which they were added.
    at = std::upper_bound(items_.begin(), items_.end(), text,
                          [](std::string_view a, const std::string& b) { return ItemSortsBefore(a, b); });
  }
  // The selection stays with its item.
  if (selected_ >= 0 && at - items_.begin() <= selected_) ++selected_;
  // The colour slot goes in first because inserting into items_ invalidates `at`, which the offset
  // is computed from.
  itemColours_.emplace(itemColours_.begin() + (at - items_.begin()));
  items_.emplace(at, text);
}

void HeadlessControl::SetItemColour(int index, std::optional<Colour> colour) {
  if (Class() != ControlClass::ListBox || index < 0 || index >= ItemCount()) return;
  itemColours_[static_cast<std::size_t>(index)] = colour;
}

std::optional<Colour> HeadlessControl::ItemColour(int index) const {
  if (index < 0 || index >= static_cast<int>(itemColours_.size())) return std::nullopt;
  return itemColours_[static_cast<std::size_t>(index)];
}

std::string HeadlessControl::ItemText(int index) const {
  if (index < 0 || index >= ItemCount()) return {};
  return items_[static_cast<std::size_t>(index)];
}

// An index out of range clears the selection. A combo box with an edit field also takes over the
// item's text. No event is sent.
void HeadlessControl::SetSelectedIndex(int index) {
  selected_ = index >= 0 && index < ItemCount() ? index : -1;
  if (HasEditField()) SetText(ItemText(selected_));
}

void HeadlessControl::ShowDropDown(bool open) {
  if (Class() == ControlClass::ComboBox && !HasEditField()) droppedDown_ = open;
}

void HeadlessControl::SetRange(ScrollRange range) {
  if (Class() != ControlClass::ScrollBar) return;
  range_ = range;
  // Setting the old position again pulls it into the new range: 80 becomes 50 when the range
  // shrinks to 0..50.
  SetPosition(position_);
}

void HeadlessControl::SetPosition(int position) {
  if (Class() != ControlClass::ScrollBar) return;
  // The range may run backwards, with low above high; std::clamp needs its bounds in order.
  position_ = std::clamp(position, std::min(range_.low, range_.high),
                         std::max(range_.low, range_.high));
}

HeadlessDialog::HeadlessDialog(const DialogTemplate& dialogTemplate, DialogEvents& events,
                               HeadlessPlatform& platform)
    : template_(dialogTemplate), events_(events) {
  for (const ControlTemplate& control : dialogTemplate.controls) {
    controls_.push_back(std::make_unique<HeadlessControl>(control, platform));
  }
}

HeadlessControl* HeadlessDialog::Find(int id) {
  for (auto& control : controls_) {
    if (control->Id() == id) return control.get();
  }
  return nullptr;
}

const HeadlessControl* HeadlessDialog::Find(int id) const {
  // The other overload changes nothing, so casting const away only saves a second copy of the
  // loop.
  return const_cast<HeadlessDialog*>(this)->Find(id);
}

// Id 0 takes the focus away from the dialog; an unknown id is ignored. focused_ changes before
// OnFocusLost, so the receiver already sees the new id. If it answers a move from 5 to 7 by going
// back to 5, the nested call reports that move in full and the outer one skips OnFocusGained for
// 7.
void HeadlessDialog::SetFocus(int id) {
  if (id == focused_ || (id != 0 && Find(id) == nullptr)) return;
  const int previous = focused_;
  focused_ = id;
  if (previous != 0) events_.OnFocusLost(previous, id);
  // The receiver may have moved the focus on already; then this change is over.
  if (id != 0 && focused_ == id) events_.OnFocusGained(id, previous);
}

std::unique_ptr<Dialog> HeadlessPlatform::CreateDialog(const DialogTemplate& dialogTemplate,
                                                       DialogEvents& events) {
  auto dialog = std::make_unique<HeadlessDialog>(dialogTemplate, events, *this);
  // The caller owns the dialog; this pointer only observes it and must not be used once the caller
  // has destroyed it.
  lastDialog_ = dialog.get();
  return dialog;
}

MessageAnswer HeadlessPlatform::Show(std::string_view text, std::string_view caption,
                                     MessageIcon icon, MessageButtons buttons) {
  MessageAnswer answer = buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel
                             ? MessageAnswer::Ok
                             : MessageAnswer::Yes;
  // A scripted answer is returned as it is, without a check that the box has such a button.
  if (!script_.empty()) {
    answer = script_.front();
    script_.pop_front();
  }
  messages_.push_back({std::string(text), std::string(caption), icon, buttons, answer});
  return answer;
}

void HeadlessPlatform::ShowContext(int context) {
  helpRequests_.push_back({HelpRequestKind::Context, context});
}

void HeadlessPlatform::ShowIndex() { helpRequests_.push_back({HelpRequestKind::Index, 0}); }

void HeadlessPlatform::ShowHelpOnHelp() {
  helpRequests_.push_back({HelpRequestKind::HelpOnHelp, 0});
}

void HeadlessPlatform::SetCursor(Cursor cursor) {
  cursor_ = cursor;
  // Setting the same cursor again adds another entry.
  cursorHistory_.push_back(cursor);
}

void HeadlessHost::FitToForm(bool cut, bool redraw, int controlId) {
  fits_.push_back({cut, redraw, controlId});
}

bool HeadlessHost::IsModuleChecked(int command) const {
  // find instead of operator[], which would add an entry and cannot be called in a const method. A
  // command that was never set counts as unchecked.
  const auto it = menuChecks_.find(command);
  return it != menuChecks_.end() && it->second;
}

int HeadlessHost::TakePostedCommand() {
  if (posted_.empty()) return 0;
  const int command = posted_.front();
  posted_.pop_front();
  return command;
}

}  // namespace qvk
