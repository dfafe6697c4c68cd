#include "engine/text.h"

#include <gtest/gtest.h>

namespace qvk {
namespace {

TEST(Text, Utf8RoundTripAndMalformedBytes) {
  const std::string text = "März · 年 \U0001F600";
  const std::u32string chars = DecodeUtf8(text);
  EXPECT_EQ(chars, U"März · 年 \U0001F600");
  EXPECT_EQ(EncodeUtf8(chars), text);
  // Each bad byte takes one position: a lone continuation byte, a cut sequence, an overlong
  // encoding of "/" and an encoded surrogate.
  EXPECT_EQ(DecodeUtf8("a\x80"
                       "b\xC3"),
            U"a\uFFFDb\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Text, CaseTrimAndPad) {
  EXPECT_EQ(UpperCase(U"März 1a"), U"MäRZ 1A");
  EXPECT_EQ(LowerCase(U"dd.MM.YY Ä"), U"dd.mm.yy Ä");
  EXPECT_EQ(TrimSpaces(U"  5. 3 "), U"5. 3");
  EXPECT_EQ(TrimSpaces(U"   "), U"");
  EXPECT_EQ(PadLeft(U"5", 2, U'0'), U"05");
  EXPECT_EQ(PadLeft(U"", 2, U'0'), U"00");
  EXPECT_EQ(PadLeft(U"95", 2, U'0'), U"95");
  EXPECT_EQ(PadLeft(U"1995", 2, U'0'), U"19");
}

}  // namespace
}  // namespace qvk
