// The bond future forms (future on a bond, future on a notional bond, settlement), driven
// headless as a user would.

#include <gtest/gtest.h>

#include "bond_form_test.h"
#include "resources/bond_future_ids.h"
#include "resources/future_settlement_ids.h"
#include "resources/notional_future_ids.h"
#include "windows/bond_future_window.h"

namespace qvk {
namespace {

// ---- The future on a bond

namespace bf = bond_future_dialog;

struct BondFutureForm : BondFormTest<BondFutureWindow> {
  // An 8 % bond at 103 maturing 15.07.2002, delivered on 10.06.1993 at a rate of 7 %.
  void EnterReferenceCase() {
    form.Enter(bf::kPrice, "103");
    form.Enter(bf::kNominal, "100000");
    form.Enter(bf::kCoupon, "8");
    form.Enter(bf::kMaturity, "15.07.2002");
    form.Enter(bf::kCalculationDate, "01.03.1993");
    form.Enter(bf::kDeliveryDate, "10.06.1993");
    form.Enter(bf::kRate, "7");
  }
};

// The three modes run on one form, and each takes its input from the field the step before filled:
// the value 102840,03 leads back to the price 103, and both together to the rate of 7 %. The order
// of the steps therefore matters.
TEST_F(BondFutureForm, ValueAndTheImpliedPriceAndRateThatReturnTheirInputs) {
  EXPECT_TRUE(form[bf::kTheoreticalValueMode].IsChecked());
  EXPECT_TRUE(form[bf::kAnnual].IsChecked());
  EnterReferenceCase();
  // 30 days are left in March, then come 30 in April, 31 in May and 10 in June: 101.
  EXPECT_EQ(form.Text(bf::kDeliveryDays), "101 Tage");
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(bf::kValue), "102840,03");
  EXPECT_EQ(form.Window().TextColour(bf::kValueLabel), kResultColour);

  form.user->Click(bf::kImpliedPriceMode);
  // The mode decides which field is the result; the value field becomes an input in its place.
  EXPECT_EQ(form.Window().ResultFieldId(), bf::kPrice);
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(bf::kPrice), "103,0000");
  EXPECT_EQ(form.state.calcMode, 1);

  form.user->Click(bf::kImpliedRateMode);
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(bf::kRate), "7,0000");
  EXPECT_EQ(form.state.calcMode, 5);
  EXPECT_EQ(form.Window().TextColour(bf::kRateLabel), kResultColour);
}

TEST_F(BondFutureForm, SensitivitiesAndTheFrequencyThatClearsTheResult) {
  EnterReferenceCase();
  form.user->Click(bf::kSensitivities);
  form.Start();
  ExpectNoMessage();
  // Delta: the bond position carried for 101 days at 7 %.
  EXPECT_EQ(form.Text(kFirstSensitivityValueId), "1,0189");
  EXPECT_EQ(form.Text(kFirstSensitivityValueId + 1), "0,0000");
  const std::string annual = form.Text(bf::kValue);
  // The frequency buttons have consecutive ids from kAnnual on, and Flag(8) holds the distance
  // from it. A change clears the value and hides the sensitivities, so no old result stands beside
  // new inputs.
  form.user->Click(bf::kAnnual + 1);
  EXPECT_EQ(form.Text(bf::kValue), "");
  EXPECT_FALSE(form[kFirstSensitivityValueId].IsVisible());
  form.Start();
  EXPECT_NE(form.Text(bf::kValue), annual);
  EXPECT_EQ(form.state.Flag(8), 1);
}

// Each limit is tested from both sides, the last day accepted and the first refused. Every message
// must focus the field at fault.
TEST_F(BondFutureForm, DateRules) {
  EnterReferenceCase();
  // Delivery on the calculation date is a future valued today; a day before is refused.
  form.Enter(bf::kDeliveryDate, "01.03.1993");
  form.Start();
  ExpectNoMessage();
  // With no days to carry, the value is the price on the nominal: 103 / 100 * 100000.
  EXPECT_EQ(form.Text(bf::kValue), "103000,00");
  form.Enter(bf::kDeliveryDate, "28.02.1993");
  form.Start();
  ExpectMessage(43, kErrorCaption, bf::kDeliveryDate);
  const DayNumber calculation = DateToDayNumber(1, 3, 1993);
  // The maturity is moved far out first, or else a delivery 9131 days ahead would lie behind it
  // and break the maturity rule instead of the one tested here.
  form.Enter(bf::kMaturity, Date(calculation + 20000));
  form.Enter(bf::kDeliveryDate, Date(calculation + 9132));
  form.Start();
  ExpectMessage(44, kErrorCaption, bf::kDeliveryDate);
  form.Enter(bf::kDeliveryDate, Date(calculation + 9131));
  form.Start();
  ExpectNoMessage();
  // The maturity after the calculation date and not before the delivery.
  form.Enter(bf::kDeliveryDate, "10.06.1993");
  // The first date equals the calculation date, the second lies one day before the delivery; both
  // give message 49. A maturity on the delivery date itself is accepted below.
  for (const char* maturity : {"01.03.1993", "09.06.1993"}) {
    form.Enter(bf::kMaturity, maturity);
    form.Start();
    ExpectMessage(49, kErrorCaption, bf::kMaturity);
  }
  form.Enter(bf::kMaturity, "10.06.1993");
  form.Start();
  ExpectNoMessage();
}

TEST_F(BondFutureForm, EachRequiredFieldShowsItsMessageAndAFaultShows111) {
  EnterReferenceCase();
  // Each field gets its old text back after its check, so the reference case is whole again for
  // the steps that follow.
  ExpectFieldMessages({{bf::kPrice, 5, false},
                       {bf::kNominal, 14, false},
                       {bf::kCoupon, 15, false},
                       {bf::kRate, 8, false},
                       {bf::kMaturity, 21, true},
                       {bf::kCalculationDate, 17, true},
                       {bf::kDeliveryDate, 20, true}});
  // In this mode the value is an input, and it is still empty because no calculation has succeeded
  // yet.
  form.user->Click(bf::kImpliedRateMode);
  form.Start();
  ExpectMessage(22, "Ungültiger Wert", bf::kValue);
  // Delivered today the value does not depend on the rate: no rate gives another value.
  form.Enter(bf::kValue, "102840,03");
  form.Enter(bf::kDeliveryDate, "01.03.1993");
  form.Start();
  // With zero days every rate gives 103000, so the search for one that gives 102840,03 has no
  // answer. This has its own message, apart from the general 111.
  ExpectMessage(120, kErrorCaption, kStartButtonId);
  form.Enter(bf::kDeliveryDate, "10.06.1993");
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(bf::kRate), "7,0000");
  // A nominal of 0 gives no price per unit.
  form.user->Click(bf::kImpliedPriceMode);
  // Zero is a valid number and passes the check of the field; the calculation is what fails, so
  // the focus goes to the start button and not to the nominal.
  form.Enter(bf::kNominal, "0");
  form.Start();
  ExpectMessage(111, kErrorCaption, kStartButtonId);
  form.Enter(bf::kNominal, "100000");
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(bf::kPrice), "103,0000");
}

// ExpectHelp compares only the requests added since its own start, so it can be called again after
// a change of mode.
TEST_F(BondFutureForm, HelpContexts) {
  ExpectHelp({{bf::kCalculationDate, 330}, {bf::kDeliveryDate, 345}, {bf::kPrice, 315},
              {bf::kKind, 500}, {bf::kSensitivities, 710}, {bf::kImpliedRateMode, 665},
              {bf::kMaturity, 350}, {bf::kNominal, 310}, {bf::kCoupon, 375},
              {bf::kAnnual + 2, 615}, {bf::kRate, 360}});
  // The result field takes no focus: the value's help while it is an input.
  form.user->Click(bf::kImpliedRateMode);
  ExpectHelp({{bf::kValue, 405}});
}

TEST_F(BondFutureForm, TheModeAndFrequencyComeBackWithTheRecord) {
  // The old window is destroyed before the record changes, so that Build makes a new one that has
  // to take its mode and frequency from the record.
  form.form.reset();
  form.state.calcMode = 5;
  form.state.Flag(8) = 2;
  form.Build();
  EXPECT_TRUE(form[bf::kImpliedRateMode].IsChecked());
  EXPECT_FALSE(form[bf::kTheoreticalValueMode].IsChecked());
  EXPECT_TRUE(form[bf::kAnnual + 2].IsChecked());
  EXPECT_EQ(form.Window().ResultFieldId(), bf::kRate);
  EXPECT_EQ(Items(form[kKindComboId]), kBondKindTexts);
  EXPECT_EQ(form[kKindComboId].SelectedIndex(), 1);
}

// ---- The future on a notional bond

namespace nf = notional_future_dialog;

// The notional coupon is not entered because the form opens with 6, and there is no nominal: the
// value is a price per 100.
struct NotionalFutureForm : BondFormTest<NotionalFutureWindow> {
  // The 8 % bond as the cheapest to deliver into a 6 % contract.
  void EnterReferenceCase() {
    form.Enter(nf::kPrice, "103");
    form.Enter(nf::kCtdCoupon, "8");
    form.Enter(nf::kMaturity, "15.07.2002");
    form.Enter(nf::kCalculationDate, "01.03.1993");
    form.Enter(nf::kDeliveryDate, "10.06.1993");
    form.Enter(nf::kRate, "7");
  }
};

TEST_F(NotionalFutureForm, ValueThroughTheConversionFactorAndBack) {
  EXPECT_EQ(form.Text(nf::kNotionalCoupon), "6,0000");
  EXPECT_TRUE(form[nf::kDtbBund].IsChecked());
  EnterReferenceCase();
  form.Start();
  ExpectNoMessage();
  // The same bond is worth 102,84003 per 100 in BondFutureForm, and SettlementForm shows its
  // conversion factor as 1,1368101. Dividing the two gives 90,4637, shown as 90,46.
  EXPECT_EQ(form.Text(nf::kValue), "90,46");
  form.user->Click(nf::kImpliedPriceMode);
  form.Start();
  ExpectNoMessage();
  // 90,46 is rounded: the price misses 103 by that rounding through the factor.
  EXPECT_NEAR(Number(form.Text(nf::kPrice)), 103.0, 0.01);
  form.user->Click(nf::kImpliedRateMode);
  // The implied price left in the field is slightly off 103, so the exact price is entered again
  // before the rate is sought.
  form.Enter(nf::kPrice, "103");
  form.Start();
  ExpectNoMessage();
  // The tolerance is wider here because over 101 days a whole percentage point moves the price by
  // only about 0.3, so a small rounding of the value shows up enlarged in the rate.
  EXPECT_NEAR(Number(form.Text(nf::kRate)), 7.0, 0.1);
}

TEST_F(NotionalFutureForm, TheExchangeChangesTheValueAndClearsIt) {
  EnterReferenceCase();
  form.Start();
  const std::string dtb = form.Text(nf::kValue);
  // The flag does not follow the order of this list, so each button is paired with the number it
  // must store. Each click has to clear the value before the next Start fills it again.
  for (const auto& [radio, flag] : {std::pair{nf::kCbotTBond, 2}, std::pair{nf::kLiffeGilts, 1}}) {
    form.user->Click(radio);
    EXPECT_EQ(form.Text(nf::kValue), "");
    form.Start();
    ExpectNoMessage();
    EXPECT_NE(form.Text(nf::kValue), dtb);
    EXPECT_EQ(form.state.Flag(7), flag);
  }
}

// The record's 8.5 is ignored in favour of 6, while the exchange in Flag(7) is taken over from the
// same record.
TEST_F(NotionalFutureForm, TheNotionalCouponIsSixWhateverTheRecordHeld) {
  form.form.reset();
  form.state.reals[11] = 8.5;
  form.state.Flag(7) = 1;
  form.Build();
  EXPECT_EQ(form.Text(nf::kNotionalCoupon), "6,0000");
  EXPECT_TRUE(form[nf::kLiffeGilts].IsChecked());
  EXPECT_EQ(form[kKindComboId].SelectedIndex(), 2);
}

// The rules resemble those of BondFutureForm, but the message numbers differ: a maturity before
// the delivery is 50 here and 49 there, and an empty maturity 23 instead of 21.
TEST_F(NotionalFutureForm, DateRulesAndFieldMessages) {
  EnterReferenceCase();
  const DayNumber calculation = DateToDayNumber(1, 3, 1993);
  form.Enter(nf::kMaturity, Date(calculation + 91313));
  form.Start();
  ExpectMessage(51, kErrorCaption, nf::kMaturity);
  form.Enter(nf::kMaturity, Date(calculation + 91312));
  form.Start();
  ExpectNoMessage();
  EXPECT_NE(form.Text(nf::kValue), "");
  form.Enter(nf::kMaturity, "09.06.1993");
  form.Start();
  ExpectMessage(50, kErrorCaption, nf::kMaturity);
  // The maturity is put right before the delivery is broken, so that only one rule is violated at
  // a time.
  form.Enter(nf::kMaturity, "15.07.2002");
  form.Enter(nf::kDeliveryDate, "28.02.1993");
  form.Start();
  ExpectMessage(43, kErrorCaption, nf::kDeliveryDate);
  form.Enter(nf::kDeliveryDate, "10.06.1993");
  ExpectFieldMessages({{nf::kPrice, 5, false},
                       {nf::kNotionalCoupon, 15, false},
                       {nf::kCtdCoupon, 26, false},
                       {nf::kRate, 8, false},
                       {nf::kMaturity, 23, true},
                       {nf::kCalculationDate, 17, true},
                       {nf::kDeliveryDate, 20, true}});
  // A notional coupon of 0 has no conversion factor.
  form.Enter(nf::kNotionalCoupon, "0");
  form.Start();
  ExpectMessage(111, kErrorCaption, kStartButtonId);
  form.Enter(nf::kNotionalCoupon, "6");
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(nf::kValue), "90,46");
}

TEST_F(NotionalFutureForm, HelpContexts) {
  ExpectHelp({{nf::kCalculationDate, 330}, {nf::kDeliveryDate, 345}, {nf::kPrice, 315},
              {nf::kKind, 500}, {nf::kSensitivities, 710}, {nf::kTheoreticalValueMode, 685},
              {nf::kRate, 360}, {nf::kMaturity, 355}, {nf::kCtdCoupon, 380},
              {nf::kNotionalCoupon, 375}, {nf::kAnnual, 615}, {nf::kCbotTBond, 620}});
  form.user->Click(nf::kImpliedPriceMode);
  // The value can take the focus here because the implied price mode makes it an input.
  ExpectHelp({{nf::kValue, 405}});
}

// ---- The settlement

namespace fs = future_settlement_dialog;

struct SettlementForm : BondFormTest<FutureSettlementWindow> {
  // These three fields are enough for the conversion factor, since the notional coupon is already
  // filled in. The reference case adds what the invoice and the repo rate need.
  void EnterBond() {
    form.Enter(fs::kCtdCoupon, "8");
    form.Enter(fs::kMaturity, "15.07.2002");
    form.Enter(fs::kDeliveryDate, "10.06.1993");
  }
  void EnterReferenceCase() {
    form.Enter(fs::kFuturePrice, "90,46");
    form.Enter(fs::kCtdPrice, "103");
    EnterBond();
    form.Enter(fs::kCalculationDate, "01.03.1993");
  }
};

// One Start fills three results, so there is no mode to choose. The form opens with a nominal and
// a notional coupon, but without a calculation date.
TEST_F(SettlementForm, FactorInvoiceAndRepoRateInOneStart) {
  EXPECT_EQ(form.Text(fs::kNominal), "250000,00");
  EXPECT_EQ(form.Text(fs::kNotionalCoupon), "6,0000");
  EXPECT_EQ(form.Text(fs::kCalculationDate), "");
  EXPECT_EQ(form.Text(fs::kFactor), "");
  EnterReferenceCase();
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(fs::kFactor), "1,1368101");
  // 2500 * 90,46 * 1,1368101 is about 257089,60. The other 18055,55 or so matches the 8 % coupon
  // for 325 of 360 days, from 15.07.1992 to the delivery.
  EXPECT_EQ(form.Text(fs::kInvoice), "275145,15");
  EXPECT_EQ(form.Text(fs::kRepoRate), "6,85");
  for (int id : {fs::kFactor, fs::kFactorLabel, fs::kInvoice, fs::kInvoiceLabel, fs::kRepoRate,
                 fs::kRepoRateLabel}) {
    EXPECT_EQ(form.Window().TextColour(id), kResultColour) << id;
  }
  EXPECT_EQ(form.Window().TextColour(fs::kCtdPriceLabel), std::nullopt);
  // The result text has one line per result, name and value separated by a tab, and is empty once
  // the results are cleared.
  EXPECT_EQ(form.Window().ResultText(),
            "Conversion Factor\t1,1368101\nRechnungsbetrag\t275145,15\n"
            "Implied Repo Rate\t6,85\n");
  // Any change clears all three.
  form.user->Click(fs::kCbotTBond);
  for (int id : {fs::kFactor, fs::kInvoice, fs::kRepoRate}) EXPECT_EQ(form.Text(id), "") << id;
  EXPECT_EQ(form.Window().ResultText(), "");
}

// The first bond has 20 years and some weeks to run, and its factor is that of 40 whole half-years
// at 3 %: 1 + (0.05 - 0.03) * 23.11477 = 1.4622954. The second has 18 years and more than 4 months
// left, which count as 18 years and 3 months.
TEST_F(SettlementForm, CbotFactorsOfTwoDeliverableBonds) {
  form.user->Click(fs::kCbotTBond);
  form.Enter(fs::kDeliveryDate, "01.03.2001");
  for (const auto& [coupon, maturity, factor] :
       {std::tuple{"10", "15.05.2021", "1,4622954"}, std::tuple{"8", "15.07.2019", "1,2198620"}}) {
    form.Enter(fs::kCtdCoupon, coupon);
    form.Enter(fs::kMaturity, maturity);
    form.Start();
    ExpectNoMessage();
    EXPECT_EQ(form.Text(fs::kFactor), factor) << maturity;
  }
}

TEST_F(SettlementForm, WhatIsNotGivenStaysEmptyWithoutAMessage) {
  // Only the required fields: the conversion factor alone.
  form.Enter(fs::kNominal, "");
  EnterBond();
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(fs::kFactor), "1,1368101");
  EXPECT_EQ(form.Text(fs::kInvoice), "");
  EXPECT_EQ(form.Text(fs::kRepoRate), "");
  // Futures price and nominal without a calculation date: factor and invoice, and no date
  // check runs.
  form.Enter(fs::kNominal, "250000");
  form.Enter(fs::kFuturePrice, "90,46");
  form.Enter(fs::kCtdPrice, "103");
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(fs::kInvoice), "275145,15");
  EXPECT_EQ(form.Text(fs::kRepoRate), "");
  // A calculation date without the price of the bond: still no repo rate.
  form.Enter(fs::kCtdPrice, "");
  form.Enter(fs::kCalculationDate, "01.03.1993");
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(fs::kInvoice), "275145,15");
  EXPECT_EQ(form.Text(fs::kRepoRate), "");
}

// All dates stay in the reference case except the one being tested, which is restored before the
// next is broken.
TEST_F(SettlementForm, TheDatesAreCheckedOnlyWithACalculationDate) {
  EnterReferenceCase();
  const DayNumber calculation = DateToDayNumber(1, 3, 1993);
  form.Enter(fs::kMaturity, Date(calculation + 91313));
  form.Start();
  ExpectMessage(51, kErrorCaption, fs::kMaturity);
  form.Enter(fs::kMaturity, Date(calculation + 91312));
  form.Start();
  ExpectNoMessage();
  EXPECT_NE(form.Text(fs::kFactor), "");
  form.Enter(fs::kMaturity, "15.07.2002");
  form.Enter(fs::kDeliveryDate, "28.02.1993");
  form.Start();
  ExpectMessage(43, kErrorCaption, fs::kDeliveryDate);
  form.Enter(fs::kDeliveryDate, "10.06.1993");
  form.Enter(fs::kMaturity, "01.03.1993");
  form.Start();
  ExpectMessage(50, kErrorCaption, fs::kMaturity);
  form.Enter(fs::kMaturity, "15.07.2002");
  ExpectFieldMessages({{fs::kNotionalCoupon, 15, false},
                       {fs::kCtdCoupon, 26, false},
                       {fs::kMaturity, 23, true},
                       {fs::kDeliveryDate, 20, true}});
  // The optional fields may stay empty, but text that is no number is named on its field.
  for (const auto& [id, message] : {std::pair{fs::kFuturePrice, 4}, std::pair{fs::kNominal, 14},
                                    std::pair{fs::kCtdPrice, 5}}) {
    const std::string good = form.Text(id);
    // 1e999 is written like a number but is too large for a double. These fields are checked apart
    // from ExpectFieldMessages because the message comes under the general error caption.
    form.Enter(id, "1e999");
    form.Start();
    ExpectMessage(message, kErrorCaption, id);
    form.Enter(id, good);
  }
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(fs::kRepoRate), "6,85");
}

// The results are computed in the order factor, invoice, repo rate, and a fault stops there. Zero
// days spoil only the last one, while a failing factor leaves all three empty.
TEST_F(SettlementForm, AFaultShows111AndKeepsWhatWasComputedBefore) {
  // Purchase on the delivery date: the repo rate has no time to earn in.
  EnterReferenceCase();
  form.Enter(fs::kCalculationDate, "10.06.1993");
  form.Start();
  ExpectMessage(111, kErrorCaption, kStartButtonId);
  EXPECT_EQ(form.Text(fs::kFactor), "1,1368101");
  EXPECT_EQ(form.Text(fs::kInvoice), "275145,15");
  EXPECT_EQ(form.Text(fs::kRepoRate), "");
  form.Enter(fs::kCalculationDate, "01.03.1993");
  form.Start();
  ExpectNoMessage();
  EXPECT_EQ(form.Text(fs::kRepoRate), "6,85");
  // A notional coupon of 0 has no factor: nothing is shown.
  form.Enter(fs::kNotionalCoupon, "0");
  form.Start();
  ExpectMessage(111, kErrorCaption, kStartButtonId);
  for (int id : {fs::kFactor, fs::kInvoice, fs::kRepoRate}) EXPECT_EQ(form.Text(id), "") << id;
}

TEST_F(SettlementForm, TabAndClicksPassTheResultsBy) {
  EnterReferenceCase();
  form.Start();
  form.user->Click(fs::kCalculationDate);
  form.user->Press(Key::Tab);
  // The result fields have the ids from kFirstSettlementResultId on, so a smaller id means that
  // Tab landed on an input or a button.
  EXPECT_LT(form.user->FocusedId(), kFirstSettlementResultId);
  EXPECT_FALSE(form[fs::kFactor].IsEnabled());
  // The results were cleared by the step, as every Tab does.
  EXPECT_EQ(form.Text(fs::kFactor), "");
}

// Nominal, notional coupon and calculation date are reset on opening whatever the record holds,
// but the exchange in Flag(7) is kept.
TEST_F(SettlementForm, TheOpeningValuesOverwriteTheRecord) {
  form.form.reset();
  form.state.reals[10] = 100000.0;
  form.state.reals[11] = 7.0;
  form.state.calculationDate = DateToDayNumber(1, 3, 1993);
  form.state.Flag(7) = 2;
  form.Build();
  EXPECT_EQ(form.Text(fs::kNominal), "250000,00");
  EXPECT_EQ(form.Text(fs::kNotionalCoupon), "6,0000");
  EXPECT_EQ(form.Text(fs::kCalculationDate), "");
  EXPECT_TRUE(form[fs::kCbotTBond].IsChecked());
  EXPECT_EQ(form[kKindComboId].SelectedIndex(), 3);
}

// The three results are not listed: they are disabled, so they cannot take the focus that a help
// request starts from.
TEST_F(SettlementForm, HelpContexts) {
  ExpectHelp({{fs::kDeliveryDate, 345}, {fs::kCtdPrice, 315}, {fs::kKind, 500},
              {fs::kMaturity, 355}, {fs::kNominal, 310}, {fs::kCtdCoupon, 380},
              {fs::kAnnual + 1, 615}, {fs::kNotionalCoupon, 375}, {fs::kLiffeGilts, 620},
              {fs::kCalculationDate, 330}, {fs::kFuturePrice, 305}});
}

}  // namespace
}  // namespace qvk
