// The bond forms in the main window: the "&Renten" module and the way to the bond form.

#include <gtest/gtest.h>

#include "shell/form_table.h"
#include "shell_host.h"
#include "state/instrument_codes.h"

namespace qvk {
namespace {

class BondShellTest : public ShellTest {
 protected:
  // The "Art" list of the form on screen: the combo box whose first entry is an option.
  int KindList() {
    for (const ControlTemplate& control : platform_.LastDialog()->Template().controls) {
      if (control.controlClass != ControlClass::ComboBox) continue;
      const Control& combo = User()[control.id];
      if (combo.ItemCount() > 0 && combo.ItemText(0).rfind("Option", 0) == 0) return control.id;
    }
    ADD_FAILURE() << "no kind list";
    return 0;
  }
};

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

// Every entry of the "Art" list of every module builds the form of its kind, which shows the
// entry; on the bond settlement form the state keeps its kind.
TEST_F(BondShellTest, EveryKindOfEveryModuleHasItsForm) {
  for (const ModuleCode& module : kModules) {
    SCOPED_TRACE(module.name);
    frame_.ChooseMenuItem(module.command);
    const int count = User()[KindList()].ItemCount();
    EXPECT_GT(count, 1);
    for (int item = 0; item < count; ++item) {
      const std::string text = User()[KindList()].ItemText(item);
      SCOPED_TRACE(text);
      User().Choose(KindList(), text);
      frame_.PumpPostedCommands();
      EXPECT_EQ(platform_.LastDialog()->Template().name,
                FormResourceName(module.module, state_.kind));
      EXPECT_EQ(User()[KindList()].Text(), text);
      EXPECT_EQ(state_.module, module.module);
    }
  }
  frame_.ChooseMenuItem(101);
  User().Choose(135, "Future-Abrechnung");
  frame_.PumpPostedCommands();
  EXPECT_EQ(platform_.LastDialog()->Template().name, "QVK_RENTEN_FA");
  EXPECT_EQ(state_.kind, 5);
}

}  // namespace
}  // namespace qvk
