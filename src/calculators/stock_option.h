#pragma once
// The stock option calculator: value, implied share price, implied volatility and sensitivities
// of a call or put on a share, for the four models of the stock option form.
//
//   "Black/Scholes-Modell"                              BlackScholesStock...
//   "Analytisches Approximationsmodell"                 ApproximationStock...
//   "Binomialmodell"                                    BinomialCallValue / BinomialPutValue and
//                                                       the Binomial... operations, yieldModel false
//   "Binomialmodell mit konstanter Dividendenrendite"   YieldBinomialCallValue /
//                                                       YieldBinomialPutValue and the Binomial...
//                                                       operations, yieldModel true
//
// The closed form and the approximation hand the inputs to the pricing engine. The binomial
// models value American options on the lattice: "Binomialmodell" treats up to two dividends as
// cash amounts and more as a proportion of the share price; the yield model always takes the
// proportion.
//
// Every operation returns one real; sensitivities come back through the output argument. No
// operation shows a message or reports an error code: run each under CalculationGuard, which
// fails the calculation on an arithmetic fault or a CalculationError.

#include "calculators/stock_dividends.h"
#include "engine/calendar.h"
#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// Rates, volatilities and yields are fractions, not percent. Each operation reads the members
// it needs and ignores the others.
struct StockOptionInputs {
  OptionType optionType = OptionType::Call;
  double spot = 0.0;         // share price S ("Kurs")
  double strike = 0.0;       // K ("Basispreis")
  double volatility = 0.0;   // per year
  double rate = 0.0;         // per year, annually compounded
  double optionValue = 0.0;  // the option price that the implied price and volatility reproduce
  // The binomial models never use the dividend yield.
  StockDividendInputs dividends;
  DayNumber calculationDate = kNoDate;
  DayNumber expiryDate = kNoDate;
  int steps = 0;  // lattice steps of the binomial models, 15 to 55
};

// "Black/Scholes-Modell": the European option in closed form.
double BlackScholesStockValue(const StockOptionInputs& inputs);
double BlackScholesStockImpliedPrice(const StockOptionInputs& inputs);       // from optionValue
double BlackScholesStockImpliedVolatility(const StockOptionInputs& inputs);  // from optionValue
double BlackScholesStockSensitivities(const StockOptionInputs& inputs,
                                      Sensitivities& sensitivities);         // returns the value

// "Analytisches Approximationsmodell": the American option by the quadratic approximation.
double ApproximationStockValue(const StockOptionInputs& inputs);
double ApproximationStockImpliedPrice(const StockOptionInputs& inputs);
double ApproximationStockImpliedVolatility(const StockOptionInputs& inputs);
double ApproximationStockSensitivities(const StockOptionInputs& inputs,
                                       Sensitivities& sensitivities);

// American call and put on the lattice; optionType is not read.
double BinomialCallValue(const StockOptionInputs& inputs);
double BinomialPutValue(const StockOptionInputs& inputs);
double YieldBinomialCallValue(const StockOptionInputs& inputs);
double YieldBinomialPutValue(const StockOptionInputs& inputs);

// The share price (cum dividend, never negative) at which the binomial value of optionType
// equals optionValue: five Newton steps from the closed-form implied price. yieldModel selects
// the yield model.
double BinomialImpliedPrice(const StockOptionInputs& inputs, bool yieldModel);

// The volatility at which the binomial value equals optionValue, by 13 halvings of the
// interval 0.0001 to 1: always strictly inside it, next to the nearer bound when no volatility
// of the interval reproduces the price.
double BinomialImpliedVolatility(const StockOptionInputs& inputs, bool yieldModel);

// Returns the binomial value and its sensitivities: Delta, Gamma and Theta from the nodes of
// the first two steps, Rho and Vega from lattices re-built with the rate and the volatility
// raised by 0.0001. Theta is per year of time to expiry, Rho and Vega per 1.00 of rate and
// volatility.
double BinomialSensitivities(const StockOptionInputs& inputs, bool yieldModel,
                             Sensitivities& sensitivities);

}  // namespace qvk
