// Splitting, encodings, colours and placeholders.
#include <gmock/gmock.h>

#include "core/common.h"
#include "core/placeholder.h"

namespace ombrel {
namespace {

TEST(CommonText, SplitKeepsEmptyPiecesButTheLast) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"use_opener", {"use", "opener"}}, {"a__b", {"a", "", "b"}},   {"_a", {"", "a"}}, {"a_", {"a"}},
        {"pattern", {"pattern"}},          {"a.b_c", {"a", "b", "c"}}, {"", {}},
    };
    // The second argument is a set of separators, not one long separator: a.b_c is cut at the
    // point and at the underscore.
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(Common::splitString(text, "._"), pieces) << text;
}

// The text is read as three pairs, each up to its first bad digit. FFF gives FF, F and nothing, so
// 255, 15 and 0. In the sixth case 1G still counts as 1, while a leading sign or blank makes the
// whole pair 0.
TEST(CommonText, ColoursReadBadDigitsAsZero) {
    const std::pair<const char*, Color3> cases[] = {
        {"FFF6DC", {255, 246, 220}}, {"ffffff", {255, 255, 255}}, {"FFF", {255, 15, 0}}, {"GG0000", {0, 0, 0}},
        {"#FFF6D", {0, 255, 109}},   {"-1 A1G", {0, 0, 1}},       {"", {0, 0, 0}},
    };
    for (const auto& [hex, color] : cases)
        EXPECT_EQ(Common::getColorFromHex(hex), color) << hex;
}

TEST(CommonText, EncodesForLinksAndFiles) {
    EXPECT_EQ(Common::urlEncode("A-Z_a.z~09 /\n&あ"), "A-Z_a.z~09%20%2f%0a%26%e3%81%82");
    EXPECT_EQ(Common::base64Encode("ab"), "YWI=");

    std::string output = "something longer";
    // One padding sign is missing. A failed decode must leave the output as it was.
    EXPECT_FALSE(Common::base64Decode("YQ=", output));
    EXPECT_EQ(output, "something longer");
    EXPECT_TRUE(Common::base64Decode("YQ==", output));
    EXPECT_EQ(output, "a");
}

TEST(CommonText, WideTextIsUtf16AndComesBackWhole) {
    const std::wstring wide = Common::convertUTF8ToWstring("aあ😀");
    // Each element holds one UTF-16 unit even where wchar_t is wider, so the emoji takes two.
    EXPECT_EQ(wide, (std::wstring{L'a', 0x3042, 0xD83D, 0xDE00}));
    EXPECT_EQ(Common::convertWstringToUTF8(wide), "aあ😀");
    // The way back also accepts a whole code point in one element. Half a pair on its own becomes
    // the replacement character.
    EXPECT_EQ(Common::convertWstringToUTF8(std::wstring{0x1F600, 0xD83D}), "😀\uFFFD");
}

TEST(CommonText, DigitsAndRounding) {
    for (int digit = 0; digit < 16; ++digit)
        EXPECT_EQ(Common::transformToDecimalFrom16Decimal(Common::transformTo16Decimal(digit)), digit);
    EXPECT_EQ(Common::transformTo16Decimal(10), "A");
    EXPECT_EQ(Common::transformTo16Decimal(-1) + Common::transformTo16Decimal(16), "");
    // The value 16 means that the text is not one upper-case digit; lower case and a leading zero
    // are refused too.
    for (const char* text : {"f", "01", ""})
        EXPECT_EQ(Common::transformToDecimalFrom16Decimal(text), 16) << text;

    // Halves round away from zero, and a negative number of places rounds to the left of the
    // point: 1250 to hundreds gives 1300.
    EXPECT_DOUBLE_EQ(Common::roundOff(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(Common::roundOff(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(Common::roundOff(1250, -2), 1300);
    EXPECT_EQ(Common::getDigit(0), 1U);
    EXPECT_EQ(Common::getDigit(4294967295U), 10U);
}

// Only the first %s or %d is filled, and the inserted text is not searched again, so its own %s
// stays. A doubled percent sign becomes a single one and does not open a placeholder, while
// unknown forms such as %n pass through as they are.
TEST(Placeholder, FillsOneAndLeavesTheRestAsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"Back to %s!", "Back to <%s>!"}, {"%d and %s%n", "<%s> and %s%n"},
        {"100%% of %s", "100% of <%s>"},  {"%%s", "%s"},
        {"%n %999x 5%", "%n %999x 5%"},   {"", ""},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(fillPlaceholder(text, "<%s>"), filled);
    EXPECT_EQ(fillPlaceholder("Hint %d", 3), "Hint 3");
}

} // namespace
} // namespace ombrel
