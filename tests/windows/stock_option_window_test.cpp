/*
 * Exercises the stock option form from typed input to displayed result, together with the record
 * behind it. A test fills controls by number, presses Start and reads the value or implied figure,
 * the sensitivities, a message or the stored state. Two rules recur: editing an input clears the
 * result and its sensitivities, and a Start with nothing changed computes nothing again.
 * Destroying the window resets the record, so the tests of reopening write the record between
 * form.reset() and Build(). Further tests cover how protection against dividends, the constant
 * yield and the discrete dividends enable or hide fields and shape the model list.
 */
#include "windows/stock_option_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "form_host.h"
#include "resources/help_topics.h"
#include "resources/stock_option_ids.h"
#include "resources/string_table.h"

namespace qvk {
namespace {

namespace ids = stock_option_dialog;

struct StockOptionForm : ::testing::Test {
  // Holds the window as form.form beside the record, host and platform, which live on when a test
  // destroys the window and builds another.
  FormHost<StockOptionWindow> form;

  void EnterReferenceCase() { EnterStockReferenceCase(form); }

  void ExpectMessage(int stringId, std::string_view caption, int focusedId) {
    form.ExpectMessage(stringId, caption, focusedId);
  }
};

TEST_F(StockOptionForm, ReferenceCaseValueAndSensitivities) {
  EnterReferenceCase();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(107), "58,19");
  // Delta, Gamma, Theta, Vega, Rho and Omega, in the fields 210 to 215; their captions are ten
  // numbers lower. Omega is Delta times price over value: 0,5811 * 500 / 58,19 = 4,99.
  const char* expected[] = {"0,5811", "0,0029", "46,4086", "208,7164", "240,0514", "4,9926"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(form.Text(210 + i), expected[i]) << 210 + i;
    EXPECT_TRUE(form[210 + i].IsVisible());
    EXPECT_TRUE(form[200 + i].IsVisible());
  }
  // One change to the hourglass and one back: value and sensitivities come from a single run.
  EXPECT_EQ(form.platform.CursorHistory(), (std::vector<Cursor>{Cursor::Hourglass, Cursor::Arrow}));
  EXPECT_EQ(form.host.Fits().back(), (HeadlessHost::Fit{false, true, 0}));
}

TEST_F(StockOptionForm, ImpliedPriceAndVolatilityReproduceTheInputs) {
  EnterReferenceCase();
  form.Start();
  ASSERT_EQ(form.Text(107), "58,19");

  form.user->Click(112);
  form.Start();
  // The value 58,19 is rounded and may be 0,005 off. Divided by a Delta of 0,5811 that is at most
  // about 0,009 in the price, inside the tolerance.
  EXPECT_NEAR(FieldNumber(form.Text(124)), 500.0, 0.05);
  EXPECT_EQ(form.Window().TextColour(124), kResultColour);
  EXPECT_EQ(form.Window().TextColour(123), kResultColour);
  // In this mode the value is an input and loses the result colour.
  EXPECT_EQ(form.Window().TextColour(107), std::nullopt);

  form.user->Click(110);
  form.Start();
  // The search uses the implied price left in 124. Its two decimals allow an error of 0,005 *
  // 0,5811 = 0,003 in the value; with a Vega of 208,7 per 1,00 of volatility, that is about 0,0014
  // percentage points.
  EXPECT_NEAR(FieldNumber(form.Text(114)), 25.38, 0.01);
  EXPECT_EQ(form.Text(114).find(','), 2u);
  EXPECT_TRUE(form.Messages().empty());
}

TEST_F(StockOptionForm, StartTwiceComputesNothingNew) {
  EnterReferenceCase();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  // Marks that a second calculation would overwrite.
  form[107].SetText("1,00");
  form[210].SetText("mark");
  // Nothing that enters the calculation has changed since the last Start, so both marks must
  // survive.
  form.Start();
  EXPECT_EQ(form.Text(107), "1,00");
  EXPECT_EQ(form.Text(210), "mark");
  EXPECT_TRUE(form.Messages().empty());
}

TEST_F(StockOptionForm, TypingClearsTheResultAndTheSensitivities) {
  EnterReferenceCase();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  form.user->Click(124);
  form.user->Type("0");
  EXPECT_EQ(form.Text(107), "");
  for (int id = 210; id <= 215; ++id) EXPECT_FALSE(form[id].IsVisible()) << id;
  // Only the values go with the result; the captions follow the check box.
  EXPECT_TRUE(form[200].IsVisible());
  // The inputs are again those of the first Start, but the result has been cleared, so this must
  // calculate and not be skipped as unchanged.
  form.Enter(124, "500");
  form.Start();
  EXPECT_EQ(form.Text(107), "58,19");
  EXPECT_EQ(form.Text(210), "0,5811");
}

TEST_F(StockOptionForm, TheSensitivitiesCheckBoxShowsAndHidesWithoutRecomputing) {
  EnterReferenceCase();
  form.user->Click(kSensitivitiesCheckId);
  EXPECT_TRUE(form[200].IsVisible());
  EXPECT_FALSE(form[210].IsVisible());  // checked before a calculation: captions only
  form.Start();
  // The mark shows whether the values are merely hidden and shown again: a new calculation would
  // replace it with a number.
  form[213].SetText("mark");
  form.user->Click(kSensitivitiesCheckId);
  EXPECT_FALSE(form[200].IsVisible());
  EXPECT_FALSE(form[213].IsVisible());
  // Hiding the sensitivities fits the window again, with 200 where the visible ones gave 0.
  EXPECT_EQ(form.host.Fits().back(), (HeadlessHost::Fit{true, true, 200}));
  form.user->Click(kSensitivitiesCheckId);
  EXPECT_TRUE(form[205].IsVisible());
  EXPECT_TRUE(form[213].IsVisible());
  EXPECT_EQ(form.Text(213), "mark");
}

TEST_F(StockOptionForm, ValuesOfAnEarlierResultAreNotShownWithALaterOne) {
  EnterReferenceCase();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  form.user->Click(kSensitivitiesCheckId);
  // The strike changes while the box is off, so the next result comes without sensitivities, and
  // the texts left in 210 to 215 still belong to the strike of 550.
  form.Enter(116, "600");
  form.Start();  // without sensitivities
  form.user->Click(kSensitivitiesCheckId);
  EXPECT_TRUE(form[200].IsVisible());
  EXPECT_FALSE(form[210].IsVisible());
  // The inputs are the same as at the last Start, but the sensitivities are now wanted and not
  // there, so this one has to calculate.
  form.Start();
  EXPECT_TRUE(form[210].IsVisible());
  EXPECT_NE(form.Text(210), "0,5811");
}

TEST_F(StockOptionForm, SensitivityValuesGoWithTheirResultWhateverTheBoxSaidAtTheLastStart) {
  EnterReferenceCase();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();  // stores the box unchecked
  form.user->Click(kSensitivitiesCheckId);
  EXPECT_TRUE(form[210].IsVisible());  // still the values of the result on screen
  // The last Start stored the box as unchecked, yet the edit must still clear the sensitivities.
  // They are tied to the result on screen, not to the stored box.
  form.Enter(116, "600");
  EXPECT_EQ(form.Text(107), "");
  EXPECT_FALSE(form[210].IsVisible());
  form.Start();
  EXPECT_TRUE(form[210].IsVisible());
  EXPECT_NE(form.Text(210), "0,5811");
}

TEST_F(StockOptionForm, AFaultingCalculationShowsString111AndTheFormStaysUsable) {
  EnterReferenceCase();
  form.Enter(114, "0");
  form.Start();
  ExpectMessage(111, "Fehlermeldung im Zandorix", kStartButtonId);
  // ExpectMessage takes the message it has checked off the list, so later checks see new messages
  // only.
  EXPECT_EQ(form.Messages().size(), 0u);
  EXPECT_EQ(form.Text(107), "");
  EXPECT_EQ(form.platform.CurrentCursor(), Cursor::Arrow);
  form.Enter(114, "25,38");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(107), "58,19");
}

TEST_F(StockOptionForm, EachRequiredFieldThatIsEmptyOrNotANumberShowsItsMessage) {
  const struct {
    int id;
    int messageId;
    bool date;
  } fields[] = {{124, 3, false}, {116, 6, false}, {118, 17, true}, {120, 18, true},
                {122, 8, false}, {114, 11, false}};
  EnterReferenceCase();
  for (const auto& field : fields) {
    for (const char* bad : {"", "abc"}) {
      const std::string good = form.Text(field.id);
      form.Paste(field.id, bad);
      form.Start();
      SCOPED_TRACE(field.id);
      ExpectMessage(field.messageId, field.date ? "ungültiges Datum" : "Ungültiger Wert",
                    field.id);
      // The whole faulty text is selected, ready to be typed over: 0 to 3 for "abc". The selection
      // counts characters, hence DecodeUtf8 and not the length in bytes.
      EXPECT_EQ(form[field.id].Selection(),
                (TextSelection{0, static_cast<int>(DecodeUtf8(form.Text(field.id)).size())}));
      form.Enter(field.id, good);
    }
  }
  // The value is the result in its own mode and required in the others.
  form.user->Click(112);
  form.Enter(107, "");
  form.Start();
  ExpectMessage(22, "Ungültiger Wert", 107);
  EXPECT_TRUE(form.platform.CursorHistory().empty());
}

TEST_F(StockOptionForm, ExpiryRules) {
  EnterReferenceCase();
  ExpectEndDateRules(form, 120, 42);
}

TEST_F(StockOptionForm, ADividendNeedsANextDateAfterTheCalculationDate) {
  EnterReferenceCase();
  form.Enter(164, "2,5");
  form.Start();
  ExpectMessage(47, "Fehlermeldung im Zandorix", 136);
  // The calculation date itself is already too early; the next dividend has to lie after it.
  form.Enter(136, "10.11.1991");
  form.Start();
  ExpectMessage(46, "Fehlermeldung im Zandorix", 136);
  form.Enter(136, "15.05.1992");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  // A dividend takes value out of the stock before expiry, so the call is worth less than without
  // one.
  EXPECT_LT(FieldNumber(form.Text(107)), 58.19);

  // Protected against dividends: they and the date are ignored.
  form.Enter(136, "");
  // The amount of 2,5 stays in 164 while its date is empty, so without the protection this Start
  // would stop at message 47.
  form.user->Click(155);
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(107), "58,19");
  EXPECT_FALSE(form[164].IsEnabled());
  EXPECT_FALSE(form[136].IsEnabled());
  EXPECT_FALSE(form[167].IsEnabled());
}

TEST_F(StockOptionForm, AProtectedOptionIgnoresTheYield) {
  EnterReferenceCase();
  form.user->Click(152);
  form.user->Click(167);
  form.Enter(169, "3");
  form.Start();
  const double withYield = FieldNumber(form.Text(107));
  form.user->Click(155);
  form.Start();
  // Shows that the yield did count before the protection was switched on; otherwise the next check
  // would prove nothing.
  EXPECT_NE(withYield, FieldNumber(form.Text(107)));
  EXPECT_EQ(form.Text(107), "58,19");  // american call, protected: the closed form
}

TEST_F(StockOptionForm, TheModelListFollowsTypeStyleAndDividends) {
  using Models = std::vector<std::string>;
  const Models all = {"Binomialmodell", "Binomialmodell mit konstanter Dividendenrendite",
                      "Analytisches Approximationsmodell", "Black/Scholes-Modell"};
  const Models approximation = {"Analytisches Approximationsmodell", "Black/Scholes-Modell"};
  const Models closedForm = {"Black/Scholes-Modell"};
  const Control& models = form[kModelComboId];
  EXPECT_EQ(ComboItems(models), all);  // american call
  // A european option has no early exercise to model, so the closed form is the sole choice.
  form.user->Click(153);
  EXPECT_EQ(ComboItems(models), closedForm);
  EXPECT_FALSE(form[165].IsVisible());
  form.user->Click(152);
  // A protected american call is treated as if no dividend were paid. Early exercise then gains
  // nothing and the closed form is enough. The put chosen next can still gain by it and so keeps
  // the approximation.
  form.user->Click(155);
  EXPECT_EQ(ComboItems(models), closedForm);
  form.user->Click(157);
  EXPECT_EQ(ComboItems(models), approximation);
  form.user->Click(155);
  EXPECT_EQ(ComboItems(models), all);
  form.user->Click(167);
  EXPECT_EQ(ComboItems(models), approximation);
  // Model 3 is the analytical approximation, the first entry of the list that is left.
  EXPECT_EQ(form.state.model, 3);
}

TEST_F(StockOptionForm, IterationsAreShownForTheBinomialModelsOnly) {
  for (const auto& [model, shown] : std::vector<std::pair<std::string, bool>>{
           {"Binomialmodell", true},
           {"Binomialmodell mit konstanter Dividendenrendite", true},
           {"Analytisches Approximationsmodell", false},
           {"Black/Scholes-Modell", false}}) {
    form.user->Choose(kModelComboId, model);
    for (int id : {ids::kIterationsScroll, ids::kIterationsLabel, ids::kIterations}) EXPECT_EQ(form[id].IsVisible(), shown) << model << id;
  }
  form.user->Choose(kModelComboId, "Binomialmodell");
  // The bar runs against the step count, which is 70 less the position: 40 gives 30 steps, 25
  // gives 45, and LineDown to 26 gives 44. The range of 15 to 55 thus covers the same span of
  // steps, reversed.
  EXPECT_EQ(form[165].Range(), (ScrollRange{15, 55}));
  EXPECT_EQ(form[165].Position(), 40);
  EXPECT_EQ(form.Text(149), "30");
  form.user->ScrollTo(165, 25);
  EXPECT_EQ(form.state.iterations, 45);
  EXPECT_EQ(form.Text(149), "45");
  form.user->Scroll(165, ScrollAction::LineDown);
  EXPECT_EQ(form.Text(149), "44");
}

TEST_F(StockOptionForm, TheDividendScrollBarKeepsEachAmountInItsSlot) {
  EXPECT_FALSE(form[136].IsEnabled());
  form.Enter(164, "2,5");
  EXPECT_TRUE(form[136].IsEnabled());
  // LineUp moves on to the next slot. The amount on screen is stored on the way, slot 1 in
  // reals[3] and slot 2 in reals[4], before the field shows the new slot.
  form.user->Scroll(166, ScrollAction::LineUp);
  EXPECT_EQ(form.Text(161), "2");
  EXPECT_EQ(form.Text(164), "");
  EXPECT_EQ(form.state.reals[3], 2.5);
  EXPECT_TRUE(form[136].IsEnabled());  // the first amount is given
  form.Enter(164, "1,5");
  form.user->Scroll(166, ScrollAction::LineDown);
  EXPECT_EQ(form.Text(161), "1");
  EXPECT_EQ(form.Text(164), "2,50");
  EXPECT_EQ(form.state.reals[4], 1.5);
  // Slot 1 is now empty, but slot 2 still holds 1,5, so the date is still needed. It is disabled
  // only after slot 2 has been emptied as well and Tab has left the field.
  form.Enter(164, "");
  EXPECT_TRUE(form[136].IsEnabled());
  form.user->Scroll(166, ScrollAction::LineUp);
  form.Enter(164, "");
  form.user->Press(Key::Tab);
  EXPECT_FALSE(form[136].IsEnabled());
}

TEST_F(StockOptionForm, TheConstantYieldReplacesTheDiscreteDividends) {
  form.user->Click(167);
  for (int id : ids::kDiscreteDividendControls) {
    EXPECT_FALSE(form[id].IsVisible()) << id;
  }
  for (int id : ids::kYieldControls) EXPECT_TRUE(form[id].IsVisible()) << id;
  // Required while checked.
  EnterReferenceCase();
  form.Enter(169, "");
  form.Start();
  ExpectMessage(13, "Ungültiger Wert", 169);
  // With the box unchecked the empty yield is no longer asked for, and the discrete dividend
  // fields return.
  form.user->Click(167);
  EXPECT_TRUE(form[164].IsVisible());
  form.Start();
  EXPECT_EQ(form.Text(107), "58,19");
}

// Mended: the constant yield is stored with the record (flag13), so a reopened instrument
// keeps its yield.
TEST_F(StockOptionForm, AReopenedInstrumentKeepsTheConstantYield) {
  EnterReferenceCase();
  form.user->Click(152);
  form.user->Click(167);
  form.Enter(169, "3");
  form.Start();
  const std::string withYield = form.Text(107);
  EXPECT_EQ(form.state.Flag(13), 1);
  // The copy has to be taken before the window is destroyed, because that resets the record. It
  // goes back before Build, which fills the controls from it.
  const InstrumentState stored = form.state;
  form.form.reset();
  form.state = stored;
  form.Build();
  EXPECT_TRUE(form[167].IsChecked());
  EXPECT_TRUE(form[169].IsVisible());
  EXPECT_FALSE(form[164].IsVisible());
  EXPECT_EQ(form.Text(169), "3,00");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(107), withYield);
  form.user->Click(167);
  EXPECT_FALSE(form[169].IsVisible());
  form.Start();
  EXPECT_EQ(form.state.Flag(13), 0);
}

// Mended: an amount in a slot that is not on screen needs the next dividend date too.
TEST_F(StockOptionForm, AnAmountInAnotherSlotNeedsTheNextDate) {
  EnterReferenceCase();
  form.user->Scroll(166, ScrollAction::LineUp);
  form.Enter(164, "2,5");
  form.user->Scroll(166, ScrollAction::LineDown);
  EXPECT_EQ(form.Text(164), "");
  EXPECT_TRUE(form[136].IsEnabled());
  form.Start();
  ExpectMessage(47, "Fehlermeldung im Zandorix", 136);
  EXPECT_EQ(form.Text(107), "");
  form.Enter(136, "15.05.1992");
  // The interval decides whether the amount counts at all: paid yearly, it would fall on
  // 15.05.1993, after the expiry on 31.12.1992.
  form.user->Click(139);  // quarterly: the second amount is paid on 15.08.1992
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_LT(FieldNumber(form.Text(107)), 58.19);
}

// Mended: a field the user cannot reach is never required.
TEST_F(StockOptionForm, ADisabledYieldIsNotRequired) {
  EnterReferenceCase();
  form.user->Click(152);
  form.user->Click(167);
  form.Enter(169, "");
  // Protection disables the yield field while its check box stays checked. Judged by the box
  // alone, the empty field would stop Start with message 13.
  form.user->Click(155);
  EXPECT_FALSE(form[169].IsEnabled());
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(107), "58,19");
}

// Mended: an implied value that no volatility of the searched range reproduces is not shown.
TEST_F(StockOptionForm, AnImpliedVolatilityWithoutASolutionShowsString120) {
  EnterReferenceCase();
  form.user->Click(110);
  // A call is worth no more than its stock, here 500, so no volatility can produce a value of
  // 1000.
  form.Enter(107, "1000");
  form.Start();
  ExpectMessage(120, "Fehlermeldung im Zandorix", kStartButtonId);
  EXPECT_EQ(form.Text(114), "");
  form.Enter(107, "58,19");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_NEAR(FieldNumber(form.Text(114)), 25.38, 0.01);
}

// The checks across fields run on a copy: a failed one leaves the record as it was.
TEST_F(StockOptionForm, AFailedCheckChangesNothingInTheRecord) {
  EnterReferenceCase();
  form.Start();
  const InstrumentState before = form.state;
  // The new price is valid in itself; only the expiry, equal to the calculation date, is refused.
  // The record must still hold 500 afterwards, not a mixture of old and new fields.
  form.Enter(124, "600");
  form.Enter(120, "10.11.1991");
  form.Start();
  ExpectMessage(42, "Fehlermeldung im Zandorix", 120);
  EXPECT_EQ(form.state.reals, before.reals);
  EXPECT_EQ(form.state.date3, before.date3);
}

// A record from a file may hold any day number: the form shows what it can and the
// calculation fails with its message instead of reaching date arithmetic.
TEST_F(StockOptionForm, DayNumbersOutsideTheCalendarInARecord) {
  // One day number below the calendar, the first one after its last day, and the largest that an
  // int can hold, where adding even one day would overflow.
  for (const DayNumber bad : {-2, kLastDay + 1, 2147483647}) {
    SCOPED_TRACE(bad);
    // The window goes first in each pass, as destroying it later would reset the record just
    // written.
    form.form.reset();
    form.state.reals = {550, -1, -1, -1, -1, -1, -1, -1, -1, 500, -1, -1, -1, -1, 25.38, 0, 10.505, -1};
    form.state.calculationDate = DateToDayNumber(10, 11, 1991);
    form.state.date3 = bad;
    form.state.exerciseStyle = 1;
    form.Build();
    form.Start();
    // One message and no more is expected; its text is left open.
    ASSERT_EQ(form.Messages().size(), 1u);
    // The platform is shared by the three passes, so a message left here would be counted in the
    // next one.
    form.platform.ClearMessages();
    EXPECT_EQ(form.Text(107), "");
  }
}

TEST_F(StockOptionForm, ChoosingAnotherKindKeepsTheValuesAndAsksForItsForm) {
  // Only the price is filled in: changing the kind stores the fields without the checks for
  // required input that Start makes.
  form.Enter(124, "500");
  form.user->Choose(kKindComboId, "Option");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.user->Choose(kKindComboId, "Option auf Future");
  EXPECT_EQ(form.state.kind, 3);
  EXPECT_EQ(form.state.reals[9], 500.0);
  EXPECT_EQ(form.host.TakePostedCommand(), 100);
}

TEST_F(StockOptionForm, TheStateOutlivesTheFormAndComesBack) {
  EnterReferenceCase();
  form.user->Click(157);
  // Control 139 is the quarterly interval, held in the record as Flag(9) = 2.
  form.user->Click(138 + 1);
  form.Enter(164, "2,5");
  form.Enter(136, "15.05.1992");
  form.user->Click(112);
  EXPECT_TRUE(form.host.IsModuleChecked(100));
  form.form.reset();
  EXPECT_FALSE(form.host.IsModuleChecked(100));
  EXPECT_EQ(form.host.Title(), "<unbenannt>");
  EXPECT_EQ(form.state.reals[9], -1.0);  // reset, but module and kind kept
  EXPECT_EQ(form.state.module, 0);

  // All fields filled, so that the implied price mode keeps the price on screen.
  form.state.reals = {550, -1, -1, 2.5, -1, -1, -1, -1, -1, 500, -1, -1, -1, 58.19, 25.38, 0, 10.505, -1};
  form.state.calculationDate = DateToDayNumber(10, 11, 1991);
  form.state.date3 = DateToDayNumber(31, 12, 1992);
  form.state.optionType = 1;
  form.state.Flag(9) = 2;
  // Mode 1 is the implied price, which checks 112 and makes 124 the result field.
  form.state.calcMode = 1;
  form.state.date1 = DateToDayNumber(15, 5, 1992);
  form.Build();
  EXPECT_EQ(form.Text(124), "500,00");
  EXPECT_TRUE(form[157].IsChecked());
  EXPECT_FALSE(form[156].IsChecked());
  EXPECT_TRUE(form[139].IsChecked());
  EXPECT_EQ(form.Text(164), "2,50");
  EXPECT_EQ(form.Text(136), "15.05.1992");
  EXPECT_TRUE(form[136].IsEnabled());
  EXPECT_TRUE(form[112].IsChecked());
  EXPECT_EQ(form.Window().ResultFieldId(), 124);
  EXPECT_FALSE(form[kSensitivitiesCheckId].IsChecked());
}

TEST_F(StockOptionForm, HelpNamesTheContextOfTheFocusedControl) {
  // With 0 no control has the focus, and then no help is requested at all.
  form.user->Dialog().SetFocus(0);
  form.Window().ShowFieldHelp();
  EXPECT_TRUE(form.platform.HelpRequests().empty());
  form.user->Click(124);
  form.Window().ShowFieldHelp();
  form.user->Click(155);
  form.Window().ShowFieldHelp();
  form.user->Dialog().SetFocus(kStartButtonId);
  form.Window().ShowFieldHelp();
  EXPECT_EQ(form.platform.HelpRequests(),
            (std::vector<HelpRequest>{{HelpRequestKind::Context, 317},
                                      {HelpRequestKind::Context, 700},
                                      {HelpRequestKind::Context, 810}}));
}

TEST_F(StockOptionForm, ResultsAreRedOrGreyOnTheSmallScreen) {
  // In value mode the value 107 and its caption 121 count as results, and so does the sensitivity
  // 215. The price 124 is an input and gets no colour of its own.
  EXPECT_EQ(form.Window().TextColour(107), kResultColour);
  EXPECT_EQ(form.Window().TextColour(121), kResultColour);
  EXPECT_EQ(form.Window().TextColour(215), kResultColour);
  EXPECT_EQ(form.Window().TextColour(124), std::nullopt);
  // The colour is worked out at each query, so the change reaches a window that is already open.
  form.host.SetSmallScreen(true);
  EXPECT_EQ(form.Window().TextColour(107), kSmallScreenResultColour);
}

TEST_F(StockOptionForm, TheDaysToExpiryFollowTheDatesAsTheUserTypes) {
  // Today is 24.12.2026, the calculation date's default.
  EXPECT_EQ(form.Text(240), "");
  form.Enter(120, "31.12.2026");
  EXPECT_EQ(form.Text(240), "7 Tage");
  // One day left takes the singular.
  form.Enter(118, "30.12.2026");
  EXPECT_EQ(form.Text(240), "1 Tag");
  form.user->Click(120);
  form.user->Type("\b\b\b\b");  // "31.12." expands against the last date
  EXPECT_EQ(form.Text(240), "1 Tag");
  form.Enter(120, "");
  EXPECT_EQ(form.Text(240), "");
  // An expiry before the calculation date is shown as a negative count, 24 - 30 = -6, and is not
  // refused until Start.
  form.Enter(120, "24.12.2026");
  EXPECT_EQ(form.Text(240), "-6 Tage");
}

TEST_F(StockOptionForm, TheResultTextHoldsCaptionsAndValuesTabSeparated) {
  EXPECT_EQ(form.Window().ResultText(), "");
  EnterReferenceCase();
  form.Start();
  EXPECT_EQ(form.Window().ResultText(), "Theor. Wert\t58,19\n");
  // A click into the result field, which passes the focus back, keeps the result.
  form.user->Click(107);
  EXPECT_EQ(form.Text(107), "58,19");
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  EXPECT_EQ(form.Window().ResultText(),
            "Theor. Wert\t58,19\nDelta\t0,5811\nGamma\t0,0029\nTheta\t46,4086\n"
            "Vega\t208,7164\nRho\t240,0514\nOmega\t4,9926\n");
  // Another mode names its own result.
  form.user->Click(110);
  form.Start();
  // rfind with position 0 tests for a prefix. The later digits are left open because the search
  // comes close to 25,38 without having to hit it.
  EXPECT_EQ(form.Window().ResultText().rfind("Volatilität\t25,3", 0), 0u)
      << form.Window().ResultText();
  form.Enter(124, "501");
  EXPECT_EQ(form.Window().ResultText(), "");
}

TEST_F(StockOptionForm, TheStatusLineNamesTheFocusedField) {
  form.user->Click(116);
  // The status line looks its text up by the number of the field's help context, 320 for the
  // strike.
  EXPECT_EQ(form.host.Hint(), HelpHint(320));
  EXPECT_FALSE(form.host.Hint().empty());
  form.user->Click(107);  // the result field passes the focus back, and its hint stays away
  EXPECT_EQ(form.host.Hint(), HelpHint(320));
}

}  // namespace
}  // namespace qvk
