/*
 * Looks up a dialog template by name with a linear scan over a fixed table of pointers, so the
 * caller gets the shared constant itself, not a copy.
 */
#include "resources/dialog_templates.h"

namespace qvk {

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  // A new template must be entered here as well as declared in the header, or a lookup of its name
  // ends in nullptr.
  static const DialogTemplate* const kTemplates[] = {
      &kStockOptionDialog,     &kStockFutureDialog,     &kStockFutureOptionDialog,
      &kCommodityFutureDialog, &kCommodityOptionDialog,
      &kCurrencyOptionDialog,  &kCurrencyForwardRateDialog, &kCurrencyFutureDialog,
      &kCurrencyFutureOptionDialog,
      &kBondOptionDialog,      &kBondDialog, &kBondFutureOptionDialog,
      &kBondFutureDialog,      &kNotionalFutureDialog, &kFutureSettlementDialog,
      &kOpenDialog,            &kSaveDialog,            &kDeleteDialog,
      &kRenameListDialog,      &kRenameTitleDialog,     &kImportPreviewDialog,
  };
  for (const DialogTemplate* dialogTemplate : kTemplates) {
    if (dialogTemplate->name == name) return dialogTemplate;
  }
  return nullptr;
}

}  // namespace qvk
