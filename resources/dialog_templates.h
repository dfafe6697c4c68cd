#pragma once
// The dialog templates of the forms and dialogs, compiled in.

#include <string_view>

#include "platform/dialog_template.h"

namespace qvk {

// The template with this name ("QVK_AKTIEN_OPTION"), or nullptr.
const DialogTemplate* FindDialogTemplate(std::string_view name);

extern const DialogTemplate kStockOptionDialog;  // "QVK_AKTIEN_OPTION"
extern const DialogTemplate kBondOptionDialog;   // "QVK_RENTEN_OPTION"
extern const DialogTemplate kBondDialog;         // "QVK_RENTEN_ANLEIHE"

}  // namespace qvk
