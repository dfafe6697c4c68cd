#include "calculators/bond_arithmetic.h"

#include <cmath>
#include <cstdint>

#include "engine/calculation_guard.h"
#include "engine/numerics.h"

namespace qvk {

namespace {

// Newton steps of the yield search run until the yield no longer changes; long, high-yield and
// low-coupon bonds need more steps than short ones, none needs anywhere near this many.
constexpr int kMaxYieldSteps = 100;

struct Frequency {
  int perYear;  // coupons per year
  int months;   // months per coupon period
};

Frequency FrequencyOf(CouponFrequency frequency) {
  switch (frequency) {
    case CouponFrequency::Annual:
      return {1, 12};
    case CouponFrequency::SemiAnnual:
      return {2, 6};
    case CouponFrequency::Quarterly:
      return {4, 3};
  }
  throw CalculationError("unknown coupon frequency");
}

DayNumber DayOf(int day, int month, int year) {
  return DateToDayNumber(static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                         static_cast<std::int16_t>(year));
}

// Coupon date j of a bond: maturity − j·months, formed from the maturity itself.
DayNumber CouponDate(DayNumber maturity, int j, int months) {
  const DayNumber date = AddMonths(maturity, -j * months, 0);
  if (date == kNoDate) throw CalculationError("coupon date outside the calendar");
  return date;
}

int MonthIndex(DayNumber day) {
  const Date date = DayNumberToDate(day);
  return 12 * date.year + date.month - 1;
}

// The number of coupon dates after `date`, which is also the index j of the latest coupon date
// on or before it; 0 when the date is on or after the maturity.
int CouponsAfter(DayNumber date, DayNumber maturity, int months) {
  if (date >= maturity) return 0;
  // A coupon date in a later calendar month than the date lies after it, so every j with
  // j·months below the distance in months is after the date and the walk can skip them.
  const int monthsApart = MonthIndex(maturity) - MonthIndex(date);
  int j = monthsApart > 0 ? (monthsApart - 1) / months + 1 : 1;
  while (CouponDate(maturity, j, months) > date) ++j;
  return j;
}

// Index of the first coupon date on or after `date`; the maturity's (0) when the date is after it.
int NextCouponIndex(DayNumber date, DayNumber maturity, int months) {
  const int j = CouponsAfter(date, maturity, months);
  if (j == 0 || CouponDate(maturity, j, months) == date) return j;
  return j - 1;
}

// The ex-coupon period of a coupon runs from the day after its ex-coupon date to the day before
// the coupon: a bond sold then goes without the coupon.
bool InExCouponPeriod(DayNumber date, DayNumber couponDate) {
  return ExCouponDate(couponDate) < date && date < couponDate;
}

struct ValueAndSlope {
  double value;  // dirty value per unit of nominal
  double slope;  // its derivative by the continuous daily rate
};

ValueAndSlope Discounted(double y, const BondCashFlows& flows) {
  const double c = flows.couponPerPeriod;
  const double t = flows.maturityDays;
  const double last = (1.0 + c) * std::exp(-y * t);
  ValueAndSlope result{last, -t * last};
  for (const double days : flows.couponDays) {
    const double coupon = c * std::exp(-y * days);
    result.value += coupon;
    result.slope -= days * coupon;
  }
  return result;
}

int HalfYearsToNextCoupon(DayNumber date, DayNumber maturity) {
  const int after = CouponsAfter(date, maturity, 6);
  return after > 0 ? after - 1 : 0;
}

double DtbConversionFactor(double r, double c, DayNumber deliveryDate, DayNumber maturity) {
  const Date delivery = DayNumberToDate(deliveryDate);
  const Date end = DayNumberToDate(maturity);
  const DayNumber tenth = DayOf(10, delivery.month, delivery.year);
  int n = DateDifference(tenth, maturity).years;
  int k = end.month - delivery.month - (end.day < 10 ? 1 : 0);
  if (k < 0) k += 12;
  double f = k / 12.0;
  if (k == 0) {
    f = 1.0;
    n -= 1;
  }
  const double v = 1.0 + r;
  const double vn = IntPower(v, -n);
  return ((c / r) * (v - vn) + vn) / Power(v, f) - (1.0 - f) * c;
}

double LiffeConversionFactor(double r, double c, DayNumber deliveryDate, DayNumber maturity) {
  const int n = HalfYearsToNextCoupon(deliveryDate, maturity);
  const DayNumber next = CouponDate(maturity, n, 6);
  const Date delivery = DayNumberToDate(deliveryDate);
  const double x = next - DayOf(1, delivery.month, delivery.year);
  const double v = 1.0 + r / 2.0;
  const double vn = IntPower(v, -n);
  return (c / 2.0 + (c / r) * (1.0 - vn) + vn) / Power(v, x / 182.5) -
         (c / 2.0) * (182.625 - x) / 182.5;
}

// The exchange rounds the time from the first day of the delivery month to the maturity down to
// whole quarters; an odd quarter is valued three months before the first of the half-years.
double CbotConversionFactor(double r, double c, DayNumber deliveryDate, DayNumber maturity) {
  const Date delivery = DayNumberToDate(deliveryDate);
  const Date end = DayNumberToDate(maturity);
  const int quarters = (12 * (end.year - delivery.year) + end.month - delivery.month) / 3;
  const int n = quarters / 2;
  const double v = 1.0 + r / 2.0;
  double p = IntPower(v, -n);
  double vi = 1.0;
  for (int i = 1; i <= n; ++i) {
    vi *= v;
    p += (c / 2.0) / vi;
  }
  if (quarters % 2 == 1) return (p + c / 2.0) / std::sqrt(v) - c / 4.0;
  return p;
}

}  // namespace

CouponDates CouponSchedule(DayNumber startDate, DayNumber endDate, DayNumber maturity,
                           CouponFrequency frequency) {
  const int months = FrequencyOf(frequency).months;
  int j = CouponsAfter(startDate, maturity, months);
  CouponDates schedule;
  schedule.previous = CouponDate(maturity, j, months);
  schedule.following.reserve(static_cast<std::size_t>(j));
  while (j > 0) {
    const DayNumber date = CouponDate(maturity, --j, months);
    if (date > endDate) break;
    schedule.following.push_back(date);
  }
  return schedule;
}

CouponPeriod CouponPerPeriod(double nominal, double coupon, CouponFrequency frequency) {
  const int perYear = FrequencyOf(frequency).perYear;
  return {360.0 / perYear, nominal * coupon / perYear};
}

double AccruedInterest(double nominal, double coupon, DayNumber date, DayNumber maturity,
                       CouponFrequency frequency) {
  const DayNumber previous = CouponSchedule(date, date, maturity, frequency).previous;
  if (date == maturity || date == previous) return 0.0;
  const Date p = DayNumberToDate(previous);
  const Date a = DayNumberToDate(date);
  const int days = (p.day <= 30 ? 30 - p.day : 0) + a.day +
                   30 * (12 * (a.year - p.year) + a.month - p.month - 1);
  const CouponPeriod period = CouponPerPeriod(nominal, coupon, frequency);
  return days / period.periodDays * period.periodCoupon;
}

BondCashFlows BondCashFlowsFrom(DayNumber calcDate, DayNumber maturity, CouponFrequency frequency,
                                double coupon) {
  const CouponDates schedule = CouponSchedule(calcDate, maturity, maturity, frequency);
  BondCashFlows flows;
  flows.couponPerPeriod = coupon / FrequencyOf(frequency).perYear;
  flows.maturityDays = maturity - calcDate;
  // The last coupon is paid with the redemption on the maturity.
  if (!schedule.following.empty()) {
    flows.couponDays.reserve(schedule.following.size() - 1);
    for (std::size_t i = 0; i + 1 < schedule.following.size(); ++i) {
      flows.couponDays.push_back(schedule.following[i] - calcDate);
    }
  }
  return flows;
}

double BondPriceFromYield(double coupon, double yield, DayNumber calcDate, DayNumber maturity,
                          CouponFrequency frequency) {
  const BondCashFlows flows = BondCashFlowsFrom(calcDate, maturity, frequency, coupon);
  const double y = std::log(1.0 + yield) / 365.25;
  return Discounted(y, flows).value - AccruedInterest(1.0, coupon, calcDate, maturity, frequency);
}

double YieldNewtonStep(double y, double target, const BondCashFlows& flows) {
  const ValueAndSlope g = Discounted(y, flows);
  return y - (g.value - target) / g.slope;
}

double BondImpliedYield(double price, double coupon, DayNumber calcDate, DayNumber maturity,
                        CouponFrequency frequency) {
  const BondCashFlows flows = BondCashFlowsFrom(calcDate, maturity, frequency, coupon);
  const double target = price + AccruedInterest(1.0, coupon, calcDate, maturity, frequency);
  // The yield is kept at 0 or above: a price above the undiscounted cash flows yields 0.
  double y = 0.0;
  double before = -1.0;
  for (int step = 0; step < kMaxYieldSteps; ++step) {
    const double next = MaxOf(YieldNewtonStep(y, target, flows), 0.0);
    // Settled: no change, or a swing between two neighbouring reals in the last digit.
    if (next == y || next == before) break;
    before = y;
    y = next;
  }
  return std::exp(365.25 * y) - 1.0;
}

DayNumber NextSemiAnnualCoupon(DayNumber date, DayNumber maturity) {
  return CouponDate(maturity, HalfYearsToNextCoupon(date, maturity), 6);
}

double ConversionFactor(double notionalCoupon, double coupon, DayNumber deliveryDate,
                        DayNumber maturity, ConversionFactorMode mode) {
  switch (mode) {
    case ConversionFactorMode::DtbBund:
      return DtbConversionFactor(notionalCoupon, coupon, deliveryDate, maturity);
    case ConversionFactorMode::LiffeGilts:
      return LiffeConversionFactor(notionalCoupon, coupon, deliveryDate, maturity);
    case ConversionFactorMode::CbotTBond:
      return CbotConversionFactor(notionalCoupon, coupon, deliveryDate, maturity);
  }
  throw CalculationError("unknown conversion factor mode");
}

int DayCount(DayNumber date1, DayNumber date2) {
  const Date a = DayNumberToDate(date1);
  const Date b = DayNumberToDate(date2);
  const int d1 = a.day == 31 ? 30 : a.day;
  const int d2 = b.day == 31 ? 30 : b.day;
  return d2 + 30 * (b.month - a.month) + 360 * (b.year - a.year) - d1;
}

double YearBasis(DayNumber /*date1*/, DayNumber /*date2*/) {
  return 360.0;
}

DayNumber NextCouponDate(DayNumber date, DayNumber maturity, CouponFrequency frequency) {
  const int months = FrequencyOf(frequency).months;
  return CouponDate(maturity, NextCouponIndex(date, maturity, months), months);
}

DayNumber ExCouponDate(DayNumber couponDate) {
  const Date coupon = DayNumberToDate(couponDate);
  if (coupon.day >= 17) return DayOf(15, coupon.month, coupon.year);
  const int month = coupon.month == 1 ? 12 : coupon.month - 1;
  const int year = coupon.month == 1 ? coupon.year - 1 : coupon.year;
  if (coupon.day >= 3) {
    const int last = DaysInMonth(static_cast<std::int16_t>(month), static_cast<std::int16_t>(year));
    return DayOf(last < 30 ? last : 30, month, year);
  }
  return DayOf(15, month, year);
}

double CouponPeriodDays(DayNumber /*date*/, DayNumber /*maturity*/, CouponFrequency frequency) {
  return 360.0 / FrequencyOf(frequency).perYear;
}

double SettlementAccruedInterest(DayNumber date, DayNumber maturity, double coupon,
                                 CouponFrequency frequency) {
  const Frequency period = FrequencyOf(frequency);
  const int j = NextCouponIndex(date, maturity, period.months);
  const DayNumber next = CouponDate(maturity, j, period.months);
  if (next == date) return 0.0;
  int days = DayCount(CouponDate(maturity, j + 1, period.months), date);
  if (InExCouponPeriod(date, next)) days = -DayCount(date, next);
  return days * coupon / (period.perYear * CouponPeriodDays(date, maturity, frequency));
}

double InvoiceAmount(const FutureSettlementInputs& in) {
  const double factor =
      ConversionFactor(in.notionalCoupon, in.coupon, in.deliveryDate, in.maturity, in.mode);
  return in.nominal *
         (in.futurePrice * factor +
          SettlementAccruedInterest(in.deliveryDate, in.maturity, in.coupon, in.frequency));
}

std::vector<DayNumber> RepoCouponDates(DayNumber calcDate, DayNumber deliveryDate,
                                       DayNumber maturity, CouponFrequency frequency) {
  const int months = FrequencyOf(frequency).months;
  const int j = NextCouponIndex(deliveryDate, maturity, months);
  const DayNumber atDelivery = CouponDate(maturity, j, months);
  std::vector<DayNumber> dates;
  // The first coupon from the delivery on still goes to the holder who bought before it when it
  // is paid on the delivery day or the delivery falls in its ex-coupon period.
  if (calcDate < atDelivery &&
      (atDelivery == deliveryDate || InExCouponPeriod(deliveryDate, atDelivery))) {
    dates.push_back(atDelivery);
  }
  for (int k = j + 1;; ++k) {
    const DayNumber date = CouponDate(maturity, k, months);
    if (date <= calcDate) break;
    dates.push_back(date);
  }
  // Bought ex-coupon: the next coupon goes to the seller.
  const DayNumber afterPurchase = NextCouponDate(calcDate, maturity, frequency);
  if (InExCouponPeriod(calcDate, afterPurchase) && !dates.empty()) dates.pop_back();
  return dates;
}

double ImpliedRepoRate(const FutureSettlementInputs& in) {
  const double factor =
      ConversionFactor(in.notionalCoupon, in.coupon, in.deliveryDate, in.maturity, in.mode);
  const std::vector<DayNumber> dates =
      RepoCouponDates(in.calcDate, in.deliveryDate, in.maturity, in.frequency);
  const double c = in.coupon / FrequencyOf(in.frequency).perYear;
  const double invoice =
      in.futurePrice * factor + c * static_cast<double>(dates.size()) +
      SettlementAccruedInterest(in.deliveryDate, in.maturity, in.coupon, in.frequency);
  const double purchase =
      in.ctdPrice + SettlementAccruedInterest(in.calcDate, in.maturity, in.coupon, in.frequency);
  const double basis = YearBasis(in.calcDate, in.deliveryDate);
  const double t = DayCount(in.calcDate, in.deliveryDate) / basis;
  double interestOnCoupons = 0.0;
  for (const DayNumber date : dates)
    interestOnCoupons += c * DayCount(date, in.deliveryDate) / basis;
  return (invoice - purchase) / (purchase * t - interestOnCoupons);
}

}  // namespace qvk
