// Equality, merging and dumps of variant trees.
#include <gmock/gmock.h>

#include "core/value_helper.h"

namespace ombrel {
namespace {

// Lists are equal when their elements can be paired off one to one. Equal length and the same
// distinct values are not enough: 1, 1, 2 differs from 1, 2, 2. Numbers of different types differ
// as well.
TEST(ValueHelperTest, EqualityIsDeepSymmetricAndBlindToListOrder) {
    const struct {
        Variant a, b;
        bool equal;
    } cases[] = {
        {{}, {}, true},
        {7U, 7U, true},
        {1, 1.0f, false},
        {1, "1", false},
        {VariantList{1, 2}, VariantList{2, 1}, true},
        {VariantList{1, 1}, VariantList{1, 2}, false},
        {VariantList{1, 1, 2}, VariantList{1, 2, 2}, false},
        {VariantList{1}, VariantList{1, 1}, false},
        {VariantMap{{"a", VariantList{1, 2}}}, VariantMap{{"a", VariantList{2, 1}}}, true},
        {VariantMap{{"a", 1}}, VariantMap{{"b", 1}}, false},
        {VariantIntMap{{1, "x"}}, VariantIntMap{{1, "y"}}, false},
    };
    for (const auto& [a, b, equal] : cases) {
        SCOPED_TRACE(ValueHelper::getDumpString(VariantList{a, b}));
        EXPECT_EQ(ValueHelper::isEqual(a, b), equal);
        // Comparing both ways matters, since each element of 1, 1 occurs in 1, 2 but not the other
        // way round.
        EXPECT_EQ(ValueHelper::isEqual(b, a), equal);
    }
    // With the last argument set, the order of the elements counts.
    EXPECT_FALSE(ValueHelper::isEqualVector({1, 2}, {2, 1}, true));
}

TEST(ValueHelperTest, MergingJoinsMapsAndReplacesAllElse) {
    const VariantMap original{{"a", VariantMap{{"x", 1}, {"y", 2}}}, {"b", VariantList{1}}, {"c", 5}, {"d", 6}};
    VariantMap merged = original;
    // Only where both sides hold a map are they joined, so x survives beside the new y. The list
    // is replaced rather than extended, and the number 5 gives way to a map.
    ValueHelper::mergeMap(merged, {{"a", VariantMap{{"y", 3}}}, {"b", VariantList{2, 3}}, {"c", VariantMap{{"x", 1}}}});
    const VariantMap expected{
        {"a", VariantMap{{"x", 1}, {"y", 3}}}, {"b", VariantList{2, 3}}, {"c", VariantMap{{"x", 1}}}, {"d", 6}};
    EXPECT_EQ(merged, expected);
    // The copy must not share its inner maps with the original, or the merge would have made this
    // 3.
    EXPECT_EQ(original["a"]["y"], Variant(2));
}

// The index counts characters, not bytes: the second one takes three bytes but one place. A stray
// byte counts as a character of its own, and an index outside the text gives an empty one.
TEST(ValueHelperTest, PicksCharactersAndSorts) {
    const std::pair<int, const char*> cases[] = {{-1, ""}, {0, "a"}, {1, "あ"}, {2, "b"}, {3, "\xF0"}, {4, ""}};
    for (const auto& [index, character] : cases)
        EXPECT_EQ(ValueHelper::substr("aあb\xF0", index), character);
    EXPECT_THAT(ValueHelper::sort({3, 1, 2}, false), testing::ElementsAre(3, 2, 1));
}

TEST(ValueHelperTest, DumpsIndentByDepth) {
    const VariantMap tree{{"a", VariantList{1.5f, true}}, {"b", VariantIntMap{{7, "x"}}}};
    // The expected text starts right behind the opening bracket. Every entry ends in a comma and a
    // line break, even the last one and the outermost map, so the final line break belongs to the
    // result.
    EXPECT_EQ(ValueHelper::getDumpString(tree), R"(MAP(2){
    "a": VECTOR(2)(
        FLOAT(1.500000),
        BOOLEAN(true),
    ),
    "b": INT_KEY_MAP(1){
        "7": STRING(x),
    },
},
)");
}

} // namespace
} // namespace ombrel
