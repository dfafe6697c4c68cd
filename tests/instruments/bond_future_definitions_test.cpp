// The definitions of the bond future, the future on a notional bond and the future settlement.

#include <gtest/gtest.h>

#include "engine/calculation_guard.h"
#include "instruments/bond_future.h"
#include "instruments/future_settlement.h"
#include "instruments/instrument.h"
#include "mode_failure.h"
#include "state/instrument_codes.h"

namespace qvk {
namespace {

namespace bf = bond_future;
namespace nf = notional_future;
namespace fs = future_settlement;

const DayNumber kCalculation = DateToDayNumber(1, 3, 1993);
const DayNumber kDelivery = DateToDayNumber(10, 6, 1993);
const DayNumber kMaturity = DateToDayNumber(15, 7, 2002);

// An 8 % bond at 103 maturing 15.07.2002, delivered on 10.06.1993 at 7 %; for the notional
// future and the settlement it is the cheapest to deliver into a 6 % contract.
InstrumentState FutureState() {
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  bf::kPrice.Of(s) = 103.0;
  bf::kNominal.Of(s) = 100000.0;
  bf::kCoupon.Of(s) = 8.0;
  bf::kRate.Of(s) = 7.0;
  bf::kCalculationDate.Of(s) = kCalculation;
  bf::kDeliveryDate.Of(s) = kDelivery;
  bf::kMaturity.Of(s) = kMaturity;
  return s;
}

// Keeps the prices, rate and dates of FutureState, so a change there also moves the results
// expected of the notional future.
InstrumentState NotionalState() {
  InstrumentState s = FutureState();
  nf::kNotionalCoupon.Of(s) = 6.0;
  nf::kCtdCoupon.Of(s) = 8.0;
  return s;
}

InstrumentState SettlementState() {
  InstrumentState s;
  s.Reset(DateToDayNumber(24, 12, 2026));
  fs::kFuturePrice.Of(s) = 90.46;
  fs::kNominal.Of(s) = 250000.0;
  fs::kNotionalCoupon.Of(s) = 6.0;
  fs::kCtdCoupon.Of(s) = 8.0;
  fs::kCtdPrice.Of(s) = 103.0;
  fs::kCalculationDate.Of(s) = kCalculation;
  fs::kDeliveryDate.Of(s) = kDelivery;
  fs::kMaturity.Of(s) = kMaturity;
  return s;
}

TEST(BondFutureDefinitions, AreInTheTableWithTheirModesAndImportMasks) {
  ASSERT_EQ(FindInstrument(kBondModule, kFutureKind), &bf::Definition());
  ASSERT_EQ(FindInstrument(kBondModule, kNotionalFutureKind), &nf::Definition());
  ASSERT_EQ(FindInstrument(kBondModule, kSettlementKind), &fs::Definition());
  EXPECT_EQ(bf::Definition().importKindName, "Future");
  // Copied into vectors so that the order of the columns is compared as well as their set.
  EXPECT_EQ(std::vector<std::uint8_t>(bf::Definition().importMask.begin(),
                                      bf::Definition().importMask.end()),
            (std::vector<std::uint8_t>{70, 34, 66, 59, 60, 61, 33, 8, 63}));
  EXPECT_EQ(nf::Definition().importKindName, "FutureFA");
  EXPECT_EQ(std::vector<std::uint8_t>(nf::Definition().importMask.begin(),
                                      nf::Definition().importMask.end()),
            (std::vector<std::uint8_t>{70, 61, 34, 66, 59, 62, 33, 7, 8, 63}));
  EXPECT_TRUE(fs::Definition().importMask.empty());
  // The import sets the mode of the column that is not given: 63 value, 59 price, 66 rate.
  for (const InstrumentDefinition* definition : {&bf::Definition(), &nf::Definition()}) {
    // Both definitions must name the same result slots here, as the loop compares the notional
    // future with the slots of the bond future.
    EXPECT_EQ(FindMode(*definition, 0)->result, bf::kFutureValue);
    EXPECT_EQ(FindMode(*definition, 1)->result, bf::kPrice);
    EXPECT_EQ(FindMode(*definition, 5)->result, bf::kRate);
  }
  EXPECT_TRUE(fs::Definition().computesAllModes);
  EXPECT_EQ(fs::Definition().modes.size(), 3u);
}

TEST(BondFutureDefinitions, DateRulesInTheOrderTheFormsCheckThem) {
  InstrumentState s = FutureState();
  EXPECT_EQ(bf::Definition().check(s), std::nullopt);
  // Delivery on the calculation date itself is allowed; one day earlier is message 43.
  bf::kDeliveryDate.Of(s) = kCalculation;
  EXPECT_EQ(bf::Definition().check(s), std::nullopt);
  bf::kDeliveryDate.Of(s) = kCalculation - 1;
  EXPECT_EQ(bf::Definition().check(s), (CheckFailure{bf::kDeliveryDate, 43}));
  // The maturity has to move out first. It lies 3423 days after the calculation date, so a
  // delivery at 9132 days would otherwise break the maturity rule, which is checked before the
  // delivery limit.
  bf::kMaturity.Of(s) = kCalculation + 20000;
  bf::kDeliveryDate.Of(s) = kCalculation + 9132;
  EXPECT_EQ(bf::Definition().check(s), (CheckFailure{bf::kDeliveryDate, 44}));
  bf::kDeliveryDate.Of(s) = kCalculation + 9131;
  EXPECT_EQ(bf::Definition().check(s), std::nullopt);
  // The maturity first: after the calculation date and not before the delivery.
  bf::kMaturity.Of(s) = kCalculation + 9130;
  // The delivery is still at 9131 days from the step above, one day after this maturity.
  EXPECT_EQ(bf::Definition().check(s), (CheckFailure{bf::kMaturity, 49}));

  InstrumentState n = NotionalState();
  nf::kMaturity.Of(n) = kCalculation + 91312;
  EXPECT_EQ(nf::Definition().check(n), std::nullopt);
  nf::kMaturity.Of(n) = kCalculation + 91313;
  EXPECT_EQ(nf::Definition().check(n), (CheckFailure{nf::kMaturity, 51}));
  // A maturity before the delivery is named before one that is too far.
  nf::kDeliveryDate.Of(n) = kCalculation + 91314;
  // The maturity is still at 91313 days, over the limit and now also one day before the delivery,
  // so both rules are broken and the order decides which message appears.
  EXPECT_EQ(nf::Definition().check(n), (CheckFailure{nf::kMaturity, 50}));
  nf::kMaturity.Of(n) = kCalculation;
  EXPECT_EQ(nf::Definition().check(n), (CheckFailure{nf::kMaturity, 50}));

  // The settlement checks as the notional future, but only with a calculation date.
  InstrumentState t = SettlementState();
  fs::kDeliveryDate.Of(t) = kCalculation - 1;
  EXPECT_EQ(fs::Definition().check(t), (CheckFailure{fs::kDeliveryDate, 43}));
  // The delivery date stays one day before the old calculation date. That the record now passes
  // shows that the date rules are skipped and that the missing date itself is no error.
  fs::kCalculationDate.Of(t) = kNoDate;
  EXPECT_EQ(ValidateInstrument(fs::Definition(), t, 0), std::nullopt);
}

TEST(BondFutureDefinitions, ARateBelowZeroIsNoSolution) {
  double result = 0.0;
  // At a rate of 0 the future is worth 103000 + 5022,22 - 7222,22 = 100800.
  InstrumentState s = FutureState();
  bf::kFutureValue.Of(s) = 100000.0;
  EXPECT_EQ(Failure(bf::Definition(), s, bf::kImpliedRate, result),
            CalculationFailure::NoSolution);
  // One unit above the value at rate 0. Earned on 103000 + 5022.22 over about 100 days, it is a
  // rate of roughly 0.003 %, hence the upper bound of 0.01.
  bf::kFutureValue.Of(s) = 100801.0;
  EXPECT_EQ(Failure(bf::Definition(), s, bf::kImpliedRate, result), CalculationFailure::None);
  EXPECT_GT(result, 0.0);
  EXPECT_LT(result, 0.01);
  InstrumentState n = NotionalState();
  // This future is quoted in points, not as an amount. At a rate of 0 it stands at 100.8 /
  // 1.1368101, about 88.67, with the conversion factor found in the settlement test, so 80 needs a
  // negative rate and 90 a positive one.
  nf::kFutureValue.Of(n) = 80.0;
  EXPECT_EQ(Failure(nf::Definition(), n, nf::kImpliedRate, result),
            CalculationFailure::NoSolution);
  nf::kFutureValue.Of(n) = 90.0;
  EXPECT_EQ(Failure(nf::Definition(), n, nf::kImpliedRate, result), CalculationFailure::None);
  EXPECT_NEAR(result, 5.1584, 1e-4);
}

TEST(BondFutureDefinitions, TheSettlementComputesWhatItsInputsGive) {
  const InstrumentDefinition& settlement = fs::Definition();
  InstrumentState s = SettlementState();
  double result = 0.0;
  ASSERT_EQ(Failure(settlement, s, fs::kImpliedRepoRate, result), CalculationFailure::None);
  // Delivery brings 90.46 * 1.1368101 + 7.2222 = 110.0581 for the 103 + 5.0222 = 108.0222 paid
  // now. The gain of 1.88465 % over 99 of 360 days, as simple interest, is 6.8533 %.
  EXPECT_NEAR(result, 6.8533, 1e-4);
  // Each input the repo rate needs beyond the factor.
  for (const auto clear : {+[](InstrumentState& t) { fs::kFuturePrice.Of(t) = kEmptyReal; },
                           +[](InstrumentState& t) { fs::kNominal.Of(t) = kEmptyReal; },
                           +[](InstrumentState& t) { fs::kCtdPrice.Of(t) = kEmptyReal; },
                           +[](InstrumentState& t) { fs::kCalculationDate.Of(t) = kNoDate; }}) {
    // A fresh copy each round, so that exactly one input is missing. The unary plus on the lambdas
    // turns them into plain function pointers, since a braced list needs a single element type.
    InstrumentState t = s;
    clear(t);
    // A missing input blocks just the modes that use it. Calculating such a mode regardless ends
    // in Fault, not in NoSolution, which is kept for complete inputs that no rate can satisfy.
    EXPECT_FALSE(settlement.modeGiven(t, fs::kImpliedRepoRate));
    EXPECT_TRUE(settlement.modeGiven(t, fs::kConversionFactor));
    EXPECT_EQ(Failure(settlement, t, fs::kImpliedRepoRate, result), CalculationFailure::Fault);
  }
  // From here on s itself loses its fields, and the later steps rely on that: the factor is
  // computed with neither a calculation date nor a nominal.
  fs::kCalculationDate.Of(s) = kNoDate;
  EXPECT_TRUE(settlement.modeGiven(s, fs::kInvoiceAmount));
  fs::kNominal.Of(s) = kEmptyReal;
  EXPECT_FALSE(settlement.modeGiven(s, fs::kInvoiceAmount));
  ASSERT_EQ(Failure(settlement, s, fs::kConversionFactor, result), CalculationFailure::None);
  // Above 1 because the bond's coupon of 8 exceeds the notional 6.
  EXPECT_NEAR(result, 1.1368101, 1e-7);
  // A day number outside the calendar, as a file may hold one.
  fs::kDeliveryDate.Of(s) = kLastDay + 1;
  EXPECT_EQ(Failure(settlement, s, fs::kConversionFactor, result), CalculationFailure::Fault);
}

}  // namespace
}  // namespace qvk
