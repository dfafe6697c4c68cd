// Number texts as typed: a text reads as a real, the empty value or the invalid one, never
// as something else; a real formats to a text that reads back as the rounded real.

#include <cmath>

#include "engine/number_text.h"
#include "fuzz_input.h"

using namespace qvk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const bool comma = input.Byte() & 1;
  InitNumberText({comma ? "," : ".", ".", "dd.MM.yyyy"});
  const double x = input.Bits<double>();
  const int decimals = input.Byte() % 8;
  const std::string text = input.Rest();

  const double read = ParseReal(text);
  fuzz::Require(!std::isnan(read));
  if (std::isfinite(x) && std::fabs(x) < 1e10) {  // within the 20 characters a text is read to
    const std::string shown = FormatReal(x, decimals);
    const double back = ParseReal(shown);
    fuzz::Require(std::fabs(back - x) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) +
                                             std::fabs(x) * 1e-15);
  } else {
    FormatReal(x, decimals);
  }
  return 0;
}
