#pragma once
// The instrument forms of the window layer, as the main window builds them.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/services.h"
#include "shell/shell_form.h"
#include "state/instrument_state.h"
#include "windows/instrument_window.h"

namespace qvk {

// A form of the program: its dialog resource and its class, and where a resource serves forms
// of two modules, the module of this one.
inline constexpr std::uint8_t kEveryModule = 0xFF;
struct FormEntry {
  std::string_view resourceName;
  FormConstructor construct;
  std::uint8_t module = kEveryModule;
};

// Every form the program has (the others follow with their instruments).
std::span<const FormEntry> InstrumentFormTable();

// The decimals the form of the module and kind shows the result of the mode in (the decimals
// of the mode's result field); none when no form of the program values that kind and mode.
std::optional<int> FormResultDecimals(std::uint8_t module, std::uint8_t kind,
                                      std::uint8_t calcMode);

// Builds the form of a dialog resource with the program's services and InstrumentState.
FormFactory InstrumentForms(PlatformServices services, InstrumentState& state);

}  // namespace qvk
