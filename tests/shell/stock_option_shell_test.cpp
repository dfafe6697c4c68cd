// The main window with the real stock option form, driven headless as a user would.

#include <gtest/gtest.h>

#include "shell_host.h"

namespace qvk {
namespace {

class StockOptionShellTest : public ShellTest {};

TEST_F(StockOptionShellTest, CalculatesAndNewEmptiesTheForm) {
  UserDriver user = User();
  FillStockOption(user);
  user.Press(Key::Enter);
  EXPECT_TRUE(platform_.Messages().empty());
  EXPECT_FALSE(user[107].Text().empty());
  EXPECT_EQ(frame_.Fits().back().cutAtControlId, 200);

  frame_.ChooseMenuItem(108);
  UserDriver fresh = User();
  EXPECT_EQ(fresh[124].Text(), "");
  EXPECT_EQ(fresh[118].Text(), "24.12.2026");
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
  EXPECT_TRUE(frame_.IsChecked(100));
}

TEST_F(StockOptionShellTest, KindSwitchRebuildsTheFormOfTheModule) {
  UserDriver user = User();
  user.ScrollTo(165, 70 - 40);  // 40 binomial steps
  user.Click(124);
  user.Type("500");
  user.Click(116);
  user.Type("550");
  user.Choose(135, "Option auf Future");
  frame_.PumpPostedCommands();
  EXPECT_EQ(platform_.LastDialog()->Template().name, "QVK_AKTIEN_OF");
  EXPECT_EQ(state_.module, 0);
  EXPECT_EQ(state_.kind, 3);
  EXPECT_EQ(User()[124].Text(), "500,0000");
  EXPECT_EQ(User()[116].Text(), "550,0000");

  // Back to the option: the entered values and the step count come back.
  User().Choose(135, "Option");
  frame_.PumpPostedCommands();
  EXPECT_EQ(platform_.LastDialog()->Template().name, "QVK_AKTIEN_OPTION");
  EXPECT_EQ(state_.kind, 0);
  EXPECT_EQ(state_.iterations, 40);
  EXPECT_EQ(User()[149].Text(), "40");
  EXPECT_EQ(User()[124].Text(), "500,00");
  EXPECT_EQ(User()[116].Text(), "550,00");

  // The module command of the form on screen keeps the form and its values; "&Neu" starts
  // afresh.
  HeadlessDialog* before = platform_.LastDialog();
  frame_.ChooseMenuItem(100);
  EXPECT_EQ(platform_.LastDialog(), before);
  EXPECT_EQ(User()[124].Text(), "500,00");
  frame_.ChooseMenuItem(108);
  EXPECT_EQ(User()[124].Text(), "");
}

TEST_F(StockOptionShellTest, TheStockKindsShareTheirValues) {
  const auto choose = [this](std::string_view kind, std::string_view form) {
    User().Choose(135, kind);
    frame_.PumpPostedCommands();
    EXPECT_EQ(platform_.LastDialog()->Template().name, form);
  };
  const auto enter = [this](int id, std::string_view text) {
    UserDriver user = User();
    user.Click(id);
    user[id].SetSelection({0, 20});
    user.Type(text);
  };
  choose("Future/Forward", "QVK_AKTIEN_FUTURE");
  enter(124, "500");
  enter(118, "10.11.1991");
  enter(122, "10,505");
  enter(164, "2,5");
  enter(155, "15.05.1992");
  User().Scroll(165, ScrollAction::LineUp);
  enter(164, "1,5");

  choose("Option", "QVK_AKTIEN_OPTION");
  EXPECT_EQ(User()[124].Text(), "500,00");
  EXPECT_EQ(User()[118].Text(), "10.11.1991");
  EXPECT_EQ(User()[122].Text(), "10,5050");
  EXPECT_EQ(User()[164].Text(), "2,50");
  EXPECT_EQ(User()[136].Text(), "15.05.1992");

  choose("Future/Forward", "QVK_AKTIEN_FUTURE");
  EXPECT_EQ(User()[164].Text(), "2,50");
  User().Scroll(165, ScrollAction::LineUp);
  EXPECT_EQ(User()[164].Text(), "1,50");
  EXPECT_EQ(User()[155].Text(), "15.05.1992");

  choose("Option auf Future", "QVK_AKTIEN_OF");
  EXPECT_EQ(User()[124].Text(), "500,0000");
  choose("Option", "QVK_AKTIEN_OPTION");
  EXPECT_EQ(User()[124].Text(), "500,00");
  EXPECT_EQ(state_.reals[4], 1.5);
}

TEST_F(StockOptionShellTest, TheStockOptionOnAFutureStaysInItsModule) {
  // The commodity module names the same dialog for its option on a future; the stock form is
  // not the one it gets.
  frame_.ChooseMenuItem(103);
  User().Choose(181, "Option auf Future");  // the "Art" list of the commodity option
  frame_.PumpPostedCommands();
  EXPECT_EQ(state_.module, 2);
  EXPECT_TRUE(frame_.IsChecked(103));
  EXPECT_FALSE(frame_.IsChecked(100));
}

TEST_F(StockOptionShellTest, F1HelpOnTheFocusedFieldAndEditCommands) {
  UserDriver user = User();
  user.Click(116);
  user.Type("95");
  EXPECT_TRUE(frame_.PressAccelerator(AcceleratorKey::F1, 0, 0));
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 320}));
  user[116].SetSelection({0, 2});
  frame_.ChooseMenuItem(201);  // cut
  EXPECT_EQ(user[116].Text(), "");
  EXPECT_EQ(platform_.Clipboard(), "95");
}

}  // namespace
}  // namespace qvk

namespace qvk {
namespace {

TEST_F(StockOptionShellTest, ActivationKeepsTheFieldAFieldMessageFocused) {
  UserDriver user = User();
  user.Click(124);
  user.Type("500");
  user.Click(122);
  user.Type("10");
  // The message box takes the activation while it is up; Enter in Zins names Basispreis.
  window_->OnActivation(false);
  user.Press(Key::Enter);
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(user.FocusedId(), 116);
  window_->OnActivation(true);
  EXPECT_EQ(user.FocusedId(), 116);
  // Without such a move the remembered control comes back.
  window_->OnActivation(false);
  platform_.LastDialog()->SetFocus(0);
  window_->OnActivation(true);
  EXPECT_EQ(user.FocusedId(), 116);
}

}  // namespace
}  // namespace qvk
