/*
 * Puts the shared instrument inputs back to their starting values, but lets a valid iteration
 * count survive.
 */
#include "state/instrument_state.h"

namespace qvk {

void InstrumentState::Reset(DayNumber today) {
  module = 0;
  kind = 0;
  optionType = 0;
  exerciseStyle = 0;
  model = 1;
  calcMode = 0;
  flags.fill(0);
  sensitivitiesWanted = 0;
  date1 = kNoDate;
  calculationDate = today;
  date3 = kNoDate;
  date4 = kNoDate;
  date5 = kNoDate;
  // A count from 15 to 55 is kept; 60 would become 30.
  if (iterations < kMinIterations || iterations > kMaxIterations) iterations = kDefaultIterations;
  spare = 1;
  reals.fill(kEmptyReal);
  reals[15] = 0.0;
}

}  // namespace qvk
