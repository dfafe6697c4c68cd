// The option on a bond future: the bond "Art" list on the option on a currency future.

#include "windows/bond_future_option_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_host.h"
#include "windows/stock_future_option_window.h"

namespace qvk {
namespace {

// Unlike the other bond forms, this one is hosted without BondFormTest, so the tests read messages
// and posted commands from the host directly.
struct BondFutureOptionForm : ::testing::Test {
  FormHost<BondFutureOptionWindow> form;
};

TEST_F(BondFutureOptionForm, ShowsTheBondKindsInTheBondModule) {
  EXPECT_EQ(ComboItems(form[kKindComboId]),
            (std::vector<std::string>{"Option", "Future/Forward", "Future (fikt. Anleihe)",
                                      "Future-Abrechnung", "Option auf Future", "Anleihe"}));
  EXPECT_EQ(form[kKindComboId].Text(), "Option auf Future");
  // The kind is not the position in the list: "Option auf Future" is the fifth entry but kind 3.
  EXPECT_EQ(form.state.module, 1);
  EXPECT_EQ(form.state.kind, 3);
  EXPECT_TRUE(form.host.IsModuleChecked(101));
  EXPECT_EQ(form.platform.LastDialog()->Template().name, "QVK_RENTEN_OF");
  // Destroying the window must also take the check mark off the module's menu entry.
  form.form.reset();
  EXPECT_FALSE(form.host.IsModuleChecked(101));
}

// Choosing the form's own entry posts nothing. Another entry stores its kind and posts 101, the
// command of the same module, and the price typed before is still in the record afterwards.
TEST_F(BondFutureOptionForm, ItsOwnEntryStaysAndAnotherSwitchesWithinTheModule) {
  form.Enter(124, "98,5");
  form.user->Choose(kKindComboId, "Option auf Future");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  for (const auto& [text, kind] :
       {std::pair<const char*, int>{"Anleihe", 4}, {"Option", 0}, {"Future-Abrechnung", 5}}) {
    form.user->Choose(kKindComboId, text);
    EXPECT_EQ(form.state.kind, kind) << text;
    EXPECT_EQ(form.host.TakePostedCommand(), 101) << text;
  }
  EXPECT_EQ(form.state.reals[9], 98.5);
}

TEST_F(BondFutureOptionForm, ValuesAsTheOptionOnAStockFuture) {
  FormHost<StockFutureOptionWindow> stock;
  // The two hosts are different template types, so they are cast to their common base to go
  // through one loop.
  for (BasicFormHost* f :
       {static_cast<BasicFormHost*>(&form), static_cast<BasicFormHost*>(&stock)}) {
    f->Enter(124, "98,5");
    f->Enter(116, "100");
    f->Enter(118, "01.03.1993");
    f->Enter(120, "01.09.1993");
    f->Enter(122, "7");
    f->Enter(114, "8");
    f->user->Click(kSensitivitiesCheckId);
    f->Start();
    EXPECT_TRUE(f->Messages().empty());
  }
  for (int id : {107, 210, 211, 212, 213, 214, 215}) EXPECT_EQ(form.Text(id), stock.Text(id)) << id;
  // Two empty fields would also compare equal, so this makes sure that a value was computed.
  EXPECT_FALSE(form.Text(107).empty());
  EXPECT_EQ(ComboItems(form[kModelComboId]), ComboItems(stock[kModelComboId]));
}

}  // namespace
}  // namespace qvk
