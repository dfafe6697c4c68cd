/*
 * Checks the closed-form and approximate currency option pricers, on the spot rate and on the
 * forward rate, against identities that need no table of expected values. Two builders turn a row
 * of market figures into inputs, and each test runs over the same rows. Parity and the forward
 * rate tie the closed forms to each other; a share with a yield and an option on a future then
 * serve as references from other modules. The last two tests compare Rho with numerical
 * derivatives and feed computed values back into the implied operations. A few fixed figures
 * anchor the forward rate results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/currency.h"
#include "calculators/future_option.h"
#include "option_round_trip.h"
#include "stock_example.h"

namespace qvk {
namespace {

// Expiry is formed as this day plus a day count, so the base cancels in the term. The expected
// values below use only days / 365.25.
constexpr DayNumber kCalculationDate = 142000;

// Leaves optionValue untouched. Code that calls an implied price or volatility has to fill it
// first, as ExpectEqualOperations and ExpectImpliedRoundTrips do.
CurrencyOptionInputs SpotRateOption(OptionType type, double spot, double strike, double volatility,
                                    double domesticRate, double foreignRate, int days) {
  CurrencyOptionInputs in;
  in.optionType = type;
  in.spot = spot;
  in.strike = strike;
  in.volatility = volatility;
  in.domesticRate = domesticRate;
  in.foreignRate = foreignRate;
  in.calculationDate = kCalculationDate;
  in.expiryDate = kCalculationDate + days;
  return in;
}

// Takes no foreign rate: the forward rate already contains the interest difference, and only the
// domestic rate is left for discounting.
ForwardRateOptionInputs ForwardRateOption(OptionType type, double forwardRate, double strike,
                                          double volatility, double domesticRate, int days) {
  ForwardRateOptionInputs in;
  in.optionType = type;
  in.forwardRate = forwardRate;
  in.strike = strike;
  in.volatility = volatility;
  in.domesticRate = domesticRate;
  in.calculationDate = kCalculationDate;
  in.expiryDate = kCalculationDate + days;
  return in;
}

// Rates and volatility are fractions per year (0.09 is 9 %), and rates compound annually, as the
// powers of 1 + rate in the parity test show. The rows are filled by position, so the order of the
// five doubles matters.
struct Market {
  double spot, strike, volatility, domesticRate, foreignRate;
  int days;
};
// The rows differ in kind: domestic rate above the foreign one with the spot below the strike, the
// reverse of both, and equal rates, where the forward rate equals the spot. The spot of 150 also
// shows why tolerances are scaled by the price.
constexpr Market kMarkets[] = {
    {1.6925, 1.70, 0.12, 0.09, 0.055, 180},
    {0.85, 0.80, 0.20, 0.03, 0.08, 417},
    {150.0, 160.0, 0.15, 0.05, 0.05, 1000},
};

// Call minus put must equal the discounted spot minus the discounted strike, whatever the
// volatility. First row: t = 180 / 365.25 = 0.4928, so 1.6925 / 1.055^t - 1.70 / 1.09^t = 1.6484 -
// 1.6293 = 0.0191.
TEST(CurrencyOption, PutCallParityDiscountsTheSpotAtTheForeignRate) {
  for (const Market& m : kMarkets) {
    const double t = m.days / 365.25;
    const double call = GarmanKohlhagenValue(SpotRateOption(
        OptionType::Call, m.spot, m.strike, m.volatility, m.domesticRate, m.foreignRate, m.days));
    const double put = GarmanKohlhagenValue(SpotRateOption(
        OptionType::Put, m.spot, m.strike, m.volatility, m.domesticRate, m.foreignRate, m.days));
    // The tolerance is relative to the spot: 1.5e-10 at a spot of 150, but 8.5e-13 at 0.85.
    EXPECT_NEAR(
        call - put,
        m.spot * std::pow(1 + m.foreignRate, -t) - m.strike * std::pow(1 + m.domesticRate, -t),
        1e-12 * m.spot)
        << m.days;
  }
}

// The foreign rate enters the right-hand side only through the forward rate. In the first row that
// is 1.6925 · (1.09 / 1.055)^0.4928, about 1.7199, which is then discounted at the domestic rate
// alone.
TEST(CurrencyOption, OptionOnTheSpotEqualsOptionOnItsForwardRate) {
  for (const Market& m : kMarkets) {
    CurrencyForwardInputs forward;
    forward.spot = m.spot;
    forward.domesticRate = m.domesticRate;
    forward.foreignRate = m.foreignRate;
    forward.calculationDate = kCalculationDate;
    forward.deliveryDate = kCalculationDate + m.days;
    const double forwardRate = CurrencyForwardRate(forward);
    for (const OptionType type : {OptionType::Call, OptionType::Put}) {
      EXPECT_NEAR(GarmanKohlhagenValue(SpotRateOption(type, m.spot, m.strike, m.volatility,
                                                      m.domesticRate, m.foreignRate, m.days)),
                  ForwardRateOptionValue(ForwardRateOption(type, forwardRate, m.strike,
                                                           m.volatility, m.domesticRate, m.days)),
                  1e-12 * m.spot)
          << m.days;
    }
  }
}

// The operations of one model on an instrument and on the instrument it must equal.
template <typename Inputs, typename Reference>
struct EqualOperations {
  // Shown in the trace of a failed comparison, since both models run through the same assertions.
  const char* model;
  // The tables below fill these pointers by position. Value, implied price and implied volatility
  // share one signature, so two swapped entries would still compile.
  double (*value)(const Inputs&);
  double (*impliedPrice)(const Inputs&);
  double (*impliedVolatility)(const Inputs&);
  double (*sensitivities)(const Inputs&, Sensitivities&);
  double (*referenceValue)(const Reference&);
  double (*referenceImpliedPrice)(const Reference&);
  double (*referenceImpliedVolatility)(const Reference&);
  double (*referenceSensitivities)(const Reference&, Sensitivities&);
};

// The implied values are taken at an option value 10 % above the one of the inputs. Rho is
// compared only when withRho.
template <typename Inputs, typename Reference>
void ExpectEqualOperations(const EqualOperations<Inputs, Reference>& operations, Inputs in,
                           Reference reference, bool withRho) {
  // Stays active until the function returns, so it labels each failure below with the model.
  SCOPED_TRACE(operations.model);
  const double value = operations.value(in);
  EXPECT_DOUBLE_EQ(value, operations.referenceValue(reference));
  // Both instruments get the identical target. Raising it by 10 % moves the solutions away from
  // the price and volatility already in the inputs, so an inversion that merely handed those back
  // would not go unnoticed if the reference solves properly. The parameters are copies, which
  // leaves the caller's instruments unchanged for the next model.
  in.optionValue = reference.optionValue = 1.1 * value;
  EXPECT_DOUBLE_EQ(operations.impliedPrice(in), operations.referenceImpliedPrice(reference));
  EXPECT_DOUBLE_EQ(operations.impliedVolatility(in),
                   operations.referenceImpliedVolatility(reference));

  Sensitivities s;
  Sensitivities r;
  // The sensitivity functions return the option value and write the derivatives to their second
  // argument, so one call supplies both.
  EXPECT_DOUBLE_EQ(operations.sensitivities(in, s),
                   operations.referenceSensitivities(reference, r));
  EXPECT_DOUBLE_EQ(s.delta, r.delta);
  EXPECT_DOUBLE_EQ(s.gamma, r.gamma);
  if (withRho) {
    EXPECT_DOUBLE_EQ(s.rho, r.rho);
  }
  EXPECT_DOUBLE_EQ(s.theta, r.theta);
  EXPECT_DOUBLE_EQ(s.vega, r.vega);
  EXPECT_DOUBLE_EQ(s.omega, r.omega);
}

// A foreign currency earns its interest rate as a share earns a constant dividend yield: in
// both models every operation on the spot rate is the share option's with the yield rf.
TEST(CurrencyOption, TheSpotRateOptionIsAShareOptionYieldingTheForeignRate) {
  const EqualOperations<CurrencyOptionInputs, StockOptionInputs> models[] = {
      {"closed form", GarmanKohlhagenValue, GarmanKohlhagenImpliedPrice,
       GarmanKohlhagenImpliedVolatility, GarmanKohlhagenSensitivities, BlackScholesStockValue,
       BlackScholesStockImpliedPrice, BlackScholesStockImpliedVolatility,
       BlackScholesStockSensitivities},
      {"approximation", ApproximationCurrencyValue, ApproximationCurrencyImpliedPrice,
       ApproximationCurrencyImpliedVolatility, ApproximationCurrencySensitivities,
       ApproximationStockValue, ApproximationStockImpliedPrice, ApproximationStockImpliedVolatility,
       ApproximationStockSensitivities},
  };
  for (const Market& m : kMarkets) {
    for (const OptionType type : {OptionType::Call, OptionType::Put}) {
      SCOPED_TRACE(testing::Message() << "days " << m.days << " type " << static_cast<int>(type));
      const CurrencyOptionInputs currency = SpotRateOption(type, m.spot, m.strike, m.volatility,
                                                           m.domesticRate, m.foreignRate, m.days);
      // The foreign rate goes in as the dividend yield and the domestic rate as the share's
      // interest rate. Exchanging the two would still compile.
      const StockOptionInputs share =
          ShareWithYield(type, m.spot, m.strike, m.volatility, m.domesticRate, m.foreignRate,
                         currency.calculationDate, currency.expiryDate);
      for (const auto& model : models) ExpectEqualOperations(model, currency, share, true);
    }
  }
}

// Discounted at the domestic rate and without a drift, the forward rate is valued as a future
// price: in both models the option on it is the option on a future, apart from Rho (below).
TEST(CurrencyOption, TheForwardRateOptionIsAnOptionOnAFuture) {
  const EqualOperations<ForwardRateOptionInputs, FutureOptionInputs> models[] = {
      {"closed form", ForwardRateOptionValue, ForwardRateOptionImpliedPrice,
       ForwardRateOptionImpliedVolatility, ForwardRateOptionSensitivities, BlackFutureOptionValue,
       BlackFutureOptionImpliedPrice, BlackFutureOptionImpliedVolatility,
       BlackFutureOptionSensitivities},
      {"approximation", ApproximationForwardRateOptionValue,
       ApproximationForwardRateOptionImpliedPrice, ApproximationForwardRateOptionImpliedVolatility,
       ApproximationForwardRateOptionSensitivities, ApproximationFutureOptionValue,
       ApproximationFutureOptionImpliedPrice, ApproximationFutureOptionImpliedVolatility,
       ApproximationFutureOptionSensitivities},
  };
  for (const Market& m : kMarkets) {
    for (const OptionType type : {OptionType::Call, OptionType::Put}) {
      SCOPED_TRACE(testing::Message() << "days " << m.days << " type " << static_cast<int>(type));
      // The row's spot serves directly as the forward rate and its foreign rate is not used; the
      // identity holds for any price, provided both sides get the same one.
      const ForwardRateOptionInputs forward =
          ForwardRateOption(type, m.spot, m.strike, m.volatility, m.domesticRate, m.days);
      FutureOptionInputs future;
      future.optionType = type;
      future.futurePrice = m.spot;
      future.strike = m.strike;
      future.volatility = m.volatility;
      future.rate = m.domesticRate;
      future.calculationDate = forward.calculationDate;
      future.expiryDate = forward.expiryDate;
      // Rho is left out here because the next test checks it against the derivative.
      for (const auto& model : models) ExpectEqualOperations(model, forward, future, false);
    }
  }

  // The worked example as a forward rate: F 500, K 550, σ 0.2538, rd 0.10505 over 417 days.
  const auto example = [](OptionType type) {
    return ForwardRateOption(type, 500.0, 550.0, 0.2538, 0.10505, 417);
  };
  // The figures fit together: put minus call is 75.8938 - 31.2828 = 44.6110, which is K - F = 50
  // discounted by 1.10505^(-417 / 365.25) = 0.8922. The approximation lies above each European
  // value by its early-exercise premium, 1.3136 for the call and 3.6684 for the put.
  EXPECT_NEAR(ForwardRateOptionValue(example(OptionType::Call)), 31.2828, 0.0001);
  EXPECT_NEAR(ForwardRateOptionValue(example(OptionType::Put)), 75.8938, 0.0001);
  EXPECT_NEAR(ApproximationForwardRateOptionValue(example(OptionType::Call)), 32.5964, 0.0001);
  EXPECT_NEAR(ApproximationForwardRateOptionValue(example(OptionType::Put)), 79.5622, 0.0001);
}

// With the forward rate held, the value of the European option depends on rd through the
// discounting alone. The approximation's value depends on rd also through the early-exercise
// premium: its Rho is the difference of the values at rd and a little above.
TEST(CurrencyOption, ForwardRateRhoIsTheDerivativeByTheDomesticRate) {
  for (const Market& m : kMarkets) {
    for (const OptionType type : {OptionType::Call, OptionType::Put}) {
      SCOPED_TRACE(testing::Message() << "days " << m.days << " type " << static_cast<int>(type));
      // Varies the domestic rate alone; the forward rate stays fixed, which is what this Rho
      // means.
      const auto at = [&](double rate) {
        return ForwardRateOption(type, m.spot, m.strike, m.volatility, rate, m.days);
      };
      const double t = m.days / 365.25;

      Sensitivities closedForm;
      const double value = ForwardRateOptionSensitivities(at(m.domesticRate), closedForm);
      EXPECT_EQ(value, ForwardRateOptionValue(at(m.domesticRate)));
      // The value is (1 + rd)^-t times a factor free of rd, so its derivative is -t · value / (1 +
      // rd).
      EXPECT_DOUBLE_EQ(closedForm.rho, -t * value / (1 + m.domesticRate));
      const double h = 1e-5;
      // A central difference cancels the first-order error in h, which permits the tight relative
      // tolerance of 1e-7.
      const double numerical = (ForwardRateOptionValue(at(m.domesticRate + h)) -
                                ForwardRateOptionValue(at(m.domesticRate - h))) /
                               (2 * h);
      EXPECT_NEAR(closedForm.rho, numerical, 1e-7 * std::abs(numerical));

      Sensitivities approximation;
      const double american =
          ApproximationForwardRateOptionSensitivities(at(m.domesticRate), approximation);
      EXPECT_EQ(american, ApproximationForwardRateOptionValue(at(m.domesticRate)));
      const double k = 1e-4;
      const double central = (ApproximationForwardRateOptionValue(at(m.domesticRate + k)) -
                              ApproximationForwardRateOptionValue(at(m.domesticRate - k))) /
                             (2 * k);
      // Looser than for the closed form, because a one-sided difference is compared with a central
      // one. The absolute 1e-6 keeps the bound usable when the derivative is close to zero.
      EXPECT_NEAR(approximation.rho, central, 1e-3 * std::abs(central) + 1e-6);
    }
  }

  // The call of the currency form: the discounting alone would give -0.0234.
  Sensitivities s;
  ApproximationForwardRateOptionSensitivities(
      ForwardRateOption(OptionType::Call, 1.6925, 1.70, 0.12, 0.09, 180), s);
  // The premium grows with the domestic rate and offsets about 0.0085 of the loss from
  // discounting.
  EXPECT_NEAR(s.rho, -0.0149, 0.00005);
}

TEST(CurrencyOption, ImpliedPriceAndVolatilityReproduceTheirInputs) {
  // The last two numbers are the price tolerance, relative to the underlying, and the absolute
  // volatility tolerance. With 2e-4, a volatility of 0.12 may come back between 0.1198 and 0.1202.
  const OptionOperations<CurrencyOptionInputs> spotRate[] = {
      {"Garman-Kohlhagen", GarmanKohlhagenValue, GarmanKohlhagenImpliedPrice,
       GarmanKohlhagenImpliedVolatility, 1e-9, 1e-6},
      {"approximation", ApproximationCurrencyValue, ApproximationCurrencyImpliedPrice,
       ApproximationCurrencyImpliedVolatility, 1e-6, 2e-4},
  };
  // A separate table is needed because the operations take a different input type.
  const OptionOperations<ForwardRateOptionInputs> forwardRate[] = {
      {"forward rate", ForwardRateOptionValue, ForwardRateOptionImpliedPrice,
       ForwardRateOptionImpliedVolatility, 1e-9, 1e-6},
      {"forward rate approximation", ApproximationForwardRateOptionValue,
       ApproximationForwardRateOptionImpliedPrice, ApproximationForwardRateOptionImpliedVolatility,
       1e-6, 2e-4},
  };
  for (const Market& m : kMarkets) {
    for (const auto& operations : spotRate) {
      // The helper sets the option type itself and runs call and put, so the Call passed here has
      // no effect. The member pointer names the field that is blanked and then solved for.
      ExpectImpliedRoundTrips(operations,
                              SpotRateOption(OptionType::Call, m.spot, m.strike, m.volatility,
                                             m.domesticRate, m.foreignRate, m.days),
                              &CurrencyOptionInputs::spot);
    }
    for (const auto& operations : forwardRate) {
      ExpectImpliedRoundTrips(operations,
                              ForwardRateOption(OptionType::Call, m.spot, m.strike, m.volatility,
                                                m.domesticRate, m.days),
                              &ForwardRateOptionInputs::forwardRate);
    }
  }
}

}  // namespace
}  // namespace qvk
