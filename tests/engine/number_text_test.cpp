/*
 * Checks how real numbers are read from text and written to it under a locale with a decimal
 * comma. The fixture installs that locale as shared state before each test and puts default
 * settings back afterwards.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

namespace qvk {
namespace {

struct CommaLocale : ::testing::Test {
  CommaLocale() { InitNumberText({",", ".", "dd.MM.yyyy"}); }
  ~CommaLocale() override { InitNumberText({}); }
};

// A point is read as the decimal point too (the text import takes both).
TEST_F(CommaLocale, TextsBecomeRealsOrTheSentinels) {
  // The 23-digit text is expected to read as its first 20 digits, about 1.2e19 instead of 1.2e22.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", kEmptyReal},        {"12,5", 12.5},         {"+3", 3.0},
      {"-5", -5.0},            {"1e3", 1000.0},        {"2,5E-1", 0.25},
      {"1.5", 1.5},            {"abc", kInvalidReal},  {"1,2,3", kInvalidReal},
      {",", kInvalidReal},     {"--5", kInvalidReal},  {"1e999", kInvalidReal},
      {"ä", kInvalidReal},     {"5 ", kInvalidReal},   {"12345678901234567890123", 12345678901234567890.0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << c.text;
}

TEST_F(CommaLocale, RealsBecomeTextsWithTheSeparator) {
  EXPECT_EQ(FormatReal(58.185, 2), "58,19");
  // A value that rounds to zero must lose its minus sign.
  EXPECT_EQ(FormatReal(-0.001, 2), "0,00");
  EXPECT_EQ(FormatReal(-1.5, 1), "-1,5");
  EXPECT_EQ(FormatReal(7.0, 0), "7");
  EXPECT_EQ(DecimalSeparator(), U',');
}

}  // namespace
}  // namespace qvk
