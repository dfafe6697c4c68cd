#pragma once
// The resources of the main window: its menu, its accelerator table and the about box.

#include "platform/dialog_template.h"
#include "platform/frame_window.h"

namespace qvk {

extern const MenuTemplate kMainMenu;              // "QVK_MENU"
extern const AcceleratorTable kMainAccelerators;  // "QVK_ACCELERATOR_TABLE"
extern const DialogTemplate kAboutDialog;         // "VUR_IDIZOVU"

}  // namespace qvk
