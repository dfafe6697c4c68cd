#pragma once
// Every engine entry turns its PricingInputs into the same continuous quantities: the time to
// expiry, the continuous interest rate, the dividends and one effective yield that combines
// dividend yield, cost of carry, convenience yield and income yield.

#include "engine/pricing_inputs.h"

namespace qvk {

// How discrete dividends enter a valuation (a dividend yield always enters as a yield).
enum class DividendTreatment {
  // The price is reduced by the present value of the dividends.
  kReducePrice,
  // The present value is formed, but the price passed in is already the price without the
  // dividends (the implied price searches that price and adds the dividends back).
  kPriceExDividend,
  // The dividends, compounded to expiry, become part of the yield; the price stays as it is.
  kYieldToExpiry,
};

struct PreparedInputs {
  double time = 0.0;  // T: years to expiry
  double rate = 0.0;  // r_c = ln(1 + r)
  double spot = 0.0;  // the price of the underlying after the dividend treatment
  double dividendPresentValue = 0.0;  // PV of the scheduled dividends at the valuation date
  // Σ t_i × PV_i over the scheduled dividends: how much the price less PV grows per unit of
  // r_c, which a rate sensitivity must add.
  double dividendDuration = 0.0;
  double dividendYield = 0.0;     // q_d
  double carryCost = 0.0;         // c_c
  double convenienceYield = 0.0;  // y_c
  double incomeYield = 0.0;       // f_c
  double effectiveYield = 0.0;    // q: r_c for a future, else q_d - c_c + y_c + f_c
};

// Years between two day numbers, the day difference taken as a real and divided by 365.25.
double YearFraction(DayNumber from, DayNumber to);

// Prepares the inputs at the given price of the underlying; which leading real holds that price
// depends on the entry. A cost of carry or convenience yield given as an amount up to expiry
// is converted relative to the price after the dividend treatment.
PreparedInputs PrepareInputs(const PricingInputs& inputs, double spot, DividendTreatment treatment);

}  // namespace qvk
