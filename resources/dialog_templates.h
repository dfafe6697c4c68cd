#pragma once
// The dialog templates of the forms and dialogs, compiled in.

#include <string_view>

#include "platform/dialog_template.h"

namespace qvk {

// A template with the size, font and controls of `base` under its own name and caption (the
// options on a future of the other modules have the controls of the stock one).
constexpr DialogTemplate RenamedTemplate(const DialogTemplate& base, std::string_view name,
                                         std::string_view caption) {
  return {name, caption, base.width, base.height, base.fontName, base.fontPoints, base.controls};
}

// The template with this name ("QVK_AKTIEN_OPTION"), or nullptr.
const DialogTemplate* FindDialogTemplate(std::string_view name);

extern const DialogTemplate kStockOptionDialog;  // "QVK_AKTIEN_OPTION"
extern const DialogTemplate kStockFutureDialog;  // "QVK_AKTIEN_FUTURE"
extern const DialogTemplate kStockFutureOptionDialog;  // "QVK_AKTIEN_OF"
extern const DialogTemplate kCommodityFutureDialog;  // "QVK_WAREN_FUTURE"
extern const DialogTemplate kCommodityOptionDialog;  // "QVK_WAREN_OPTION"
extern const DialogTemplate kCurrencyOptionDialog;       // "QVK_DEVISEN_OPTION"
extern const DialogTemplate kCurrencyForwardRateDialog;  // "QVK_DEVISEN_TERMIN"
extern const DialogTemplate kCurrencyFutureDialog;       // "QVK_DEVISEN_FUTURE"
extern const DialogTemplate kCurrencyFutureOptionDialog;  // "QVK_DEVISEN_OF"
extern const DialogTemplate kBondOptionDialog;   // "QVK_RENTEN_OPTION"
extern const DialogTemplate kBondDialog;         // "QVK_RENTEN_ANLEIHE"
extern const DialogTemplate kBondFutureOptionDialog;  // "QVK_RENTEN_OF"
extern const DialogTemplate kBondFutureDialog;  // "QVK_RENTEN_FUTURE"
extern const DialogTemplate kNotionalFutureDialog;  // "QVK_RENTEN_FFA"
extern const DialogTemplate kFutureSettlementDialog;  // "QVK_RENTEN_FA"

// The dialogs of the file commands.
extern const DialogTemplate kOpenDialog;         // "QVK_DATEI_LADEN"
extern const DialogTemplate kSaveDialog;         // "QVK_DATEI_SICHERN"
extern const DialogTemplate kDeleteDialog;       // "QVK_DATEI_LOESCHEN"
extern const DialogTemplate kRenameListDialog;   // "QVK_DATEI_UM"
extern const DialogTemplate kRenameTitleDialog;  // "QVK_UMBENENNEN"
// Before an import: every line of the file, the bad ones in red with their message.
extern const DialogTemplate kImportPreviewDialog;  // "QVK_IMPORT_VORSCHAU"

}  // namespace qvk
