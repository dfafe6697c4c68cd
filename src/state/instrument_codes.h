#pragma once
// The codes of modules and kinds kept in InstrumentState, and the module menu commands: one
// table for the whole program.

#include <cstdint>
#include <string_view>

namespace qvk {

// Modules.
inline constexpr std::uint8_t kStockModule = 0;      // "Aktien"
inline constexpr std::uint8_t kBondModule = 1;       // "Renten"
inline constexpr std::uint8_t kCommodityModule = 2;  // "Waren"
inline constexpr std::uint8_t kCurrencyModule = 3;   // "Devisen"
inline constexpr int kModuleCount = 4;

// Kinds.
inline constexpr std::uint8_t kOptionKind = 0;
inline constexpr std::uint8_t kFutureKind = 1;          // future or forward
inline constexpr std::uint8_t kNotionalFutureKind = 2;  // bond future on a notional bond
inline constexpr std::uint8_t kOptionOnFutureKind = 3;
inline constexpr std::uint8_t kBondKind = 4;
inline constexpr std::uint8_t kSettlementKind = 5;      // bond future settlement
inline constexpr std::uint8_t kForwardRateOptionKind = 6;
inline constexpr int kKindCount = 7;

struct ModuleCode {
  std::uint8_t module = 0;
  int command = 0;             // its command in the module menu
  std::string_view name;       // as the module menu and the import file name it
};

// By module code.
inline constexpr ModuleCode kModules[kModuleCount] = {
    {kStockModule, 100, "Aktien"},
    {kBondModule, 101, "Renten"},
    {kCommodityModule, 103, "Waren"},
    {kCurrencyModule, 102, "Devisen"},
};

// The module menu command of a module (100 for an unknown code).
constexpr int ModuleCommand(std::uint8_t code) {
  return code < kModuleCount ? kModules[code].command : kModules[kStockModule].command;
}

// The module of a module menu command; -1 for another command.
constexpr int CommandModule(int command) {
  for (const ModuleCode& entry : kModules) {
    if (entry.command == command) return entry.module;
  }
  return -1;
}

}  // namespace qvk
