// The commodity module in the main window, driven headless as a user would: the module item
// and its accelerator, and the kind list that moves between the commodity forms with the
// values and the carry mode kept.

#include "resources/commodity_future_ids.h"
#include "resources/commodity_option_ids.h"
#include "resources/stock_future_option_ids.h"
#include "resources/stock_option_ids.h"
#include "shell_host.h"

namespace qvk {
namespace {

namespace fd = commodity_future_dialog;
namespace od = commodity_option_dialog;
namespace ofd = future_option_dialog;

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
  user.Click(od::kAbsolute);  // absolute carries
  for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
           {od::kSpot, "380"},
           {od::kStrike, "400"},
           {od::kCalculationDate, "01.03.1993"},
           {od::kExpiryDate, "01.03.1994"},
           {od::kRate, "6"},
           {od::kVolatility, "18"},
           {od::kCarryCost, "8"},
           {od::kConvenienceYield, "3"}}) {
    user.Click(id);
    user[id].SetSelection({0, 20});
    user.Type(text);
  }
  user.Choose(od::kKind, "Future/Forward");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_WAREN_FUTURE");
  UserDriver future = User();
  EXPECT_EQ(future[fd::kKind].Text(), "Future/Forward");
  EXPECT_EQ(future[fd::kSpot].Text(), "380,0000");
  EXPECT_EQ(future[fd::kCalculationDate].Text(), "01.03.1993");
  EXPECT_EQ(future[fd::kRate].Text(), "6,0000");
  EXPECT_TRUE(future[fd::kAbsolute].IsChecked());
  EXPECT_EQ(future[fd::kCarryCost].Text(), "8,0000");
  EXPECT_EQ(future[fd::kConvenienceYield].Text(), "3,0000");
  EXPECT_EQ(future[fd::kDeliveryDate].Text(), "");
  future.Click(fd::kDeliveryDate);
  future.Type("01.03.1994");
  future.Click(fd::kStart);
  EXPECT_EQ(future[fd::kValue].Text(), "408,0837");

  future.Choose(fd::kKind, "Option");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_WAREN_OPTION");
  UserDriver option = User();
  EXPECT_EQ(option[od::kExpiryDate].Text(), "01.03.1994");
  EXPECT_TRUE(option[od::kAbsolute].IsChecked());
  option.Click(od::kEuropean);  // european: the closed form
  option.Click(od::kStart);
  EXPECT_EQ(option[od::kValue].Text(), "31,2854");
  EXPECT_TRUE(platform_.Messages().empty());
}

// "Option auf Future" shows the stock dialog in the commodity module; the future price becomes
// the Futurekurs, and "Option" takes it back as the Kurs.
TEST_F(CommodityShellTest, TheOptionOnAFutureUsesTheStockDialogInTheCommodityModule) {
  frame_.ChooseMenuItem(103);
  User().Choose(od::kKind, "Future/Forward");
  frame_.PumpPostedCommands();
  UserDriver future = User();
  future.Click(fd::kSpot);
  future.Type("406,7692");
  future.Choose(fd::kKind, "Option auf Future");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_AKTIEN_OF");
  EXPECT_EQ(state_.module, 2);
  EXPECT_EQ(state_.kind, 3);
  EXPECT_TRUE(frame_.IsChecked(103));
  EXPECT_FALSE(frame_.IsChecked(100));
  EXPECT_EQ(frame_.Caption(), "QVK: WAREN - <unbenannt>");
  UserDriver option = User();
  EXPECT_EQ(option[ofd::kKind].Text(), "Option auf Future");
  EXPECT_EQ(option[ofd::kFuturePrice].Text(), "406,7692");

  option.Choose(ofd::kKind, "Option");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_WAREN_OPTION");
  EXPECT_EQ(User()[od::kSpot].Text(), "406,7692");

  // The stock module's option on a future is still the stock form.
  frame_.ChooseMenuItem(100);
  User().Choose(stock_option_dialog::kKind, "Option auf Future");
  frame_.PumpPostedCommands();
  ASSERT_EQ(FormName(), "QVK_AKTIEN_OF");
  EXPECT_EQ(state_.module, 0);
  EXPECT_EQ(frame_.Caption(), "QVK: AKTIEN - <unbenannt>");
}

}  // namespace
}  // namespace qvk
