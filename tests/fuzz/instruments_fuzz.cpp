// Every kind's valuation on a record of arbitrary content, as a file written by any program
// may hold it: arbitrary doubles, day numbers, flags and model codes go through the checks and
// the calculation guard, which give a finite result or a failed calculation, never a crash,
// a hang or a sanitizer report.

#include <cmath>

#include "engine/calculation_guard.h"
#include "engine/sensitivities.h"
#include "fuzz_input.h"
#include "instruments/instrument.h"
#include "storage/instrument_record.h"

using namespace qvk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const auto instruments = AllInstruments();
  if (instruments.empty()) return 0;
  const InstrumentDefinition& definition = *instruments[input.Byte() % instruments.size()];
  const std::uint8_t modelChoice = input.Byte();
  const std::uint8_t iterations = input.Byte();
  RecordData record{};
  for (std::uint8_t& byte : record) byte = input.Byte();

  InstrumentState state;
  state.iterations = static_cast<std::int16_t>(kMinIterations + iterations % 41);
  RecordDataToState(record, state);
  state.module = definition.module;
  state.kind = definition.kind;
  // Half the inputs keep the stored model code, whatever it is; the others use one the kind
  // offers.
  if ((modelChoice & 1) && !definition.models.empty()) {
    state.model = definition.models[(modelChoice >> 1) % definition.models.size()].code;
  }

  for (const ModeDefinition& mode : definition.modes) {
    ValidateInstrument(definition, state, mode.calcMode);
    double result = 0.0;
    CalculationFailure failure = CalculationFailure::None;
    if (CalculationGuard::Run([&] { return CalculateMode(definition, state, mode.calcMode); },
                              result, failure)) {
      fuzz::Require(std::isfinite(result));
    }
  }
  if (definition.sensitivities != nullptr) {
    Sensitivities values;
    if (CalculationGuard::Run([&] { CalculateSensitivities(definition, state, values); })) {
      for (const double value : {values.delta, values.gamma, values.rho, values.theta,
                                 values.vega, values.omega}) {
        fuzz::Require(std::isfinite(value));
      }
    }
  }
  return 0;
}
