#pragma once
// The implied price and implied volatility of an option operation must reproduce the input
// they invert, whatever the module.

#include <gtest/gtest.h>

#include "engine/pricing_inputs.h"

namespace qvk {

template <typename Inputs>
struct OptionOperations {
  const char* name;
  double (*value)(const Inputs&);
  double (*impliedPrice)(const Inputs&);
  double (*impliedVolatility)(const Inputs&);
  double priceTolerance;       // relative to the underlying's price
  double volatilityTolerance;  // absolute
};

// `underlying` is the member that the implied price solves for. The solved-for quantity is
// set to -1 (an empty field) before each inversion: the inversion must not read it.
template <typename Inputs>
void ExpectImpliedRoundTrips(const OptionOperations<Inputs>& operations, const Inputs& market,
                             double Inputs::*underlying) {
  for (const OptionType type : {OptionType::Call, OptionType::Put}) {
    SCOPED_TRACE(testing::Message()
                 << operations.name << (type == OptionType::Call ? " call" : " put"));
    Inputs in = market;
    in.optionType = type;
    in.optionValue = operations.value(in);

    Inputs withoutPrice = in;
    withoutPrice.*underlying = -1.0;
    EXPECT_NEAR(operations.impliedPrice(withoutPrice), in.*underlying,
                operations.priceTolerance * in.*underlying);

    Inputs withoutVolatility = in;
    withoutVolatility.volatility = -1.0;
    EXPECT_NEAR(operations.impliedVolatility(withoutVolatility), in.volatility,
                operations.volatilityTolerance);
  }
}

}  // namespace qvk
