// The option on a currency future: the currency "Art" list on the option on a stock future.

#include "windows/currency_future_option_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_host.h"
#include "windows/stock_future_option_window.h"

namespace qvk {
namespace {

struct CurrencyFutureOptionForm : ::testing::Test {
  FormHost<CurrencyFutureOptionWindow> form;
};

TEST_F(CurrencyFutureOptionForm, ShowsTheCurrencyKindsInTheCurrencyModule) {
  EXPECT_EQ(ComboItems(form[kKindComboId]),
            (std::vector<std::string>{"Option (ausld.Zins)", "Option (Terminkurs)",
                                      "Future/Forward", "Option auf Future"}));
  EXPECT_EQ(form[kKindComboId].Text(), "Option auf Future");
  EXPECT_EQ(form.state.module, 3);
  EXPECT_EQ(form.state.kind, 3);
  EXPECT_TRUE(form.host.IsModuleChecked(102));
  EXPECT_FALSE(form.host.IsModuleChecked(100));
  EXPECT_EQ(form.platform.LastDialog()->Template().name, "QVK_DEVISEN_OF");
  form.form.reset();
  EXPECT_FALSE(form.host.IsModuleChecked(102));
}

TEST_F(CurrencyFutureOptionForm, ItsOwnEntryStaysAndAnotherSwitchesWithinTheModule) {
  form.Enter(124, "1,6925");
  form.user->Choose(kKindComboId, "Option auf Future");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.user->Choose(kKindComboId, "Option (Terminkurs)");
  EXPECT_EQ(form.state.kind, 6);
  EXPECT_EQ(form.state.reals[9], 1.6925);
  EXPECT_EQ(form.host.TakePostedCommand(), 102);
}

// Everything but the kind list is the option on a stock future: the same inputs show the same
// texts, with the same messages and help.
TEST_F(CurrencyFutureOptionForm, OtherwiseBehavesAsTheOptionOnAStockFuture) {
  FormHost<StockFutureOptionWindow> stock;
  const auto both = [&](const auto& action) {
    action(static_cast<BasicFormHost&>(form));
    action(static_cast<BasicFormHost&>(stock));
  };
  const auto same = [&](std::initializer_list<int> ids) {
    for (int id : ids) EXPECT_EQ(form.Text(id), stock.Text(id)) << id;
    EXPECT_EQ(form.Messages().size(), stock.Messages().size());
    if (!form.Messages().empty() && !stock.Messages().empty()) {
      EXPECT_EQ(form.Messages().back().text, stock.Messages().back().text);
    }
  };
  both([](BasicFormHost& f) {
    f.Enter(124, "1,7159");
    f.Enter(116, "1,70");
    f.Enter(118, "01.03.1993");
    f.Enter(120, "28.08.1993");
    f.Enter(122, "9");
    f.Enter(114, "12");
    f.user->Click(kSensitivitiesCheckId);
    f.Start();
  });
  same({107, 210, 211, 212, 213, 214, 215});
  EXPECT_FALSE(form.Text(107).empty());
  EXPECT_EQ(ComboItems(form[kModelComboId]), ComboItems(stock[kModelComboId]));

  both([](BasicFormHost& f) {
    f.user->Click(153);  // europäisch: the Black model alone
    f.user->Click(157);
    f.Start();
  });
  same({107});
  EXPECT_EQ(ComboItems(form[kModelComboId]), (std::vector<std::string>{"Black-Modell"}));

  both([](BasicFormHost& f) {
    f.user->Click(110);
    f.Start();
  });
  same({114});

  both([](BasicFormHost& f) {
    f.user->Click(111);
    f.Enter(120, "01.03.2019");  // more than 9131 days
    f.Start();
  });
  same({});
  ASSERT_EQ(form.Messages().size(), 1u);

  for (int id : {124, 114, 101, 152, 135}) {
    both([id](BasicFormHost& f) {
      f.form->GetDialog().SetFocus(id);
      f.form->ShowFieldHelp();
    });
  }
  EXPECT_EQ(form.platform.HelpRequests(), stock.platform.HelpRequests());
}

}  // namespace
}  // namespace qvk
