/*
 * Turns the arguments into a ParsedCommandLine in one pass from left to right, and supplies the
 * texts for help, version and usage errors. ParseCommandLine keeps an argument as a file operand
 * or splits it into an option id and a value, which Apply checks and stores. Errors travel as
 * German strings, where an empty one means success, and the first error ends the pass through
 * Failed. Nothing is printed or opened here; the caller acts on the returned action.
 */
#include "app/qvk-calc/options.h"

#include <charconv>

#include "state/instrument_state.h"

#ifndef QVK_VERSION
// Used when the build defines no version. A definition from outside must also be a string literal,
// because VersionText joins it to its neighbours by literal concatenation.
#define QVK_VERSION "1.0"
#endif

namespace qvk::calc {

namespace {

enum class OptionId : std::uint8_t {
  Date, Model, Steps, Sensitivities, CompareModels, Format, Rounded, Jobs, Help, Version
};

struct LongOption {
  std::string_view name;
  OptionId id;
  bool takesValue;
};

// A new name can break an abbreviation that worked before: "--d" selects datum only as long as no
// second name begins with d.
constexpr LongOption kLongOptions[] = {
    {"datum", OptionId::Date, true},
    {"modell", OptionId::Model, true},
    {"stufen", OptionId::Steps, true},
    {"kennzahlen", OptionId::Sensitivities, false},
    {"modellvergleich", OptionId::CompareModels, false},
    {"format", OptionId::Format, true},
    {"gerundet", OptionId::Rounded, false},
    {"jobs", OptionId::Jobs, true},
    {"help", OptionId::Help, false},
    {"version", OptionId::Version, false},
};

std::string Quoted(std::string_view text) {
  std::string quoted = "»";
  quoted += text;
  quoted += "«";
  return quoted;
}

// An exact name, else the one option the text begins (as getopt_long takes "--kenn").
const LongOption* FindLongOption(std::string_view name, bool& ambiguous) {
  ambiguous = false;
  const LongOption* found = nullptr;
  for (const LongOption& option : kLongOptions) {
    // An exact match wins at once, which keeps "--modell" usable although modellvergleich begins
    // with it too.
    if (option.name == name) return &option;
    if (option.name.substr(0, name.size()) == name) {
      // A second hit makes the name ambiguous, as "--mod" does with modell and modellvergleich.
      // The empty name of "--=x" begins every entry and ends here as well.
      if (found != nullptr) ambiguous = true;
      found = &option;
    }
  }
  // Both failures return null, so the caller has to test ambiguous first to tell them apart.
  return ambiguous ? nullptr : found;
}

// The whole text must be a decimal int. from_chars skips no blanks, takes no plus sign and reports
// overflow as an error; "15x" fails because it stops before the end. A minus sign is accepted, so
// the callers check the range.
std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Applies an option with its value; the error text when the value is not one it takes.
std::string Apply(OptionId id, std::string_view value, ParsedCommandLine& parsed) {
  Options& options = parsed.options;
  switch (id) {
    case OptionId::Date: {
      const DayNumber day = ParseDateArgument(value);
      if (day == kNoDate) return "ungültiges Datum " + Quoted(value) + " (erwartet: TT.MM.JJJJ)";
      options.valuation.calculationDate = day;
      return {};
    }
    case OptionId::Model:
      // Model names must match in full, unlike option names. The code goes into an optional, so
      // black-scholes with code 0 stays distinct from no --modell at all.
      for (const ModelName& model : kModelNames) {
        if (model.name == value) {
          options.valuation.model = model.code;
          return {};
        }
      }
      return "unbekanntes Modell " + Quoted(value) +
             " (möglich: black-scholes, binomial, binomial-rendite, approximation)";
    case OptionId::Steps: {
      const std::optional<int> steps = ParseCount(value);
      // The range is checked on the int, before the cast to int16_t; otherwise 65551 would wrap to
      // 15 and pass. The bounds in the message are literal text and do not follow the constants.
      if (!steps || *steps < kMinIterations || *steps > kMaxIterations) {
        return "ungültige Zahl der Stufen " + Quoted(value) + " (erlaubt: 15 bis 55)";
      }
      options.valuation.steps = static_cast<std::int16_t>(*steps);
      return {};
    }
    case OptionId::Format:
      if (value == "csv") {
        options.format = OutputFormat::Csv;
      } else if (value == "tsv") {
        options.format = OutputFormat::Tsv;
      } else if (value == "json") {
        options.format = OutputFormat::Json;
      } else {
        return "unbekanntes Format " + Quoted(value) + " (möglich: csv, tsv, json)";
      }
      return {};
    case OptionId::Jobs: {
      const std::optional<int> jobs = ParseCount(value);
      // 0 is refused although Options has it as its default, so one thread per core is had by
      // leaving the option out.
      if (!jobs || *jobs < 1 || *jobs > 1024) {
        return "ungültige Zahl der Threads " + Quoted(value) + " (erlaubt: 1 bis 1024)";
      }
      options.jobs = *jobs;
      return {};
    }
    case OptionId::Sensitivities:
      options.valuation.sensitivities = true;
      return {};
    case OptionId::CompareModels:
      options.valuation.compareModels = true;
      return {};
    case OptionId::Rounded:
      options.rounded = true;
      return {};
    case OptionId::Help:
      // Parsing goes on after this, so a later bad option still gives a usage error, and of --help
      // and --version the last one given wins.
      parsed.action = ParsedCommandLine::Action::Help;
      return {};
    case OptionId::Version:
      parsed.action = ParsedCommandLine::Action::Version;
      return {};
  }
  return {};
}

// Starts from a fresh result, so options, files and a Help or Version action collected before the
// error are dropped.
ParsedCommandLine Failed(std::string error) {
  ParsedCommandLine parsed;
  parsed.action = ParsedCommandLine::Action::UsageError;
  parsed.error = std::move(error);
  return parsed;
}

}  // namespace

// A dot closes the current part, which must hold a digit, and moves on to the next: "2.1.1997"
// leaves 2, 1 and 1997 in parts. A blank, a sign or a third dot gives kNoDate.
DayNumber ParseDateArgument(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int part = 0;
  int digits = 0;
  for (const char c : text) {
    if (c == '.') {
      if (part == 2 || digits == 0) return kNoDate;
      ++part;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      // The digit limit also bounds the values to 99 and 9999, so the casts to int16_t below lose
      // nothing.
      if (++digits > (part == 2 ? 4 : 2)) return kNoDate;
      parts[part] = parts[part] * 10 + (c - '0');
    } else {
      return kNoDate;
    }
  }
  if (part != 2 || digits != 4) return kNoDate;
  const auto day = static_cast<std::int16_t>(parts[0]);
  const auto month = static_cast<std::int16_t>(parts[1]);
  const auto year = static_cast<std::int16_t>(parts[2]);
  // The digit checks know no calendar and let 31.2.1997 through to here, so this test has to come
  // before the conversion.
  if (!IsValidDate(day, month, year)) return kNoDate;
  return DateToDayNumber(day, month, year);
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  ParsedCommandLine parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Operands may stand between options. An empty argument counts as one too, and after "--" so
    // does anything that begins with a dash.
    if (optionsEnded || argument == "-" || argument.size() < 2 || argument[0] != '-') {
      parsed.options.files.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    OptionId id{};
    std::optional<std::string_view> value;
    std::string shown;
    if (argument[1] == '-') {
      const std::string_view body = argument.substr(2);
      const std::size_t equals = body.find('=');
      const std::string_view name = body.substr(0, equals);
      bool ambiguous = false;
      const LongOption* option = FindLongOption(name, ambiguous);
      if (ambiguous) return Failed("Option " + Quoted(argument) + " ist mehrdeutig");
      if (option == nullptr) return Failed("unbekannte Option " + Quoted(argument));
      shown = "--" + std::string(option->name);
      id = option->id;
      if (equals != std::string_view::npos) {
        if (!option->takesValue) return Failed("Option " + Quoted(shown) + " erlaubt kein Argument");
        value = body.substr(equals + 1);
      } else if (option->takesValue) {
        if (i + 1 == arguments.size()) {
          return Failed("Option " + Quoted(shown) + " verlangt ein Argument");
        }
        // The next argument is taken as it stands, even if it looks like an option: "--format
        // --help" makes "--help" the format, which Apply rejects. The increment keeps the loop
        // from reading it again.
        value = arguments[++i];
      }
    } else {
      if (argument[1] != 'j') return Failed("ungültige Option -- " + Quoted(argument.substr(1, 1)));
      shown = "-j";
      id = OptionId::Jobs;
      if (argument.size() > 2) {
        value = argument.substr(2);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return Failed("Option " + Quoted(shown) + " verlangt ein Argument");
      }
    }
    // Options without a value pass "", which their cases in Apply ignore. "--datum=" passes "" as
    // well and fails there as an invalid date.
    std::string error = Apply(id, value.value_or(""), parsed);
    if (!error.empty()) return Failed(std::move(error));
  }
  if (parsed.action == ParsedCommandLine::Action::Run && parsed.options.files.empty()) {
    return Failed("keine DATEI angegeben");
  }
  return parsed;
}

// This text is kept by hand beside kLongOptions, kModelNames and the defaults in Options; a change
// there does not reach it.
std::string HelpText() {
  return "Aufruf: qvk-calc [OPTION]... DATEI...\n"
         "Bewertet jedes Instrument der DATEIen und schreibt eine Zeile je Instrument auf die\n"
         "Standardausgabe: Titel, Modul, Art, Modell, die berechnete Größe und ihren Wert.\n"
         "\n"
         "DATEI ist eine Importdatei (Kopfzeilen \"Modul\", \"Art\", \"Version\", dann ein\n"
         "Instrument je Zeile), eine Datendatei wie \"qvkdaten.qvk\" (an ihrem Kopf erkannt)\n"
         "oder \"-\" für die Standardeingabe. Jedes Instrument wird in der Berechnungsart\n"
         "bewertet, die sein Datensatz hält.\n"
         "\n"
         "Lange Optionen nehmen ihr Argument auch mit \"=\" (--datum=02.01.1997).\n"
         "  --datum TT.MM.JJJJ     Berechnungsdatum aller Instrumente\n"
         "  --modell NAME          Modell, wo die Art es anbietet: black-scholes (die\n"
         "                           geschlossene Formel der Art: Black/Scholes, Black oder\n"
         "                           Garman-Kohlhagen), binomial, binomial-rendite,\n"
         "                           approximation\n"
         "  --stufen N             Stufen des Binomialmodells (15 bis 55)\n"
         "  --kennzahlen           zusätzlich Delta, Gamma, Theta, Vega, Rho und Omega\n"
         "  --modellvergleich      eine Zeile je Modell, das die Art anbietet\n"
         "  --format FORMAT        csv (Vorgabe: \";\" und das Dezimalzeichen der\n"
         "                           Ländereinstellung, mit Kopfzeile), tsv oder json (ein\n"
         "                           Objekt je Zeile, Zahlen mit \".\")\n"
         "  --gerundet             Zahlen mit den Nachkommastellen des Formulars statt in\n"
         "                           voller Genauigkeit\n"
         "  -j, --jobs N           auf N Threads rechnen (Vorgabe: einer je Prozessorkern);\n"
         "                           die Ausgabe behält die Reihenfolge der Eingabe\n"
         "      --help             diese Hilfe anzeigen und beenden\n"
         "      --version          Versionsinformation anzeigen und beenden\n"
         "\n"
         "Ein Instrument, das sich nicht bewerten lässt, erhält eine Zeile mit dem Status\n"
         "\"Fehler\"; seine Meldung steht mit Datei und Zeile auf der Standardfehlerausgabe.\n"
         "\n"
         "Exit-Status:\n"
         " 0  jedes Instrument wurde bewertet\n"
         " 1  mindestens ein Instrument wurde nicht bewertet\n"
         " 2  Fehler im Aufruf oder in einer Datei\n"
         "\n"
         "Beispiel:\n"
         "  qvk-calc --datum 02.01.1997 --kennzahlen optionen.txt > werte.csv\n";
}

std::string VersionText() {
  return "qvk-calc (QVK) " QVK_VERSION
         "\n"
         "Copyright (C) 2027 KELDAN\n"
         "Bewertung von Optionen, Futures, Forwards und Anleihen auf der Kommandozeile.\n";
}

std::string UsageHint() { return "\"qvk-calc --help\" gibt weitere Informationen.\n"; }

}  // namespace qvk::calc
