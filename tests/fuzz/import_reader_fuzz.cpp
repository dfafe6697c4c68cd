// The import reader on arbitrary bytes: it never crashes, reads every line once in order, and
// every line it gives is good with a storable title and values the program can show, or names
// its error with a message.

#include <cmath>
#include <sstream>

#include "engine/text.h"
#include "fuzz_input.h"
#include "storage/import_reader.h"
#include "storage/instrument_record.h"

using namespace qvk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
  InstrumentState start;
  ImportReader reader(stream, "fuzz.txt", start);
  if (reader.HeaderProblem().error != ImportError::None) {
    fuzz::Require(!reader.Next());
    fuzz::Require(!ImportErrorText(reader.HeaderProblem(), reader.Path()).empty());
    return 0;
  }
  fuzz::Require(reader.Definition() != nullptr);
  int previous = 3;
  while (const std::optional<ImportLine> line = reader.Next()) {
    fuzz::Require(line->line > previous);
    previous = line->line;
    if (line->problem.error != ImportError::None) {
      fuzz::Require(line->problem.line == line->line);
      fuzz::Require(!ImportErrorText(line->problem, reader.Path()).empty());
      continue;
    }
    fuzz::Require(DecodeUtf8(line->title).size() <= kMaxTitleLength);
    for (const double real : line->state.reals) {
      fuzz::Require(std::isfinite(real) && real != kInvalidReal);
    }
    fuzz::Require(line->state.module == reader.Definition()->module &&
                  line->state.kind == reader.Definition()->kind);
    fuzz::Require(line->state.iterations >= kMinIterations &&
                  line->state.iterations <= kMaxIterations);
  }
  return 0;
}
