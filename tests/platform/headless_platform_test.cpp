/*
 * Drives the headless platform as a user would and checks the state and events that result. Most
 * tests share a fixture in which a UserDriver acts on a dialog, the dialog reports to a Recorder,
 * and the Recorder's log shows which events came and in what order. A test can replace the
 * Recorder's hooks to take over characters or to move the focus from inside an event. The last
 * tests build their own objects to cover a sorted combo box, scripted message boxes and the
 * command queue.
 */
#include "platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/user_driver.h"

namespace qvk {
namespace {

// The last two flags mark a tab stop and the start of a group. Forward from 10, ids 11 (hidden),
// 12 (disabled) and 13 (no stop) are passed over, so 20 is next. The group starts at 20 and 22 put
// 20 and 21 in one group and 22 in another.
constexpr ControlTemplate kControls[] = {
    {10, ControlClass::Edit, "", 0, 0, 0, 40, 12, true, true},
    {11, ControlClass::Edit, "", kStyleHidden, 0, 14, 40, 12, true, false},
    {12, ControlClass::Edit, "", kStyleDisabled, 0, 28, 40, 12, true, false},
    {13, ControlClass::Static, "Kurs", 0, 50, 0, 30, 8, false, false},
    {20, ControlClass::RadioButton, "Call", 0, 0, 42, 30, 10, true, true},
    {21, ControlClass::RadioButton, "Put", 0, 0, 54, 30, 10, false, false},
    {22, ControlClass::RadioButton, "amerikanisch", 0, 0, 66, 40, 10, true, true},
    {30, ControlClass::ComboBox, "", 0, 0, 80, 60, 40, true, true},
    {40, ControlClass::ScrollBar, "", 0, 0, 96, 60, 9, false, true},
    {50, ControlClass::CheckBox, "Sensitivitätskennzahlen", 0, 0, 108, 80, 10, true, true},
};
constexpr DialogTemplate kDialog{"TEST", "", 200, 130, "Helv", 7, kControls};

// Records the events and lets each test decide on characters and focus.
struct Recorder : DialogEvents {
  std::vector<std::string> log;
  // False leaves the character to the control, which inserts it; true means the hook has dealt
  // with it.
  std::function<bool(int, char32_t)> onCharacter = [](int, char32_t) { return false; };
  std::function<void(int, int)> onGained = [](int, int) {};

  bool OnCharacter(int id, char32_t c) override { return onCharacter(id, c); }
  void OnFocusLost(int id, int next) override {
    log.push_back("lost " + std::to_string(id) + " to " + std::to_string(next));
  }
  void OnFocusGained(int id, int previous) override {
    log.push_back("gained " + std::to_string(id) + " from " + std::to_string(previous));
    // The entry is written before the hook runs, so a focus change made inside the hook is logged
    // after the event that caused it.
    onGained(id, previous);
  }
  void OnLeftButtonDown(int id) override { log.push_back("button " + std::to_string(id)); }
  void OnNotify(int id, Notification n) override {
    log.push_back("notify " + std::to_string(id) + " " + std::to_string(static_cast<int>(n)));
  }
  void OnScroll(int id) override { log.push_back("scroll " + std::to_string(id)); }
  bool OnCommand(int command) override {
    log.push_back("command " + std::to_string(command));
    return true;
  }
  std::optional<Colour> TextColour(int) const override { return std::nullopt; }
};

struct HeadlessTest : ::testing::Test {
  HeadlessPlatform platform;
  Recorder events;
  // The dialog needs the platform and the recorder, and the driver needs the dialog, so the order
  // of these members matters. Destruction runs in reverse and removes the dialog before the
  // recorder it was given.
  std::unique_ptr<Dialog> owned = platform.CreateDialog(kDialog, events);
  HeadlessDialog& dialog = *platform.LastDialog();
  UserDriver user{dialog};
};

TEST_F(HeadlessTest, ControlsFollowTheTemplate) {
  EXPECT_EQ(dialog.Item(13).Text(), "Kurs");
  EXPECT_FALSE(dialog.Item(11).IsVisible());
  EXPECT_FALSE(dialog.Item(12).IsEnabled());
  EXPECT_EQ(dialog.Find(99), nullptr);
  EXPECT_THROW(dialog.Item(99), std::out_of_range);
}

TEST_F(HeadlessTest, TabStopsSkipHiddenDisabledAndNonStopsAndWrap) {
  EXPECT_EQ(NextTabStop(dialog, 10, false), 20);
  EXPECT_EQ(NextTabStop(dialog, 20, false), 22);
  EXPECT_EQ(NextTabStop(dialog, 50, false), 10);
  EXPECT_EQ(NextTabStop(dialog, 10, true), 50);
  EXPECT_EQ(NextTabStop(dialog, 0, false), 10);
  dialog.Item(11).SetVisible(true);
  EXPECT_EQ(NextTabStop(dialog, 10, false), 11);
}

TEST_F(HeadlessTest, GroupsRunToTheNextGroupStart) {
  // 21 is the second member, so the search must also reach back to the group's start at 20; it
  // ends before 22.
  const auto group = GroupOf(kDialog, 21);
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group[0].id, 20);
  EXPECT_EQ(group[1].id, 21);
  EXPECT_TRUE(GroupOf(kDialog, 99).empty());
}

TEST_F(HeadlessTest, ClickingARadioChecksItAloneInItsGroup) {
  dialog.Item(22).SetChecked(true);
  user.Click(20);
  user.Click(21);
  EXPECT_FALSE(dialog.Item(20).IsChecked());
  EXPECT_TRUE(dialog.Item(21).IsChecked());
  EXPECT_TRUE(dialog.Item(22).IsChecked());  // another group
  EXPECT_EQ(events.log.back(), "notify 21 0");
}

TEST_F(HeadlessTest, TypingInsertsAtTheCaretWithinTheLimit) {
  user.Click(10);
  dialog.Item(10).SetTextLimit(4);
  user.Type("1234");
  user.Type("5");
  EXPECT_EQ(platform.Beeps(), 1);
  // Selects positions 1 and 2, the end being exclusive: "1234" loses "23" to the x and becomes
  // "1x4" with the caret at 2. Two backspaces then remove x and 1, leaving "4" with the caret at
  // 0.
  dialog.Item(10).SetSelection({1, 3});
  user.Type("x");
  EXPECT_EQ(dialog.Item(10).Text(), "1x4");
  user.Type("\b\b");
  EXPECT_EQ(dialog.Item(10).Text(), "4");
  EXPECT_EQ(dialog.Item(10).Selection(), (TextSelection{0, 0}));
  dialog.Item(10).SetText("ä,5");
  // Positions count characters, not bytes: ä takes two bytes in UTF-8, yet the comma after it is
  // at 1.
  dialog.Item(10).SetSelection({1, 2});
  user.Type(".");
  EXPECT_EQ(dialog.Item(10).Text(), "ä.5");
}

TEST_F(HeadlessTest, TheReceiverMayChangeOrSwallowACharacter) {
  events.onCharacter = [this](int id, char32_t c) {
    if (c == U'x') return true;
    // TypeCharacter has to insert directly; if it reported through OnCharacter again, this hook
    // would call itself without end. Returning true afterwards keeps the character from being
    // inserted twice.
    dialog.Item(id).TypeCharacter(c == U'.' ? U',' : c);
    return true;
  };
  user.Click(10);
  user.Type("1x.5");
  EXPECT_EQ(dialog.Item(10).Text(), "1,5");
}

TEST_F(HeadlessTest, FocusNotifiesLostThenGainedAndMayBounce) {
  user.Click(10);
  events.log.clear();
  events.onGained = [this](int id, int previous) {
    // Only 50 bounces. The return to 10 raises this event again with 50 as previous, and without
    // the condition the focus would go back and forth endlessly.
    if (id == 50) dialog.SetFocus(previous);
  };
  user.Click(50);
  EXPECT_EQ(dialog.FocusedId(), 10);
  // The click's own notification comes last: the bounce takes the focus away but does not cancel
  // the click, so the box still ends up checked.
  EXPECT_EQ(events.log, (std::vector<std::string>{"button 50", "lost 10 to 50", "gained 50 from 10",
                                                  "lost 50 to 10", "gained 10 from 50",
                                                  "notify 50 0"}));
  EXPECT_TRUE(dialog.Item(50).IsChecked());
}

TEST_F(HeadlessTest, TheUserCannotReachHiddenOrDisabledControls) {
  EXPECT_THROW(user.Click(11), std::logic_error);
  EXPECT_THROW(user.Click(12), std::logic_error);
  user.Click(20);
  EXPECT_THROW(user.Type("1"), std::logic_error);
}

TEST_F(HeadlessTest, ComboChoiceAndScrollNotifyAfterTheChange) {
  Control& combo = dialog.Item(30);
  combo.AddItem("Option");
  combo.AddItem("Future/Forward");
  user.Choose(30, "Future/Forward");
  EXPECT_EQ(combo.SelectedIndex(), 1);
  EXPECT_EQ(combo.Text(), "Future/Forward");
  EXPECT_FALSE(combo.IsDroppedDown());
  EXPECT_THROW(user.Choose(30, 2), std::logic_error);

  Control& bar = dialog.Item(40);
  bar.SetRange({1, 4});
  bar.SetPosition(4);
  // 4 is the top of the range, so a line down changes nothing; the page up then stops at the lower
  // end, 1.
  user.Scroll(40, ScrollAction::LineDown);
  EXPECT_EQ(bar.Position(), 4);
  user.Scroll(40, ScrollAction::PageUp);
  EXPECT_EQ(bar.Position(), 1);
  EXPECT_EQ(events.log.back(), "scroll 40");
}

TEST_F(HeadlessTest, KeysBecomeKeyboardCommands) {
  user.Press(Key::Tab);
  user.Press(Key::Up);
  EXPECT_EQ(events.log, (std::vector<std::string>{"command 801", "command 806"}));
}

TEST_F(HeadlessTest, EditOperationsUseTheClipboard) {
  Control& edit = dialog.Item(10);
  edit.SetText("12,50");
  edit.SetSelection({0, 2});
  edit.RunEditOperation(EditOperation::Cut);
  EXPECT_EQ(edit.Text(), ",50");
  // The cut left the caret at 0. Each paste inserts "12" there and moves on, giving "12,50" and
  // then "1212,50"; Undo takes back the last paste alone.
  edit.RunEditOperation(EditOperation::Paste);
  edit.RunEditOperation(EditOperation::Paste);
  EXPECT_EQ(edit.Text(), "1212,50");
  edit.RunEditOperation(EditOperation::Undo);
  EXPECT_EQ(edit.Text(), "12,50");
}

// A combo box with an edit field and its list always shown, as the title dialogs have it.
TEST(HeadlessDialog, ASimpleComboTakesTypedTextAndKeepsItsListSorted) {
  static constexpr ControlTemplate controls[] = {
      {103, ControlClass::ComboBox, "", kStyleSimpleCombo | kStyleSorted, 0, 0, 80, 60, true,
       true},
      {104, ControlClass::ListBox, "", 0, 0, 70, 80, 40, true, true},
  };
  const DialogTemplate dialogTemplate{"TITEL", "", 100, 120, "Helv", 8, controls};
  HeadlessPlatform platform;
  Recorder recorder;
  HeadlessDialog dialog(dialogTemplate, recorder, platform);
  UserDriver user(dialog);
  HeadlessControl& combo = user[103];
  for (const char* title : {"Zeta", "alpha", "Öl", "BASF", "basf", "Oel"}) combo.AddItem(title);
  std::vector<std::string> items;
  for (int i = 0; i < combo.ItemCount(); ++i) items.push_back(combo.ItemText(i));
  // Plain byte order would give BASF, Oel, Zeta, alpha, basf, Öl. The sorted list brings both
  // cases together and keeps Öl before Zeta.
  EXPECT_EQ(items, (std::vector<std::string>{"alpha", "BASF", "basf", "Oel", "Öl", "Zeta"}));
  // An unsorted list keeps the order of adding.
  user[104].AddItem("b");
  user[104].AddItem("a");
  EXPECT_EQ(user[104].ItemText(0), "b");

  user.Click(103);
  EXPECT_FALSE(combo.IsDroppedDown());
  user.Type("Siemens");
  EXPECT_EQ(combo.Text(), "Siemens");
  EXPECT_EQ(combo.SelectedIndex(), -1);
  recorder.log.clear();
  user.DoubleClick(103, 5);  // the chosen item stands in the edit field
  EXPECT_EQ(combo.Text(), "Zeta");
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"notify 103 1", "notify 103 3"}));
  // Aachen sorts to the front and moves Zeta from index 5 to 6, so an unadjusted index would now
  // point at Öl.
  combo.AddItem("Aachen");  // the selection stays with its item
  EXPECT_EQ(combo.ItemText(combo.SelectedIndex()), "Zeta");
  combo.ClearItems();
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(combo.ItemCount(), 0);
}

TEST(HeadlessMessages, AreRecordedAndAnsweredFromTheScript) {
  HeadlessPlatform platform;
  MessageBoxService& messages = platform;
  // The scripted answer serves one box; the second finds none left and returns Ok.
  platform.ScriptAnswer(MessageAnswer::No);
  EXPECT_EQ(messages.Show("Beenden?", "Hinweis", MessageIcon::Question, MessageButtons::YesNo),
            MessageAnswer::No);
  EXPECT_EQ(messages.Show("Fehler", "Hinweis", MessageIcon::Information, MessageButtons::Ok),
            MessageAnswer::Ok);
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[0].text, "Beenden?");
  EXPECT_EQ(platform.Messages()[1].icon, MessageIcon::Information);
}

TEST(HeadlessHostWindow, QueuesPostedCommands) {
  HeadlessHost host;
  host.PostCommand(100);
  host.PostCommand(101);
  EXPECT_EQ(host.TakePostedCommand(), 100);
  EXPECT_EQ(host.TakePostedCommand(), 101);
  // 0 stands for an empty queue, so a posted command of 0 could not be told from it.
  EXPECT_EQ(host.TakePostedCommand(), 0);
}

}  // namespace
}  // namespace qvk
