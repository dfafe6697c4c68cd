// The currency module in the main window, driven headless as a user would: the module item
// and its accelerator, and the kind list that moves between the currency forms with the
// values kept.

#include "shell_host.h"

namespace qvk {
namespace {

class CurrencyShellTest : public ShellTest {
 protected:
  // The dialog resource of the form on screen.
  std::string_view FormName() { return platform_.LastDialog()->Template().name; }
};

TEST_F(CurrencyShellTest, TheModuleItemAndItsAcceleratorBuildTheCurrencyOption) {
  EXPECT_TRUE(frame_.IsEnabled(102));
  EXPECT_TRUE(frame_.PressAccelerator(AcceleratorKey::Character, U'D', kShift));
  EXPECT_EQ(FormName(), "QVK_DEVISEN_OPTION");
  EXPECT_TRUE(frame_.IsChecked(102));
  EXPECT_FALSE(frame_.IsChecked(100));
  EXPECT_EQ(state_.module, 3);
  EXPECT_EQ(frame_.Caption(), "QVK: DEVISEN - <unbenannt>");
  frame_.ChooseMenuItem(100);
  EXPECT_EQ(FormName(), "QVK_AKTIEN_OPTION");
  EXPECT_FALSE(frame_.IsChecked(102));
}

// The spot rate of the option becomes the Terminkurs of the option on the forward rate and
// the Kurs of the future; dates and the domestic rate travel along.
TEST_F(CurrencyShellTest, TheKindListKeepsTheSharedValues) {
  frame_.ChooseMenuItem(102);
  UserDriver user = User();
  for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
           {124, "1,6925"}, {116, "1,7"}, {118, "01.03.1993"}, {120, "28.08.1993"}, {122, "9"},
           {155, "6"}, {154, "12"}}) {
    user.Click(id);
    user[id].SetSelection({0, 20});
    user.Type(text);
  }
  user.Choose(135, "Option (Terminkurs)");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_DEVISEN_TERMIN");
  UserDriver forward = User();
  EXPECT_EQ(forward[124].Text(), "1,6925");
  EXPECT_EQ(forward[116].Text(), "1,7000");
  EXPECT_EQ(forward[154].Text(), "12,0000");
  EXPECT_EQ(forward[118].Text(), "01.03.1993");
  EXPECT_EQ(forward[135].Text(), "Option (Terminkurs)");
  forward.Click(500);
  EXPECT_EQ(forward[107].Text(), "0,0517");  // american: the approximation

  forward.Choose(135, "Future/Forward");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_DEVISEN_FUTURE");
  UserDriver future = User();
  EXPECT_EQ(future[124].Text(), "1,6925");
  EXPECT_EQ(future[118].Text(), "01.03.1993");
  EXPECT_EQ(future[122].Text(), "9,0000");
  EXPECT_EQ(future[155].Text(), "6,0000");
  // The future's own date is the delivery date, which the options do not have.
  EXPECT_EQ(future[120].Text(), "");

  // On the option on a future the rate is the future's price.
  future.Choose(135, "Option auf Future");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_DEVISEN_OF");
  UserDriver onFuture = User();
  EXPECT_EQ(onFuture[124].Text(), "1,6925");
  EXPECT_EQ(onFuture[120].Text(), "28.08.1993");
  EXPECT_EQ(onFuture[135].Text(), "Option auf Future");
  EXPECT_EQ(frame_.Caption(), "QVK: DEVISEN - <unbenannt>");
  EXPECT_TRUE(frame_.IsChecked(102));

  onFuture.Choose(135, "Option (ausld.Zins)");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_DEVISEN_OPTION");
  EXPECT_EQ(User()[120].Text(), "28.08.1993");
  EXPECT_TRUE(platform_.Messages().empty());
}

}  // namespace
}  // namespace qvk
