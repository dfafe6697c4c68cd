#pragma once
// The inputs of the instrument on screen. One record for the whole program: a form fills its
// controls from it when it is built and stores its controls into it before every calculation
// and when it is destroyed; the data file, the defaults file and the import copy it.
//
// Rates, yields and volatilities are kept in percent as typed. A real holds -1.0 when its
// field was empty and -25.0 when the field held text that is not a number.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/calendar.h"
#include "engine/number_text.h"

namespace qvk {

// kEmptyReal (-1.0): the field was empty; kInvalidReal (-25.0): it held text that is not a
// number (engine/number_text.h).

// The title of an instrument that has not been saved or opened under a title.
inline constexpr std::string_view kUnnamedTitle = "<unbenannt>";

inline constexpr int kMinIterations = 15;
inline constexpr int kMaxIterations = 55;
inline constexpr int kDefaultIterations = 30;

struct InstrumentState {
  std::uint8_t module = 0;         // 0 Aktien, 1 Renten, 2 Waren, 3 Devisen
  std::uint8_t kind = 0;           // 0 option, 1 future/forward, 2 notional future, 3 option on
                                   // a future, 4 bond, 5 future settlement, 6 forward-rate option
  std::uint8_t optionType = 0;     // 0 call, 1 put
  std::uint8_t exerciseStyle = 0;  // 0 american, 1 european
  std::uint8_t model = 1;
  std::uint8_t calcMode = 0;
  std::array<std::uint8_t, 7> flags{};  // flag7 .. flag13, per form
  std::uint8_t sensitivitiesWanted = 0;
  DayNumber date1 = kNoDate;
  DayNumber calculationDate = kNoDate;
  DayNumber date3 = kNoDate;
  DayNumber date4 = kNoDate;
  DayNumber date5 = kNoDate;
  std::int16_t iterations = kDefaultIterations;
  std::int16_t spare = 1;
  std::array<double, 18> reals{};  // r0 .. r17, per form

  // flag7 .. flag13 by their numbers.
  std::uint8_t& Flag(int number) { return flags.at(static_cast<std::size_t>(number - 7)); }
  std::uint8_t Flag(int number) const { return flags.at(static_cast<std::size_t>(number - 7)); }

  // Resets every field to its initial value; module and kind become 0 and the calculation
  // date becomes today. Whoever resets while a form exists keeps module and kind itself.
  void Reset(DayNumber today);
};

}  // namespace qvk
