// The bond arithmetic against an independent library: coupon dates generated backwards from the
// maturity, the 30E/360 day count, and the dirty price of a bond from an annual yield on an
// actual/365.25 time scale.

#include <gtest/gtest.h>

#include <ql/instruments/bonds/fixedratebond.hpp>
#include <ql/interestrate.hpp>
#include <ql/pricingengines/bond/bondfunctions.hpp>
#include <ql/settings.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual36525.hpp>
#include <ql/time/daycounters/actualactual.hpp>
#include <ql/time/daycounters/thirty360.hpp>
#include <ql/time/schedule.hpp>
#include <vector>

#include "calculators/bond_arithmetic.h"

namespace qvk {
namespace {

namespace ql = QuantLib;

// The conversion goes through day, month and year, so the comparison does not depend on how either
// side numbers its days.
ql::Date ToLibrary(DayNumber day) {
  const Date d = DayNumberToDate(day);
  return ql::Date(d.day, static_cast<ql::Month>(d.month), d.year);
}

DayNumber FromLibrary(const ql::Date& d) {
  return DateToDayNumber(static_cast<std::int16_t>(d.dayOfMonth()),
                         static_cast<std::int16_t>(d.month()), static_cast<std::int16_t>(d.year()));
}

struct Frequencies {
  CouponFrequency ours;
  ql::Frequency library;
};

// Each row must pair the same coupon interval on both sides, since the tests pass one half to each
// implementation and compare the results.
constexpr Frequencies kFrequencies[] = {{CouponFrequency::Annual, ql::Annual},
                                        {CouponFrequency::SemiAnnual, ql::Semiannual},
                                        {CouponFrequency::Quarterly, ql::Quarterly}};

// Regular coupon periods back from the maturity; the first period starts 40 years before it.
ql::Schedule LibrarySchedule(DayNumber maturity, ql::Frequency frequency) {
  const ql::Date end = ToLibrary(maturity);
  // The null calendar and the unadjusted convention keep dates that fall on weekends. With the
  // end-of-month flag false, half-yearly coupons back from 30 April fall on 30 October, not 31
  // October.
  return ql::Schedule(end - ql::Period(40, ql::Years), end, ql::Period(frequency),
                      ql::NullCalendar(), ql::Unadjusted, ql::Unadjusted,
                      ql::DateGeneration::Backward, false);
}

// Mostly month ends, where stepping back by months has to shorten the day: a year before 29
// February 2024 is 28 February 2023. 15 June is the plain case.
const DayNumber kMaturities[] = {
    DateToDayNumber(31, 8, 2003), DateToDayNumber(31, 12, 2030), DateToDayNumber(29, 2, 2024),
    DateToDayNumber(30, 4, 2025), DateToDayNumber(15, 6, 2020),  DateToDayNumber(30, 5, 2028),
    DateToDayNumber(28, 2, 2027),
};

TEST(BondCrossCheck, CouponDatesBackFromTheMaturity) {
  // The latest maturity, in 2030, has a library schedule from 1990, so every schedule begins
  // before this date and no expected coupon is missing.
  const DayNumber start = DateToDayNumber(17, 11, 1995);
  for (const DayNumber maturity : kMaturities) {
    for (const Frequencies& f : kFrequencies) {
      const ql::Schedule schedule = LibrarySchedule(maturity, f.library);
      std::vector<DayNumber> expected;
      for (const ql::Date& d : schedule.dates()) {
        // Strictly later: a coupon falling on the start date itself is not expected. The maturity,
        // the schedule's last date, is.
        if (FromLibrary(d) > start) expected.push_back(FromLibrary(d));
      }
      EXPECT_EQ(CouponSchedule(start, maturity, maturity, f.ours).following, expected);
    }
  }
}

TEST(BondCrossCheck, ThirtyEDayCount) {
  const ql::Thirty360 european(ql::Thirty360::European);
  const DayNumber first = DateToDayNumber(1, 1, 1999);
  for (DayNumber a = first; a < first + 800; a += 7) {
    // The end date also starts at the first day, so it often precedes the other date and negative
    // counts are compared too. Both ranges include 29 February 2000.
    for (DayNumber b = first; b < first + 1200; b += 3) {
      ASSERT_EQ(DayCount(a, b), european.dayCount(ToLibrary(a), ToLibrary(b)));
    }
  }
  // Over more than 91 years, beyond a 16-bit count.
  EXPECT_EQ(DayCount(DateToDayNumber(2, 1, 1901), DateToDayNumber(31, 12, 2199)),
            european.dayCount(ql::Date(2, ql::January, 1901), ql::Date(31, ql::December, 2199)));
}

TEST(BondCrossCheck, DirtyPriceFromTheYield) {
  // 28 February 2002 is itself a coupon date for some of the bonds, such as the half-yearly one
  // maturing on 31 August 2003.
  const DayNumber calcDates[] = {DateToDayNumber(17, 11, 2001), DateToDayNumber(28, 2, 2002),
                                 DateToDayNumber(1, 9, 2002)};
  for (const DayNumber maturity : kMaturities) {
    for (const Frequencies& f : kFrequencies) {
      const ql::Schedule schedule = LibrarySchedule(maturity, f.library);
      for (const double coupon : {0.0, 0.045, 0.11}) {
        // Regular periods all: each coupon is the annual coupon over the frequency.
        const ql::FixedRateBond bond(0, 100.0, schedule, {coupon},
                                     ql::ActualActual(ql::ActualActual::ISMA, schedule),
                                     ql::Unadjusted);
        for (const DayNumber calcDate : calcDates) {
          if (calcDate >= maturity) continue;
          for (const double yield : {0.0, 0.03, 0.17}) {
            const ql::InterestRate rate(yield, ql::Actual36525(), ql::Compounded, ql::Annual);
            // The library quotes per 100 nominal, the functions under test per 1.
            const double library =
                ql::BondFunctions::dirtyPrice(bond, rate, ToLibrary(calcDate)) / 100.0;
            // The price from the yield excludes accrued interest, so it is added back before
            // comparing with a dirty price.
            const double ours = BondPriceFromYield(coupon, yield, calcDate, maturity, f.ours) +
                                AccruedInterest(1.0, coupon, calcDate, maturity, f.ours);
            EXPECT_NEAR(ours, library, 1e-12);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace qvk
