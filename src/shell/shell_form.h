#pragma once
// What the main window needs of the instrument form it holds. The forms of the window layer
// are reached through this, so that the main window's logic does not depend on how a form is
// put together.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/services.h"
#include "state/instrument_state.h"

namespace qvk {

class ShellForm {
 public:
  // Destroying a form stores its fields into InstrumentState and resets InstrumentState,
  // keeping module and kind.
  virtual ~ShellForm() = default;

  // Creates the form's dialog window in the main window's client area and sets it up (which
  // fits the main window around it). False when the window cannot be created.
  virtual bool CreateDialogWindow() = 0;
  // The dialog; only after CreateDialogWindow succeeded.
  virtual Dialog& FormDialog() = 0;
  // A menu or accelerator command, offered to the form (and through it to its focused
  // field) before the main window handles it. True when the form took it.
  virtual bool OnCommand(int command) = 0;
  // Help on the control that has the focus.
  virtual void ShowFieldHelp() = 0;
  // Copies the controls into InstrumentState (before the instrument is saved).
  virtual void StoreFields() = 0;
  // Takes a shown result and its sensitivities off the screen.
  virtual void ClearResult() = 0;
  // The focused control is a real-number or date field (the edit commands work on it).
  virtual bool FocusedIsInputField() const = 0;
  // Activation of the main window: the form remembers its focused control and gets it back.
  virtual void SaveFocus() = 0;
  virtual void RestoreFocus() = 0;
  // The result and the sensitivities on screen as tab-separated lines with their captions;
  // empty while no result is shown.
  virtual std::string ResultText() const { return {}; }
  // The inputs on screen for the chart and the model comparison: true, with the controls
  // stored into a copy of InstrumentState set to the theoretical value, when the form's
  // validation passes for its mode and the theoretical value; otherwise the form has shown its
  // message (as Start would) and `inputs` means nothing.
  virtual bool AnalysisInputs(InstrumentState& /*inputs*/) { return false; }
};

// Constructs the form of a dialog resource ("QVK_AKTIEN_OPTION") for a module inside the main
// window, without its dialog window yet; nullptr when there is no such form.
using FormFactory = std::function<std::unique_ptr<ShellForm>(
    std::string_view resourceName, std::uint8_t module, HostWindow& host)>;

}  // namespace qvk
