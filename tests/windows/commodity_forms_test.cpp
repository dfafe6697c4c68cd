// The commodity future and option forms, driven as a user: the figures of both carry modes,
// every implied mode, the carry radios, the model list, validation and calculation failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/commodity.h"
#include "form_host.h"
#include "instruments/commodity_future.h"
#include "instruments/commodity_option.h"
#include "resources/commodity_future_ids.h"
#include "resources/commodity_option_ids.h"
#include "resources/stock_future_option_ids.h"
#include "resources/string_table.h"
#include "windows/commodity_future_option_window.h"
#include "windows/commodity_future_window.h"
#include "windows/commodity_option_window.h"

namespace qvk {
namespace {

// Keeps the order of the list, so a comparison fails on a moved entry as well as on a missing or
// extra one.
std::vector<std::string> Items(const Control& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.ItemCount(); ++i) items.push_back(combo.ItemText(i));
  return items;
}

template <class Host>
std::vector<std::string> ShownSensitivities(Host& form) {
  // EXPECT and not ASSERT: a hidden static is reported, but the vector still gets six texts and
  // the caller can compare them.
  std::vector<std::string> texts;
  for (int id = 210; id <= 215; ++id) {
    EXPECT_TRUE(form[id].IsVisible()) << id;
    texts.push_back(form.Text(id));
  }
  return texts;
}

// What the form must show for the six values, in the order of the statics 210-215.
std::vector<std::string> Expected(const Sensitivities& s) {
  // Uses the window's own formatting, so rounded texts are compared and not doubles.
  std::vector<std::string> texts;
  for (double x : {s.delta, s.gamma, s.theta, s.vega, s.rho, s.omega}) {
    texts.push_back(InstrumentWindow::FormatSensitivity(x));
  }
  return texts;
}

// One message box with the string's text under the caption; the field named gets the focus
// (0: a box that names no field).
template <class Host>
void ExpectMessage(Host& form, int stringId, std::string_view caption, int focusedId = 0) {
  // ASSERT leaves only this function, before Messages()[0] could be read from an empty list. The
  // calling test goes on, and the messages are then not cleared.
  ASSERT_EQ(form.Messages().size(), 1u);
  EXPECT_EQ(form.Messages()[0].text, *LoadString(stringId));
  EXPECT_EQ(form.Messages()[0].caption, caption);
  if (focusedId != 0) {
    EXPECT_EQ(form.user->FocusedId(), focusedId);
  }
  // The next check counts from zero, and tests that expect no message after a corrected input rely
  // on this too.
  form.platform.ClearMessages();
}

// ---- The commodity future

namespace future = commodity_future_dialog;

struct CommodityFutureForm : ::testing::Test {
  FormHost<CommodityFutureWindow> form;

  // Kurs 380, one year from 01.03.1993, Zins 6; the carries in the mode of the radio.
  void EnterCase(int carryRadio, std::string_view carryCost, std::string_view convenienceYield) {
    using namespace future;
    // Has to come before the carries are typed: a click that changes the mode empties both of
    // them.
    form.user->Click(carryRadio);
    form.Enter(kSpot, "380");
    form.Enter(kCalculationDate, "01.03.1993");
    form.Enter(kDeliveryDate, "01.03.1994");
    form.Enter(kRate, "6");
    form.Enter(kCarryCost, std::string(carryCost));
    form.Enter(kConvenienceYield, std::string(convenienceYield));
  }
};

TEST_F(CommodityFutureForm, EveryModeReproducesItsInputInBothCarryModes) {
  using namespace future;
  // The term is 365 days and the figures fit a year of 365,25. Relative carries compound with the
  // interest: 380 * (1,06 * 1,02 / 1,01) ^ (365 / 365,25) = 406,7692. Absolute ones are added to
  // the price first: (380 + 8 - 3) * 1,06 ^ (365 / 365,25) = 408,0837.
  struct Case {
    int carryRadio;
    const char* carryCost;
    const char* convenienceYield;
    const char* value;
  };
  for (const Case& c : {Case{kRelative, "2", "1", "406,7692"}, Case{kAbsolute, "8", "3", "408,0837"}}) {
    SCOPED_TRACE(c.value);
    // The previous round ended in the implied convenience yield mode, where that field is the
    // result. Back in this mode it is an input again.
    form.user->Click(kTheoreticalValueMode);
    EnterCase(c.carryRadio, c.carryCost, c.convenienceYield);
    form.Start();
    ASSERT_TRUE(form.Messages().empty());
    EXPECT_EQ(form.Text(kValue), c.value);
    // From the value on screen each implied mode gives back what was typed.
    const struct {
      int radio;
      int field;
      std::string expected;
    } modes[] = {
        {kImpliedSpotMode, kSpot, "380,0000"},
        {kImpliedRateMode, kRate, "6,0000"},
        {kImpliedCarryCostMode, kCarryCost, std::string(c.carryCost) + ",0000"},
        {kImpliedConvenienceYieldMode, kConvenienceYield, std::string(c.convenienceYield) + ",0000"},
    };
    // Each mode calculates its field from the others, among them those recovered just before, so
    // an error in one also shows in the modes after it.
    for (const auto& mode : modes) {
      form.user->Click(mode.radio);
      form.Start();
      EXPECT_TRUE(form.Messages().empty()) << mode.radio;
      EXPECT_EQ(form.Text(mode.field), mode.expected) << mode.radio;
      EXPECT_EQ(form.Window().TextColour(mode.field), kResultColour) << mode.radio;
    }
    // One pair of radios serves both carries, but the record has a flag for each, and the two have
    // to agree.
    EXPECT_EQ(form.state.Flag(10), c.carryRadio == kAbsolute ? 1 : 0);
    EXPECT_EQ(form.state.Flag(11), form.state.Flag(10));
  }
}

TEST_F(CommodityFutureForm, SensitivitiesOfBothCarryModes) {
  using namespace future;
  // The future is linear in the spot and has no volatility, so gamma and vega are 0. Delta is the
  // growth factor 406,7692 / 380 = 1,0704; omega is delta * spot / future, which is 1 here.
  EnterCase(kRelative, "2", "1");
  form.user->Click(kSensitivities);
  form.Start();
  EXPECT_EQ(ShownSensitivities(form), (std::vector<std::string>{"1,0704", "0,0000", "27,7096",
                                                               "0,0000", "383,4818", "1,0000"}));
  // The check box is still on, so it is not clicked again. Absolute carries do not grow with the
  // spot: delta is only the interest factor 1,0600, and omega is 380 / 385 = 0,9870.
  EnterCase(kAbsolute, "8", "3");
  form.Start();
  EXPECT_EQ(ShownSensitivities(form), (std::vector<std::string>{"1,0600", "0,0000", "23,7786",
                                                               "0,0000", "384,7211", "0,9870"}));
}

TEST_F(CommodityFutureForm, AnImpliedConvenienceYieldIsUsedByTheSensitivities) {
  using namespace future;
  EnterCase(kRelative, "2", "1");
  form.user->Click(kSensitivities);
  form.Start();
  // These figures come from a typed yield of 1. The implied mode has to find the same 1 below, so
  // its sensitivities must match them.
  const std::vector<std::string> atOnePercent = ShownSensitivities(form);
  form.user->Click(kImpliedConvenienceYieldMode);
  // A value the result field still shows; the calculation replaces it before the sensitivities.
  form[kConvenienceYield].SetText("5,0000");
  form.Start();
  EXPECT_EQ(form.Text(kConvenienceYield), "1,0000");
  EXPECT_EQ(ShownSensitivities(form), atOnePercent);
}

TEST_F(CommodityFutureForm, TheCarryRadiosEmptyBothCarriesAndWidenThemInTheAbsoluteMode) {
  using namespace future;
  EnterCase(kRelative, "2", "1");
  EXPECT_EQ(form[kCarryCost].Width(), kRelativeCarryWidth);
  EXPECT_TRUE(form[kCarryCostPercent].IsVisible());
  EXPECT_TRUE(form[kConvenienceYieldPercent].IsVisible());

  // The mode already shown: nothing is lost.
  form.user->Click(kRelative);
  EXPECT_EQ(form.Text(kCarryCost), "2,0000");

  form.user->Click(kAbsolute);
  EXPECT_EQ(form.Text(kCarryCost), "");
  EXPECT_EQ(form.Text(kConvenienceYield), "");
  EXPECT_EQ(form.user->FocusedId(), kCarryCost);
  EXPECT_FALSE(form[kCarryCostPercent].IsVisible());
  EXPECT_FALSE(form[kConvenienceYieldPercent].IsVisible());
  EXPECT_EQ(form[kCarryCost].Width(), kAbsoluteCarryWidth);
  EXPECT_EQ(form[kConvenienceYield].Width(), kAbsoluteCarryWidth);

  // Both are filled again to show that the way back to the relative mode empties them too.
  form.Enter(kCarryCost, "8");
  form.Enter(kConvenienceYield, "3");
  form.user->Click(kRelative);
  EXPECT_EQ(form.Text(kCarryCost), "");
  EXPECT_EQ(form.Text(kConvenienceYield), "");
  EXPECT_EQ(form.user->FocusedId(), kCarryCost);
  EXPECT_TRUE(form[kCarryCostPercent].IsVisible());
  EXPECT_EQ(form[kConvenienceYield].Width(), kRelativeCarryWidth);
}

TEST_F(CommodityFutureForm, AStoredAbsoluteModeComesBackWithItsLayoutAndValues) {
  using namespace future;
  form.form.reset();
  // Build takes the radio, the widths and the percent signs from these flags, so they are set
  // before it. Unlike a click on the radio, restoring the mode must keep the two carries.
  form.state.Flag(10) = 1;
  form.state.Flag(11) = 1;
  form.state.reals[1] = 8;
  form.state.reals[2] = 3;
  form.Build();
  EXPECT_TRUE(form[kAbsolute].IsChecked());
  EXPECT_EQ(form.Text(kCarryCost), "8,0000");
  EXPECT_FALSE(form[kCarryCostPercent].IsVisible());
  EXPECT_EQ(form[kCarryCost].Width(), kAbsoluteCarryWidth);
}

TEST_F(CommodityFutureForm, ValidationNamesTheFirstBadField) {
  using namespace future;
  EnterCase(kRelative, "2", "1");
  // Delivery on the calculation date itself, a term of zero days, is refused.
  form.Enter(kDeliveryDate, "01.03.1993");
  form.Start();
  ExpectMessage(form, 43, "Fehlermeldung im Zandorix", kDeliveryDate);

  form.Enter(kDeliveryDate, "01.03.1994");
  form.user->Click(kImpliedSpotMode);  // the theoretical value is an input now
  // The spot is not in this list because it is the result of the implied spot mode; it is tested
  // at the end in the other mode.
  const struct {
    int field;
    int message;
    const char* caption;
  } cases[] = {
      {kRate, 8, "Ungültiger Wert"},
      {kCalculationDate, 17, "ungültiges Datum"},
      {kDeliveryDate, 20, "ungültiges Datum"},
      {kValue, 22, "Ungültiger Wert"},
      {kCarryCost, 24, "Ungültiger Wert"},
      {kConvenienceYield, 25, "Ungültiger Wert"},
  };
  // The value has to be filled before the loop, so that the field emptied in each round is the
  // only bad one.
  form.Enter(kValue, "406,7692");
  for (const auto& c : cases) {
    // The text is put back after the check, or this field would still be bad in the next round.
    const std::string kept = form.Text(c.field);
    form.Enter(c.field, "");
    form.Start();
    ExpectMessage(form, c.message, c.caption, c.field);
    form.Enter(c.field, kept);
  }
  form.user->Click(kTheoreticalValueMode);
  form.Enter(kSpot, "");
  form.Start();
  ExpectMessage(form, 2, "Ungültiger Wert", kSpot);
}

TEST_F(CommodityFutureForm, ACalculationFaultShowsString111AndTheNextStartWorks) {
  using namespace future;
  EnterCase(kRelative, "2", "1");
  form.user->Click(kImpliedRateMode);
  // Typed after the click on the mode, because until then the value is the result field.
  form.Enter(kValue, "406,7692");
  form.Enter(kSpot, "0");  // the logarithm of F / 0
  form.Start();
  ExpectMessage(form, 111, "Fehlermeldung im Zandorix");
  form.Enter(kSpot, "380");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(kRate), "6,0000");
}

// A field shows -1 as empty and reads -25 as text that is no number: an implied carry that would
// be shown so (an absolute cost of carry of exactly -25 or -1, or one rounding to -1,0000) is
// no result the user could read or go on with, and no sensitivities are computed from it.
TEST_F(CommodityFutureForm, AnImpliedCarryTheFieldWouldShowAsEmptyIsNoResult) {
  using namespace future;
  // The cost of carry stays empty, as it is the field to be calculated; the yield of 0 drops out
  // of the sums below.
  EnterCase(kAbsolute, "", "0");
  form.user->Click(kImpliedCarryCostMode);
  form.user->Click(kSensitivities);
  // Without interest the absolute carry is F - S + convenience yield.
  form.Enter(kRate, "0");
  // The carries would be 355 - 380 = -25 and 379 - 380 = -1.
  for (const char* price : {"355", "379"}) {
    form.Enter(kValue, price);
    form.Start();
    ExpectMessage(form, 111, "Fehlermeldung im Zandorix");
    EXPECT_EQ(form.Text(kCarryCost), "") << price;
    // A Start that fails must not show sensitivities, although their check box is on.
    EXPECT_FALSE(form[210].IsVisible()) << price;
  }
  form.Enter(kRate, "6");
  // At 6 % the future is (380 + carry) * 1,05996. 401,7240 / 1,05996 is 379,00002, which leaves a
  // carry of -0,99998, and four decimals would turn it into -1,0000.
  form.Enter(kValue, "401,7240");  // -0,99998
  form.Start();
  ExpectMessage(form, 111, "Fehlermeldung im Zandorix");
  EXPECT_EQ(form.Text(kCarryCost), "");

  // Any other negative carry is shown, and the sensitivities use it.
  form.Enter(kRate, "0");
  form.Enter(kValue, "370");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(kCarryCost), "-10,0000");
  // Without interest delta is 1, so omega (static 215) is spot over future, with the future at 380
  // - 10 = 370.
  EXPECT_EQ(form.Text(215), InstrumentWindow::FormatSensitivity(380.0 / 370.0));
}

// The chart and the model comparison value what the form would: both carries in the mode of
// the radio on screen, also before any Start stored it.
TEST_F(CommodityFutureForm, TheInputsForTheChartHaveBothCarriesInTheModeOnScreen) {
  using namespace future;
  // No Start follows, so the modes cannot come from a stored calculation: the form has to read
  // them from the screen into the separate record.
  EnterCase(kAbsolute, "8", "3");
  InstrumentState inputs;
  ASSERT_TRUE(form.form->ValuationInputs(inputs));
  EXPECT_EQ(inputs.Flag(10), commodity::kAbsolute);
  EXPECT_EQ(inputs.Flag(11), commodity::kAbsolute);
  // Mode 0 is the theoretical value; the figure is the one the form itself shows for these inputs.
  EXPECT_EQ(FormatReal(CalculateMode(commodity_future::Definition(), inputs, 0), 4), "408,0837");
}

TEST_F(CommodityFutureForm, BelongsToTheCommodityModuleAndSwitchesKinds) {
  using namespace future;
  EXPECT_EQ(form.state.module, 2);
  EXPECT_TRUE(form.host.IsModuleChecked(103));
  EXPECT_EQ(Items(form[kKind]),
            (std::vector<std::string>{"Option", "Future/Forward", "Option auf Future"}));
  EXPECT_EQ(form[kKind].SelectedIndex(), 1);
  // Choosing the kind already on screen posts nothing; only another kind leaves the form.
  form.user->Choose(kKind, "Future/Forward");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.Enter(kSpot, "380");
  form.user->Choose(kKind, "Option auf Future");
  EXPECT_EQ(form.state.kind, 3);
  // The typed spot is in the record when the command is taken. The option on a future keeps its
  // future price at the same position.
  EXPECT_EQ(form.state.reals[9], 380.0);
  EXPECT_EQ(form.host.TakePostedCommand(), 103);
}

// ---- The commodity option

namespace option = commodity_option_dialog;

struct CommodityOptionForm : ::testing::Test {
  FormHost<CommodityOptionWindow> form;

  void EnterCase(int carryRadio, std::string_view carryCost, std::string_view convenienceYield) {
    using namespace option;
    // The mode comes first here too, since changing it empties the carries typed at the end.
    form.user->Click(carryRadio);
    form.Enter(kSpot, "380");
    form.Enter(kStrike, "400");
    form.Enter(kCalculationDate, "01.03.1993");
    form.Enter(kExpiryDate, "01.03.1994");
    form.Enter(kRate, "6");
    form.Enter(kVolatility, "18");
    form.Enter(kCarryCost, std::string(carryCost));
    form.Enter(kConvenienceYield, std::string(convenienceYield));
  }

  // The calculator's inputs of what is on screen.
  CommodityOptionInputs Inputs(bool relative, bool put) {
    // Percentages become fractions, 18 to 0,18, and so do relative carries, while absolute ones
    // stay amounts of 8 and 3. The exercise style is not among these inputs: the test chooses it
    // by the function it calls.
    CommodityOptionInputs in;
    in.optionType = put ? OptionType::Put : OptionType::Call;
    in.spot = 380;
    in.strike = 400;
    in.volatility = 0.18;
    in.rate = 0.06;
    in.carryCost = relative ? 0.02 : 8;
    in.convenienceYield = relative ? 0.01 : 3;
    in.carryCostIsRate = in.convenienceYieldIsRate = relative;
    in.calculationDate = DateToDayNumber(1, 3, 1993);
    in.expiryDate = DateToDayNumber(1, 3, 1994);
    return in;
  }
};

TEST_F(CommodityOptionForm, TheModelListFollowsTheExerciseStyle) {
  using namespace option;
  form.user->Click(kEuropean);
  EXPECT_EQ(Items(form[kModel]), (std::vector<std::string>{"Garman-Kohlhagen-Modell"}));
  EXPECT_EQ(form.state.model, 0);
  form.user->Click(kAmerican);
  EXPECT_EQ(Items(form[kModel]), (std::vector<std::string>{"Analytisches Approximationsmodell",
                                                            "Garman-Kohlhagen-Modell"}));
  EXPECT_EQ(form[kModel].SelectedIndex(), 0);
  // The model is a code and not the position in the list: the first entry is model 3, the second
  // model 0.
  EXPECT_EQ(form.state.model, 3);
  form.user->Choose(kModel, "Garman-Kohlhagen-Modell");
  EXPECT_EQ(form.state.model, 0);
}

TEST_F(CommodityOptionForm, FiguresOfBothModelsAndCarryModes) {
  using namespace option;
  struct Case {
    int carryRadio;
    const char* carryCost;
    const char* convenienceYield;
    int exercise;
    int type;
    const char* value;
  };
  // Put-call parity links the first two rows: (406,7692 - 400) / 1,05996 = 6,3863, and 30,5935 -
  // 24,2073 gives the same up to rounding. The american put is worth more than the european one by
  // its right to early exercise.
  const Case cases[] = {
      {kRelative, "2", "1", kEuropean, kCall, "30,5935"},
      {kRelative, "2", "1", kEuropean, kPut, "24,2073"},
      {kRelative, "2", "1", kAmerican, kPut, "28,8918"},
      {kAbsolute, "8", "3", kEuropean, kCall, "31,2854"},
      {kAbsolute, "8", "3", kEuropean, kPut, "23,6981"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EnterCase(c.carryRadio, c.carryCost, c.convenienceYield);
    form.user->Click(c.exercise);
    form.user->Click(c.type);
    form.Start();
    EXPECT_TRUE(form.Messages().empty());
    EXPECT_EQ(form.Text(kValue), c.value);
  }
}

TEST_F(CommodityOptionForm, ImpliedPriceAndVolatilityRoundTripWithSensitivitiesInBothModels) {
  using namespace option;
  for (int exercise : {kEuropean, kAmerican}) {
    SCOPED_TRACE(exercise);
    // The second round starts in the implied volatility mode, where the volatility is a result.
    // This click makes it an input again before the case is typed.
    form.user->Click(kTheoreticalValueMode);
    EnterCase(kRelative, "2", "1");
    form.user->Click(exercise);
    form.user->Click(kPut);
    // A click toggles the box, and it is still on from the first round, so it is clicked only when
    // it is off.
    if (!form[kSensitivities].IsChecked()) form.user->Click(kSensitivities);
    form.Start();
    const std::string value = form.Text(kValue);
    const CommodityOptionInputs inputs = Inputs(true, true);
    Sensitivities expected;
    // The form has to take the sensitivities from the model selected, so the expected ones come
    // from the function of that same model.
    if (exercise == kEuropean) {
      CommodityOptionSensitivities(inputs, expected);
    } else {
      ApproximationCommodityOptionSensitivities(inputs, expected);
    }
    EXPECT_EQ(ShownSensitivities(form), Expected(expected));

    form.user->Click(kImpliedPriceMode);
    form.Start();
    // The option value on screen has only four decimals, so the price and the volatility found
    // from it are compared within a tolerance.
    EXPECT_NEAR(ParseReal(form.Text(kSpot)), 380.0, 0.001);
    form.user->Click(kImpliedVolatilityMode);
    form.Start();
    EXPECT_NEAR(ParseReal(form.Text(kVolatility)), 18.0, 0.02);
    EXPECT_EQ(form.Text(kValue), value);
    EXPECT_TRUE(form.Messages().empty());
  }
}

TEST_F(CommodityOptionForm, TheInputsForTheModelComparisonHaveBothCarriesInTheModeOnScreen) {
  using namespace option;
  EnterCase(kAbsolute, "8", "3");
  form.user->Click(kEuropean);
  InstrumentState inputs;
  ASSERT_TRUE(form.form->ValuationInputs(inputs));
  EXPECT_EQ(inputs.Flag(11), commodity::kAbsolute);
  // The european call with absolute carries, the same figure as in the table above, but reached
  // without a Start.
  EXPECT_EQ(FormatReal(CalculateMode(commodity_option::Definition(), inputs, 0), 4), "31,2854");
}

TEST_F(CommodityOptionForm, TheCarryRadiosEmptyBothCarriesAndWidenThem) {
  using namespace option;
  EnterCase(kRelative, "2", "1");
  // Changing the mode drops the typed 2 and 1, as a percentage cannot be read on as an amount.
  form.user->Click(kAbsolute);
  EXPECT_EQ(form.Text(kCarryCost), "");
  EXPECT_EQ(form.Text(kConvenienceYield), "");
  EXPECT_EQ(form.user->FocusedId(), kCarryCost);
  EXPECT_FALSE(form[kCarryCostPercent].IsVisible());
  EXPECT_FALSE(form[kConvenienceYieldPercent].IsVisible());
  EXPECT_EQ(form[kConvenienceYield].Width(), kAbsoluteCarryWidth);
  form.user->Click(kRelative);
  EXPECT_TRUE(form[kCarryCostPercent].IsVisible());
  EXPECT_EQ(form[kCarryCost].Width(), kRelativeCarryWidth);
}

TEST_F(CommodityOptionForm, ValidationAndCalculationFaults) {
  using namespace option;
  EnterCase(kRelative, "2", "1");
  form.Enter(kExpiryDate, "01.03.1993");
  form.Start();
  ExpectMessage(form, 42, "Fehlermeldung im Zandorix", kExpiryDate);
  form.Enter(kExpiryDate, "01.03.1994");

  const struct {
    int field;
    int message;
  } cases[] = {
      {kSpot, 2},  {kStrike, 6},   {kCalculationDate, 17},     {kExpiryDate, 18},
      {kRate, 8},  {kVolatility, 11}, {kCarryCost, 24}, {kConvenienceYield, 25},
  };
  // Each field is emptied, checked and put back, so that no round has more than one bad field.
  for (const auto& c : cases) {
    const std::string kept = form.Text(c.field);
    form.Enter(c.field, "");
    form.Start();
    ExpectMessage(form, c.message,
                  c.field == kCalculationDate || c.field == kExpiryDate ? "ungültiges Datum"
                                                                    : "Ungültiger Wert",
                  c.field);
    form.Enter(c.field, kept);
  }
  form.user->Click(kImpliedPriceMode);
  form.Enter(kValue, "");
  form.Start();
  ExpectMessage(form, 22, "Ungültiger Wert", kValue);

  form.user->Click(kTheoreticalValueMode);
  form.Enter(kSpot, "380");  // emptied as the result field of the implied price
  // European exercise selects the closed form, which divides by the volatility. The 0 passes the
  // check of the field and fails only in the calculation, hence 111 and not 11.
  form.user->Click(kEuropean);
  form.Enter(kVolatility, "0");
  form.Start();
  ExpectMessage(form, 111, "Fehlermeldung im Zandorix");
  form.Enter(kVolatility, "18");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(kValue), "30,5935");
}

TEST_F(CommodityOptionForm, HelpContextsOfTheFields) {
  using namespace option;
  const struct {
    int control;
    int context;
  } cases[] = {{kCarryCost, 420}, {kConvenienceYield, 425}, {kAbsolute, 610},
               {kImpliedPriceMode, 630}, {kModel, 510}, {kStart, 810}};
  for (const auto& c : cases) {
    form.user->Dialog().SetFocus(c.control);
    form.Window().ShowFieldHelp();
    // ASSERT, because back() must not be called on an empty list.
    ASSERT_FALSE(form.platform.HelpRequests().empty());
    EXPECT_EQ(form.platform.HelpRequests().back().context, c.context) << c.control;
  }
}

// ---- The option on a commodity future

namespace of = future_option_dialog;

TEST(CommodityFutureOptionForm, TheOptionOnTheFairFutureIsWorthTheCommodityOption) {
  using namespace of;
  FormHost<CommodityFutureOptionWindow> form;
  // The commodity window uses the dialog and the control ids of the stock future option, which is
  // why the names in this test come from future_option_dialog.
  EXPECT_EQ(form.Window().GetDialog().Template().name, "QVK_AKTIEN_OF");
  form.user->Click(kEuropean);
  EXPECT_EQ(Items(form[kModel]), (std::vector<std::string>{"Black-Modell"}));
  // The fair future of the commodity future form: 380 grown by 6 % and 2 % less 1 % over a year.
  form.Enter(kFuturePrice, "406,7692");
  form.Enter(kStrike, "400");
  form.Enter(kCalculationDate, "01.03.1993");
  form.Enter(kExpiryDate, "01.03.1994");
  form.Enter(kRate, "6");
  form.Enter(kVolatility, "18");
  form.Start();
  // At its delivery a future is worth the commodity itself, so with the same expiry both options
  // pay the same. The future was typed rounded to four decimals, which the tolerance allows for.
  EXPECT_NEAR(ParseReal(form.Text(kValue)), 30.5935, 0.00015);
  form.user->Click(kPut);
  form.Start();
  EXPECT_EQ(form.Text(kValue), "24,2073");
  EXPECT_TRUE(form.Messages().empty());
}

TEST(CommodityFutureOptionForm, ValidationAndCalculationFaults) {
  using namespace of;
  FormHost<CommodityFutureOptionWindow> form;
  const std::pair<int, const char*> entries[] = {
      {kFuturePrice, "406,7692"}, {kStrike, "400"}, {kCalculationDate, "01.03.1993"},
      {kExpiryDate, "01.03.1994"}, {kRate, "6"},     {kVolatility, "18"}};
  for (const auto& [id, text] : entries) form.Enter(id, text);
  // The last two rows hold dates that can be read but break a rule: a term of zero days, and one
  // beyond 01.03.2018, which is 25 years with six leap days or 9131 days away.
  const struct {
    int field;
    const char* text;
    int message;
    const char* caption;
  } cases[] = {
      {kFuturePrice, "", 2, "Ungültiger Wert"},
      {kStrike, "", 6, "Ungültiger Wert"},
      {kCalculationDate, "", 17, "ungültiges Datum"},
      {kExpiryDate, "", 18, "ungültiges Datum"},
      {kRate, "", 8, "Ungültiger Wert"},
      {kVolatility, "", 11, "Ungültiger Wert"},
      {kExpiryDate, "01.03.1993", 42, "Fehlermeldung im Zandorix"},
      {kExpiryDate, "02.03.2018", 45, "Fehlermeldung im Zandorix"},  // 9132 days
  };
  for (const auto& c : cases) {
    const std::string kept = form.Text(c.field);
    form.Enter(c.field, c.text);
    form.Start();
    ExpectMessage(form, c.message, c.caption, c.field);
    form.Enter(c.field, kept);
  }
  // A volatility of 0 is accepted as an input, unlike the empty field in the table, and fails only
  // when the Black formula divides by it.
  form.Enter(kVolatility, "0");
  form.user->Click(kEuropean);
  form.Start();
  ExpectMessage(form, 111, "Fehlermeldung im Zandorix");
  form.Enter(kVolatility, "18");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_FALSE(form.Text(kValue).empty());
}

TEST(CommodityFutureOptionForm, BelongsToTheCommodityModuleWithItsKindList) {
  using namespace of;
  FormHost<CommodityFutureOptionWindow> form;
  EXPECT_EQ(form.state.module, 2);
  EXPECT_EQ(form.state.kind, 3);
  EXPECT_TRUE(form.host.IsModuleChecked(103));
  EXPECT_EQ(Items(form[kKind]),
            (std::vector<std::string>{"Option", "Future/Forward", "Option auf Future"}));
  EXPECT_EQ(form[kKind].SelectedIndex(), 2);
  form.user->Choose(kKind, "Option auf Future");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.Enter(kFuturePrice, "406,7692");
  form.user->Choose(kKind, "Future/Forward");
  EXPECT_EQ(form.state.kind, 1);
  // The future price is stored at position 9, where the commodity future keeps its spot.
  EXPECT_EQ(form.state.reals[9], 406.7692);
  EXPECT_EQ(form.host.TakePostedCommand(), 103);
  form.form.reset();
  // Closing the form also takes the check mark off its module.
  EXPECT_FALSE(form.host.IsModuleChecked(103));
}

}  // namespace
}  // namespace qvk
