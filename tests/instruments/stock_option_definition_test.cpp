#include "instruments/stock_option.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/calculation_guard.h"
#include "instruments/instrument.h"

namespace qvk {
namespace {

namespace so = stock_option;

// The reference case: an american call on a share at 500, strike 550, no dividends.
InstrumentState ReferenceState(std::uint8_t model) {
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  so::kSpot.Of(s) = 500.0;
  so::kStrike.Of(s) = 550.0;
  so::kRate.Of(s) = 10.505;
  so::kVolatility.Of(s) = 25.38;
  so::kCalculationDate.Of(s) = DateToDayNumber(10, 11, 1991);
  so::kExpiryDate.Of(s) = DateToDayNumber(31, 12, 1992);
  s.model = model;
  return s;
}

const InstrumentDefinition& Stock() { return *FindInstrument(0, 0); }

CalculationFailure Failure(const InstrumentState& state, std::uint8_t calcMode) {
  double result = 0.0;
  CalculationFailure failure = CalculationFailure::None;
  CalculationGuard::Run([&] { return CalculateMode(Stock(), state, calcMode); }, result, failure);
  return failure;
}

TEST(StockOptionDefinition, IsInTheTableWithItsModesModelsAndImportMask) {
  ASSERT_EQ(&Stock(), &so::Definition());
  EXPECT_EQ(FindInstrument(0, 5), nullptr);
  EXPECT_EQ(Stock().importKindName, "Option");
  EXPECT_EQ(Stock().importMask.size(), 17u);
  EXPECT_EQ(FindMode(Stock(), 2)->result, so::kVolatility);
  EXPECT_EQ(FindMode(Stock(), 2)->unit, Unit::Percent);
  EXPECT_EQ(FindMode(Stock(), 3), nullptr);
  InstrumentState european = ReferenceState(2);
  european.exerciseStyle = 1;
  EXPECT_EQ(Stock().loadModel(european), so::kBlackScholes);
  EXPECT_EQ(Stock().loadModel(ReferenceState(9)), so::kBinomial);
}

// Every definition of the table: each mode's result is an input (a kind that computes all its
// modes at once keeps no result, and its results never overwrite an input), each implied mode
// has a search range, and every input slot lies in the record.
TEST(InstrumentTable, DefinitionsAreWhole) {
  for (const InstrumentDefinition* definition : AllInstruments()) {
    SCOPED_TRACE(definition->name);
    EXPECT_EQ(FindInstrument(definition->module, definition->kind), definition);
    ASSERT_FALSE(definition->modes.empty());
    for (const ModeDefinition& mode : definition->modes) {
      bool isInput = false;
      for (const InputDefinition& input : definition->inputs) isInput |= input.slot == Slot(mode.result);
      EXPECT_EQ(isInput, !definition->computesAllModes) << int(mode.calcMode);
      if (mode.implied) {
        EXPECT_NE(definition->searchRange, nullptr);
      }
    }
    for (const InputDefinition& input : definition->inputs) {
      EXPECT_GT(input.messageId, 0);
      if (input.slot.type == Slot::Type::Real) {
        EXPECT_LT(input.slot.index, 18);
      }
    }
  }
}

TEST(StockOptionDefinition, ChecksAcrossFieldsNameTheSlotAndTheMessage) {
  InstrumentState s = ReferenceState(1);
  EXPECT_EQ(ValidateInstrument(Stock(), s, 0), std::nullopt);
  // The result slot of the mode is never required; the option value is in the others.
  EXPECT_EQ(ValidateInstrument(Stock(), s, 1), (CheckFailure{so::kOptionValue, 22}));
  so::kVolatility.Of(s) = kInvalidReal;
  EXPECT_EQ(ValidateInstrument(Stock(), s, 0), (CheckFailure{so::kVolatility, 11}));
  EXPECT_EQ(ValidateInstrument(Stock(), s, 2), (CheckFailure{so::kOptionValue, 22}));
  s = ReferenceState(1);
  so::kExpiryDate.Of(s) = so::kCalculationDate.Of(s);
  EXPECT_EQ(ValidateInstrument(Stock(), s, 0), (CheckFailure{so::kExpiryDate, 42}));
  so::kExpiryDate.Of(s) = so::kCalculationDate.Of(s) + 9132;
  EXPECT_EQ(ValidateInstrument(Stock(), s, 0), (CheckFailure{so::kExpiryDate, 45}));
  so::kExpiryDate.Of(s) = so::kCalculationDate.Of(s) + 9131;
  EXPECT_EQ(ValidateInstrument(Stock(), s, 0), std::nullopt);
}

// Mended: an amount in any slot needs the next dividend date, whichever slot the form shows;
// protected or with the constant yield, the amounts and the date are not used.
TEST(StockOptionDefinition, AnyDividendAmountNeedsTheNextDateUnlessItIsNotUsed) {
  for (int slot = 0; slot < so::kDividendCount; ++slot) {
    SCOPED_TRACE(slot);
    InstrumentState s = ReferenceState(1);
    RealSlot{so::kDividend1.index + slot}.Of(s) = 2.5;
    EXPECT_EQ(ValidateInstrument(Stock(), s, 0), (CheckFailure{so::kNextDividendDate, 47}));
    so::kNextDividendDate.Of(s) = so::kCalculationDate.Of(s);
    EXPECT_EQ(ValidateInstrument(Stock(), s, 0), (CheckFailure{so::kNextDividendDate, 46}));
    so::kNextDividendDate.Of(s) = so::kCalculationDate.Of(s) + 1;
    EXPECT_EQ(ValidateInstrument(Stock(), s, 0), std::nullopt);
    so::kNextDividendDate.Of(s) = kNoDate;
    so::kProtected.Of(s) = 1;
    EXPECT_EQ(ValidateInstrument(Stock(), s, 0), std::nullopt);
    so::kProtected.Of(s) = 0;
    so::kConstantYield.Of(s) = 1;
    so::kDividendYield.Of(s) = 3.0;
    EXPECT_EQ(ValidateInstrument(Stock(), s, 0), std::nullopt);
  }
}

// The yield is required while it is chosen, and not at all for a protected option.
TEST(StockOptionDefinition, TheYieldIsRequiredOnlyWhereItIsUsed) {
  InstrumentState s = ReferenceState(3);
  so::kConstantYield.Of(s) = 1;
  so::kDividendYield.Of(s) = kEmptyReal;
  EXPECT_EQ(ValidateInstrument(Stock(), s, 0), (CheckFailure{so::kDividendYield, 13}));
  so::kProtected.Of(s) = 1;
  EXPECT_EQ(ValidateInstrument(Stock(), s, 0), std::nullopt);
  so::kProtected.Of(s) = 0;
  so::kConstantYield.Of(s) = 0;
  so::kDividendYield.Of(s) = kInvalidReal;
  EXPECT_EQ(ValidateInstrument(Stock(), s, 0), std::nullopt);
}

// Mended: the constant yield is a choice of the record (flag13), not of the screen.
TEST(StockOptionDefinition, TheConstantYieldIsReadFromTheRecord) {
  InstrumentState s = ReferenceState(3);
  so::kDividendYield.Of(s) = 3.0;
  EXPECT_EQ(so::CalculatorInputs(s).dividends.dividendYield, -0.01);
  so::kConstantYield.Of(s) = 1;
  EXPECT_EQ(so::CalculatorInputs(s).dividends.dividendYield, 0.03);
  so::kDividendYield.Of(s) = kEmptyReal;
  EXPECT_EQ(so::CalculatorInputs(s).dividends.dividendYield, 0.0);
  so::kProtected.Of(s) = 1;
  EXPECT_EQ(so::CalculatorInputs(s).dividends.dividendYield, -0.01);
}

// A day number from a file may be anything: outside the calendar it fails the calculation
// before any date arithmetic.
TEST(StockOptionDefinition, DayNumbersOutsideTheCalendarFailTheCalculation) {
  const DateSlot dates[] = {so::kCalculationDate, so::kExpiryDate, so::kNextDividendDate};
  for (const DateSlot date : dates) {
    for (const DayNumber bad : {-2, kLastDay + 1, INT_MAX, INT_MIN}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(date.name) << " " << bad);
      InstrumentState s = ReferenceState(1);
      so::kDividend1.Of(s) = 2.5;
      so::kNextDividendDate.Of(s) = DateToDayNumber(15, 5, 1992);
      date.Of(s) = bad;
      EXPECT_THROW(CheckDayNumbers(Stock(), s), CalculationError);
      EXPECT_EQ(Failure(s, 0), CalculationFailure::Fault);
      Sensitivities values;
      EXPECT_FALSE(CalculationGuard::Run([&] { CalculateSensitivities(Stock(), s, values); }));
      EXPECT_NE(ValidateInstrument(Stock(), s, 0), std::nullopt);
    }
  }
  InstrumentState s = ReferenceState(1);
  so::kExpiryDate.Of(s) = kLastDay;
  so::kNextDividendDate.Of(s) = 0;
  EXPECT_NO_THROW(CheckDayNumbers(Stock(), s));
}

TEST(StockOptionDefinition, AModelOrModeTheKindDoesNotHaveFailsTheCalculation) {
  EXPECT_EQ(Failure(ReferenceState(4), 0), CalculationFailure::Fault);
  EXPECT_EQ(Failure(ReferenceState(1), 3), CalculationFailure::Fault);
}

// Mended: an implied quantity that no input of the solver's range reproduces is no answer;
// a legitimate one near the end of the range is.
TEST(StockOptionDefinition, AnImpliedValueWithoutASolutionFailsWithNoSolution) {
  for (std::uint8_t model : {0, 1, 2, 3}) {
    SCOPED_TRACE(int(model));
    InstrumentState s = ReferenceState(model);
    // A call priced 1000 on a share at 500.
    so::kOptionValue.Of(s) = 1000.0;
    EXPECT_EQ(Failure(s, so::kImpliedVolatility), CalculationFailure::NoSolution);
    // A put priced above its strike.
    s.optionType = 1;
    so::kOptionValue.Of(s) = 600.0;
    EXPECT_EQ(Failure(s, so::kImpliedPrice), CalculationFailure::NoSolution);
    s.optionType = 0;

    // The value at a volatility of 99 % gives 99 % back.
    so::kVolatility.Of(s) = 99.0;
    double value = 0.0;
    ASSERT_TRUE(CalculationGuard::Run([&] { return CalculateMode(Stock(), s, 0); }, value));
    so::kOptionValue.Of(s) = value;
    so::kVolatility.Of(s) = kEmptyReal;
    double implied = 0.0;
    ASSERT_TRUE(CalculationGuard::Run([&] { return CalculateMode(Stock(), s, 2); }, implied));
    EXPECT_NEAR(implied, 99.0, 0.05);
    // And within the last halving of the top of the range, a value the range reaches.
    so::kVolatility.Of(s) = 99.998;
    ASSERT_TRUE(CalculationGuard::Run([&] { return CalculateMode(Stock(), s, 0); }, value));
    so::kOptionValue.Of(s) = value;
    EXPECT_EQ(Failure(s, so::kImpliedVolatility), CalculationFailure::None);
  }
}

}  // namespace
}  // namespace qvk
