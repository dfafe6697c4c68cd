// The bond option form and the bond form, driven headless as a user would.

#include <gtest/gtest.h>

#include "bond_form_test.h"
#include "resources/string_table.h"
#include "windows/bond_option_window.h"
#include "windows/bond_window.h"

namespace qvk {
namespace {

// ---- The bond form

struct BondForm : BondFormTest<BondWindow> {
  // Fills the inputs of the price mode without starting it: coupon, maturity, calculation date and
  // yield. The price 124 stays untouched, so a test that switches to the yield mode has to supply
  // it.
  void EnterReferenceCase() {
    form.Enter(184, "8");
    form.Enter(176, "15.07.2002");
    form.Enter(118, "01.03.1993");
    form.Enter(173, "7,5");
  }
};

TEST_F(BondForm, PriceFromYieldAndYieldFromPrice) {
  EXPECT_TRUE(form[159].IsChecked());
  EXPECT_TRUE(form[187].IsChecked());
  EnterReferenceCase();
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(124), "103,22");
  EXPECT_EQ(form.Window().TextColour(124), kResultColour);
  EXPECT_EQ(form.Window().TextColour(123), kResultColour);

  // The yield mode takes the price just calculated as its input, so the two halves of this test
  // depend on this order.
  form.user->Click(161);
  form.Start();
  ExpectNoMessage();
  // 103,22 is the rounded 103,21698: the yield misses 7,5 by that rounding.
  EXPECT_EQ(form.Text(173), "7,4996");
  EXPECT_EQ(form.Window().TextColour(119), kResultColour);
  EXPECT_EQ(form.state.calcMode, 7);

  // Yield 0: the undiscounted coupons and par, less the accrued interest.
  form.user->Click(159);
  // Ten annual coupons of 8 from 15.07.1993 to 15.07.2002 and par 100 make 180; about 5,02 of
  // interest accrued since 15.07.1992 leaves 174,98.
  form.Enter(173, "0");
  form.Start();
  EXPECT_EQ(form.Text(124), "174,98");
}

TEST_F(BondForm, APriceAboveTheUndiscountedValueHasNoYield) {
  EnterReferenceCase();
  form.user->Click(161);
  // 175 lies just above the 174,98 the bond is worth at yield 0, so only a negative yield could
  // reach it.
  form.Enter(124, "175");
  form.Start();
  ExpectMessage(120, kErrorCaption, kStartButtonId);
  EXPECT_EQ(form.Text(173), "");
  EXPECT_EQ(form.platform.CurrentCursor(), Cursor::Arrow);
  // A price just below it has a small positive yield.
  form.Enter(124, "174,9");
  form.Start();
  ExpectNoMessage();
  // Near yield 0 one percent of yield moves this price by about 13, so 0,08 below 174,98 means a
  // yield of about 0,006.
  EXPECT_GT(Number(form.Text(173)), 0.0);
  EXPECT_LT(Number(form.Text(173)), 0.01);
}

TEST_F(BondForm, TheCouponFrequencyChangesThePriceAndClearsIt) {
  EnterReferenceCase();
  form.Start();
  for (const auto& [radio, price] : {std::pair<int, const char*>{188, "104,23"}, {189, "104,73"}}) {
    form.user->Click(radio);
    // The old price belongs to the other frequency: the click empties it, and only the next Start
    // fills it again.
    EXPECT_EQ(form.Text(124), "");
    form.Start();
    EXPECT_EQ(form.Text(124), price) << radio;
    // The record holds the frequency as a code counted from radio 187: 188 is stored as 1 and 189
    // as 2.
    EXPECT_EQ(form.state.Flag(8), radio - 187);
  }
}

TEST_F(BondForm, MaturityRules) {
  EnterReferenceCase();
  form.Enter(176, "01.03.1993");
  form.Start();
  ExpectMessage(48, kErrorCaption, 176);
  const DayNumber calculation = DateToDayNumber(1, 3, 1993);
  // 91310 days from the calculation date is still accepted and one day more is refused, so both
  // sides of the limit are tested.
  form.Enter(176, Date(calculation + 91311));
  form.Start();
  ExpectMessage(41, kErrorCaption, 176);
  form.Enter(176, Date(calculation + 91310));
  form.Start();
  ExpectNoMessage();
  EXPECT_NE(form.Text(124), "");
}

TEST_F(BondForm, EachRequiredFieldShowsItsMessage) {
  EnterReferenceCase();
  ExpectFieldMessages({{184, 15, false}, {176, 21, true}, {118, 17, true}, {173, 16, false}});
  // The price is the result of its mode and required for the yield.
  form.user->Click(161);
  form.Start();
  ExpectMessage(5, "Ungültiger Wert", 124);
}

TEST_F(BondForm, TheKindListEndsWithTheBondAndEveryOtherEntryLeaves) {
  EXPECT_EQ(Items(form[kKindComboId]), kBondKindTexts);
  EXPECT_EQ(form[kKindComboId].SelectedIndex(), 5);
  EXPECT_TRUE(form.host.IsModuleChecked(101));
  EXPECT_EQ(form.state.module, 1);
  form.user->Choose(kKindComboId, "Anleihe");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.Enter(184, "8");
  // Leaving stores the typed coupon in reals[11] along with the new kind, so both are in the
  // record when the posted command is taken.
  form.user->Choose(kKindComboId, "Option");
  EXPECT_EQ(form.state.kind, 0);
  EXPECT_EQ(form.state.reals[11], 8.0);
  EXPECT_EQ(form.host.TakePostedCommand(), 101);
}

TEST_F(BondForm, TheImpliedYieldModeComesBackWithTheRecord) {
  // The form takes its radios and fields from the record while it is built, so the record is
  // filled between closing the old form and Build.
  form.form.reset();
  form.state.calcMode = 7;
  form.state.reals[9] = 103.22;
  form.state.Flag(8) = 1;
  form.Build();
  EXPECT_TRUE(form[161].IsChecked());
  EXPECT_FALSE(form[159].IsChecked());
  EXPECT_TRUE(form[188].IsChecked());
  EXPECT_EQ(form.Window().ResultFieldId(), 173);
  EXPECT_EQ(form.Text(124), "103,22");
  // The form has no sensitivities, whatever the record wishes.
  form.state.sensitivitiesWanted = 1;
  form.Enter(184, "8");
  form.Enter(176, "15.07.2002");
  form.Enter(118, "01.03.1993");
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(173), "7,6536");  // 103,22 with half-yearly coupons
  EXPECT_EQ(form.host.Fits().back().controlId, 200);
}

TEST_F(BondForm, HelpNamesTheContextOfTheFocusedControl) {
  ExpectHelp({{118, 330},
              {135, 500},
              {159, 660},
              {161, 660},
              {173, 385},
              {176, 350},
              {184, 375},
              {188, 615},
              {500, 810}});
  form.user->Click(161);  // the result field 124 takes no focus in the price mode
  ExpectHelp({{124, 315}});
}

// ---- The bond option form

struct BondOptionForm : BondFormTest<BondOptionWindow> {
  // Some ids mean something else than on the bond form: 187 is the bond's maturity here and a
  // frequency radio there, 173 the interest rate here and the yield there.
  void EnterReferenceCase() {
    form.Enter(124, "103");
    form.Enter(182, "100000");
    form.Enter(184, "8");
    form.Enter(187, "15.07.2002");
    form.Enter(116, "102");
    form.Enter(118, "01.03.1993");
    form.Enter(120, "01.03.1994");
    form.Enter(173, "7");
    form.Enter(174, "6");
  }
};

TEST_F(BondOptionForm, TheReferenceOptionInBothModels) {
  // 171 is the call and 172 the put, 169 the european and 168 the american style. The right to
  // exercise early cannot lower the value: 2647,1911 against 2522,7514 for the call, 2081,4538
  // against 2064,3878 for the put.
  const struct {
    int typeRadio;
    int styleRadio;
    const char* value;
  } cases[] = {{171, 169, "2522,7514"},
               {172, 169, "2064,3878"},
               {171, 168, "2647,1911"},
               {172, 168, "2081,4538"}};
  EnterReferenceCase();
  // A click toggles this check box, so it is made once before the loop; inside, it would turn the
  // sensitivities off again in every second case.
  form.user->Click(157);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    form.user->Click(c.typeRadio);
    form.user->Click(c.styleRadio);
    form.Start();
    ExpectNoMessage();
    EXPECT_EQ(form.Text(107), c.value);
    EXPECT_EQ(form.state.model, c.styleRadio == 169 ? 0 : 3);
    for (int id = 210; id <= 215; ++id) {
      EXPECT_TRUE(form[id].IsVisible()) << id;
      EXPECT_NE(form.Text(id), "") << id;
    }
    // Delta per unit of market value: a call between 0 and 1, a put between -1 and 0.
    const double delta = Number(form.Text(210));
    EXPECT_GT(delta, c.typeRadio == 171 ? 0.0 : -1.0);
    EXPECT_LT(delta, c.typeRadio == 171 ? 1.0 : 0.0);
    EXPECT_GT(Number(form.Text(213)), 0.0);  // vega
  }
}

TEST_F(BondOptionForm, ImpliedPriceAndVolatilityReproduceTheInputs) {
  EnterReferenceCase();
  for (int style : {169, 168}) {
    SCOPED_TRACE(style);
    // Three modes run in turn for each style: 159 calculates the option value 107, 160 the bond
    // price 124 and 161 the volatility 174. Each one works from the results the earlier ones left
    // on screen.
    form.user->Click(159);
    form.user->Click(style);
    form.Start();
    const std::string value = form.Text(107);
    form.user->Click(160);
    form.Start();
    ExpectNoMessage();
    // The value is shown to 4 decimals of 100000 nominal: the price comes back to 2 decimals.
    EXPECT_EQ(form.Text(124), "103,00");
    EXPECT_EQ(form.Window().TextColour(123), kResultColour);
    form.user->Click(161);
    form.Start();
    ExpectNoMessage();
    EXPECT_NEAR(Number(form.Text(174)), 6.0, 0.001);
    EXPECT_EQ(form.Window().TextColour(153), kResultColour);
    EXPECT_EQ(form.Text(107), value);
    form.user->Click(159);
    // The field holds the implied volatility now; typing 6 again gives the next style the exact
    // input.
    form.Enter(174, "6");
  }
}

TEST_F(BondOptionForm, TheModelListsAndTheirModels) {
  using Models = std::vector<std::string>;
  EXPECT_TRUE(form[168].IsChecked());
  EXPECT_EQ(Items(form[156]),
            (Models{"Analytisches Approximationsmodell", "Garman-Kohlhagen-Modell"}));
  EXPECT_EQ(form.state.model, 3);
  form.user->Click(169);
  EXPECT_EQ(Items(form[156]), Models{"Garman-Kohlhagen-Modell"});
  EXPECT_EQ(form.state.model, 0);
  // Returning to the american style selects the first entry of its list again, although the model
  // was 0 just before.
  form.user->Click(168);
  EXPECT_EQ(form.state.model, 3);
  // The closed form in the american list values the european way.
  EnterReferenceCase();
  form.user->Choose(156, "Garman-Kohlhagen-Modell");
  EXPECT_EQ(form.state.model, 0);
  form.Start();
  EXPECT_EQ(form.Text(107), "2522,7514");
}

TEST_F(BondOptionForm, DateRulesAreShownOnTheExpiry) {
  EnterReferenceCase();
  const DayNumber calculation = DateToDayNumber(1, 3, 1993);
  // The rows build on each other, as a changed field is not put back. The bond first matures 3423
  // days after the calculation date, so an expiry at 9131 days is past it; the next row moves the
  // maturity onto that expiry and is valid. The expiry at 9132 days is past the maturity too, yet
  // reports 45: the length of the term is checked before the order of the two dates.
  const struct {
    const char* field;
    int id;
    std::string text;
    int messageId;  // 0: valid
  } cases[] = {
      {"expiry", 120, "01.03.1993", 42},
      {"expiry", 120, Date(calculation + 9132), 45},
      {"expiry", 120, Date(calculation + 9131), 40},   // after the bond's maturity
      {"maturity", 187, Date(calculation + 9131), 0},  // on the expiry
      {"maturity", 187, Date(calculation + 91257), 41},
      {"maturity", 187, Date(calculation + 91256), 0},
      {"expiry", 120, "01.03.1994", 0},
      {"maturity", 187, "01.03.1993", 40},
      {"maturity", 187, "28.02.1994", 40},  // before the expiry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.text);
    form.Enter(c.id, c.text);
    form.Start();
    if (c.messageId == 0) {
      ExpectNoMessage();
      EXPECT_NE(form.Text(107), "");
    } else {
      // A wrong maturity is reported at the expiry as well: 120 gets the focus with all ten
      // characters of its date selected.
      ExpectMessage(c.messageId, kErrorCaption, 120);
      EXPECT_EQ(form[120].Selection(), (TextSelection{0, 10}));
    }
  }
}

TEST_F(BondOptionForm, EachRequiredFieldShowsItsMessage) {
  EnterReferenceCase();
  ExpectFieldMessages({{124, 5, false},
                       {182, 14, false},
                       {184, 15, false},
                       {187, 21, true},
                       {116, 6, false},
                       {118, 17, true},
                       {120, 18, true},
                       {173, 8, false},
                       {174, 11, false}});
  form.user->Click(160);
  form.Start();
  ExpectMessage(22, "Ungültiger Wert", 107);
}

TEST_F(BondOptionForm, AFaultingCalculationShowsString111AndTheNextStartWorks) {
  EnterReferenceCase();
  // European exercise selects the closed form, which divides by the volatility, so the 0 typed
  // next has no result. The fault belongs to no field, and the focus goes to the Start button.
  form.user->Click(169);
  form.Enter(174, "0");
  form.Start();
  ExpectMessage(111, kErrorCaption, kStartButtonId);
  EXPECT_EQ(form.Text(107), "");
  EXPECT_EQ(form.platform.CurrentCursor(), Cursor::Arrow);
  form.Enter(174, "6");
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(107), "2522,7514");
}

TEST_F(BondOptionForm, TheKindListLeadsToEveryBondForm) {
  EXPECT_EQ(Items(form[kKindComboId]), kBondKindTexts);
  EXPECT_EQ(form[kKindComboId].SelectedIndex(), 0);
  EXPECT_TRUE(form.host.IsModuleChecked(101));
  form.user->Choose(kKindComboId, "Option");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  // The kind is a code and not the position in the list: the bond is kind 4, but its own form
  // shows it selected at index 5.
  const std::pair<const char*, int> choices[] = {{"Future/Forward", 1},
                                                 {"Future (fikt. Anleihe)", 2},
                                                 {"Future-Abrechnung", 5},
                                                 {"Option auf Future", 3},
                                                 {"Anleihe", 4}};
  for (const auto& [text, kind] : choices) {
    // The command is only posted, so this form stays open and the next choice can be made on it.
    form.user->Choose(kKindComboId, text);
    EXPECT_EQ(form.state.kind, kind) << text;
    EXPECT_EQ(form.host.TakePostedCommand(), 101) << text;
  }
}

TEST_F(BondOptionForm, TheStateOutlivesTheFormAndComesBack) {
  EnterReferenceCase();
  form.user->Click(172);
  form.user->Click(169);
  form.user->Click(180);
  form.user->Click(161);
  // Closing puts the reals back to -1, which a field shows as empty. What is to come back
  // therefore has to be written after the close.
  form.form.reset();
  EXPECT_FALSE(form.host.IsModuleChecked(101));
  EXPECT_EQ(form.state.module, 1);
  EXPECT_EQ(form.state.reals[10], -1.0);  // reset, but module and kind kept

  // The positions in use are 0 strike, 9 bond price, 10 nominal, 11 coupon, 13 option value, 14
  // volatility and 16 interest rate.
  form.state.reals = {102, -1,     -1, -1, -1,        -1, -1, -1, -1,
                      103, 100000, 8,  -1, 2064.3878, 6,  -1, 7,  -1};
  form.state.calculationDate = DateToDayNumber(1, 3, 1993);
  form.state.date3 = DateToDayNumber(1, 3, 1994);
  form.state.date4 = DateToDayNumber(15, 7, 2002);
  form.state.optionType = 1;
  form.state.exerciseStyle = 1;
  // Model 3 does not go with european exercise: Build has to replace it by 0, the only model in
  // that list.
  form.state.model = 3;
  form.state.Flag(8) = 2;
  form.state.calcMode = 2;
  form.Build();
  EXPECT_EQ(form.Text(182), "100000,00");
  EXPECT_EQ(form.Text(184), "8,0000");
  EXPECT_EQ(form.Text(187), "15.07.2002");
  EXPECT_TRUE(form[172].IsChecked());
  EXPECT_TRUE(form[169].IsChecked());
  EXPECT_TRUE(form[180].IsChecked());
  EXPECT_TRUE(form[161].IsChecked());
  EXPECT_EQ(form.state.model, 0);  // european
  EXPECT_EQ(form.Window().ResultFieldId(), 174);
  EXPECT_FALSE(form[157].IsChecked());
  // A frequency code of no radio shows and values as annual.
  form.form.reset();
  form.state.Flag(8) = 9;
  form.Build();
  EXPECT_TRUE(form[178].IsChecked());
}

TEST_F(BondOptionForm, HelpNamesTheContextOfTheFocusedControl) {
  form.user->Click(160);  // its result field 124 takes no focus
  // In this mode the option value 107 is an input, so it can take the focus that its help context
  // needs.
  ExpectHelp({{107, 405},
              {116, 320},
              {118, 330},
              {120, 335},
              {135, 500},
              {156, 510},
              {157, 710},
              {160, 627},
              {169, 605},
              {172, 600},
              {173, 360},
              {174, 400},
              {179, 615},
              {182, 310},
              {184, 375},
              {187, 350},
              {500, 810}});
}

}  // namespace
}  // namespace qvk
