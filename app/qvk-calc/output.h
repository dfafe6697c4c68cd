#pragma once
// The rows qvk-calc writes: CSV (";" and the locale's decimal separator, with a header row, as
// German spreadsheets open it), TSV (tabs, otherwise the same) or JSON (one object per line,
// numbers with "."). Numbers in full precision (the shortest text that reads back as the same
// double), or with --gerundet in the decimals of the form's field. Nothing here depends on the
// C locale.
//
// Columns: Datei, Zeile, Titel, Modul, Art, Modell, then "Größe" and "Wert" of the result (a
// kind that computes all its modes in one Start has one pair per mode, and the header as
// many pairs as the kind with the most), the six sensitivities with --kennzahlen, Status
// ("ok" or "Fehler") and Meldung.

#include <functional>
#include <string>
#include <string_view>

#include "app/qvk-calc/options.h"
#include "app/qvk-calc/valuation.h"

namespace qvk::calc {

// The decimals a form shows the result of a mode in.
using ResultDecimals = std::function<int(const InstrumentDefinition&, std::uint8_t calcMode)>;
inline constexpr int kSensitivityDecimals = 4;  // as the forms show them

class RowWriter {
 public:
  // `decimals` is used with `rounded` only.
  RowWriter(OutputFormat format, bool sensitivities, bool rounded, ResultDecimals decimals = {});

  // The header row with its line end; empty for JSON.
  std::string Header() const;
  // Appends the row with its line end.
  void Append(std::string& out, std::string_view file, const BookEntry& entry,
              const ValuedRow& row) const;

  // A number as this writer writes it (the decimals apply with `rounded`).
  std::string Number(double value, int decimals) const;

 private:
  // A text column (CSV quoting, TSV without tabs) or a JSON string.
  void Field(std::string& out, std::string_view text) const;
  void String(std::string& out, std::string_view text) const;

  OutputFormat format_;
  bool sensitivities_;
  bool rounded_;
  ResultDecimals decimals_;
  std::string separator_;  // the decimal separator of CSV and TSV
  std::size_t resultPairs_;
};

}  // namespace qvk::calc
