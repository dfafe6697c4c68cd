#pragma once
// The files qvk-calc values: an import file, a data file (recognised by the magic number of
// its first record) or "-" for standard input, read one entry at a time so that a book of any
// size takes little memory.

#include <memory>
#include <string>
#include <string_view>

#include "app/qvk-calc/valuation.h"
#include "engine/calendar.h"

namespace qvk::calc {

class BookSource {
 public:
  virtual ~BookSource() = default;
  // The next entry; false after the last one.
  virtual bool Next(BookEntry& entry) = 0;
  // Completes an entry of Next (reads the fields of an import line) before it is valued. Safe
  // on any thread while Next goes on.
  virtual void Prepare(BookEntry& entry) const { static_cast<void>(entry); }
  // The German message of a problem of the file as a whole found while reading it (a bad
  // record header, a read failure); empty when there is none. The entries before it stand.
  virtual std::string Problem() const = 0;
};

struct OpenedBook {
  std::string name;  // as the output and the messages name the file
  std::unique_ptr<BookSource> source;
  std::string error;  // why the file cannot be read at all; then no source
};

// The name standard input goes by in the output and the messages.
inline constexpr std::string_view kStandardInputName = "(Standardeingabe)";

// Opens a file operand ("-": standard input). Entries start from a state reset to `today`.
OpenedBook OpenBook(std::string_view operand, DayNumber today);

}  // namespace qvk::calc
