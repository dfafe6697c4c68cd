/*
 * Drives the form for an option on a stock future as a user would, then checks what it shows,
 * stores and asks of the main window. A test fills controls by number, clicks radio buttons,
 * presses Start and reads texts, messages or the record in form.state. Control 111 computes the
 * value, 112 the implied future price and 110 the implied volatility, and each writes to a field
 * that the other two need as input. The last test repeats the reference case on a derived window
 * with its own module and kind list.
 */
#include "windows/stock_future_option_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_host.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"

namespace qvk {
namespace {

// GoogleTest builds a new fixture for each test, so no field, message or stored value carries
// over.
struct StockFutureOptionForm : ::testing::Test {
  FormHost<StockFutureOptionWindow> form;

  // Futurekurs 500, Basispreis 550, 10.11.1991 to 31.12.1992, Zins 10,505 %, Volatilität
  // 25,38 %, european: the same fields as the stock option's reference case.
  void EnterReferenceCase() { EnterStockReferenceCase(form); }

  void ExpectMessage(int stringId, std::string_view caption, int focusedId) {
    form.ExpectMessage(stringId, caption, focusedId);
  }

  std::vector<std::string> Sensitivities() {
    std::vector<std::string> texts;
    for (int id = 210; id <= 215; ++id) texts.push_back(form.Text(id));
    return texts;
  }
};

TEST_F(StockFutureOptionForm, LoadsAsTheOptionOnAFuture) {
  EXPECT_EQ(ComboItems(form[kKindComboId]),
            (std::vector<std::string>{"Option", "Future/Forward", "Option auf Future"}));
  EXPECT_EQ(form[kKindComboId].Text(), "Option auf Future");
  // The record holds a kind number, not the list position: this kind is third in the list but has
  // the number 3, not 2.
  EXPECT_EQ(form.state.kind, 3);
  EXPECT_TRUE(form[111].IsChecked());
  EXPECT_TRUE(form[156].IsChecked());
  EXPECT_TRUE(form[152].IsChecked());
  EXPECT_FALSE(form[105].IsChecked());
  // The iterations controls stay hidden because neither model of this form takes a step count.
  for (int id : {165, 150, 149}) EXPECT_FALSE(form[id].IsVisible()) << id;
  EXPECT_TRUE(form.host.IsModuleChecked(100));
  EXPECT_EQ(form.host.Fits().back(), (HeadlessHost::Fit{true, false, 200}));
}

TEST_F(StockFutureOptionForm, ValuesInBothModelsWithSensitivities) {
  // 156 is the call and 157 the put, 153 european and 152 american. The european values fit
  // together: put less call is 75,8938 - 31,2828 = 44,6110, the difference of 50 between strike
  // and future price discounted by 0,8922. The american values lie above them, 32,5964 against
  // 31,2828 for the call.
  const struct {
    int typeRadio;
    int styleRadio;
    const char* value;
    std::vector<std::string> sensitivities;  // Delta, Gamma, Theta, Vega, Rho, Omega
  } cases[] = {
      // Black model, computed independently: Delta e^-rT N(d1), Gamma, Theta by the time to
      // expiry, Vega e^-rT F n(d1) sqrt(T), Rho by the annual rate, Omega Delta F / V.
      {156, 153, "31,2828", {"0,3699", "0,0026", "17,5252", "185,7829", "-32,3199", "5,9116"}},
      {157, 153, "75,8938", {}},
      {156, 152, "32,5964", {}},
      {157, 152, "79,5622", {}},
  };
  EnterReferenceCase();
  form.user->Click(kSensitivitiesCheckId);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    form.user->Click(c.typeRadio);
    form.user->Click(c.styleRadio);
    form.Start();
    EXPECT_TRUE(form.Messages().empty());
    EXPECT_EQ(form.Text(107), c.value);
    EXPECT_EQ(form.state.model, c.styleRadio == 153 ? 0 : 3);
    for (int id = 210; id <= 215; ++id) {
      EXPECT_TRUE(form[id].IsVisible()) << id;
      EXPECT_FALSE(form.Text(id).empty()) << id;
    }
    // Only the european call has reference figures; for the other rows it is enough that each
    // field shows something.
    if (!c.sensitivities.empty()) {
      EXPECT_EQ(Sensitivities(), c.sensitivities);
    }
  }
  // The put's Delta in both models is negative, its Gamma and Vega positive.
  EXPECT_EQ(form.Text(210).front(), '-');
  // The loop ends on the american put, so these are its figures.
  EXPECT_GT(FieldNumber(form.Text(211)), 0.0);
  EXPECT_GT(FieldNumber(form.Text(213)), 0.0);
}

TEST_F(StockFutureOptionForm, ImpliedFuturePriceAndVolatilityRoundTripInBothModels) {
  EnterReferenceCase();
  for (int style : {153, 152}) {
    for (int type : {156, 157}) {
      SCOPED_TRACE(std::to_string(style) + " " + std::to_string(type));
      form.user->Click(style);
      form.user->Click(type);
      // The previous round left computed figures in 124 and 114, so value mode comes back first
      // and both inputs are typed in again.
      form.user->Click(111);
      form.Enter(124, "500");
      form.Enter(114, "25,38");
      form.Start();
      const std::string value = form.Text(107);
      ASSERT_FALSE(value.empty());

      form.user->Click(112);
      EXPECT_EQ(form.Window().TextColour(124), kResultColour);
      EXPECT_EQ(form.Window().TextColour(123), kResultColour);
      // The check box toggles: on for this Start, off again after it. Left on, the next round's
      // click would switch it off and 210 would be hidden.
      form.user->Click(kSensitivitiesCheckId);
      form.Start();
      // The value is read from a text with four decimals, so it is up to 0,00005 off. For the
      // european call with Delta 0,3699 that moves the price by about 0,00014.
      EXPECT_NEAR(FieldNumber(form.Text(124)), 500.0, 0.002);
      EXPECT_TRUE(form[210].IsVisible());  // with the implied price just found
      form.user->Click(kSensitivitiesCheckId);

      form.user->Click(110);
      form.Start();
      // The search starts from the implied price still standing in 124, so one mode's result also
      // has to serve as the next one's input.
      EXPECT_NEAR(FieldNumber(form.Text(114)), 25.38, 0.001);
      EXPECT_TRUE(form.Messages().empty());
    }
  }
}

TEST_F(StockFutureOptionForm, EuropeanOffersOnlyTheBlackModel) {
  const Control& models = form[kModelComboId];
  EXPECT_EQ(ComboItems(models),
            (std::vector<std::string>{"Analytisches Approximationsmodell", "Black-Modell"}));
  EXPECT_EQ(form.state.model, 3);
  form.user->Click(153);
  EXPECT_EQ(ComboItems(models), (std::vector<std::string>{"Black-Modell"}));
  // The model number is independent of the list position: the Black model is 0 here as the sole
  // entry and below as the second of two.
  EXPECT_EQ(form.state.model, 0);
  form.user->Click(152);
  form.user->Choose(kModelComboId, "Black-Modell");
  EXPECT_EQ(form.state.model, 0);
  form.user->Choose(kModelComboId, "Analytisches Approximationsmodell");
  EXPECT_EQ(form.state.model, 3);
  for (int id : {165, 150, 149}) EXPECT_FALSE(form[id].IsVisible()) << id;

  // An american option valued with the Black model is the european value.
  EnterReferenceCase();
  // The reference case is european, so the style goes back to american. The Black model must then
  // be chosen, as the approximation would give 32,5964.
  form.user->Click(152);
  form.user->Choose(kModelComboId, "Black-Modell");
  form.Start();
  EXPECT_EQ(form.Text(107), "31,2828");
  form.user->Click(157);  // a type change clears the result
  EXPECT_EQ(form.Text(107), "");
}

TEST_F(StockFutureOptionForm, EachRequiredFieldThatIsEmptyOrNotANumberShowsItsMessage) {
  const struct {
    int id;
    int messageId;
    bool date;
  } fields[] = {{124, 2, false}, {116, 6, false},  {118, 17, true}, {120, 18, true},
                {122, 8, false}, {114, 11, false}, {107, 22, false}};
  EnterReferenceCase();
  form.Enter(107, "31,2828");
  for (const auto& field : fields) {
    for (const char* bad : {"", "abc"}) {
      const std::string good = form.Text(field.id);
      form.Paste(field.id, bad);
      form.user->Click(field.id == 107 ? 112 : 111);  // the value is required when it is no result
      form.Start();
      SCOPED_TRACE(field.id);
      ExpectMessage(field.messageId, field.date ? "ungültiges Datum" : "Ungültiger Wert", field.id);
      form.Enter(field.id, good);
    }
  }
  // A refused Start stops before the calculation, so the hourglass is not shown even once.
  EXPECT_TRUE(form.platform.CursorHistory().empty());
}

TEST_F(StockFutureOptionForm, ExpiryRules) {
  EnterReferenceCase();
  ExpectEndDateRules(form, 120, 42);
}

TEST_F(StockFutureOptionForm, AFaultingCalculationShowsString111AndTheNextStartWorks) {
  EnterReferenceCase();
  form.user->Click(153);
  // Zero is a number and passes the field check. The failure arises in the Black formula, where d1
  // is divided by volatility times the root of the time.
  form.Enter(114, "0");
  form.Start();
  ExpectMessage(111, "Fehlermeldung im Zandorix", kStartButtonId);
  EXPECT_EQ(form.Text(107), "");
  EXPECT_EQ(form.platform.CurrentCursor(), Cursor::Arrow);
  form.Enter(114, "25,38");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(107), "31,2828");
}

TEST_F(StockFutureOptionForm, ChoosingOptionKeepsTheFuturePriceAsTheStockPrice) {
  EnterReferenceCase();
  form.user->Choose(kKindComboId, "Option auf Future");
  // Choosing the kind already on screen posts no command, which reads as 0; a real change posts
  // the module's own, 100.
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.user->Choose(kKindComboId, "Option");
  EXPECT_EQ(form.state.kind, 0);
  // Future price and stock price share slot 9, so the next form finds the number where it looks
  // for its own.
  EXPECT_EQ(form.state.reals[9], 500.0);
  EXPECT_EQ(form.state.reals[0], 550.0);
  EXPECT_EQ(form.state.date3, DateToDayNumber(31, 12, 1992));
  EXPECT_EQ(form.host.TakePostedCommand(), 100);
  form.user->Choose(kKindComboId, "Future/Forward");
  EXPECT_EQ(form.state.kind, 1);
}

TEST_F(StockFutureOptionForm, StoredStateComesBack) {
  EnterReferenceCase();
  form.user->Click(157);
  form.user->Click(153);
  form.user->Click(110);
  form.Enter(107, "75,8938");
  const std::int16_t iterations = form.state.iterations;
  // Destroying the window resets the record. The stored instrument is therefore written after this
  // and before Build, which reads it.
  form.form.reset();
  EXPECT_FALSE(form.host.IsModuleChecked(100));
  // Slot 0 is the strike, 9 the future price, 13 the value, 14 the volatility and 16 the rate; -1
  // marks an amount that is not given.
  form.state.reals = {550, -1, -1, -1, -1,      -1,    -1, -1,     -1,
                      500, -1, -1, -1, 75.8938, 25.38, 0,  10.505, -1};
  form.state.calculationDate = DateToDayNumber(10, 11, 1991);
  form.state.date3 = DateToDayNumber(31, 12, 1992);
  form.state.optionType = 1;
  form.state.exerciseStyle = 1;
  // Mode 2 is the implied volatility, so the later Start takes 75,8938 as its input.
  form.state.calcMode = 2;
  form.Build();
  EXPECT_TRUE(form[157].IsChecked());
  EXPECT_TRUE(form[153].IsChecked());
  EXPECT_TRUE(form[110].IsChecked());
  EXPECT_EQ(form.state.model, 0);
  EXPECT_EQ(form.Text(124), "500,0000");
  EXPECT_EQ(form.Text(107), "75,8938");
  form.Start();
  EXPECT_NEAR(FieldNumber(form.Text(114)), 25.38, 0.001);
  // The hidden iterations controls leave the binomial step count of the stock option alone.
  form.form.reset();
  EXPECT_EQ(form.state.iterations, iterations);
}

TEST_F(StockFutureOptionForm, HelpContexts) {
  const std::pair<int, int> contexts[] = {{124, 305}, {116, 320},           {118, 330}, {120, 335},
                                          {122, 360}, {114, 390},           {153, 605}, {157, 600},
                                          {111, 625}, {kModelComboId, 510}, {135, 500}};
  for (const auto& [id, context] : contexts) {
    form.user->Click(id);
    form.Window().ShowFieldHelp();
    EXPECT_EQ(form.platform.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, context}))
        << id;
  }
  // The focus is set directly, so that help is asked for without pressing the button.
  form.Window().GetDialog().SetFocus(kStartButtonId);
  form.Window().ShowFieldHelp();
  EXPECT_EQ(form.platform.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 810}));
}

// Another module's option on a future: its own dialog, module and "Art" list, everything else
// taken over.
constexpr KindChoice kOtherKinds[] = {{"Option (ausld.Zins)", 0},
                                      {"Option (Terminkurs)", 6},
                                      {"Future/Forward", 1},
                                      {"Option auf Future", 3}};
// The 3 comes back as state.module. The number beside each text becomes state.kind, so "Option
// (Terminkurs)", second in the list, stores 6.
const FormDescription kOtherDescription =
    StockFutureOptionWindow::Describe(kStockFutureOptionDialog, 3, kOtherKinds);

class OtherModuleFutureOptionWindow final : public StockFutureOptionWindow {
 public:
  explicit OtherModuleFutureOptionWindow(const FormContext& context)
      : StockFutureOptionWindow(context, kOtherDescription) {}
};

TEST(FutureOptionFormOfAnotherModule, TakesOverEverythingButItsModuleAndKindList) {
  FormHost<OtherModuleFutureOptionWindow> form;
  EXPECT_EQ(form.state.module, 3);
  EXPECT_TRUE(form.host.IsModuleChecked(102));
  EXPECT_EQ(form[kKindComboId].Text(), "Option auf Future");
  EnterStockReferenceCase(form);
  form.Start();
  // The same value as in the stock module: the description does not touch the calculation.
  EXPECT_EQ(form.Text(107), "31,2828");
  form.user->Choose(kKindComboId, "Option (Terminkurs)");
  EXPECT_EQ(form.state.kind, 6);
  EXPECT_EQ(form.host.TakePostedCommand(), 102);
}

}  // namespace
}  // namespace qvk
