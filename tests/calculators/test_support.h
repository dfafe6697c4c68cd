#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/calendar.h"

namespace qvk {

// A date written as in the forms: day, month, year.
inline DayNumber Day(int day, int month, int year) {
  return DateToDayNumber(static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                         static_cast<std::int16_t>(year));
}

// The date as d.m.yyyy, for the messages of failed checks.
inline std::string DateText(DayNumber n) {
  const Date d = DayNumberToDate(n);
  return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

// Expects valueOn(day) to move by at most `step` from each day to the next, first to last.
template <typename ValueOn>
void ExpectNoJump(DayNumber first, DayNumber last, double step, const ValueOn& valueOn) {
  double previous = valueOn(first);
  for (DayNumber day = first + 1; day <= last; ++day) {
    const double value = valueOn(day);
    EXPECT_NEAR(value, previous, step) << DateText(day);
    previous = value;
  }
}

}  // namespace qvk
