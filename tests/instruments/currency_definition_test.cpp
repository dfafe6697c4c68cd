/*
 * Checks the two currency options, on the spot rate and on the forward rate, and the currency
 * future through their table entries. Both options use the same slots and model constants, so one
 * record and one loop serve them, and the tests single out where they differ. Validation is tested
 * apart from calculation: ValidateInstrument names the first field at fault, while Failure and
 * CalculationGuard::Run show how a calculation ends.
 */
#include <gtest/gtest.h>

#include "engine/calculation_guard.h"
#include "instruments/currency_future.h"
#include "instruments/currency_option.h"
#include "instruments/instrument.h"
#include "mode_failure.h"
#include "state/instrument_codes.h"

namespace qvk {
namespace {

namespace co = currency_option;
namespace cf = currency_future;

// Kurs 1,6925, Basis 1,70, 180 days from 01.03.1993, 9 % and 6 %, volatility 12 %.
InstrumentState OptionState(std::uint8_t model) {
  // Exchange rates are stored as quoted, interest rates and volatility in percent. The option
  // value is left out, so a test of the implied volatility has to set it.
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  co::kUnderlying.Of(s) = 1.6925;
  co::kStrike.Of(s) = 1.70;
  co::kDomesticRate.Of(s) = 9.0;
  co::kForeignRate.Of(s) = 6.0;
  co::kVolatility.Of(s) = 12.0;
  co::kCalculationDate.Of(s) = DateToDayNumber(1, 3, 1993);
  co::kExpiryDate.Of(s) = DateToDayNumber(28, 8, 1993);
  s.model = model;
  return s;
}

TEST(CurrencyDefinitions, AreInTheTableWithTheirModesModelsAndImportMasks) {
  // The future lists no models, as its formulas leave nothing to choose; the options list two
  // each.
  const struct {
    std::uint8_t kind;
    const InstrumentDefinition* definition;
    std::string_view importName;
    std::size_t maskSize;
    std::size_t models;
  } kinds[] = {
      {kOptionKind, &co::Definition(), "Option", 10, 2},
      {kForwardRateOptionKind, &forward_rate_option::Definition(), "Option(TK)", 9, 2},
      {kFutureKind, &cf::Definition(), "Future", 6, 0},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.importName);
    EXPECT_EQ(FindInstrument(kCurrencyModule, k.kind), k.definition);
    EXPECT_EQ(k.definition->importKindName, k.importName);
    EXPECT_EQ(k.definition->importMask.size(), k.maskSize);
    EXPECT_EQ(k.definition->models.size(), k.models);
  }
  // An implied mode writes its result to the slot that is an input in the other modes, here the
  // domestic rate.
  EXPECT_EQ(FindMode(cf::Definition(), cf::kImpliedDomesticRate)->result, cf::kDomesticRate);
  EXPECT_EQ(FindMode(cf::Definition(), cf::kImpliedForeignRate)->unit, Unit::Percent);
  EXPECT_EQ(FindMode(cf::Definition(), 2), nullptr);

  // A european option is valued in closed form; an american one keeps the closed form when it
  // was chosen and takes the approximation otherwise.
  InstrumentState s = OptionState(1);
  EXPECT_EQ(co::Definition().loadModel(s), co::kApproximation);
  s.model = co::kGarmanKohlhagen;
  EXPECT_EQ(co::Definition().loadModel(s), co::kGarmanKohlhagen);
  s.model = co::kApproximation;
  // The stored approximation is overruled by exercise style 1. Asking the other definition this
  // time shows that the rule holds there as well.
  s.exerciseStyle = 1;
  EXPECT_EQ(forward_rate_option::Definition().loadModel(s), co::kGarmanKohlhagen);
}

TEST(CurrencyDefinitions, DateRules) {
  InstrumentState s = OptionState(0);
  for (const InstrumentDefinition* option : {&co::Definition(), &forward_rate_option::Definition()}) {
    EXPECT_EQ(ValidateInstrument(*option, s, 0), std::nullopt);
    InstrumentState expired = s;
    // An option expiring on its calculation date has no term left and is refused.
    co::kExpiryDate.Of(expired) = co::kCalculationDate.Of(expired);
    EXPECT_EQ(ValidateInstrument(*option, expired, 0), (CheckFailure{co::kExpiryDate, 42}));
    // No upper limit on the term.
    co::kExpiryDate.Of(expired) += 20000;
    EXPECT_EQ(ValidateInstrument(*option, expired, 0), std::nullopt);
  }
  // Only the option on the spot rate reads the foreign rate.
  co::kForeignRate.Of(s) = kEmptyReal;
  // The rate is cleared after the loop, because the loop needs a record that is complete for both
  // kinds.
  EXPECT_EQ(ValidateInstrument(co::Definition(), s, 0), (CheckFailure{co::kForeignRate, 10}));
  EXPECT_EQ(ValidateInstrument(forward_rate_option::Definition(), s, 0), std::nullopt);

  InstrumentState future;
  future.Reset(DateToDayNumber(24, 12, 2026));
  cf::kSpot.Of(future) = 1.6925;
  cf::kDomesticRate.Of(future) = 9.0;
  cf::kForeignRate.Of(future) = 6.0;
  // No calculation date is assigned here; the one the record holds after Reset is used. Unlike the
  // bond future, this future may not be delivered on the calculation date, so the first valid day
  // is the one after.
  cf::kDeliveryDate.Of(future) = cf::kCalculationDate.Of(future);
  EXPECT_EQ(ValidateInstrument(cf::Definition(), future, 0), (CheckFailure{cf::kDeliveryDate, 43}));
  cf::kDeliveryDate.Of(future) += 1;
  EXPECT_EQ(ValidateInstrument(cf::Definition(), future, 0), std::nullopt);
  // The forward rate was not set. Mode 0 passes without it, but solving for the spot rate needs it
  // as an input.
  EXPECT_EQ(ValidateInstrument(cf::Definition(), future, cf::kImpliedSpot),
            (CheckFailure{cf::kForwardRate, 22}));
}

// A value no volatility reaches has no implied volatility; a value inside the range has one,
// in both models and both kinds.
TEST(CurrencyDefinitions, AnImpliedVolatilityOutOfReachHasNoSolution) {
  for (const InstrumentDefinition* option : {&co::Definition(), &forward_rate_option::Definition()}) {
    for (const std::uint8_t model : {co::kGarmanKohlhagen, co::kApproximation}) {
      SCOPED_TRACE(testing::Message() << option->name << " model " << int(model));
      InstrumentState s = OptionState(model);
      // Still below the underlying rate of 1.6925, so comparing the value with that rate would not
      // be enough to reject it; the solver has to notice that its range does not reach the value.
      co::kOptionValue.Of(s) = 1.69;  // a call is worth less than the rate it is on
      EXPECT_EQ(Failure(*option, s, co::kImpliedVolatility), CalculationFailure::NoSolution);
      co::kOptionValue.Of(s) = 0.0630;
      EXPECT_EQ(Failure(*option, s, co::kImpliedVolatility), CalculationFailure::None);
      co::kOptionValue.Of(s) = 0.25;  // near the top of the range: still a solution
      EXPECT_EQ(Failure(*option, s, co::kImpliedVolatility), CalculationFailure::None);
    }
  }
}

TEST(CurrencyDefinitions, TheFutureSolvesEachQuantityInClosedForm) {
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  cf::kSpot.Of(s) = 1.6925;
  // The forward rate is the theoretical 1.71594 cut to four decimals. The expected spot and
  // interest rates therefore miss the stored inputs slightly, and a mode that merely handed back
  // its stored field would fail: 9.0 is 0.005 away from 8.99495, far more than the tolerance.
  cf::kForwardRate.Of(s) = 1.7159;
  cf::kDomesticRate.Of(s) = 9.0;
  cf::kForeignRate.Of(s) = 6.0;
  cf::kCalculationDate.Of(s) = DateToDayNumber(1, 3, 1993);
  cf::kDeliveryDate.Of(s) = DateToDayNumber(28, 8, 1993);
  const struct {
    std::uint8_t mode;
    // The first value agrees with yearly compounding over 180 days: 1.6925 * (1.09 / 1.06)^(180 /
    // 365.25) = 1.71594. Dividing 1.7159 by the same factor, 1.013849, gives the spot rate of
    // 1.69246.
    double expected;
  } modes[] = {{cf::kTheoreticalValue, 1.71594}, {cf::kImpliedSpot, 1.69246},
               {cf::kImpliedDomesticRate, 8.99495}, {cf::kImpliedForeignRate, 6.00491}};
  for (const auto& m : modes) {
    double result = 0.0;
    // A failed calculation stops the test here, before a result that was not computed is compared.
    ASSERT_TRUE(CalculationGuard::Run(
        [&] { return CalculateMode(cf::Definition(), s, m.mode); }, result));
    EXPECT_NEAR(result, m.expected, 0.00001) << int(m.mode);
  }
}

}  // namespace
}  // namespace qvk
