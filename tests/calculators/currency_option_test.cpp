#include <gtest/gtest.h>

#include <cmath>

#include "calculators/currency.h"
#include "option_round_trip.h"

namespace qvk {
namespace {

constexpr DayNumber kCalculationDate = 142000;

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

struct Market {
  double spot, strike, volatility, domesticRate, foreignRate;
  int days;
};
constexpr Market kMarkets[] = {
    {1.6925, 1.70, 0.12, 0.09, 0.055, 180},
    {0.85, 0.80, 0.20, 0.03, 0.08, 417},
    {150.0, 160.0, 0.15, 0.05, 0.05, 1000},
};

TEST(CurrencyOption, PutCallParityDiscountsTheSpotAtTheForeignRate) {
  for (const Market& m : kMarkets) {
    const double t = m.days / 365.25;
    const double call = GarmanKohlhagenValue(SpotRateOption(
        OptionType::Call, m.spot, m.strike, m.volatility, m.domesticRate, m.foreignRate, m.days));
    const double put = GarmanKohlhagenValue(SpotRateOption(
        OptionType::Put, m.spot, m.strike, m.volatility, m.domesticRate, m.foreignRate, m.days));
    EXPECT_NEAR(
        call - put,
        m.spot * std::pow(1 + m.foreignRate, -t) - m.strike * std::pow(1 + m.domesticRate, -t),
        1e-12 * m.spot)
        << m.days;
  }
}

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

// With the forward rate held, the value of the European option depends on rd through the
// discounting alone. The approximation takes the same Rho from its own value.
TEST(CurrencyOption, ForwardRateRhoIsTheDerivativeByTheDomesticRate) {
  for (const Market& m : kMarkets) {
    for (const OptionType type : {OptionType::Call, OptionType::Put}) {
      SCOPED_TRACE(testing::Message() << "days " << m.days << " type " << static_cast<int>(type));
      const auto at = [&](double rate) {
        return ForwardRateOption(type, m.spot, m.strike, m.volatility, rate, m.days);
      };
      const double t = m.days / 365.25;

      Sensitivities closedForm;
      const double value = ForwardRateOptionSensitivities(at(m.domesticRate), closedForm);
      EXPECT_EQ(value, ForwardRateOptionValue(at(m.domesticRate)));
      EXPECT_DOUBLE_EQ(closedForm.rho, -t * value / (1 + m.domesticRate));
      const double h = 1e-5;
      const double numerical = (ForwardRateOptionValue(at(m.domesticRate + h)) -
                                ForwardRateOptionValue(at(m.domesticRate - h))) /
                               (2 * h);
      EXPECT_NEAR(closedForm.rho, numerical, 1e-7 * std::abs(numerical));

      Sensitivities approximation;
      const double american =
          ApproximationForwardRateOptionSensitivities(at(m.domesticRate), approximation);
      EXPECT_EQ(american, ApproximationForwardRateOptionValue(at(m.domesticRate)));
      EXPECT_DOUBLE_EQ(approximation.rho, -t * american / (1 + m.domesticRate));
    }
  }
}

TEST(CurrencyOption, ImpliedPriceAndVolatilityReproduceTheirInputs) {
  const OptionOperations<CurrencyOptionInputs> spotRate[] = {
      {"Garman-Kohlhagen", GarmanKohlhagenValue, GarmanKohlhagenImpliedPrice,
       GarmanKohlhagenImpliedVolatility, 1e-9, 1e-6},
      {"approximation", ApproximationCurrencyValue, ApproximationCurrencyImpliedPrice,
       ApproximationCurrencyImpliedVolatility, 1e-6, 2e-4},
  };
  const OptionOperations<ForwardRateOptionInputs> forwardRate[] = {
      {"forward rate", ForwardRateOptionValue, ForwardRateOptionImpliedPrice,
       ForwardRateOptionImpliedVolatility, 1e-9, 1e-6},
      {"forward rate approximation", ApproximationForwardRateOptionValue,
       ApproximationForwardRateOptionImpliedPrice, ApproximationForwardRateOptionImpliedVolatility,
       1e-6, 2e-4},
  };
  for (const Market& m : kMarkets) {
    for (const auto& operations : spotRate) {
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
