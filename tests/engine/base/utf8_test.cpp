// UTF-8 in both directions.
#include <gtest/gtest.h>

#include "engine/base/utf8.h"

namespace ombrel {
namespace {

TEST(Utf8, ConvertsCharactersOfEveryLength) {
    // The four characters take one, two, three and four bytes in UTF-8.
    EXPECT_EQ(decodeUtf8("aé鍵🗝"), U"aé鍵🗝");
    EXPECT_EQ(encodeUtf8(U"aé鍵🗝"), "aé鍵🗝");
}

TEST(Utf8, ReplacesWhatIsMalformedAndGoesOn) {
    // A cut-off, overlong or surrogate sequence gives one replacement for each of its bytes, and
    // decoding resumes at the next valid character.
    const std::pair<std::string, std::u32string> cases[] = {
        {"\x80z", U"\uFFFDz"},           {"\xE9\x8D", U"\uFFFD\uFFFD"},
        {"\xC0\xAFz", U"\uFFFD\uFFFDz"}, {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xFFz", U"\uFFFDz"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(decodeUtf8(bytes), expected);
    // A surrogate and a value above U+10FFFF have no encoding.
    EXPECT_EQ(encodeUtf8(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

} // namespace
} // namespace ombrel
