/*
 * Covers the blank check and the lenient conversions, with whole texts as well as broken input
 * that must turn into replacement characters.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include "common/text_encoding.h"

namespace pw {
namespace {

TEST(NonBlank, OnlyTheAsciiSpaceIsBlank) {
    EXPECT_FALSE(is_non_blank(u""));
    EXPECT_FALSE(is_non_blank(u"   "));
    EXPECT_TRUE(is_non_blank(u"\u3000"));
    EXPECT_TRUE(is_non_blank(u"\t"));
    EXPECT_TRUE(is_non_blank(u"  a "));
}

TEST(TextEncoding, DecodesGbkAndMarksBrokenSequences) {
    GbkDecoder decoder;
    EXPECT_EQ(decoder.decode(to_gbk(u"示例股份")), u"示例股份");
    EXPECT_EQ(decoder.decode("600000"), u"600000");
    EXPECT_EQ(decoder.decode("\xca"), u"\uFFFD");  // a lead byte with nothing after it
    // Two bytes for each of the two characters shows that the text was really encoded as GBK.
    EXPECT_EQ(to_gbk(u"示例").size(), 4u);
}

TEST(TextEncoding, ConvertsBetweenUtf16AndUtf8) {
    EXPECT_EQ(to_utf8(u"现金1"), "现金1");
    EXPECT_EQ(from_utf8("现金1"), u"现金1");
    EXPECT_EQ(to_utf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");  // a lone surrogate
    // The literal is split because a hex escape would otherwise take in the b as a further digit.
    EXPECT_EQ(from_utf8("a\xFF"
                        "b"),
              u"a\uFFFDb");
}

}  // namespace
}  // namespace pw
