#pragma once
// The instrument forms of the window layer, as the main window builds them.

#include "platform/services.h"
#include "shell/shell_form.h"
#include "state/instrument_state.h"

namespace qvk {

// Builds the form of a dialog resource with the program's services and InstrumentState.
FormFactory InstrumentForms(PlatformServices services, InstrumentState& state);

}  // namespace qvk
