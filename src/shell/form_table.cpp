/*
 * Looks up the dialog resource and the caption prefix of an instrument in constant tables that are
 * indexed directly by the codes, so rows and columns must stay in the order of the module and kind
 * codes.
 */
#include "shell/form_table.h"

#include <algorithm>
#include <array>

namespace qvk {
namespace {

using KindRow = std::array<std::string_view, kKindCount>;

// By module code, then kind code. The commodity option on a future uses the stock dialog.
constexpr std::array<KindRow, kModuleCount> kForms = {{
    {"QVK_AKTIEN_OPTION", "QVK_AKTIEN_FUTURE", "", "QVK_AKTIEN_OF", "", "", ""},
    {"QVK_RENTEN_OPTION", "QVK_RENTEN_FUTURE", "QVK_RENTEN_FFA", "QVK_RENTEN_OF",
     "QVK_RENTEN_ANLEIHE", "QVK_RENTEN_FA", ""},
    {"QVK_WAREN_OPTION", "QVK_WAREN_FUTURE", "", "QVK_AKTIEN_OF", "", "", ""},
    {"QVK_DEVISEN_OPTION", "QVK_DEVISEN_FUTURE", "", "QVK_DEVISEN_OF", "", "",
     "QVK_DEVISEN_TERMIN"},
}};

constexpr std::array<std::string_view, kModuleCount> kPrefixes = {"AKTIEN - ", "RENTEN - ",
                                                                  "WAREN - ", "DEVISEN - "};

}  // namespace

std::string_view FormResourceName(std::uint8_t module, std::uint8_t kind) {
  // Both codes are checked before they index the table. An empty result therefore means either a
  // code out of range or a combination whose cell is left empty.
  if (module >= kModuleCount || kind >= kKindCount) return {};
  return kForms[module][kind];
}

std::string_view ModuleCaptionPrefix(std::uint8_t module) {
  return module < kModuleCount ? kPrefixes[module] : std::string_view{};
}

}  // namespace qvk
