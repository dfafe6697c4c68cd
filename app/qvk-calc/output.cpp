/*
 * Formats a valued entry as one row of CSV, TSV or JSON, appended to the caller's string. A
 * RowWriter settles the decimal separator and the number of result pairs when it is built, and
 * Header and Append share that number, so table rows are as wide as their header. The column order
 * is written out in both methods and has to be changed in both together. Results and sensitivities
 * go through Number, texts through String or Field, which hold the differences between the
 * formats.
 */
#include "app/qvk-calc/output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "engine/number_text.h"
#include "engine/text.h"
#include "instruments/instrument.h"
#include "state/instrument_codes.h"

namespace qvk::calc {

namespace {

// The sensitivities in the order the forms show them (statics 210-215).
struct SensitivityColumn {
  std::string_view header;
  std::string_view key;
  // Append reads the value through this pointer, so the values follow the order of the table just
  // as the headings do.
  double Sensitivities::*member;
};
constexpr std::array<SensitivityColumn, 6> kSensitivityColumns = {{
    {"Delta", "delta", &Sensitivities::delta},
    {"Gamma", "gamma", &Sensitivities::gamma},
    {"Theta", "theta", &Sensitivities::theta},
    {"Vega", "vega", &Sensitivities::vega},
    {"Rho", "rho", &Sensitivities::rho},
    {"Omega", "omega", &Sensitivities::omega},
}};

// A kind that does not compute all its modes at once needs one pair, hence the start at 1.
std::size_t MostResults() {
  std::size_t most = 1;
  for (const InstrumentDefinition* definition : AllInstruments()) {
    if (definition->computesAllModes) most = std::max(most, definition->modes.size());
  }
  return most;
}

// A number outside the table is shown as digits instead of being used as an index.
std::string ModuleName(std::uint8_t module) {
  if (module < kModuleCount) return std::string(kModules[module].name);
  return std::to_string(module);
}

std::string KindName(const BookEntry& entry, const ValuedRow& row) {
  if (row.definition != nullptr) return std::string(row.definition->name);
  return std::to_string(entry.state.kind);
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

std::string ShortestText(double value) {
  // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308, so
  // the buffer suffices.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

void Replace(std::string& text, std::string_view from, std::string_view to) {
  if (from == to) return;
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

}  // namespace

// The separator is kept as a string because a character outside ASCII takes several bytes in
// UTF-8. It is read once, so a later locale change does not reach an existing writer.
RowWriter::RowWriter(OutputFormat format, bool sensitivities, bool rounded,
                     ResultDecimals decimals)
    : format_(format),
      sensitivities_(sensitivities),
      rounded_(rounded),
      decimals_(std::move(decimals)),
      separator_(EncodeUtf8(std::u32string(1, DecimalSeparator()))),
      resultPairs_(MostResults()) {}

// The two sources differ: FormatReal writes the locale's separator, ShortestText a point, so each
// is converted only for the formats that want the other. With a decimal comma, 1.5 becomes 1,5 in
// CSV and stays 1.5 in JSON.
std::string RowWriter::Number(double value, int decimals) const {
  if (rounded_) {
    std::string text = FormatReal(value, decimals);
    if (format_ == OutputFormat::Json) Replace(text, separator_, ".");
    return text;
  }
  std::string text = ShortestText(value);
  if (format_ != OutputFormat::Json) Replace(text, ".", separator_);
  return text;
}

// TSV has no quoting here, so a tab or line end turns into a space. CSV quotes only where needed
// and doubles inner quotes: a;"b" becomes "a;""b""".
void RowWriter::Field(std::string& out, std::string_view text) const {
  if (format_ == OutputFormat::Tsv) {
    for (const char c : text) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
  } else if (text.find_first_of(";\"\n\r") == std::string_view::npos) {
    out += text;
  } else {
    out += '"';
    for (const char c : text) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
}

void RowWriter::String(std::string& out, std::string_view text) const {
  if (format_ == OutputFormat::Json) {
    AppendJsonString(out, text);
  } else {
    Field(out, text);
  }
}

std::string RowWriter::Header() const {
  if (format_ == OutputFormat::Json) return {};
  std::vector<std::string> columns = {"Datei", "Zeile", "Titel", "Modul", "Art", "Modell",
                                      "Größe", "Wert"};
  // The first pair stands unnumbered in the list above. With three pairs this adds "Größe 2",
  // "Wert 2", "Größe 3" and "Wert 3".
  for (std::size_t i = 2; i <= resultPairs_; ++i) {
    columns.push_back("Größe " + std::to_string(i));
    columns.push_back("Wert " + std::to_string(i));
  }
  if (sensitivities_) {
    for (const SensitivityColumn& column : kSensitivityColumns) {
      columns.emplace_back(column.header);
    }
  }
  columns.emplace_back("Status");
  columns.emplace_back("Meldung");
  const char separator = format_ == OutputFormat::Tsv ? '\t' : ';';
  std::string header;
  for (const std::string& column : columns) {
    if (!header.empty()) header += separator;
    header += column;
  }
  header += '\n';
  return header;
}

void RowWriter::Append(std::string& out, std::string_view file, const BookEntry& entry,
                       const ValuedRow& row) const {
  const bool json = format_ == OutputFormat::Json;
  const char separator = format_ == OutputFormat::Tsv ? '\t' : ';';
  // Before every value but the first: the JSON key, or the column separator.
  const auto key = [&](std::string_view name) {
    if (json) {
      if (name != "datei") out += ',';
      AppendJsonString(out, name);
      out += ':';
    } else if (name != "datei") {
      out += separator;
    }
  };
  const auto optionalString = [&](std::string_view text) {
    if (json && text.empty()) {
      out += "null";
    } else {
      String(out, text);
    }
  };
  // Dereferences the value, so callers test it first. Without rounding the 0 is a filler that
  // Number ignores.
  const auto resultText = [&](const ModeResult& result) {
    const int decimals =
        rounded_ && decimals_ ? decimals_(*row.definition, result.mode->calcMode) : 0;
    return Number(*result.value, decimals);
  };

  if (json) out += '{';
  key("datei");
  String(out, file);
  key("zeile");
  out += std::to_string(entry.line);
  key("titel");
  String(out, entry.title);
  key("modul");
  String(out, ModuleName(entry.state.module));
  key("art");
  String(out, KindName(entry, row));
  key("modell");
  optionalString(row.model);

  if (json) {
    key("ergebnisse");
    out += '[';
    for (std::size_t i = 0; i < row.results.size(); ++i) {
      const ModeResult& result = row.results[i];
      out += i == 0 ? "{\"groesse\":" : ",{\"groesse\":";
      String(out, result.mode->name);
      out += ",\"wert\":";
      out += result.value ? resultText(result) : "null";
      out += '}';
    }
    out += ']';
  } else {
    // Pads the row to the width of the header: with three pairs and one result, the last four
    // columns stay empty. A result without a value keeps its name beside an empty column.
    for (std::size_t i = 0; i < resultPairs_; ++i) {
      out += separator;
      if (i < row.results.size()) Field(out, row.results[i].mode->name);
      out += separator;
      if (i < row.results.size() && row.results[i].value) out += resultText(row.results[i]);
    }
  }

  if (sensitivities_) {
    if (json) {
      key("kennzahlen");
      out += row.sensitivities ? "{" : "null";
    }
    for (std::size_t i = 0; i < kSensitivityColumns.size(); ++i) {
      // JSON has already written null for the whole object. The table formats run through all six
      // columns, so missing values still get their separators.
      if (json && !row.sensitivities) break;
      // key() would put a comma right after the opening brace, so the first JSON key is written
      // without it.
      if (json && i == 0) {
        AppendJsonString(out, kSensitivityColumns[i].key);
        out += ':';
      } else {
        key(kSensitivityColumns[i].key);
      }
      if (row.sensitivities) {
        out += Number((*row.sensitivities).*kSensitivityColumns[i].member, kSensitivityDecimals);
      }
    }
    if (json && row.sensitivities) out += '}';
  }

  key("status");
  String(out, row.Failed() ? "Fehler" : "ok");
  key("meldung");
  optionalString(row.message);
  out += json ? "}\n" : "\n";
}

}  // namespace qvk::calc
