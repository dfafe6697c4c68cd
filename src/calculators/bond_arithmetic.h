#pragma once
// Fixed-income building blocks of the bond module: coupon dates, accrued interest, price and
// yield of a coupon bond, the conversion factors of three futures exchanges, and the settlement
// of a bond future delivery (invoice amount and implied repo rate).
//
// Two families with different day counts live here and stay apart:
//  - valuation: accrued interest in 30-day months, discounting with an annual yield over actual
//    days / 365.25 (bond window, bond option, bond futures);
//  - settlement: 30E/360 with an ex-coupon rule (future settlement only).
//
// Every coupon date of a bond is maturity − j·m months (j = 0, 1, 2, ...), each formed from the
// maturity itself, so a month-end maturity keeps its day in every longer month and the dates do
// not depend on where a schedule starts. A maturity on 29 February pays on 28 February in a
// common year. No coupon falls after the maturity.
//
// Reals are fractions, not percent. Failures are thrown CalculationErrors or floating-point
// faults that the calculation guard catches.

#include <cstdint>
#include <vector>

#include "engine/calendar.h"

namespace qvk {

enum class CouponFrequency : std::uint8_t { Annual = 0, SemiAnnual = 1, Quarterly = 2 };
enum class ConversionFactorMode : std::uint8_t { DtbBund = 0, LiffeGilts = 1, CbotTBond = 2 };

// Coupon dates around a range: the coupon date on or before the start of the range, and the
// coupon dates after the start up to and including the end, in date order.
struct CouponDates {
  DayNumber previous = kNoDate;
  std::vector<DayNumber> following;
};

struct CouponPeriod {
  double periodDays = 0.0;    // days of a coupon period in 30-day months: 360, 180, 90
  double periodCoupon = 0.0;  // nominal × coupon / coupons per year
};

// Valuation family.

CouponDates CouponSchedule(DayNumber startDate, DayNumber endDate, DayNumber maturity,
                           CouponFrequency frequency);

CouponPeriod CouponPerPeriod(double nominal, double coupon, CouponFrequency frequency);

// Accrued interest in units of the nominal, counted in 30-day months from the previous coupon
// date (whose day 31 counts as 30; the date's own day counts as it is). 0 on a coupon date.
double AccruedInterest(double nominal, double coupon, DayNumber date, DayNumber maturity,
                       CouponFrequency frequency);

// Clean price as a fraction of par for an annual yield Y on an actual/365.25 time scale.
double BondPriceFromYield(double coupon, double yield, DayNumber calcDate, DayNumber maturity,
                          CouponFrequency frequency);

// The annual yield that gives the clean price; never negative: a price above the undiscounted
// cash flows gives 0.
double BondImpliedYield(double price, double coupon, DayNumber calcDate, DayNumber maturity,
                        CouponFrequency frequency);

// The dated cash flows of a bond per unit of nominal, seen from a valuation date.
struct BondCashFlows {
  double couponPerPeriod = 0.0;
  std::vector<double> couponDays;  // days to each coupon before the maturity
  double maturityDays = 0.0;       // days to the maturity, which pays the last coupon and par
};

BondCashFlows BondCashFlowsFrom(DayNumber calcDate, DayNumber maturity, CouponFrequency frequency,
                                double coupon);

// One Newton step on the continuous daily rate y towards the dirty price `target`.
double YieldNewtonStep(double y, double target, const BondCashFlows& flows);

// Conversion factor.

// The earliest date of the chain maturity, maturity − 6 months, maturity − 12 months, ... that
// is still after `date`; the maturity when the date is on or after it.
DayNumber NextSemiAnnualCoupon(DayNumber date, DayNumber maturity);

// Conversion factor of a deliverable bond with coupon c for a futures contract whose notional
// bond has the coupon r, by the rule of the exchange.
double ConversionFactor(double notionalCoupon, double coupon, DayNumber deliveryDate,
                        DayNumber maturity, ConversionFactorMode mode);

// Settlement family (30E/360, ex-coupon rule).

int DayCount(DayNumber date1, DayNumber date2);
double YearBasis(DayNumber date1, DayNumber date2);
DayNumber NextCouponDate(DayNumber date, DayNumber maturity, CouponFrequency frequency);
DayNumber ExCouponDate(DayNumber couponDate);
double CouponPeriodDays(DayNumber date, DayNumber maturity, CouponFrequency frequency);

// Accrued interest per unit of nominal; negative (the interest the buyer is owed back) when the
// date lies strictly between the ex-coupon date and the coupon date.
double SettlementAccruedInterest(DayNumber date, DayNumber maturity, double coupon,
                                 CouponFrequency frequency);

// The delivery of a bond into a futures contract.
struct FutureSettlementInputs {
  double futurePrice = 0.0;  // F, fraction of par
  double nominal = 0.0;      // N
  double notionalCoupon = 0.0;
  double coupon = 0.0;    // of the cheapest-to-deliver bond
  double ctdPrice = 0.0;  // clean price of the cheapest-to-deliver bond, fraction of par
  DayNumber calcDate = kNoDate;
  DayNumber deliveryDate = kNoDate;
  DayNumber maturity = kNoDate;
  CouponFrequency frequency = CouponFrequency::Annual;
  ConversionFactorMode mode = ConversionFactorMode::DtbBund;
};

// Invoice amount in units of the nominal; independent of the calculation date.
double InvoiceAmount(const FutureSettlementInputs& inputs);

// The coupons the holder receives between the purchase on the calculation date and the delivery,
// latest first.
std::vector<DayNumber> RepoCouponDates(DayNumber calcDate, DayNumber deliveryDate,
                                       DayNumber maturity, CouponFrequency frequency);

// Repo rate per year (fraction) earned by buying the bond on the calculation date and delivering
// it into the future.
double ImpliedRepoRate(const FutureSettlementInputs& inputs);

}  // namespace qvk
