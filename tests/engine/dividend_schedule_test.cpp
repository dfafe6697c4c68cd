/*
 * Checks how BuildDividendSchedule lays out dividends between the valuation date and expiry from
 * up to four amounts, the next dividend date and a frequency. Entry 0 holds the next date as given
 * with amount 0, and the dividends follow from entry 1 on. An amount of -1 means that none was
 * entered.
 */
#include "engine/dividend_schedule.h"

#include <gtest/gtest.h>

#include <vector>

#include "example_inputs.h"

namespace qvk {
namespace {

struct Expected {
  DayNumber date;
  double amount;
};

void ExpectScheduled(const DividendSchedule& schedule, DayNumber next,
                     const std::vector<Expected>& expected) {
  // The count must be asserted first, because the loop below reads as many entries as are expected
  // and would otherwise run past the end of a shorter schedule.
  ASSERT_EQ(schedule.Count(), static_cast<int>(expected.size()));
  EXPECT_EQ(schedule.entries[0].date, next);
  EXPECT_EQ(schedule.entries[0].amount, 0.0);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(schedule.entries[i + 1].date, expected[i].date) << "dividend " << i + 1;
    // Exact comparison is right here, since amounts are carried over and not calculated.
    EXPECT_EQ(schedule.entries[i + 1].amount, expected[i].amount) << "dividend " << i + 1;
  }
}

constexpr auto kQuarterly = DividendFrequency::Quarterly;

TEST(DividendSchedule, QuarterlyDividendsUpToExpiry) {
  // Steps of three months reach 10 November 1992; the following one, 10 February 1993, lies after
  // expiry.
  const DayNumber next = Day(10, 5, 1992);
  ExpectScheduled(
      BuildDividendSchedule(5, -1, -1, -1, Day(10, 11, 1991), Day(31, 12, 1992), next, kQuarterly),
      next, {{Day(10, 5, 1992), 5}, {Day(10, 8, 1992), 5}, {Day(10, 11, 1992), 5}});
}

TEST(DividendSchedule, ADividendOnTheValuationDateIsNotScheduled) {
  // The next date equals the valuation date, so the first dividend is three months later, yet
  // entry 0 still records the date as given.
  const DayNumber next = Day(10, 11, 1991);
  ExpectScheduled(
      BuildDividendSchedule(5, -1, -1, -1, Day(10, 11, 1991), Day(31, 12, 1992), next, kQuarterly),
      next,
      {{Day(10, 2, 1992), 5},
       {Day(10, 5, 1992), 5},
       {Day(10, 8, 1992), 5},
       {Day(10, 11, 1992), 5}});
}

TEST(DividendSchedule, DatesStepFromTheMonthEndAndTheLastAmountRepeats) {
  // Each date is stepped from the one before, not from the first. Once 29 February 1992 has
  // shortened the day to 29, it stays so in May and August. The fourth amount serves for all later
  // dividends.
  const DayNumber next = Day(31, 5, 1991);
  ExpectScheduled(
      BuildDividendSchedule(1, 2, 3, 4, Day(1, 1, 1991), Day(31, 8, 1992), next, kQuarterly), next,
      {{Day(31, 5, 1991), 1},
       {Day(31, 8, 1991), 2},
       {Day(30, 11, 1991), 3},
       {Day(29, 2, 1992), 4},
       {Day(29, 5, 1992), 4},
       {Day(29, 8, 1992), 4}});
}

TEST(DividendSchedule, AMissingFirstAmountIsZeroAndLaterOnesRepeat) {
  // The last dividend falls on the expiry date itself and is still included. The first -1 counts
  // as zero because no earlier amount exists, while the later ones take over the 3.
  const DayNumber next = Day(1, 3, 1992);
  ExpectScheduled(BuildDividendSchedule(-1, 3, -1, -1, Day(1, 1, 1992), Day(1, 3, 1997), next,
                                        DividendFrequency::Annual),
                  next,
                  {{Day(1, 3, 1992), 0},
                   {Day(1, 3, 1993), 3},
                   {Day(1, 3, 1994), 3},
                   {Day(1, 3, 1995), 3},
                   {Day(1, 3, 1996), 3},
                   {Day(1, 3, 1997), 3}});
}

TEST(DividendSchedule, NothingIsScheduledWithoutADateInTheOptionsLife) {
  const DayNumber valuation = Day(10, 11, 1991);
  const DayNumber expiry = Day(31, 12, 1992);
  // Day number 0 is a real date, 1 January 1600, but is treated like a missing one: stepping on
  // from it would otherwise reach dates within the option's life.
  for (const DayNumber next : {kNoDate, DayNumber{0}, Day(1, 1, 1993)}) {
    const DividendSchedule schedule =
        BuildDividendSchedule(5, 5, 5, 5, valuation, expiry, next, kQuarterly);
    EXPECT_EQ(schedule.Count(), 0) << next;
    EXPECT_EQ(schedule.entries[0].date, next);
  }
}

TEST(DividendSchedule, GrowsWithADistantExpiry) {
  // Quarterly over 40 years: 160 dividends.
  const DividendSchedule schedule = BuildDividendSchedule(
      1, -1, -1, -1, Day(1, 1, 1990), Day(31, 12, 2029), Day(15, 2, 1990), kQuarterly);
  // A shorter schedule must end the test here, before entry 160 is read.
  ASSERT_EQ(schedule.Count(), 160);
  EXPECT_EQ(schedule.entries[160].date, Day(15, 11, 2029));
  EXPECT_EQ(schedule.entries[160].amount, 1.0);
}

TEST(DividendSchedule, StopsAtTheEndOfTheCalendar) {
  // The step after 31 December 3999 leaves the calendar; that date lies after every expiry.
  const DividendSchedule schedule =
      BuildDividendSchedule(2, -1, -1, -1, Day(1, 1, 3990), Day(31, 12, 3999), Day(31, 12, 1990),
                            DividendFrequency::Annual);
  // The next date lies 2000 years before the valuation, so the annual dates from 1990 to 3989 are
  // passed over without an entry and the ten from 3990 to 3999 remain.
  ASSERT_EQ(schedule.Count(), 10);
  EXPECT_EQ(schedule.entries[10].date, Day(31, 12, 3999));
}

}  // namespace
}  // namespace qvk
