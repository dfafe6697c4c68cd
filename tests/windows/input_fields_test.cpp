// The input fields and the keyboard commands, on the stock option form.

#include <gtest/gtest.h>

#include "form_host.h"
#include "resources/string_table.h"
#include "windows/stock_option_window.h"

namespace qvk {
namespace {

// GoogleTest builds a new fixture for each test, so beeps, messages and the state start afresh and
// the counts below need no clearing first.
struct InputFields : ::testing::Test {
  FormHost<StockOptionWindow> form;
};

TEST_F(InputFields, RealFieldsTakeDigitsAndTheLocaleSeparatorOnly) {
  form.user->Click(124);
  form.user->Type("12.5");
  EXPECT_EQ(form.Text(124), "12,5");
  // The three characters are refused with one beep each and leave the text alone.
  form.user->Type("x ;");
  EXPECT_EQ(form.platform.Beeps(), 3);
  // The letter e is let through as an exponent, so 12,5e1 reads as 125. Tab then writes the value
  // in the field's own format with two decimals.
  form.user->Type("e1");
  EXPECT_EQ(form.Text(124), "12,5e1");
  EXPECT_EQ(form.Window().Real(124).GetValue(), 125.0);
  form.user->Press(Key::Tab);
  EXPECT_EQ(form.Text(124), "125,00");
}

// Uses a suite name of its own because GoogleTest does not allow TEST and TEST_F in one suite, and
// the fixture's form has the German locale.
TEST(InputFieldsWithThePointLocale, TakeTheCommaAsThePoint) {
  FormHost<StockOptionWindow> form(DateToDayNumber(24, 12, 2026), LocaleSettings{});
  form.Enter(124, "12,5");
  EXPECT_EQ(form.Text(124), "12.5");
  form.user->Press(Key::Tab);
  EXPECT_EQ(form.Text(124), "12.50");
  EXPECT_EQ(form.Text(118), "24.12.2026");
}

// A step that would leave the bounds, or that starts from an empty field, does nothing at all.
// That is why "0,5" stays as typed, while an accepted step rewrites the text with two decimals.
TEST_F(InputFields, PlusAndMinusStepARealWithinItsBounds) {
  RealEdit& price = form.Window().Real(124);
  const struct {
    const char* before;
    char key;
    const char* after;
  } cases[] = {
      {"5", '+', "6,00"},
      {"5", '-', "4,00"},
      {"0,5", '-', "0,5"},
      {"", '+', ""},
      {"", '-', ""},
      {"99999999999", '-', "99999999998,00"},
      {"99999999999", '+', "99999999999"},  // the bound less one
  };
  for (const auto& c : cases) {
    form.Enter(124, c.before);
    form.user->Type(std::string(1, c.key));
    EXPECT_EQ(form.Text(124), c.after) << c.before << c.key;
  }
  // SetValue is not held to the bound that stops the minus key. A value that rounds to zero loses
  // its sign: -0.004 shows 0,00 but -0.006 shows -0,01. Field 122 does the same with four
  // decimals.
  price.SetValue(-0.004);
  EXPECT_EQ(form.Text(124), "0,00");
  price.SetValue(-0.006);
  EXPECT_EQ(form.Text(124), "-0,01");
  form.Window().Real(122).SetValue(-0.00004);
  EXPECT_EQ(form.Text(122), "0,0000");
}

TEST_F(InputFields, SensitivityTextsHaveFourDecimalsAndAtMostTenCharacters) {
  EXPECT_EQ(InstrumentWindow::FormatSensitivity(0.58114), "0,5811");
  EXPECT_EQ(InstrumentWindow::FormatSensitivity(-0.00004), "0,0000");
  EXPECT_EQ(InstrumentWindow::FormatSensitivity(-12.5), "-12,5000");
  EXPECT_EQ(InstrumentWindow::FormatSensitivity(12345.6789), "12345,6789");
  // Four decimals would take eleven characters here. The text is cut and not rounded, which would
  // have given 123456,79.
  EXPECT_EQ(InstrumentWindow::FormatSensitivity(123456.78901), "123456,78");
}

TEST_F(InputFields, AllFieldsValidIgnoresAnEmptyResultField) {
  EnterStockReferenceCase(form);
  EXPECT_EQ(form.Text(107), "");
  EXPECT_TRUE(form.Window().AllFieldsValid());
  form.Enter(116, "");
  EXPECT_FALSE(form.Window().AllFieldsValid());
  // AllFieldsValid answers quietly. The message boxes belong to the start of a calculation.
  EXPECT_TRUE(form.Messages().empty());
}

TEST_F(InputFields, AnOptionalFieldWithLettersPassesAndReadsInvalid) {
  form.Enter(164, "");
  // SetText goes past the key filter, which would have refused these letters.
  form[164].SetText("abc");
  EXPECT_TRUE(form.Window().Real(164).IsValid());
  EXPECT_EQ(form.Window().Real(164).GetValue(), kInvalidReal);
}

TEST_F(InputFields, DatesStepByADayAndExpandAgainstTheLastDate) {
  form.Enter(120, "31.12.1992");
  form.user->Type("+");
  EXPECT_EQ(form.Text(120), "01.01.1993");
  form.user->Type("-");
  EXPECT_EQ(form.Text(120), "31.12.1992");
  // The slash steps back by a day just as the minus does.
  form.user->Type("/");
  EXPECT_EQ(form.Text(120), "30.12.1992");

  form.Enter(118, "09.11.1991");
  form.user->Type("+");    // the field writes 10.11.1991, its last date now
  // The text is "5" when the minus arrives, too short to be a date, so the key becomes a point
  // instead of a step. On leaving the field, 5.3 gets its year from the last date: 05.03.1991.
  form.Enter(118, "5-3");  // a short text takes the key as the separator
  EXPECT_EQ(form.Text(118), "5.3");
  form.user->Press(Key::Tab);
  EXPECT_EQ(form.Text(118), "05.03.1991");

  form.Enter(118, "");
  form.user->Type("+");
  EXPECT_EQ(form.Text(118), "");
  // The count runs from the start of the test, so this also shows that none of the earlier keys
  // beeped.
  EXPECT_EQ(form.platform.Beeps(), 1);
}

TEST_F(InputFields, AnEmptyDateWithoutAStringOfItsOwnAsksForTheForm) {
  // A date field whose message has no text falls back on its last date.
  const FieldDefinition definition = DateField(120, 999, kRequired, member::Date3);
  // A second DateEdit over control 120, built here so that its message number can be chosen. The
  // last date it names is the host's fixed today.
  DateEdit date(form.Window(), definition);
  form[120].SetText("");
  EXPECT_FALSE(date.Validate());
  ASSERT_EQ(form.Messages().size(), 1u);
  EXPECT_EQ(form.Messages()[0].text, "Datum in der Form 24.12.2026 eingeben.");
  EXPECT_EQ(form.Messages()[0].caption, "ungültiges Datum");
}

TEST_F(InputFields, TabSkipsTheResultFieldAndTheStartButton) {
  form.user->Click(114);
  form.user->Press(Key::Tab);
  EXPECT_EQ(form.user->FocusedId(), 156);  // past "Theor. Wert"
  form.user->Press(Key::ShiftTab);
  EXPECT_EQ(form.user->FocusedId(), 114);

  // The skipped field follows the calculation mode: 124 is the result now, so Tab passes from 135
  // over it to 116.
  form.user->Click(112);  // the price becomes the result
  form.user->Click(135);
  form.user->Press(Key::Tab);
  EXPECT_EQ(form.user->FocusedId(), 116);
  form.user->Click(124);  // cannot be focused either
  EXPECT_EQ(form.user->FocusedId(), 116);

  form.user->Click(kIterationsScrollId);
  form.user->Dialog().SetFocus(kIterationsScrollId);
  // The scroll bar is the last stop, so Tab wraps to the kind combo and Shift+Tab wraps back.
  form.user->Press(Key::Tab);
  EXPECT_EQ(form.user->FocusedId(), kKindComboId);
  form.user->Press(Key::ShiftTab);
  EXPECT_EQ(form.user->FocusedId(), kIterationsScrollId);
}

TEST_F(InputFields, EnterReformatsStartsAndSelectsTheField) {
  EnterStockReferenceCase(form);
  // A point typed under the comma locale, so that the check sees the field rewritten and selected
  // over all seven characters of 25,3800.
  form.Enter(114, "25.38");
  form.user->Press(Key::Enter);
  EXPECT_EQ(form.Text(114), "25,3800");
  EXPECT_EQ(form[114].Selection(), (TextSelection{0, 7}));
  EXPECT_EQ(form.Text(107), "58,19");
}

TEST_F(InputFields, ArrowsMoveTheCaretStepRadiosCombosAndScrollBars) {
  form.Enter(124, "500");
  form[124].SetSelection({1, 1});
  form.user->Press(Key::Right);
  EXPECT_EQ(form[124].Selection(), (TextSelection{2, 2}));
  // In a text field Up moves the caret left, from 2 to 1.
  form.user->Press(Key::Up);
  EXPECT_EQ(form[124].Selection(), (TextSelection{1, 1}));

  form.user->Click(156);
  form.user->Press(Key::Down);
  EXPECT_EQ(form.user->FocusedId(), 157);
  EXPECT_TRUE(form[157].IsChecked());
  EXPECT_FALSE(form[156].IsChecked());
  EXPECT_EQ(form[kModelComboId].ItemCount(), 4);

  form.user->Click(152);
  form.user->Press(Key::Right);  // to "europäisch", which narrows the models
  EXPECT_EQ(form[kModelComboId].ItemCount(), 1);
  EXPECT_EQ(form.state.exerciseStyle, 1);

  form.user->Click(kKindComboId);
  // Left on the first entry stays there and does not wrap to the last.
  form.user->Press(Key::Left);
  EXPECT_EQ(form[kKindComboId].SelectedIndex(), 0);
  form.user->Press(Key::Enter);
  EXPECT_FALSE(form[kKindComboId].IsDroppedDown());
  form.user->Press(Key::ShiftEnter);
  EXPECT_TRUE(form[kKindComboId].IsDroppedDown());
  // The arrow changes the kind as a choice with the mouse would, and the form posts command 100 to
  // its host to ask for the other form.
  form.user->Press(Key::Right);
  EXPECT_EQ(form.state.kind, 1);
  EXPECT_EQ(form.host.TakePostedCommand(), 100);

  form.user->Dialog().SetFocus(166);
  // Up on the dividend scroll bar goes to the next slot, and 161 shows its number.
  form.user->Press(Key::Up);
  EXPECT_EQ(form.Text(161), "2");
}

}  // namespace
}  // namespace qvk
