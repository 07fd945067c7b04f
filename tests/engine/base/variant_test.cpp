// Conversions and copies of the value tree.
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/variant.h"

namespace ombrel {
namespace {

TEST(VariantTest, ConvertsLeniently) {
    // Numbers lose their fraction towards zero, and those too large for an int stop at INT_MAX; a
    // NaN becomes 0. Text is read as far as it makes a number, so "infant" is not taken for
    // infinity. As an int, " -12e3 apples" stops before the exponent and gives -12. A list is
    // false even when it has elements.
    const struct {
        Variant value;
        bool asBool;
        int asInt;
        std::string asString;
    } cases[] = {
        {{}, false, 0, ""},
        {true, true, 1, "true"},
        {-3.9, true, -3, "-3.9"},
        {12.5f, true, 12, "12.5"},
        {0.1f, true, 0, "0.1"},
        {1e30, true, INT_MAX, "1e+30"},
        {4000000000U, true, INT_MAX, "4000000000"},
        {std::nan(""), true, 0, "nan"},
        {"0302", true, 302, "0302"},
        {" -12e3 apples", true, -12, " -12e3 apples"},
        {"infant", true, 0, "infant"},
        {"false", false, 0, "false"},
        {"0", false, 0, "0"},
        {VariantList{1, 2}, false, 0, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.asString);
        EXPECT_EQ(expected.value.asBool(), expected.asBool);
        EXPECT_EQ(expected.value.asInt(), expected.asInt);
        EXPECT_EQ(expected.value.asString(), expected.asString);
    }
    // Unlike the conversion to int, this one takes the exponent into account.
    EXPECT_EQ(Variant("2.5e2").asFloat(), 250);
}

TEST(VariantTest, WhatIsMissingReadsAsEmpty) {
    const Variant record = VariantMap{{"list", VariantList{7}}, {"none", {}}};
    // A missing key gives a null value that can itself be indexed or read as a list, so a chain of
    // lookups needs no checks between its steps. An index out of range, even a negative one, gives
    // null too.
    EXPECT_TRUE(record["absent"]["deeper"].asList()[0].isNull());
    EXPECT_TRUE(record["list"].asList()[-1].isNull());
    EXPECT_TRUE(record["list"].asMap().empty());
    // The two differ for a key whose value is null: it is contained, but the map does not have it.
    EXPECT_TRUE(record.asMap().contains("none"));
    EXPECT_FALSE(record.asMap().has("none"));
}

TEST(VariantTest, CopiesShareTheirStorageUntilOneIsWritten) {
    VariantMap original{{"list", VariantList{1, 2}}};
    const VariantMap copy = original;
    // Equal addresses prove that copying the map did not copy its list.
    EXPECT_EQ(&copy["list"], &original["list"]);

    // This is a copy, so the new element reaches the map only through the set below.
    VariantList list = original["list"].asList();
    list.push_back(3);
    original.set("list", list);
    // The map stores its state from before this call, so it never contains itself and no cycle
    // arises.
    original.set("self", original);
    EXPECT_EQ(copy, (VariantMap{{"list", VariantList{1, 2}}}));
    EXPECT_EQ(original["self"], Variant(VariantMap{{"list", VariantList{1, 2, 3}}}));
}

} // namespace
} // namespace ombrel
