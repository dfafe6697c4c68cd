#pragma once
// The instrument forms of the window layer, as the main window builds them.

#include <span>
#include <string_view>

#include "platform/services.h"
#include "shell/shell_form.h"
#include "state/instrument_state.h"
#include "windows/instrument_window.h"

namespace qvk {

// A form of the program: its dialog resource and its class.
struct FormEntry {
  std::string_view resourceName;
  FormConstructor construct;
};

// Every form the program has (the others follow with their instruments).
std::span<const FormEntry> InstrumentFormTable();

// Builds the form of a dialog resource with the program's services and InstrumentState.
FormFactory InstrumentForms(PlatformServices services, InstrumentState& state);

}  // namespace qvk
