#pragma once
// Commodity futures and options. A commodity's forward price grows with the interest rate and
// the cost of carry (storage, insurance) and shrinks with the convenience yield of holding the
// physical good. Each of the two carries is given either relative, as a rate per year, or
// absolute, as an amount per unit up to the delivery date (for an option: the expiry date).
// Rates are annually compounded fractions. Failures (a logarithm of a number that is not
// positive, a term of zero where a rate per year is implied) are arithmetic faults for the
// calculation guard; the option operations fail as the engine's entries do.

#include "engine/calendar.h"
#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

// The inputs of a commodity future. Each implied operation solves for one member and ignores
// the value it holds.
struct CommodityFutureInputs {
  double spot = 0.0;              // S
  double futurePrice = 0.0;       // F, the target of the implied operations
  double rate = 0.0;              // r
  double carryCost = 0.0;         // rate per year or amount per unit, after carryCostIsRate
  double convenienceYield = 0.0;  // rate per year or amount per unit, after convenienceYieldIsRate
  DayNumber calculationDate = kNoDate;
  DayNumber deliveryDate = kNoDate;
  bool carryCostIsRate = true;
  bool convenienceYieldIsRate = true;
};

// F = S × e^((ρ + κ − γ) T) + (a − b) × e^(ρ T), with ρ = ln(1 + r), κ = ln(1 + cc) for a relative
// cost of carry and a = cc for an absolute one (the other of the two is 0), γ and b likewise for
// the convenience yield, and T the years to delivery. An absolute amount is counted at the
// calculation date and carried to delivery at the interest rate alone.
double CommodityFutureFairPrice(const CommodityFutureInputs& inputs);

// Each solves the fair price equation for its quantity, given F and the others.
double CommodityFutureImpliedSpot(const CommodityFutureInputs& inputs);
double CommodityFutureImpliedRate(const CommodityFutureInputs& inputs);
// A rate per year or an amount per unit, as the carry's own flag says.
double CommodityFutureImpliedCostOfCarry(const CommodityFutureInputs& inputs);
double CommodityFutureImpliedConvenienceYield(const CommodityFutureInputs& inputs);

// Returns the fair price and sets its derivatives: Delta by S, Rho by r, Theta by the years to
// delivery; Gamma and Vega are 0; Omega is Delta × S / F, or 0 when F is 0.
double CommodityFutureSensitivities(const CommodityFutureInputs& inputs,
                                    Sensitivities& sensitivities);

// An option on the commodity itself. The value and sensitivities read spot, strike and
// volatility; the implied price reads optionValue, strike and volatility; the implied volatility
// optionValue, spot and strike. An absolute carry is an amount per unit up to expiryDate, which the
// engine turns into a rate over the option's life; a carry that is not positive counts as none.
struct CommodityOptionInputs {
  OptionType optionType = OptionType::Call;
  double spot = 0.0;              // S
  double strike = 0.0;            // K
  double volatility = 0.0;        // σ per year
  double optionValue = 0.0;       // V, the target of the implied operations
  double rate = 0.0;              // r
  double carryCost = 0.0;         // rate per year or amount per unit, after carryCostIsRate
  double convenienceYield = 0.0;  // rate per year or amount per unit, after convenienceYieldIsRate
  DayNumber calculationDate = kNoDate;
  DayNumber expiryDate = kNoDate;
  bool carryCostIsRate = true;
  bool convenienceYieldIsRate = true;
};

// European closed form.
double CommodityOptionValue(const CommodityOptionInputs& inputs);
double CommodityOptionImpliedPrice(const CommodityOptionInputs& inputs);  // S
double CommodityOptionImpliedVolatility(const CommodityOptionInputs& inputs);
double CommodityOptionSensitivities(const CommodityOptionInputs& inputs,
                                    Sensitivities& sensitivities);

// American approximation.
double ApproximationCommodityOptionValue(const CommodityOptionInputs& inputs);
double ApproximationCommodityOptionImpliedPrice(const CommodityOptionInputs& inputs);  // S
double ApproximationCommodityOptionImpliedVolatility(const CommodityOptionInputs& inputs);
double ApproximationCommodityOptionSensitivities(const CommodityOptionInputs& inputs,
                                                 Sensitivities& sensitivities);

}  // namespace qvk
