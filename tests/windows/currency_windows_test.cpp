// The currency option, forward-rate option and currency future forms, driven as a user would
// on the comma locale.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/currency.h"
#include "form_host.h"
#include "resources/string_table.h"
#include "windows/currency_future_window.h"
#include "windows/currency_option_window.h"

namespace qvk {
namespace {

double Number(const std::string& text) { return ParseReal(text); }

std::vector<std::string> Items(const Control& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.ItemCount(); ++i) items.push_back(combo.ItemText(i));
  return items;
}

std::vector<std::string> Formatted(const Sensitivities& s) {
  std::vector<std::string> texts;
  for (double x : {s.delta, s.gamma, s.theta, s.vega, s.rho, s.omega}) {
    texts.push_back(InstrumentWindow::FormatSensitivity(x));
  }
  return texts;
}

const DayNumber kCalculationDay = DateToDayNumber(1, 3, 1993);
const DayNumber kExpiryDay = DateToDayNumber(28, 8, 1993);  // 180 days later

template <class Form>
struct CurrencyForm : ::testing::Test {
  FormHost<Form> form;

  void ExpectMessage(int stringId, int focusedId) {
    ASSERT_EQ(form.Messages().size(), 1u);
    EXPECT_EQ(form.Messages()[0].text, *LoadString(stringId));
    // A field's own box has its own caption; the form's checks and the calculation use 110.
    if (stringId >= 40) {
      EXPECT_EQ(form.Messages()[0].caption, "Fehlermeldung im Zandorix");
    }
    EXPECT_EQ(form.user->FocusedId(), focusedId);
    form.platform.ClearMessages();
  }

  std::vector<std::string> ShownSensitivities() {
    std::vector<std::string> shown;
    for (int id = 210; id <= 215; ++id) {
      EXPECT_TRUE(form[id].IsVisible()) << id;
      shown.push_back(form.Text(id));
    }
    return shown;
  }

  // Kurs (or Terminkurs) 1,6925, Basis 1,70, 180 days from 01.03.1993, inländischer Zins 9,
  // ausländischer Zins 6 where the form has it, Volatilität 12.
  void EnterMarket() {
    form.Enter(124, "1,6925");
    if (form.Window().Field(116) != nullptr) form.Enter(116, "1,70");
    form.Enter(118, "01.03.1993");
    form.Enter(120, "28.08.1993");
    form.Enter(122, "9");
    if (form.Window().Field(155) != nullptr) form.Enter(155, "6");
    if (form.Window().Field(154) != nullptr) form.Enter(154, "12");
  }

  // Every required field, empty and holding text that is not a number, shows its own
  // message and keeps the focus.
  void ExpectFieldMessages(const std::vector<std::pair<int, int>>& fields) {
    EnterMarket();
    for (const auto& [id, messageId] : fields) {
      for (const char* bad : {"", "abc"}) {
        SCOPED_TRACE(testing::Message() << id << " '" << bad << "'");
        const std::string good = form.Text(id);
        form.user->Click(id);
        form[id].SetSelection({0, 20});
        form.platform.Clipboard() = bad;
        form[id].RunEditOperation(*bad == 0 ? EditOperation::Clear : EditOperation::Paste);
        form.Start();
        ExpectMessage(messageId, id);
        form.Enter(id, good);
      }
    }
    EXPECT_TRUE(form.platform.CursorHistory().empty());
  }
};

using CurrencyOptionForm = CurrencyForm<CurrencyOptionWindow>;
using ForwardRateOptionForm = CurrencyForm<ForwardRateOptionWindow>;
using CurrencyFutureForm = CurrencyForm<CurrencyFutureWindow>;

CurrencyOptionInputs SpotRateInputs(OptionType type) {
  CurrencyOptionInputs in;
  in.optionType = type;
  in.spot = 1.6925;
  in.strike = 1.70;
  in.volatility = 0.12;
  in.domesticRate = 0.09;
  in.foreignRate = 0.06;
  in.calculationDate = kCalculationDay;
  in.expiryDate = kExpiryDay;
  return in;
}

TEST_F(CurrencyOptionForm, ValuesInBothModelsAndTheImpliedValuesComeBack) {
  const struct {
    int style;  // 144 american, 145 european
    int type;   // 159 call, 160 put
    const char* value;
  } cases[] = {
      {145, 159, "0,0630"}, {145, 160, "0,0477"}, {144, 159, "0,0630"}, {144, 160, "0,0506"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " " << c.type);
    EnterMarket();
    form.user->Click(c.style);
    form.user->Click(c.type);
    form.user->Click(111);
    form.Start();
    ASSERT_EQ(form.Text(107), c.value);
    // From a value of four decimals the implied quantities come back as near as that rounding
    // allows.
    form.user->Click(112);
    form.Start();
    EXPECT_NEAR(Number(form.Text(124)), 1.6925, 0.0002);
    EXPECT_EQ(form.Window().TextColour(123), kResultColour);
    form.user->Click(110);
    form.Enter(124, "1,6925");
    form.Start();
    EXPECT_NEAR(Number(form.Text(154)), 12.0, 0.02);
    EXPECT_EQ(form.Window().TextColour(153), kResultColour);
    EXPECT_TRUE(form.Messages().empty());
    form.user->Click(111);
  }
}

TEST_F(CurrencyOptionForm, SensitivitiesInBothModelsAreTheCalculators) {
  for (const int style : {145, 144}) {
    SCOPED_TRACE(style);
    EnterMarket();
    form.user->Click(style);
    if (!form[kSensitivitiesCheckId].IsChecked()) form.user->Click(kSensitivitiesCheckId);
    form.Start();
    Sensitivities expected;
    if (style == 145) {
      GarmanKohlhagenSensitivities(SpotRateInputs(OptionType::Call), expected);
    } else {
      ApproximationCurrencySensitivities(SpotRateInputs(OptionType::Call), expected);
    }
    EXPECT_EQ(ShownSensitivities(), Formatted(expected));
  }
}

TEST_F(CurrencyOptionForm, TheExerciseStyleDecidesTheModels) {
  EXPECT_EQ(Items(form[kModelComboId]),
            (std::vector<std::string>{"Analytisches Approximationsmodell", "Garman-Kohlhagen-Modell"}));
  EXPECT_EQ(form[kModelComboId].SelectedIndex(), 0);
  EXPECT_EQ(form.state.model, 3);
  form.user->Click(145);
  EXPECT_EQ(Items(form[kModelComboId]), (std::vector<std::string>{"Garman-Kohlhagen-Modell"}));
  EXPECT_EQ(form.state.model, 0);
  EXPECT_EQ(form.state.exerciseStyle, 1);
  form.user->Click(144);
  EXPECT_EQ(form[kModelComboId].Text(), "Analytisches Approximationsmodell");
  EXPECT_EQ(form.state.model, 3);
  form.user->Choose(kModelComboId, "Garman-Kohlhagen-Modell");
  EXPECT_EQ(form.state.model, 0);
}

// A click into the model list that chooses nothing still counts as touching the model.
TEST_F(CurrencyOptionForm, AClickIntoTheModelListClearsTheResult) {
  EnterMarket();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  ASSERT_EQ(form.Text(107), "0,0630");
  form.user->Click(kModelComboId);
  EXPECT_EQ(form.Text(107), "");
  EXPECT_FALSE(form[210].IsVisible());
  form.Start();
  form.Window().OnNotify(kModelComboId, Notification::DropDownClosed);
  EXPECT_EQ(form.Text(107), "");
}

TEST_F(CurrencyOptionForm, EveryValidationPath) {
  ExpectFieldMessages({{124, 2}, {116, 7}, {118, 17}, {120, 18}, {122, 9}, {155, 10}, {154, 11}});
  // The value is required in the implied modes.
  form.user->Click(112);
  form.Start();
  ExpectMessage(22, 107);
  // Back in the first mode the emptied Kurs is wanted again.
  form.user->Click(111);
  form.Start();
  ExpectMessage(2, 124);
  form.Enter(124, "1,6925");
  form.Enter(120, "01.03.1993");
  form.Start();
  ExpectMessage(42, 120);
  EXPECT_EQ(form[120].Selection(), (TextSelection{0, 10}));
  // No upper limit on the term.
  form.Enter(120, "01.03.2093");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_NE(form.Text(107), "");
}

TEST_F(CurrencyOptionForm, AFaultingCalculationShows111AndTheNextStartWorks) {
  EnterMarket();
  form.user->Click(145);
  form.Enter(154, "0");
  form.Start();
  ExpectMessage(111, kStartButtonId);
  EXPECT_EQ(form.Text(107), "");
  EXPECT_EQ(form.platform.CurrentCursor(), Cursor::Arrow);
  form.Enter(154, "12");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(107), "0,0630");
}

TEST_F(CurrencyOptionForm, TheKindListSwitchesKeepingTheValues) {
  EXPECT_EQ(Items(form[kKindComboId]),
            (std::vector<std::string>{"Option (ausld.Zins)", "Option (Terminkurs)",
                                      "Future/Forward", "Option auf Future"}));
  EXPECT_EQ(form[kKindComboId].SelectedIndex(), 0);
  EXPECT_TRUE(form.host.IsModuleChecked(102));
  EXPECT_EQ(form.state.module, 3);
  form.Enter(124, "1,6925");
  form.user->Choose(kKindComboId, "Option (ausld.Zins)");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.user->Choose(kKindComboId, "Option (Terminkurs)");
  EXPECT_EQ(form.state.kind, 6);
  EXPECT_EQ(form.state.reals[9], 1.6925);
  EXPECT_EQ(form.host.TakePostedCommand(), 102);
  // The forward-rate form shows the same value as its Terminkurs.
  FormHost<ForwardRateOptionWindow> next;
  next.form.reset();
  next.state = form.state;
  next.Build();
  EXPECT_EQ(next.Text(124), "1,6925");
  EXPECT_EQ(next[kKindComboId].SelectedIndex(), 1);
}

TEST_F(CurrencyOptionForm, HelpContexts) {
  const std::pair<int, int> contexts[] = {
      {124, 300}, {116, 325}, {118, 330}, {120, 335}, {122, 365}, {155, 370}, {154, 395},
      {107, 405}, {135, 500}, {101, 510}, {159, 600}, {145, 605}, {111, 628}, {105, 710},
      {500, 810}};
  for (const auto& [id, context] : contexts) {
    // The result field of the mode takes no focus.
    form.user->Click(id == 107 ? 110 : 111);
    form.Window().GetDialog().SetFocus(id);
    form.Window().ShowFieldHelp();
    ASSERT_FALSE(form.platform.HelpRequests().empty());
    EXPECT_EQ(form.platform.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, context}))
        << id;
  }
}

TEST_F(ForwardRateOptionForm, EuropeanValuesAndTheForwardRateHelp) {
  EnterMarket();
  form.user->Click(145);
  form.Start();
  EXPECT_EQ(form.Text(107), "0,0511");
  form.user->Click(160);
  form.Start();
  EXPECT_EQ(form.Text(107), "0,0583");
  EXPECT_EQ(form.Messages().size(), 0u);
  EXPECT_EQ(Items(form[kModelComboId]), (std::vector<std::string>{"Garman-Kohlhagen-Modell"}));
  for (const auto& [id, context] : {std::pair<int, int>{124, 318}, {110, 629}, {154, 395}}) {
    form.Window().GetDialog().SetFocus(id);
    form.Window().ShowFieldHelp();
    EXPECT_EQ(form.platform.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, context}));
  }
}

// Under the approximation Rho moves the whole forward-rate setting with rd.
TEST_F(ForwardRateOptionForm, ImpliedValuesSensitivitiesAndRhoOfTheApproximation) {
  EnterMarket();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  ForwardRateOptionInputs in;
  in.forwardRate = 1.6925;
  in.strike = 1.70;
  in.volatility = 0.12;
  in.domesticRate = 0.09;
  in.calculationDate = kCalculationDay;
  in.expiryDate = kExpiryDay;
  ASSERT_EQ(form.Text(107), FormatReal(ApproximationForwardRateOptionValue(in), 4));
  EXPECT_EQ(form.Text(214), "-0,0149");
  form.user->Click(112);
  form.Start();
  EXPECT_NEAR(Number(form.Text(124)), 1.6925, 0.0002);
  EXPECT_EQ(form.Window().TextColour(123), kResultColour);
  EXPECT_TRUE(form.Messages().empty());
}

TEST_F(ForwardRateOptionForm, EveryValidationPath) {
  ExpectFieldMessages({{124, 27}, {116, 7}, {118, 17}, {120, 18}, {122, 9}, {154, 11}});
  form.Enter(120, "28.02.1993");
  form.Start();
  ExpectMessage(42, 120);
}

TEST_F(CurrencyFutureForm, TheForwardRateAndWhatItImplies) {
  EXPECT_EQ(form.platform.LastDialog()->Find(kModelComboId), nullptr);
  // Its calculation group box has the id of the iterations scroll bar of other forms.
  EXPECT_TRUE(form[165].IsVisible());
  EnterMarket();
  form.Start();
  ASSERT_EQ(form.Text(107), "1,7159");
  EXPECT_EQ(form.Window().TextColour(121), kResultColour);
  const struct {
    int radio;
    int field;
    const char* expected;
  } implied[] = {{163, 124, "1,6925"}, {164, 122, "8,9950"}, {168, 155, "6,0049"}};
  for (const auto& mode : implied) {
    SCOPED_TRACE(mode.radio);
    const std::string entered = form.Text(mode.field);
    form.user->Click(mode.radio);
    form.Start();
    EXPECT_EQ(form.Text(mode.field), mode.expected);
    EXPECT_EQ(form.state.calcMode, mode.radio == 163 ? 1 : mode.radio == 164 ? 5 : 6);
    form.user->Click(162);
    form.Enter(mode.field, entered);
  }
  EXPECT_TRUE(form.Messages().empty());
}

TEST_F(CurrencyFutureForm, TheSensitivitiesUseTheImpliedRateJustWritten) {
  EnterMarket();
  form.user->Click(164);
  form.Enter(107, "1,7159");
  form.user->Click(169);
  EXPECT_TRUE(form[200].IsVisible());
  form.Start();
  ASSERT_EQ(form.Text(122), "8,9950");
  CurrencyForwardInputs in;
  in.spot = 1.6925;
  in.domesticRate = form.state.reals[16] / 100;
  in.foreignRate = 0.06;
  in.calculationDate = kCalculationDay;
  in.deliveryDate = kExpiryDay;
  EXPECT_NEAR(in.domesticRate, 0.08995, 0.000001);
  Sensitivities expected;
  CurrencyForwardSensitivities(in, expected);
  EXPECT_EQ(ShownSensitivities(), Formatted(expected));
}

TEST_F(CurrencyFutureForm, EveryValidationPath) {
  ExpectFieldMessages({{124, 2}, {118, 17}, {120, 20}, {122, 9}, {155, 10}});
  form.user->Click(163);
  form.Start();
  ExpectMessage(22, 107);
  form.user->Click(162);
  form.Enter(124, "1,6925");
  // Delivery on the calculation date, and before it.
  for (const char* delivery : {"01.03.1993", "28.02.1993"}) {
    form.Enter(120, delivery);
    form.Start();
    ExpectMessage(43, 120);
  }
  form.Enter(120, "02.03.1993");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
}

TEST_F(CurrencyFutureForm, HelpContextsAndModesFromTheRecord) {
  for (const auto& [id, context] :
       {std::pair<int, int>{124, 300}, {120, 345}, {122, 365}, {155, 370}, {164, 640},
        {169, 710}, {135, 500}}) {
    form.Window().GetDialog().SetFocus(id);
    form.Window().ShowFieldHelp();
    EXPECT_EQ(form.platform.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, context}))
        << id;
  }
  // The form comes back in the mode of the record; an unknown code is the theoretical value.
  for (const auto& [code, radio] :
       {std::pair<int, int>{5, 164}, {6, 168}, {1, 163}, {2, 162}}) {
    form.form.reset();
    form.state.calcMode = static_cast<std::uint8_t>(code);
    form.Build();
    EXPECT_TRUE(form[radio].IsChecked()) << code;
  }
}

}  // namespace
}  // namespace qvk
