// The bond forms in the main window: the "&Renten" module and the way to the bond form.

#include <gtest/gtest.h>

#include "shell_host.h"

namespace qvk {
namespace {

class BondShellTest : public ShellTest {};

TEST_F(BondShellTest, TheBondListLeadsToTheBondFormAndBack) {
  frame_.ChooseMenuItem(101);
  EXPECT_TRUE(frame_.IsChecked(101));
  EXPECT_FALSE(frame_.IsChecked(100));
  EXPECT_EQ(frame_.Caption(), "QVK: RENTEN - <unbenannt>");
  EXPECT_EQ(platform_.LastDialog()->Template().name, "QVK_RENTEN_OPTION");
  UserDriver option = User();
  option.Click(184);
  option.Type("8");
  option.Click(187);
  option.Type("15.07.2002");

  option.Choose(135, "Anleihe");
  frame_.PumpPostedCommands();
  EXPECT_EQ(platform_.LastDialog()->Template().name, "QVK_RENTEN_ANLEIHE");
  EXPECT_EQ(state_.kind, 4);
  UserDriver bond = User();
  EXPECT_EQ(bond[135].Text(), "Anleihe");
  // Coupon and maturity came along.
  EXPECT_EQ(bond[184].Text(), "8,0000");
  EXPECT_EQ(bond[176].Text(), "15.07.2002");
  bond.Click(118);
  bond[118].SetSelection({0, 10});  // over today's date
  bond.Type("01.03.1993");
  bond.Click(173);
  bond.Type("7,5");
  bond.Press(Key::Enter);
  EXPECT_TRUE(platform_.Messages().empty());
  EXPECT_EQ(bond[124].Text(), "103,22");
  EXPECT_TRUE(frame_.IsChecked(101));

  bond.Choose(135, "Option");
  frame_.PumpPostedCommands();
  EXPECT_EQ(platform_.LastDialog()->Template().name, "QVK_RENTEN_OPTION");
  EXPECT_EQ(User()[184].Text(), "8,0000");
  EXPECT_EQ(User()[118].Text(), "01.03.1993");
}

TEST_F(BondShellTest, AKindWhoseFormIsNotBuiltYetShowsTheBondOption) {
  frame_.ChooseMenuItem(101);
  User().Choose(135, "Future-Abrechnung");
  frame_.PumpPostedCommands();
  EXPECT_EQ(platform_.LastDialog()->Template().name, "QVK_RENTEN_OPTION");
  EXPECT_EQ(state_.module, 1);
  EXPECT_EQ(state_.kind, 0);
}

}  // namespace
}  // namespace qvk
