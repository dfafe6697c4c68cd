// The commodity future and option forms, driven as a user: the figures of both carry modes,
// every implied mode, the carry radios, the model list, validation and calculation failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/commodity.h"
#include "form_host.h"
#include "resources/string_table.h"
#include "windows/commodity_future_option_window.h"
#include "windows/commodity_future_window.h"
#include "windows/commodity_option_window.h"

namespace qvk {
namespace {

std::vector<std::string> Items(const Control& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.ItemCount(); ++i) items.push_back(combo.ItemText(i));
  return items;
}

template <class Host>
std::vector<std::string> ShownSensitivities(Host& form) {
  std::vector<std::string> texts;
  for (int id = 210; id <= 215; ++id) {
    EXPECT_TRUE(form[id].IsVisible()) << id;
    texts.push_back(form.Text(id));
  }
  return texts;
}

// What the form must show for the six values, in the order of the statics 210-215.
std::vector<std::string> Expected(const Sensitivities& s) {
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
  ASSERT_EQ(form.Messages().size(), 1u);
  EXPECT_EQ(form.Messages()[0].text, *LoadString(stringId));
  EXPECT_EQ(form.Messages()[0].caption, caption);
  if (focusedId != 0) {
    EXPECT_EQ(form.user->FocusedId(), focusedId);
  }
  form.platform.ClearMessages();
}

// ---- The commodity future

namespace future {
constexpr int kKurs = 102, kBerDatum = 103, kLieferdatum = 104, kZins = 105, kTheorWert = 106;
constexpr int kCostOfCarry = 114, kConvenienceYield = 116, kRelativ = 120, kAbsolut = 121;
constexpr int kSensitivities = 123, kValueMode = 124, kSpotMode = 125, kRateMode = 126;
constexpr int kCostOfCarryMode = 130, kConvenienceYieldMode = 131;
}  // namespace future

struct CommodityFutureForm : ::testing::Test {
  FormHost<CommodityFutureWindow> form;

  // Kurs 380, one year from 01.03.1993, Zins 6; the carries in the mode of the radio.
  void EnterCase(int carryRadio, std::string_view carryCost, std::string_view convenienceYield) {
    using namespace future;
    form.user->Click(carryRadio);
    form.Enter(kKurs, "380");
    form.Enter(kBerDatum, "01.03.1993");
    form.Enter(kLieferdatum, "01.03.1994");
    form.Enter(kZins, "6");
    form.Enter(kCostOfCarry, std::string(carryCost));
    form.Enter(kConvenienceYield, std::string(convenienceYield));
  }
};

TEST_F(CommodityFutureForm, EveryModeReproducesItsInputInBothCarryModes) {
  using namespace future;
  struct Case {
    int carryRadio;
    const char* carryCost;
    const char* convenienceYield;
    const char* value;
  };
  for (const Case& c : {Case{kRelativ, "2", "1", "406,7692"}, Case{kAbsolut, "8", "3", "408,0837"}}) {
    SCOPED_TRACE(c.value);
    form.user->Click(kValueMode);
    EnterCase(c.carryRadio, c.carryCost, c.convenienceYield);
    form.Start();
    ASSERT_TRUE(form.Messages().empty());
    EXPECT_EQ(form.Text(kTheorWert), c.value);
    // From the value on screen each implied mode gives back what was typed.
    const struct {
      int radio;
      int field;
      std::string expected;
    } modes[] = {
        {kSpotMode, kKurs, "380,0000"},
        {kRateMode, kZins, "6,0000"},
        {kCostOfCarryMode, kCostOfCarry, std::string(c.carryCost) + ",0000"},
        {kConvenienceYieldMode, kConvenienceYield, std::string(c.convenienceYield) + ",0000"},
    };
    for (const auto& mode : modes) {
      form.user->Click(mode.radio);
      form.Start();
      EXPECT_TRUE(form.Messages().empty()) << mode.radio;
      EXPECT_EQ(form.Text(mode.field), mode.expected) << mode.radio;
      EXPECT_EQ(form.Window().TextColour(mode.field), kResultColour) << mode.radio;
    }
    EXPECT_EQ(form.state.Flag(10), c.carryRadio == kAbsolut ? 1 : 0);
    EXPECT_EQ(form.state.Flag(11), form.state.Flag(10));
  }
}

TEST_F(CommodityFutureForm, SensitivitiesOfBothCarryModes) {
  using namespace future;
  EnterCase(kRelativ, "2", "1");
  form.user->Click(kSensitivities);
  form.Start();
  EXPECT_EQ(ShownSensitivities(form), (std::vector<std::string>{"1,0704", "0,0000", "27,7096",
                                                               "0,0000", "383,4818", "1,0000"}));
  EnterCase(kAbsolut, "8", "3");
  form.Start();
  EXPECT_EQ(ShownSensitivities(form), (std::vector<std::string>{"1,0600", "0,0000", "23,7786",
                                                               "0,0000", "384,7211", "0,9870"}));
}

TEST_F(CommodityFutureForm, AnImpliedConvenienceYieldIsUsedByTheSensitivities) {
  using namespace future;
  EnterCase(kRelativ, "2", "1");
  form.user->Click(kSensitivities);
  form.Start();
  const std::vector<std::string> atOnePercent = ShownSensitivities(form);
  form.user->Click(kConvenienceYieldMode);
  // A value the result field still shows; the calculation replaces it before the sensitivities.
  form[kConvenienceYield].SetText("5,0000");
  form.Start();
  EXPECT_EQ(form.Text(kConvenienceYield), "1,0000");
  EXPECT_EQ(ShownSensitivities(form), atOnePercent);
}

TEST_F(CommodityFutureForm, TheCarryRadiosEmptyBothCarriesAndWidenThemInTheAbsoluteMode) {
  using namespace future;
  EnterCase(kRelativ, "2", "1");
  EXPECT_EQ(form[kCostOfCarry].Width(), 54);
  EXPECT_TRUE(form[117].IsVisible());
  EXPECT_TRUE(form[119].IsVisible());

  // The mode already shown: nothing is lost.
  form.user->Click(kRelativ);
  EXPECT_EQ(form.Text(kCostOfCarry), "2,0000");

  form.user->Click(kAbsolut);
  EXPECT_EQ(form.Text(kCostOfCarry), "");
  EXPECT_EQ(form.Text(kConvenienceYield), "");
  EXPECT_EQ(form.user->FocusedId(), kCostOfCarry);
  EXPECT_FALSE(form[117].IsVisible());
  EXPECT_FALSE(form[119].IsVisible());
  EXPECT_EQ(form[kCostOfCarry].Width(), 69);
  EXPECT_EQ(form[kConvenienceYield].Width(), 69);

  form.Enter(kCostOfCarry, "8");
  form.Enter(kConvenienceYield, "3");
  form.user->Click(kRelativ);
  EXPECT_EQ(form.Text(kCostOfCarry), "");
  EXPECT_EQ(form.Text(kConvenienceYield), "");
  EXPECT_EQ(form.user->FocusedId(), kCostOfCarry);
  EXPECT_TRUE(form[117].IsVisible());
  EXPECT_EQ(form[kConvenienceYield].Width(), 54);
}

TEST_F(CommodityFutureForm, AStoredAbsoluteModeComesBackWithItsLayoutAndValues) {
  using namespace future;
  form.form.reset();
  form.state.Flag(10) = 1;
  form.state.Flag(11) = 1;
  form.state.reals[1] = 8;
  form.state.reals[2] = 3;
  form.Build();
  EXPECT_TRUE(form[kAbsolut].IsChecked());
  EXPECT_EQ(form.Text(kCostOfCarry), "8,0000");
  EXPECT_FALSE(form[117].IsVisible());
  EXPECT_EQ(form[kCostOfCarry].Width(), 69);
}

TEST_F(CommodityFutureForm, ValidationNamesTheFirstBadField) {
  using namespace future;
  EnterCase(kRelativ, "2", "1");
  form.Enter(kLieferdatum, "01.03.1993");
  form.Start();
  ExpectMessage(form, 43, "Fehlermeldung im Zandorix", kLieferdatum);

  form.Enter(kLieferdatum, "01.03.1994");
  form.user->Click(kSpotMode);  // the theoretical value is an input now
  const struct {
    int field;
    int message;
    const char* caption;
  } cases[] = {
      {kZins, 8, "Ungültiger Wert"},
      {kBerDatum, 17, "ungültiges Datum"},
      {kLieferdatum, 20, "ungültiges Datum"},
      {kTheorWert, 22, "Ungültiger Wert"},
      {kCostOfCarry, 24, "Ungültiger Wert"},
      {kConvenienceYield, 25, "Ungültiger Wert"},
  };
  form.Enter(kTheorWert, "406,7692");
  for (const auto& c : cases) {
    const std::string kept = form.Text(c.field);
    form.Enter(c.field, "");
    form.Start();
    ExpectMessage(form, c.message, c.caption, c.field);
    form.Enter(c.field, kept);
  }
  form.user->Click(kValueMode);
  form.Enter(kKurs, "");
  form.Start();
  ExpectMessage(form, 2, "Ungültiger Wert", kKurs);
}

TEST_F(CommodityFutureForm, ACalculationFaultShowsString111AndTheNextStartWorks) {
  using namespace future;
  EnterCase(kRelativ, "2", "1");
  form.user->Click(kRateMode);
  form.Enter(kTheorWert, "406,7692");
  form.Enter(kKurs, "0");  // the logarithm of F / 0
  form.Start();
  ExpectMessage(form, 111, "Fehlermeldung im Zandorix");
  form.Enter(kKurs, "380");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(kZins), "6,0000");
}

TEST_F(CommodityFutureForm, BelongsToTheCommodityModuleAndSwitchesKinds) {
  EXPECT_EQ(form.state.module, 2);
  EXPECT_TRUE(form.host.IsModuleChecked(103));
  EXPECT_EQ(Items(form[122]),
            (std::vector<std::string>{"Option", "Future/Forward", "Option auf Future"}));
  EXPECT_EQ(form[122].SelectedIndex(), 1);
  form.user->Choose(122, "Future/Forward");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.Enter(future::kKurs, "380");
  form.user->Choose(122, "Option auf Future");
  EXPECT_EQ(form.state.kind, 3);
  EXPECT_EQ(form.state.reals[9], 380.0);
  EXPECT_EQ(form.host.TakePostedCommand(), 103);
}

// ---- The commodity option

namespace option {
constexpr int kKurs = 168, kBasispreis = 169, kBerDatum = 170, kVerfalldatum = 171, kZins = 172;
constexpr int kTheorWert = 173, kVolatilitaet = 183, kCostOfCarry = 190, kConvenienceYield = 192;
constexpr int kCall = 187, kPut = 188, kAmerikanisch = 184, kEuropaeisch = 185;
constexpr int kRelativ = 198, kAbsolut = 199, kModell = 156, kSensitivities = 157;
constexpr int kValueMode = 159, kPriceMode = 160, kVolatilityMode = 161;
}  // namespace option

struct CommodityOptionForm : ::testing::Test {
  FormHost<CommodityOptionWindow> form;

  void EnterCase(int carryRadio, std::string_view carryCost, std::string_view convenienceYield) {
    using namespace option;
    form.user->Click(carryRadio);
    form.Enter(kKurs, "380");
    form.Enter(kBasispreis, "400");
    form.Enter(kBerDatum, "01.03.1993");
    form.Enter(kVerfalldatum, "01.03.1994");
    form.Enter(kZins, "6");
    form.Enter(kVolatilitaet, "18");
    form.Enter(kCostOfCarry, std::string(carryCost));
    form.Enter(kConvenienceYield, std::string(convenienceYield));
  }

  // The calculator's inputs of what is on screen.
  CommodityOptionInputs Inputs(bool relative, bool put) {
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
  form.user->Click(kEuropaeisch);
  EXPECT_EQ(Items(form[kModell]), (std::vector<std::string>{"Garman-Kohlhagen-Modell"}));
  EXPECT_EQ(form.state.model, 0);
  form.user->Click(kAmerikanisch);
  EXPECT_EQ(Items(form[kModell]), (std::vector<std::string>{"Analytisches Approximationsmodell",
                                                            "Garman-Kohlhagen-Modell"}));
  EXPECT_EQ(form[kModell].SelectedIndex(), 0);
  EXPECT_EQ(form.state.model, 3);
  form.user->Choose(kModell, "Garman-Kohlhagen-Modell");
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
  const Case cases[] = {
      {kRelativ, "2", "1", kEuropaeisch, kCall, "30,5935"},
      {kRelativ, "2", "1", kEuropaeisch, kPut, "24,2073"},
      {kRelativ, "2", "1", kAmerikanisch, kPut, "28,8918"},
      {kAbsolut, "8", "3", kEuropaeisch, kCall, "31,2854"},
      {kAbsolut, "8", "3", kEuropaeisch, kPut, "23,6981"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EnterCase(c.carryRadio, c.carryCost, c.convenienceYield);
    form.user->Click(c.exercise);
    form.user->Click(c.type);
    form.Start();
    EXPECT_TRUE(form.Messages().empty());
    EXPECT_EQ(form.Text(kTheorWert), c.value);
  }
}

TEST_F(CommodityOptionForm, ImpliedPriceAndVolatilityRoundTripWithSensitivitiesInBothModels) {
  using namespace option;
  for (int exercise : {kEuropaeisch, kAmerikanisch}) {
    SCOPED_TRACE(exercise);
    form.user->Click(kValueMode);
    EnterCase(kRelativ, "2", "1");
    form.user->Click(exercise);
    form.user->Click(kPut);
    if (!form[kSensitivities].IsChecked()) form.user->Click(kSensitivities);
    form.Start();
    const std::string value = form.Text(kTheorWert);
    const CommodityOptionInputs inputs = Inputs(true, true);
    Sensitivities expected;
    if (exercise == kEuropaeisch) {
      CommodityOptionSensitivities(inputs, expected);
    } else {
      ApproximationCommodityOptionSensitivities(inputs, expected);
    }
    EXPECT_EQ(ShownSensitivities(form), Expected(expected));

    form.user->Click(kPriceMode);
    form.Start();
    EXPECT_NEAR(ParseReal(form.Text(kKurs)), 380.0, 0.001);
    form.user->Click(kVolatilityMode);
    form.Start();
    EXPECT_NEAR(ParseReal(form.Text(kVolatilitaet)), 18.0, 0.02);
    EXPECT_EQ(form.Text(kTheorWert), value);
    EXPECT_TRUE(form.Messages().empty());
  }
}

TEST_F(CommodityOptionForm, TheCarryRadiosEmptyBothCarriesAndWidenThem) {
  using namespace option;
  EnterCase(kRelativ, "2", "1");
  form.user->Click(kAbsolut);
  EXPECT_EQ(form.Text(kCostOfCarry), "");
  EXPECT_EQ(form.Text(kConvenienceYield), "");
  EXPECT_EQ(form.user->FocusedId(), kCostOfCarry);
  EXPECT_FALSE(form[193].IsVisible());
  EXPECT_FALSE(form[195].IsVisible());
  EXPECT_EQ(form[kConvenienceYield].Width(), 70);
  form.user->Click(kRelativ);
  EXPECT_TRUE(form[193].IsVisible());
  EXPECT_EQ(form[kCostOfCarry].Width(), 54);
}

TEST_F(CommodityOptionForm, ValidationAndCalculationFaults) {
  using namespace option;
  EnterCase(kRelativ, "2", "1");
  form.Enter(kVerfalldatum, "01.03.1993");
  form.Start();
  ExpectMessage(form, 42, "Fehlermeldung im Zandorix", kVerfalldatum);
  form.Enter(kVerfalldatum, "01.03.1994");

  const struct {
    int field;
    int message;
  } cases[] = {
      {kKurs, 2},  {kBasispreis, 6},   {kBerDatum, 17},     {kVerfalldatum, 18},
      {kZins, 8},  {kVolatilitaet, 11}, {kCostOfCarry, 24}, {kConvenienceYield, 25},
  };
  for (const auto& c : cases) {
    const std::string kept = form.Text(c.field);
    form.Enter(c.field, "");
    form.Start();
    ExpectMessage(form, c.message,
                  c.field == kBerDatum || c.field == kVerfalldatum ? "ungültiges Datum"
                                                                    : "Ungültiger Wert",
                  c.field);
    form.Enter(c.field, kept);
  }
  form.user->Click(kPriceMode);
  form.Enter(kTheorWert, "");
  form.Start();
  ExpectMessage(form, 22, "Ungültiger Wert", kTheorWert);

  form.user->Click(kValueMode);
  form.Enter(kKurs, "380");  // emptied as the result field of the implied price
  form.user->Click(kEuropaeisch);
  form.Enter(kVolatilitaet, "0");
  form.Start();
  ExpectMessage(form, 111, "Fehlermeldung im Zandorix");
  form.Enter(kVolatilitaet, "18");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_EQ(form.Text(kTheorWert), "30,5935");
}

TEST_F(CommodityOptionForm, HelpContextsOfTheFields) {
  using namespace option;
  const struct {
    int control;
    int context;
  } cases[] = {{kCostOfCarry, 420}, {kConvenienceYield, 425}, {kAbsolut, 610},
               {kPriceMode, 630}, {kModell, 510}, {500, 810}};
  for (const auto& c : cases) {
    form.user->Dialog().SetFocus(c.control);
    form.Window().ShowFieldHelp();
    ASSERT_FALSE(form.platform.HelpRequests().empty());
    EXPECT_EQ(form.platform.HelpRequests().back().context, c.context) << c.control;
  }
}

// ---- The option on a commodity future

namespace future_option {
constexpr int kArt = 135, kFuturekurs = 124, kBasispreis = 116, kBerDatum = 118;
constexpr int kVerfalldatum = 120, kZins = 122, kVolatilitaet = 114, kTheorWert = 107;
constexpr int kPut = 157, kEuropaeisch = 153;
}  // namespace future_option

TEST(CommodityFutureOptionForm, TheOptionOnTheFairFutureIsWorthTheCommodityOption) {
  using namespace future_option;
  FormHost<CommodityFutureOptionWindow> form;
  EXPECT_EQ(form.Window().GetDialog().Template().name, "QVK_AKTIEN_OF");
  form.user->Click(kEuropaeisch);
  EXPECT_EQ(Items(form[kModelComboId]), (std::vector<std::string>{"Black-Modell"}));
  // The fair future of the commodity future form: 380 grown by 6 % and 2 % less 1 % over a year.
  form.Enter(kFuturekurs, "406,7692");
  form.Enter(kBasispreis, "400");
  form.Enter(kBerDatum, "01.03.1993");
  form.Enter(kVerfalldatum, "01.03.1994");
  form.Enter(kZins, "6");
  form.Enter(kVolatilitaet, "18");
  form.Start();
  EXPECT_NEAR(ParseReal(form.Text(kTheorWert)), 30.5935, 0.00015);
  form.user->Click(kPut);
  form.Start();
  EXPECT_EQ(form.Text(kTheorWert), "24,2073");
  EXPECT_TRUE(form.Messages().empty());
}

TEST(CommodityFutureOptionForm, ValidationAndCalculationFaults) {
  using namespace future_option;
  FormHost<CommodityFutureOptionWindow> form;
  const std::pair<int, const char*> entries[] = {
      {kFuturekurs, "406,7692"}, {kBasispreis, "400"}, {kBerDatum, "01.03.1993"},
      {kVerfalldatum, "01.03.1994"}, {kZins, "6"},     {kVolatilitaet, "18"}};
  for (const auto& [id, text] : entries) form.Enter(id, text);
  const struct {
    int field;
    const char* text;
    int message;
    const char* caption;
  } cases[] = {
      {kFuturekurs, "", 2, "Ungültiger Wert"},
      {kBasispreis, "", 6, "Ungültiger Wert"},
      {kBerDatum, "", 17, "ungültiges Datum"},
      {kVerfalldatum, "", 18, "ungültiges Datum"},
      {kZins, "", 8, "Ungültiger Wert"},
      {kVolatilitaet, "", 11, "Ungültiger Wert"},
      {kVerfalldatum, "01.03.1993", 42, "Fehlermeldung im Zandorix"},
      {kVerfalldatum, "02.03.2018", 45, "Fehlermeldung im Zandorix"},  // 9132 days
  };
  for (const auto& c : cases) {
    const std::string kept = form.Text(c.field);
    form.Enter(c.field, c.text);
    form.Start();
    ExpectMessage(form, c.message, c.caption, c.field);
    form.Enter(c.field, kept);
  }
  form.Enter(kVolatilitaet, "0");
  form.user->Click(kEuropaeisch);
  form.Start();
  ExpectMessage(form, 111, "Fehlermeldung im Zandorix");
  form.Enter(kVolatilitaet, "18");
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_FALSE(form.Text(kTheorWert).empty());
}

TEST(CommodityFutureOptionForm, BelongsToTheCommodityModuleWithItsKindList) {
  using namespace future_option;
  FormHost<CommodityFutureOptionWindow> form;
  EXPECT_EQ(form.state.module, 2);
  EXPECT_EQ(form.state.kind, 3);
  EXPECT_TRUE(form.host.IsModuleChecked(103));
  EXPECT_EQ(Items(form[kArt]),
            (std::vector<std::string>{"Option", "Future/Forward", "Option auf Future"}));
  EXPECT_EQ(form[kArt].SelectedIndex(), 2);
  form.user->Choose(kArt, "Option auf Future");
  EXPECT_EQ(form.host.TakePostedCommand(), 0);
  form.Enter(kFuturekurs, "406,7692");
  form.user->Choose(kArt, "Future/Forward");
  EXPECT_EQ(form.state.kind, 1);
  EXPECT_EQ(form.state.reals[9], 406.7692);
  EXPECT_EQ(form.host.TakePostedCommand(), 103);
  form.form.reset();
  EXPECT_FALSE(form.host.IsModuleChecked(103));
}

}  // namespace
}  // namespace qvk
