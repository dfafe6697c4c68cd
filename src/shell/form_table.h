#pragma once
// Which form shows which instrument: one dialog resource per module and kind.

#include <cstdint>
#include <string_view>

#include "state/instrument_codes.h"

namespace qvk {

// The dialog resource of the form for the module and kind; empty when the module has no form
// of that kind (or the module is unknown).
std::string_view FormResourceName(std::uint8_t module, std::uint8_t kind);

// Whether the program has the form of that resource in the module yet (the forms are listed
// with their classes in instrument_forms.cpp). One resource can serve two modules with two
// forms: the commodity option on a future uses the stock dialog.
bool IsFormAvailable(std::string_view resourceName, std::uint8_t module);

// Caption prefix of the module: "AKTIEN - ", "RENTEN - ", "WAREN - ", "DEVISEN - ".
std::string_view ModuleCaptionPrefix(std::uint8_t module);

}  // namespace qvk
