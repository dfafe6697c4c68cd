// The commodity module in the main window, driven headless as a user would: the module item
// and its accelerator, and the kind list that moves between the commodity forms with the
// values and the carry mode kept.

#include "shell_host.h"

namespace qvk {
namespace {

class CommodityShellTest : public ShellTest {
 protected:
  // The dialog resource of the form on screen.
  std::string_view FormName() { return platform_.LastDialog()->Template().name; }
};

TEST_F(CommodityShellTest, TheModuleItemAndItsAcceleratorBuildTheCommodityOption) {
  EXPECT_TRUE(frame_.IsEnabled(103));
  EXPECT_TRUE(frame_.PressAccelerator(AcceleratorKey::Character, U'W', kShift));
  EXPECT_EQ(FormName(), "QVK_WAREN_OPTION");
  EXPECT_TRUE(frame_.IsChecked(103));
  EXPECT_FALSE(frame_.IsChecked(100));
  EXPECT_EQ(state_.module, 2);
  EXPECT_EQ(frame_.Caption(), "QVK: WAREN - <unbenannt>");
  frame_.ChooseMenuItem(100);
  EXPECT_EQ(FormName(), "QVK_AKTIEN_OPTION");
  EXPECT_FALSE(frame_.IsChecked(103));
}

// Spot price, calculation date, rate and both carries with their mode travel between the
// option and the future; the future's delivery date is its own.
TEST_F(CommodityShellTest, TheKindListKeepsTheSharedValuesAndTheCarryMode) {
  frame_.ChooseMenuItem(103);
  UserDriver user = User();
  user.Click(199);  // absolute carries
  for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
           {168, "380"}, {169, "400"}, {170, "01.03.1993"}, {171, "01.03.1994"}, {172, "6"},
           {183, "18"}, {190, "8"}, {192, "3"}}) {
    user.Click(id);
    user[id].SetSelection({0, 20});
    user.Type(text);
  }
  user.Choose(181, "Future/Forward");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_WAREN_FUTURE");
  UserDriver future = User();
  EXPECT_EQ(future[122].Text(), "Future/Forward");
  EXPECT_EQ(future[102].Text(), "380,0000");
  EXPECT_EQ(future[103].Text(), "01.03.1993");
  EXPECT_EQ(future[105].Text(), "6,0000");
  EXPECT_TRUE(future[121].IsChecked());
  EXPECT_EQ(future[114].Text(), "8,0000");
  EXPECT_EQ(future[116].Text(), "3,0000");
  EXPECT_EQ(future[104].Text(), "");
  future.Click(104);
  future.Type("01.03.1994");
  future.Click(500);
  EXPECT_EQ(future[106].Text(), "408,0837");

  future.Choose(122, "Option");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_WAREN_OPTION");
  UserDriver option = User();
  EXPECT_EQ(option[171].Text(), "01.03.1994");
  EXPECT_TRUE(option[199].IsChecked());
  option.Click(185);  // european: the closed form
  option.Click(500);
  EXPECT_EQ(option[173].Text(), "31,2854");
  EXPECT_TRUE(platform_.Messages().empty());
}

// "Option auf Future" shows the stock dialog in the commodity module; the future price becomes
// the Futurekurs, and "Option" takes it back as the Kurs.
TEST_F(CommodityShellTest, TheOptionOnAFutureUsesTheStockDialogInTheCommodityModule) {
  frame_.ChooseMenuItem(103);
  User().Choose(181, "Future/Forward");
  frame_.PumpPostedCommands();
  UserDriver future = User();
  future.Click(102);
  future.Type("406,7692");
  future.Choose(122, "Option auf Future");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_AKTIEN_OF");
  EXPECT_EQ(state_.module, 2);
  EXPECT_EQ(state_.kind, 3);
  EXPECT_TRUE(frame_.IsChecked(103));
  EXPECT_FALSE(frame_.IsChecked(100));
  EXPECT_EQ(frame_.Caption(), "QVK: WAREN - <unbenannt>");
  UserDriver option = User();
  EXPECT_EQ(option[135].Text(), "Option auf Future");
  EXPECT_EQ(option[124].Text(), "406,7692");

  option.Choose(135, "Option");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_WAREN_OPTION");
  EXPECT_EQ(User()[168].Text(), "406,7692");

  // The stock module's option on a future is still the stock form.
  frame_.ChooseMenuItem(100);
  User().Choose(135, "Option auf Future");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_AKTIEN_OF");
  EXPECT_EQ(state_.module, 0);
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
}

}  // namespace
}  // namespace qvk
