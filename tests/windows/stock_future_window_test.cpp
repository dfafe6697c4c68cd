#include "windows/stock_future_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_host.h"

namespace qvk {
namespace {

struct StockFutureForm : ::testing::Test {
  FormHost<StockFutureWindow> form;

  // Kurs 500, 10.11.1991 to delivery on 31.12.1992 (417 days), Zins 10,505 %, no dividends.
  void EnterReferenceCase() {
    form.Enter(124, "500");
    form.Enter(118, "10.11.1991");
    form.Enter(120, "31.12.1992");
    form.Enter(122, "10.505");
  }

  std::vector<std::string> Sensitivities() {
    std::vector<std::string> texts;
    for (int id = 210; id <= 215; ++id) texts.push_back(form.Text(id));
    return texts;
  }
};

TEST_F(StockFutureForm, LoadsAsTheFuture) {
  EXPECT_EQ(ComboItems(form[kKindComboId]),
            (std::vector<std::string>{"Option", "Future/Forward", "Option auf Future"}));
  EXPECT_EQ(form[kKindComboId].Text(), "Future/Forward");
  EXPECT_TRUE(form[111].IsChecked());
  EXPECT_FALSE(form[169].IsChecked());
  EXPECT_EQ(form[165].Range(), (ScrollRange{1, 4}));
  EXPECT_EQ(form[165].Position(), 4);
  EXPECT_EQ(form.Text(162), "1");
  EXPECT_FALSE(form[155].IsEnabled());
  for (int id : {172, 171, 173, 200, 210}) EXPECT_FALSE(form[id].IsVisible()) << id;
  EXPECT_TRUE(form.host.IsModuleChecked(100));
}

TEST_F(StockFutureForm, FairPriceImpliedSpotAndImpliedRate) {
  EnterReferenceCase();
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(107), "560,40");
  EXPECT_EQ(form.state.reals[15], -1.0);  // the yield, without the box, is not given

  form.user->Click(112);
  form.Start();
  EXPECT_EQ(form.Text(124), "500,00");
  EXPECT_EQ(form.Window().TextColour(124), kResultColour);

  // From the rounded 560,40, not from 560,4004: hence not 10,5050.
  form.user->Click(167);
  form.Start();
  EXPECT_EQ(form.Text(122), "10,5049");
  EXPECT_EQ(form.Window().TextColour(122), kResultColour);
  EXPECT_EQ(form.Window().TextColour(119), kResultColour);
  EXPECT_EQ(form.Window().TextColour(107), std::nullopt);
  EXPECT_EQ(form.state.calcMode, 5);
}

TEST_F(StockFutureForm, ConstantYieldReplacesTheDividendsAndIsKept) {
  EnterReferenceCase();
  form.Enter(164, "2,5");
  form.Enter(155, "15.05.1992");
  form.user->Click(169);
  for (int id : {165, 162, 164, 161, 163, 158, 155, 159, 156, 157}) {
    EXPECT_FALSE(form[id].IsVisible()) << id;
  }
  for (int id : {172, 171, 173}) EXPECT_TRUE(form[id].IsVisible()) << id;
  EXPECT_EQ(form.Text(171), "0,00");
  form.Enter(171, "");
  form.Start();
  form.ExpectMessage(13, "Ungültiger Wert", 171);  // required while the box is checked
  form.Enter(171, "3");
  form.Start();
  EXPECT_EQ(form.Text(107), "541,80");  // the dividend is not counted beside the yield
  EXPECT_EQ(form.state.reals[15], 3.0);
  EXPECT_EQ(form.state.Flag(13), 1);

  // A reopened record keeps its choice.
  form.form.reset();
  form.state.reals[15] = 3.0;
  form.state.Flag(13) = 1;
  form.Build();
  EXPECT_TRUE(form[169].IsChecked());
  EXPECT_TRUE(form[171].IsVisible());
  EXPECT_FALSE(form[164].IsVisible());
  EXPECT_EQ(form.Text(171), "3,00");

  form.user->Click(169);
  EXPECT_FALSE(form[171].IsVisible());
  EXPECT_TRUE(form[164].IsVisible());
  form.Start();

  form.ExpectMessage(3, "Ungültiger Wert", 124);  // the state was reset with the form
}

TEST_F(StockFutureForm, DiscreteDividendsAndTheirDate) {
  EnterReferenceCase();
  form.Enter(164, "2,5");
  EXPECT_TRUE(form[155].IsEnabled());
  form.Start();
  form.ExpectMessage(47, "Fehlermeldung im Zandorix", 155);
  form.Enter(155, "10.11.1991");
  form.Start();
  form.ExpectMessage(46, "Fehlermeldung im Zandorix", 155);
  form.Enter(155, "15.05.1992");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  // 2,50 paid after 187 days, carried forward to delivery at the rate.
  EXPECT_EQ(form.Text(107), "557,74");

  // The amount in another slot than the one on screen still needs the date.
  form.Enter(155, "");
  form.user->Scroll(165, ScrollAction::LineUp);
  EXPECT_EQ(form.Text(162), "2");
  EXPECT_EQ(form.Text(164), "");
  EXPECT_TRUE(form[155].IsEnabled());
  form.Start();
  form.ExpectMessage(47, "Fehlermeldung im Zandorix", 155);
  EXPECT_EQ(form.state.iterations, 30);  // the dividend scroll bar is no step count
}

TEST_F(StockFutureForm, SensitivitiesOfTheFuture) {
  EnterReferenceCase();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  // Delta F/S, Gamma 0, Theta F ln(1 + r), Vega 0, Rho T F / (1 + r), Omega 1.
  const std::vector<std::string> expected = {"1,1208", "0,0000",   "55,9787",
                                             "0,0000", "578,9784", "1,0000"};
  EXPECT_EQ(Sensitivities(), expected);
  for (int id = 210; id <= 215; ++id) EXPECT_TRUE(form[id].IsVisible()) << id;

  // In the implied modes the sensitivities belong to the implied value just found, not to the
  // value it replaced: a spot of 400 would give Omega 0,8, a rate of 5 % Delta 1,0573.
  form.user->Click(111);
  form.Enter(124, "400");
  form.user->Click(112);
  form.Enter(107, "560,40");
  form.Start();
  EXPECT_EQ(form.Text(124), "500,00");
  EXPECT_EQ(form.Text(212), "55,9787");
  EXPECT_EQ(form.Text(215), "1,0000");
  form.user->Click(111);
  form.Enter(122, "5");
  form.user->Click(167);
  form.Start();
  EXPECT_EQ(form.Text(122), "10,5049");
  EXPECT_EQ(form.Text(210), "1,1208");
}

TEST_F(StockFutureForm, EachRequiredFieldThatIsEmptyOrNotANumberShowsItsMessage) {
  const struct {
    int id;
    int messageId;
    bool date;
  } fields[] = {
      {124, 3, false}, {118, 17, true}, {120, 20, true}, {122, 8, false}, {107, 22, false}};
  EnterReferenceCase();
  form.Enter(107, "560,40");
  for (const auto& field : fields) {
    for (const char* bad : {"", "abc"}) {
      const std::string good = form.Text(field.id);
      form.Paste(field.id, bad);
      form.user->Click(field.id == 107 ? 112 : 111);  // the value is required when it is no result
      form.Start();
      SCOPED_TRACE(field.id);
      form.ExpectMessage(field.messageId, field.date ? "ungültiges Datum" : "Ungültiger Wert",
                         field.id);
      form.Enter(field.id, good);
    }
  }
  EXPECT_TRUE(form.platform.CursorHistory().empty());
}

TEST_F(StockFutureForm, DeliveryRules) {
  EnterReferenceCase();
  ExpectEndDateRules(form, 120, 43);
}

TEST_F(StockFutureForm, AFaultingCalculationShowsString111AndTheNextStartWorks) {
  EnterReferenceCase();
  form.Paste(122, "-100");  // ln(1 + r) of 0
  form.Start();
  form.ExpectMessage(111, "Fehlermeldung im Zandorix", kStartButtonId);
  EXPECT_EQ(form.Text(107), "");
  EXPECT_EQ(form.platform.CurrentCursor(), Cursor::Arrow);
  form.Enter(122, "10,505");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(107), "560,40");
}

TEST_F(StockFutureForm, ChoosingAnotherKindKeepsTheValues) {
  EnterReferenceCase();
  form.Enter(164, "2,5");
  form.Enter(155, "15.05.1992");
  form.user->Choose(kKindComboId, "Future/Forward");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.user->Choose(kKindComboId, "Option auf Future");
  EXPECT_EQ(form.state.kind, 3);
  EXPECT_EQ(form.state.reals[9], 500.0);
  EXPECT_EQ(form.state.reals[3], 2.5);
  EXPECT_EQ(form.state.date1, DateToDayNumber(15, 5, 1992));
  EXPECT_EQ(form.state.date5, DateToDayNumber(31, 12, 1992));
  EXPECT_EQ(form.host.TakePostedCommand(), 100);
  form.user->Choose(kKindComboId, "Option");
  EXPECT_EQ(form.state.kind, 0);
}

TEST_F(StockFutureForm, HelpContexts) {
  const std::pair<int, int> contexts[] = {{124, 300}, {118, 330}, {120, 345}, {122, 360},
                                          {164, 410}, {165, 410}, {156, 607}, {155, 340},
                                          {112, 635}, {135, 500}, {169, 705}, {171, 415}};
  form.Enter(164, "1");  // so that the date takes the focus
  for (const auto& [id, context] : contexts) {
    form.user->Click(id);
    form.Window().ShowFieldHelp();
    EXPECT_EQ(form.platform.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, context}))
        << id;
  }
  form.Window().GetDialog().SetFocus(kStartButtonId);
  form.Window().ShowFieldHelp();
  EXPECT_EQ(form.platform.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 810}));
}

}  // namespace
}  // namespace qvk
