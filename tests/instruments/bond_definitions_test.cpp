/*
 * Checks the option on a bond and the bond itself through their entries in the instrument table:
 * lookup, modes, choice of model, date rules and calculation. Two helpers build complete records
 * with rates and prices in percent, and each test changes just the fields its case is about.
 * Calculations run through Failure, which puts CalculateMode under the calculation guard and
 * reports how it ended, so a value without a solution can be told from a finished one.
 */
#include <gtest/gtest.h>

#include "engine/calculation_guard.h"
#include "instruments/bond.h"
#include "instruments/bond_option.h"
#include "instruments/instrument.h"
#include "mode_failure.h"
#include "state/instrument_codes.h"

namespace qvk {
namespace {

namespace bo = bond_option;

// An option on an 8 % bond at 103 maturing 15.07.2002, strike 102, expiry 01.03.1994.
InstrumentState OptionState(std::uint8_t model, std::uint8_t optionType = 0) {
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  // Price and strike are percent of the nominal, not amounts: 103 on a nominal of 100000 is
  // 103000.
  bo::kPrice.Of(s) = 103.0;
  bo::kNominal.Of(s) = 100000.0;
  bo::kCoupon.Of(s) = 8.0;
  bo::kStrike.Of(s) = 102.0;
  bo::kRate.Of(s) = 7.0;
  bo::kVolatility.Of(s) = 6.0;
  bo::kCalculationDate.Of(s) = DateToDayNumber(1, 3, 1993);
  bo::kExpiryDate.Of(s) = DateToDayNumber(1, 3, 1994);
  bo::kMaturity.Of(s) = DateToDayNumber(15, 7, 2002);
  s.optionType = optionType;
  s.model = model;
  return s;
}

// Carries no price. A test that solves for the yield must set kPrice itself, while the theoretical
// price needs just the yield given here.
InstrumentState BondState() {
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  bond::kCoupon.Of(s) = 8.0;
  bond::kYield.Of(s) = 7.5;
  bond::kCalculationDate.Of(s) = DateToDayNumber(1, 3, 1993);
  bond::kMaturity.Of(s) = DateToDayNumber(15, 7, 2002);
  return s;
}

TEST(BondDefinitions, AreInTheTableWithTheirModesModelsAndImportMasks) {
  ASSERT_EQ(FindInstrument(kBondModule, kOptionKind), &bo::Definition());
  ASSERT_EQ(FindInstrument(kBondModule, kBondKind), &bond::Definition());
  EXPECT_EQ(bo::Definition().importKindName, "Option");
  EXPECT_EQ(bo::Definition().importMask.size(), 13u);
  EXPECT_TRUE(bond::Definition().importMask.empty());  // no import file names the bond
  EXPECT_EQ(FindMode(bond::Definition(), 7)->result, bond::kYield);
  EXPECT_EQ(FindMode(bond::Definition(), 0), nullptr);
  // The record stores model 3, yet exercise style 1 makes loadModel answer with the closed form.
  // The two calls below leave the style as Reset set it, and there a stored 1 selects the
  // approximation.
  InstrumentState european = OptionState(3);
  european.exerciseStyle = 1;
  EXPECT_EQ(bo::Definition().loadModel(european), bo::kClosedForm);
  EXPECT_EQ(bo::Definition().loadModel(OptionState(1)), bo::kApproximation);
  EXPECT_EQ(bo::Definition().loadModel(OptionState(0)), bo::kClosedForm);
}

TEST(BondDefinitions, TheRecordHoldsPercentAndTheCalculatorFractions) {
  const BondOptionInputs in = bo::CalculatorInputs(OptionState(0, 1));
  EXPECT_EQ(in.optionType, OptionType::Put);
  // Percent fields arrive divided by 100, so they are compared with a tolerance for rounding. The
  // nominal is passed on unscaled and must match exactly.
  EXPECT_DOUBLE_EQ(in.price, 1.03);
  EXPECT_DOUBLE_EQ(in.strike, 1.02);
  EXPECT_DOUBLE_EQ(in.coupon, 0.08);
  EXPECT_DOUBLE_EQ(in.rate, 0.07);
  EXPECT_DOUBLE_EQ(in.volatility, 0.06);
  EXPECT_EQ(in.nominal, 100000.0);
  EXPECT_EQ(in.frequency, CouponFrequency::Annual);
  InstrumentState quarterly = OptionState(0);
  quarterly.Flag(8) = 2;
  EXPECT_EQ(bo::CalculatorInputs(quarterly).frequency, CouponFrequency::Quarterly);
  quarterly.Flag(8) = 7;  // no such code: annual, as the form shows it
  EXPECT_EQ(bo::CalculatorInputs(quarterly).frequency, CouponFrequency::Annual);

  double price = 0.0;
  // The result comes back in percent like the inputs. It lies above 100 because the coupon of 8
  // exceeds the yield of 7.5.
  EXPECT_EQ(Failure(bond::Definition(), BondState(), bond::kTheoreticalPrice, price),
            CalculationFailure::None);
  EXPECT_NEAR(price, 103.21698, 5e-6);
}

TEST(BondDefinitions, DateChecksOfTheOptionNameTheExpiry) {
  const InstrumentDefinition& definition = bo::Definition();
  const DayNumber calculation = DateToDayNumber(1, 3, 1993);
  // Both sides of each limit, in days from the calculation date. An expiry 9131 days out passes
  // and 9132 gives 45; a maturity on the expiry day passes and one day earlier gives 40. Rules
  // about the maturity are reported on the expiry slot too.
  const struct {
    DayNumber expiry;
    DayNumber maturity;
    int messageId;  // 0: passes
  } cases[] = {
      {calculation, calculation + 400, 42},         {calculation + 9132, calculation + 9200, 45},
      {calculation + 9131, calculation + 9131, 0},  {calculation + 400, calculation + 399, 40},
      {calculation + 400, calculation + 91257, 41}, {calculation + 400, calculation + 91256, 0},
  };
  for (const auto& c : cases) {
    InstrumentState state = OptionState(0);
    bo::kExpiryDate.Of(state) = c.expiry;
    bo::kMaturity.Of(state) = c.maturity;
    const auto failure = definition.check(state);
    if (c.messageId == 0) {
      EXPECT_FALSE(failure) << c.expiry - calculation << " " << c.maturity - calculation;
    } else {
      // Must be an ASSERT: the next line dereferences the optional, which may not be done when the
      // check passed.
      ASSERT_TRUE(failure) << c.messageId;
      EXPECT_EQ(*failure, (CheckFailure{bo::kExpiryDate, c.messageId}));
    }
  }
  InstrumentState bond = BondState();
  // The bond has its own limit, 91310 days instead of the 91256 in the option's table above, and
  // names the maturity slot.
  bond::kMaturity.Of(bond) = calculation + 91311;
  EXPECT_EQ(bond::Definition().check(bond), (CheckFailure{bond::kMaturity, 41}));
  bond::kMaturity.Of(bond) = calculation + 91310;
  EXPECT_FALSE(bond::Definition().check(bond));
  bond::kMaturity.Of(bond) = calculation;
  EXPECT_EQ(bond::Definition().check(bond), (CheckFailure{bond::kMaturity, 48}));
}

TEST(BondDefinitions, AnImpliedValueWithoutASolutionFailsWithNoSolution) {
  double result = 0.0;
  // A price above the undiscounted coupons and par has no yield of 0 or more.
  InstrumentState bond = BondState();
  // Ten coupons of 8 and par make 180. Less the interest accrued since 15.07.1992, 8 * 226 / 360 =
  // 5.022, a yield of 0 gives a price of 174.978, so 175 is just out of reach and 174.97 below is
  // just within it.
  bond::kPrice.Of(bond) = 175.0;
  EXPECT_EQ(Failure(bond::Definition(), bond, bond::kImpliedYield, result),
            CalculationFailure::NoSolution);
  bond::kPrice.Of(bond) = 174.97;
  EXPECT_EQ(Failure(bond::Definition(), bond, bond::kImpliedYield, result),
            CalculationFailure::None);
  EXPECT_GT(result, 0.0);

  for (std::uint8_t model : {bo::kClosedForm, bo::kApproximation}) {
    SCOPED_TRACE(int(model));
    // No bond price makes the put worth more than its strike on the nominal.
    InstrumentState put = OptionState(model, 1);
    // The strike of 102 % on 100000 caps the put at 102000.
    bo::kOptionValue.Of(put) = 200000.0;
    EXPECT_EQ(Failure(bo::Definition(), put, bo::kImpliedPrice, result),
              CalculationFailure::NoSolution)
        << result;
    InstrumentState option = OptionState(model);
    // Nor does any volatility make it worth less than its value without any.
    bo::kOptionValue.Of(option) = 1.0;
    EXPECT_EQ(Failure(bo::Definition(), option, bo::kImpliedVolatility, result),
              CalculationFailure::NoSolution);
    // Values the option can have come back.
    bo::kOptionValue.Of(option) = 2600.0;
    EXPECT_EQ(Failure(bo::Definition(), option, bo::kImpliedPrice, result),
              CalculationFailure::None);
    // Wide bounds around the bond's 103, because both models are held to the same ones. They must
    // be tested before the next calculation writes to result.
    EXPECT_GT(result, 100.0);
    EXPECT_LT(result, 106.0);
    EXPECT_EQ(Failure(bo::Definition(), option, bo::kImpliedVolatility, result),
              CalculationFailure::None);
    EXPECT_GT(result, 1.0);
  }
}

}  // namespace
}  // namespace qvk
