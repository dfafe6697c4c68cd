#pragma once
// The command line of qvk-calc: options in the usual GNU form (long options with "=" or a
// separate argument, "-j N" and "-jN", "--" ends the options, "-" is standard input).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calendar.h"

namespace qvk::calc {

enum class OutputFormat : std::uint8_t { Csv, Tsv, Json };

// What the valuation of one instrument takes from the command line.
struct ValuationSettings {
  std::optional<DayNumber> calculationDate;  // --datum
  std::optional<std::uint8_t> model;         // --modell, as a model code
  std::optional<std::int16_t> steps;         // --stufen
  bool sensitivities = false;                // --kennzahlen
  bool compareModels = false;                // --modellvergleich
};

struct Options {
  ValuationSettings valuation;
  OutputFormat format = OutputFormat::Csv;
  bool rounded = false;  // --gerundet
  int jobs = 0;          // -j; 0: one per core
  std::vector<std::string> files;
};

// The model codes behind the names of --modell; they are the same in every kind.
struct ModelName {
  std::string_view name;
  std::uint8_t code;
};
inline constexpr ModelName kModelNames[] = {
    {"black-scholes", 0},
    {"binomial", 1},
    {"binomial-rendite", 2},
    {"approximation", 3},
};

struct ParsedCommandLine {
  enum class Action : std::uint8_t { Run, Help, Version, UsageError } action = Action::Run;
  Options options;
  std::string error;  // UsageError: what is wrong, in German, without the program name
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// "TT.MM.JJJJ" (day and month with one or two digits, the year with four) as a day number;
// kNoDate for anything else.
DayNumber ParseDateArgument(std::string_view text);

// The texts of --help and --version, and the line that follows a usage error.
std::string HelpText();
std::string VersionText();
std::string UsageHint();

}  // namespace qvk::calc
