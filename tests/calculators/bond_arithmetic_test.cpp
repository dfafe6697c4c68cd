#include "calculators/bond_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calculators/test_support.h"
#include "engine/calculation_guard.h"

namespace qvk {
namespace {

constexpr CouponFrequency kFrequencies[] = {CouponFrequency::Annual, CouponFrequency::SemiAnnual,
                                            CouponFrequency::Quarterly};

TEST(CouponSchedule, DatesComeFromTheMaturity) {
  // A month-end maturity keeps its day in every month that has it.
  const CouponDates august = CouponSchedule(Day(1, 1, 2002), Day(31, 8, 2003), Day(31, 8, 2003),
                                            CouponFrequency::SemiAnnual);
  EXPECT_EQ(august.previous, Day(31, 8, 2001));
  EXPECT_EQ(august.following, (std::vector<DayNumber>{Day(28, 2, 2002), Day(31, 8, 2002),
                                                      Day(28, 2, 2003), Day(31, 8, 2003)}));

  const CouponDates december = CouponSchedule(Day(1, 1, 2001), Day(31, 12, 2002), Day(31, 12, 2002),
                                              CouponFrequency::SemiAnnual);
  EXPECT_EQ(december.previous, Day(31, 12, 2000));
  EXPECT_EQ(december.following, (std::vector<DayNumber>{Day(30, 6, 2001), Day(31, 12, 2001),
                                                        Day(30, 6, 2002), Day(31, 12, 2002)}));

  // 29 February pays on 28 February in a common year.
  const CouponDates leap =
      CouponSchedule(Day(1, 3, 2001), Day(1, 3, 2004), Day(29, 2, 2004), CouponFrequency::Annual);
  EXPECT_EQ(leap.previous, Day(28, 2, 2001));
  EXPECT_EQ(leap.following,
            (std::vector<DayNumber>{Day(28, 2, 2002), Day(28, 2, 2003), Day(29, 2, 2004)}));

  // The end of the range cuts the list; a start on a coupon date makes it the previous one.
  const CouponDates cut = CouponSchedule(Day(15, 3, 2000), Day(15, 3, 2001), Day(15, 9, 2010),
                                         CouponFrequency::Quarterly);
  EXPECT_EQ(cut.previous, Day(15, 3, 2000));
  EXPECT_EQ(cut.following, (std::vector<DayNumber>{Day(15, 6, 2000), Day(15, 9, 2000),
                                                   Day(15, 12, 2000), Day(15, 3, 2001)}));
}

TEST(CouponSchedule, SameDatesWhateverTheStart) {
  const DayNumber maturity = Day(31, 5, 2030);
  for (const CouponFrequency frequency : kFrequencies) {
    const std::vector<DayNumber> all =
        CouponSchedule(Day(1, 1, 1990), maturity, maturity, frequency).following;
    for (int year = 1991; year < 2030; ++year) {
      const std::vector<DayNumber> later =
          CouponSchedule(Day(17, 7, year), maturity, maturity, frequency).following;
      ASSERT_LE(later.size(), all.size());
      EXPECT_TRUE(std::equal(later.begin(), later.end(), all.end() - later.size())) << year;
    }
  }
}

TEST(CouponSchedule, GrowsPastAThousandDates) {
  const DayNumber maturity = Day(1, 1, 2100);
  const CouponDates schedule =
      CouponSchedule(Day(2, 1, 1800), maturity, maturity, CouponFrequency::Quarterly);
  EXPECT_EQ(schedule.following.size(), 1200u);
  EXPECT_EQ(schedule.previous, Day(1, 1, 1800));
  EXPECT_EQ(schedule.following.back(), maturity);
}

TEST(AccruedInterest, ZeroOnEveryCouponDate) {
  const DayNumber maturities[] = {Day(15, 6, 2012), Day(28, 2, 2013), Day(29, 2, 2012),
                                  Day(29, 8, 2012), Day(30, 4, 2012), Day(31, 12, 2012),
                                  Day(31, 8, 2012), Day(31, 3, 2012)};
  for (const DayNumber maturity : maturities) {
    for (const CouponFrequency frequency : kFrequencies) {
      const std::vector<DayNumber> dates =
          CouponSchedule(Day(1, 1, 2000), maturity, maturity, frequency).following;
      for (const DayNumber date : dates) {
        EXPECT_EQ(AccruedInterest(100.0, 0.07, date, maturity, frequency), 0.0) << DateText(date);
        EXPECT_EQ(SettlementAccruedInterest(date, maturity, 0.07, frequency), 0.0)
            << DateText(date);
        // One day later interest has accrued.
        if (date != maturity) {
          EXPECT_GT(AccruedInterest(100.0, 0.07, date + 1, maturity, frequency), 0.0);
        }
      }
    }
  }
}

TEST(AccruedInterest, ThirtyDayMonths) {
  struct Case {
    DayNumber date, maturity;
    CouponFrequency frequency;
    int days;
  };
  const Case cases[] = {
      // The previous coupon on the 31st counts as the 30th; the date's own 31st counts.
      {Day(31, 3, 2005), Day(31, 12, 2010), CouponFrequency::Annual, 91},
      {Day(30, 3, 2005), Day(31, 12, 2010), CouponFrequency::Annual, 90},
      {Day(1, 1, 2005), Day(31, 12, 2010), CouponFrequency::Annual, 1},
      // 30 June of a 31 December maturity: 31 August is 61 days after it.
      {Day(31, 8, 2005), Day(31, 12, 2010), CouponFrequency::SemiAnnual, 61},
      // February is a 30-day month too.
      {Day(15, 3, 2005), Day(28, 2, 2010), CouponFrequency::Annual, 17},
      {Day(9, 8, 2005), Day(10, 8, 2010), CouponFrequency::Quarterly, 89},
      {Day(11, 5, 2005), Day(10, 8, 2010), CouponFrequency::Quarterly, 1},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(AccruedInterest(100.0, 0.06, c.date, c.maturity, c.frequency),
                     c.days * 100.0 * 0.06 / 360.0)
        << DateText(c.date);
  }
}

// The clean price of a two-year annual bond, discounting each cash flow by (1 + Y)^(days/365.25).
TEST(BondPrice, DiscountsActualDaysWithTheAnnualYield) {
  const double price =
      BondPriceFromYield(0.06, 0.08, Day(15, 9, 2000), Day(15, 3, 2002), CouponFrequency::Annual);
  const double dirty =
      0.06 * std::pow(1.08, -181.0 / 365.25) + 1.06 * std::pow(1.08, -546.0 / 365.25);
  EXPECT_NEAR(price, dirty - 0.06 * 180.0 / 360.0, 1e-14);
}

TEST(BondYield, RoundTripsOverTheGrid) {
  const DayNumber calcDate = Day(17, 11, 2003);
  const double coupons[] = {0.0, 0.025, 0.06, 0.12};
  const DayNumber maturities[] = {Day(1, 12, 2003), Day(30, 6, 2004),  Day(31, 12, 2008),
                                  Day(29, 2, 2016), Day(17, 11, 2023), Day(31, 10, 2033)};
  const double yields[] = {0.0, 0.001, 0.05, 0.10, 0.15, 0.20};
  for (const CouponFrequency frequency : kFrequencies) {
    for (const double coupon : coupons) {
      for (const DayNumber maturity : maturities) {
        for (const double yield : yields) {
          const double price = BondPriceFromYield(coupon, yield, calcDate, maturity, frequency);
          EXPECT_NEAR(BondImpliedYield(price, coupon, calcDate, maturity, frequency), yield, 1e-9)
              << "coupon " << coupon << " maturity " << DateText(maturity) << " frequency "
              << static_cast<int>(frequency);
        }
      }
    }
  }
}

TEST(BondYield, LongZeroBondAtAHighYield) {
  // Five Newton steps from 0 leave this yield more than half a percentage point low.
  const DayNumber calcDate = Day(1, 7, 2000);
  const DayNumber maturity = Day(1, 7, 2030);
  const double price = BondPriceFromYield(0.0, 0.15, calcDate, maturity, CouponFrequency::Annual);
  EXPECT_NEAR(price, std::pow(1.15, -10957.0 / 365.25), 1e-15);
  EXPECT_NEAR(BondImpliedYield(price, 0.0, calcDate, maturity, CouponFrequency::Annual), 0.15,
              1e-12);
}

TEST(BondYield, NeverNegative) {
  const DayNumber calcDate = Day(1, 7, 2000);
  const DayNumber maturity = Day(1, 7, 2010);
  // Ten coupons of 5 and the redemption: 1.5 undiscounted.
  EXPECT_EQ(BondImpliedYield(1.6, 0.05, calcDate, maturity, CouponFrequency::Annual), 0.0);
  EXPECT_EQ(BondImpliedYield(1.8, 0.05, calcDate, maturity, CouponFrequency::Annual), 0.0);
  EXPECT_GT(BondImpliedYield(1.49, 0.05, calcDate, maturity, CouponFrequency::Annual), 0.0);
}

// The DTB factor is the price at the notional coupon of the bond's coupons at f, f + 1, ...,
// f + n years after the delivery and the redemption at f + n, less the interest accrued since
// the coupon f − 1 years before it.
TEST(ConversionFactor, DtbCounts) {
  struct Case {
    DayNumber delivery, maturity;
    int n;
    double f;
  };
  const Case cases[] = {
      {Day(20, 3, 2001), Day(15, 7, 2011), 10, 4.0 / 12.0},
      // Maturity in the delivery month on or after the 10th: a whole year to the next coupon.
      {Day(1, 3, 2001), Day(10, 3, 2011), 9, 1.0},
      {Day(31, 3, 2001), Day(31, 3, 2011), 9, 1.0},
      // Day below 10 one month before the delivery month.
      {Day(10, 3, 2001), Day(5, 2, 2011), 9, 10.0 / 12.0},
      {Day(10, 3, 2001), Day(9, 3, 2011), 9, 11.0 / 12.0},
  };
  const double r = 0.06;
  const double c = 0.075;
  for (const Case& k : cases) {
    double expected = 0.0;
    for (int i = 0; i <= k.n; ++i) expected += c * std::pow(1.0 + r, -(i + k.f));
    expected += std::pow(1.0 + r, -(k.n + k.f)) - (1.0 - k.f) * c;
    EXPECT_NEAR(ConversionFactor(r, c, k.delivery, k.maturity, ConversionFactorMode::DtbBund),
                expected, 1e-13)
        << DateText(k.maturity);
  }
  // A bond with the notional coupon and a whole year to its next coupon is worth par.
  EXPECT_NEAR(
      ConversionFactor(r, r, Day(1, 3, 2001), Day(10, 3, 2011), ConversionFactorMode::DtbBund), 1.0,
      1e-14);
}

// The LIFFE factor discounts the bond's own half-yearly cash flows from the next coupon Cn at
// half the notional coupon, then from Cn back to the first day of the delivery month.
TEST(ConversionFactor, LiffeCountsHalfYearsFromTheNextCoupon) {
  struct Case {
    DayNumber delivery, maturity;
    int n;     // half-years from Cn to the maturity
    double x;  // days from the first of the delivery month to Cn
  };
  const Case cases[] = {
      {Day(15, 6, 2001), Day(7, 12, 2015), 28, 189},
      {Day(1, 6, 2001), Day(25, 6, 2010), 18, 24},
      // A delivery on a coupon date looks to the following coupon.
      {Day(25, 6, 2001), Day(25, 6, 2010), 17, 207},
      {Day(10, 3, 2001), Day(31, 8, 2011), 20, 183},
  };
  const double r = 0.07;
  const double c = 0.09;
  for (const Case& k : cases) {
    const double v = 1.0 + r / 2.0;
    double atNext = 0.0;
    for (int i = 0; i <= k.n; ++i) atNext += (c / 2.0) * std::pow(v, -i);
    atNext += std::pow(v, -k.n);
    const double expected = atNext / std::pow(v, k.x / 182.5) - (c / 2.0) * (182.625 - k.x) / 182.5;
    EXPECT_NEAR(ConversionFactor(r, c, k.delivery, k.maturity, ConversionFactorMode::LiffeGilts),
                expected, 1e-13)
        << DateText(k.maturity);
  }
}

TEST(ConversionFactor, CbotPublishedFactors) {
  // 6 % notional, delivery March 2001.
  EXPECT_NEAR(ConversionFactor(0.06, 0.10, Day(1, 3, 2001), Day(15, 5, 2021),
                               ConversionFactorMode::CbotTBond),
              1.4623, 5e-5);
  EXPECT_NEAR(ConversionFactor(0.06, 0.08, Day(30, 3, 2001), Day(15, 7, 2019),
                               ConversionFactorMode::CbotTBond),
              1.2199, 5e-5);
  // The day within the delivery month and of the maturity's month play no part.
  EXPECT_EQ(ConversionFactor(0.06, 0.08, Day(1, 3, 2001), Day(1, 7, 2019),
                             ConversionFactorMode::CbotTBond),
            ConversionFactor(0.06, 0.08, Day(31, 3, 2001), Day(31, 7, 2019),
                             ConversionFactorMode::CbotTBond));
  // An even number of quarters with the notional coupon is par.
  EXPECT_NEAR(ConversionFactor(0.06, 0.06, Day(1, 3, 2001), Day(15, 3, 2021),
                               ConversionFactorMode::CbotTBond),
              1.0, 1e-14);
}

TEST(ConversionFactor, NotionalCouponZeroFails) {
  for (const ConversionFactorMode mode :
       {ConversionFactorMode::DtbBund, ConversionFactorMode::LiffeGilts}) {
    double result = -7.0;
    EXPECT_FALSE(CalculationGuard::Run(
        [&] { return ConversionFactor(0.0, 0.06, Day(1, 3, 2001), Day(15, 5, 2011), mode); },
        result));
    EXPECT_EQ(result, -7.0);
  }
}

TEST(NextSemiAnnualCoupon, FirstChainDateAfterTheDate) {
  const DayNumber maturity = Day(31, 8, 2011);
  EXPECT_EQ(NextSemiAnnualCoupon(Day(1, 3, 2001), maturity), Day(31, 8, 2001));
  EXPECT_EQ(NextSemiAnnualCoupon(Day(31, 8, 2001), maturity), Day(28, 2, 2002));
  EXPECT_EQ(NextSemiAnnualCoupon(Day(27, 2, 2002), maturity), Day(28, 2, 2002));
  EXPECT_EQ(NextSemiAnnualCoupon(Day(1, 3, 2011), maturity), maturity);
  EXPECT_EQ(NextSemiAnnualCoupon(maturity, maturity), maturity);
}

TEST(DayCount, ThirtyE) {
  struct Case {
    DayNumber from, to;
    int days;
  };
  const Case cases[] = {
      {Day(31, 1, 2001), Day(28, 2, 2001), 28},
      {Day(28, 2, 2001), Day(31, 3, 2001), 32},
      {Day(30, 6, 2000), Day(31, 12, 2000), 180},
      {Day(31, 5, 2000), Day(30, 6, 2000), 30},
      {Day(15, 3, 2001), Day(10, 3, 2001), -5},
      {Day(1, 1, 2000), Day(1, 1, 2000), 0},
      // More than 91 years is more than a 16-bit count holds.
      {Day(1, 1, 1900), Day(1, 1, 2000), 36000},
      {Day(1, 1, 1700), Day(31, 12, 3999), 827999},
  };
  for (const Case& c : cases) EXPECT_EQ(DayCount(c.from, c.to), c.days);
  EXPECT_EQ(YearBasis(Day(1, 1, 2000), Day(1, 1, 2001)), 360.0);
  EXPECT_EQ(CouponPeriodDays(Day(1, 1, 2000), Day(1, 1, 2010), CouponFrequency::Quarterly), 90.0);
}

TEST(NextCouponDate, OnOrAfterTheDate) {
  const DayNumber maturity = Day(31, 12, 2010);
  const CouponFrequency semi = CouponFrequency::SemiAnnual;
  EXPECT_EQ(NextCouponDate(Day(1, 6, 2005), maturity, semi), Day(30, 6, 2005));
  EXPECT_EQ(NextCouponDate(Day(30, 6, 2005), maturity, semi), Day(30, 6, 2005));
  EXPECT_EQ(NextCouponDate(Day(1, 7, 2005), maturity, semi), Day(31, 12, 2005));
  EXPECT_EQ(NextCouponDate(Day(31, 12, 2005), maturity, semi), Day(31, 12, 2005));
  EXPECT_EQ(NextCouponDate(Day(1, 7, 2010), maturity, semi), maturity);
  EXPECT_EQ(NextCouponDate(Day(1, 7, 2011), maturity, semi), maturity);
}

TEST(ExCouponDate, Table) {
  struct Case {
    DayNumber coupon, ex;
  };
  const Case cases[] = {
      {Day(20, 3, 2001), Day(15, 3, 2001)},  {Day(17, 6, 2001), Day(15, 6, 2001)},
      {Day(31, 8, 2001), Day(15, 8, 2001)},  {Day(16, 5, 2001), Day(30, 4, 2001)},
      {Day(10, 3, 2001), Day(28, 2, 2001)},  {Day(10, 3, 2000), Day(29, 2, 2000)},
      {Day(3, 7, 2001), Day(30, 6, 2001)},   {Day(10, 8, 2001), Day(30, 7, 2001)},
      {Day(10, 1, 2001), Day(30, 12, 2000)}, {Day(2, 3, 2001), Day(15, 2, 2001)},
      {Day(1, 3, 2001), Day(15, 2, 2001)},   {Day(1, 1, 2001), Day(15, 12, 2000)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExCouponDate(c.coupon), c.ex) << DateText(c.coupon);
  }
}

TEST(SettlementAccruedInterest, SignsAroundTheExCouponDate) {
  // Coupons on 15 July, ex-coupon on 30 June.
  const DayNumber maturity = Day(15, 7, 2010);
  const CouponFrequency annual = CouponFrequency::Annual;
  const double c = 0.06;
  struct Case {
    DayNumber date;
    int days;
  };
  const Case cases[] = {
      {Day(15, 1, 2005), 180}, {Day(30, 6, 2005), 345}, {Day(1, 7, 2005), -14},
      {Day(14, 7, 2005), -1},  {Day(15, 7, 2005), 0},   {Day(16, 7, 2005), 1},
  };
  for (const Case& k : cases) {
    EXPECT_DOUBLE_EQ(SettlementAccruedInterest(k.date, maturity, c, annual), k.days * c / 360.0)
        << DateText(k.date);
  }
  // Month-end coupons accrue from the maturity's own chain: 31 August after 28 February.
  EXPECT_DOUBLE_EQ(
      SettlementAccruedInterest(Day(10, 3, 2005), Day(31, 8, 2010), c, CouponFrequency::SemiAnnual),
      12 * c / 360.0);
}

FutureSettlementInputs CbotDelivery() {
  return {.futurePrice = 0.95,
          .nominal = 250000.0,
          .notionalCoupon = 0.06,
          .coupon = 0.10,
          .ctdPrice = 1.40,
          .calcDate = Day(15, 1, 2001),
          .deliveryDate = Day(1, 3, 2001),
          .maturity = Day(15, 5, 2021),
          .frequency = CouponFrequency::SemiAnnual,
          .mode = ConversionFactorMode::CbotTBond};
}

TEST(InvoiceAmount, FuturePriceTimesFactorPlusAccruedInterest) {
  FutureSettlementInputs in = CbotDelivery();
  const double factor = ConversionFactor(0.06, 0.10, in.deliveryDate, in.maturity, in.mode);
  // 106 days from the coupon of 15 November to the delivery on 1 March.
  const double invoice = InvoiceAmount(in);
  EXPECT_NEAR(invoice, 250000.0 * (0.95 * factor + 106 * 0.10 / 360.0), 1e-9);
  for (const DayNumber calcDate : {kNoDate, Day(1, 3, 2001), Day(2, 2, 1999)}) {
    in.calcDate = calcDate;
    EXPECT_EQ(InvoiceAmount(in), invoice);
  }
}

TEST(RepoCouponDates, CouponsTheHolderReceives) {
  // Coupons on 15 January and 15 July; ex-coupon on 30 December and 30 June.
  const DayNumber maturity = Day(15, 7, 2010);
  const CouponFrequency semi = CouponFrequency::SemiAnnual;
  using Dates = std::vector<DayNumber>;
  struct Case {
    DayNumber calcDate, deliveryDate;
    Dates dates;
  };
  const Case cases[] = {
      {Day(1, 2, 2005), Day(10, 3, 2006), Dates{Day(15, 1, 2006), Day(15, 7, 2005)}},
      // Delivery in the ex-coupon period: the coupon after it is still received.
      {Day(1, 2, 2005), Day(5, 7, 2006),
       Dates{Day(15, 7, 2006), Day(15, 1, 2006), Day(15, 7, 2005)}},
      // And so is a coupon on the delivery day.
      {Day(1, 2, 2005), Day(15, 7, 2006),
       Dates{Day(15, 7, 2006), Day(15, 1, 2006), Day(15, 7, 2005)}},
      // A coupon on the purchase day goes to the seller.
      {Day(15, 7, 2005), Day(10, 3, 2006), Dates{Day(15, 1, 2006)}},
      {Day(15, 7, 2006), Day(15, 7, 2006), Dates{}},
      // Bought ex-coupon: the first coupon goes to the seller.
      {Day(5, 7, 2005), Day(10, 3, 2006), Dates{Day(15, 1, 2006)}},
      {Day(5, 7, 2005), Day(15, 7, 2005), Dates{}},
      {Day(5, 7, 2005), Day(10, 7, 2005), Dates{}},
      {Day(1, 8, 2005), Day(1, 9, 2005), Dates{}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RepoCouponDates(c.calcDate, c.deliveryDate, maturity, semi), c.dates)
        << DateText(c.calcDate) << " to " << DateText(c.deliveryDate);
  }
  // Month-end coupons stay on the maturity's day.
  EXPECT_EQ(RepoCouponDates(Day(1, 1, 2005), Day(1, 3, 2006), Day(31, 12, 2010), semi),
            (Dates{Day(31, 12, 2005), Day(30, 6, 2005)}));
  // The 30th before a coupon on the 31st lies in the ex-coupon period even though no 30E day
  // separates the two: bought then, the coupon goes to the seller; delivered then, it is still
  // received.
  EXPECT_EQ(RepoCouponDates(Day(30, 12, 2004), Day(1, 3, 2006), Day(31, 12, 2010), semi),
            (Dates{Day(31, 12, 2005), Day(30, 6, 2005)}));
  EXPECT_EQ(RepoCouponDates(Day(1, 1, 2005), Day(30, 12, 2005), Day(31, 12, 2010), semi),
            (Dates{Day(31, 12, 2005), Day(30, 6, 2005)}));
}

TEST(RepoCouponDates, GrowsPastFourHundredDates) {
  EXPECT_EQ(
      RepoCouponDates(Day(2, 1, 1800), Day(2, 1, 1950), Day(1, 1, 2100), CouponFrequency::Quarterly)
          .size(),
      600u);
}

TEST(ImpliedRepoRate, CarryOfTheBondToDelivery) {
  // Annual coupons on 15 March; the factor is 1: the notional coupon and a whole year to the
  // next coupon. The delivery on 10 March falls in the ex-coupon period, so the coupon is
  // received and the interest of the five days to it is owed back.
  const FutureSettlementInputs in{.futurePrice = 1.0,
                                  .notionalCoupon = 0.06,
                                  .coupon = 0.06,
                                  .ctdPrice = 1.0,
                                  .calcDate = Day(15, 12, 2000),
                                  .deliveryDate = Day(10, 3, 2001),
                                  .maturity = Day(15, 3, 2011),
                                  .frequency = CouponFrequency::Annual,
                                  .mode = ConversionFactorMode::DtbBund};
  const double purchase = 1.0 + 270 * 0.06 / 360.0;
  const double invoice = 1.0 + 0.06 - 5 * 0.06 / 360.0;
  const double expected = (invoice - purchase) / (purchase * 85 / 360.0 + 0.06 * 5 / 360.0);
  EXPECT_NEAR(ImpliedRepoRate(in), expected, 1e-13);
}

TEST(ImpliedRepoRate, NoJumpAtACouponOnTheDeliveryDay) {
  FutureSettlementInputs in = CbotDelivery();
  // A whole coupon of 5 % over four months would move the rate by about 0.1.
  ExpectNoJump(Day(12, 5, 2001), Day(18, 5, 2001), 0.005, [&](DayNumber delivery) {
    in.deliveryDate = delivery;
    return ImpliedRepoRate(in);
  });
}

TEST(ImpliedRepoRate, DeliveryOnThePurchaseDayFails) {
  FutureSettlementInputs in = CbotDelivery();
  in.calcDate = in.deliveryDate;
  double result = -7.0;
  EXPECT_FALSE(CalculationGuard::Run([&] { return ImpliedRepoRate(in); }, result));
  EXPECT_EQ(result, -7.0);
}

}  // namespace
}  // namespace qvk
