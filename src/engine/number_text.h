#pragma once
// Reals as the user reads and types them: fixed-point texts with the decimal separator of the
// user's locale, the same rule for the input fields and the text import. The separator is set
// once at start-up.

#include <string>
#include <string_view>

#include "engine/locale_settings.h"

namespace qvk {

inline constexpr double kEmptyReal = -1.0;    // the text was empty
inline constexpr double kInvalidReal = -25.0;  // the text was not a number

// Takes the first character of the locale's decimal separator (default ".").
void InitNumberText(const LocaleSettings& settings);
char32_t DecimalSeparator();

// x with exactly `decimals` digits after the separator. A value that rounds to zero is written
// without a minus sign.
std::string FormatReal(double x, int decimals);

// The real of a text as typed: up to its first 20 characters, the first locale separator read
// as the decimal point; kEmptyReal for an empty text, kInvalidReal for a text that is not a
// complete number (digits, an optional sign, point and fraction, an exponent with E or e).
double ParseReal(std::string_view text);
// The same over the whole text, however long: for numbers that come from a file rather than
// from an input field.
double ParseWholeReal(std::string_view text);

}  // namespace qvk
