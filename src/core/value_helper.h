// Merging, comparing, searching and dumping trees of variants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/variant.h"

namespace ombrel {

class ValueHelper {
public:
    ValueHelper() = delete;

    static bool isExistsKey(const VariantMap& map, std::string_view key) { return map.contains(key); }
    static bool isExistsKey(const VariantIntMap& map, int key) { return map.contains(key); }

    /// Maps that both sides hold are merged in turn; in every other conflict the source wins.
    static void mergeMap(VariantMap& destination, const VariantMap& source);

    /// Same kind and same content. Unlike `==`, it does not mind the order within lists.
    static bool isEqual(const Variant& a, const Variant& b);
    static bool isEqualMap(const VariantMap& a, const VariantMap& b);
    static bool isEqualIntKeyMap(const VariantIntMap& a, const VariantIntMap& b);
    /// Unless `ordered`, lists are equal when they hold the same elements equally often.
    static bool isEqualVector(const VariantList& a, const VariantList& b, bool ordered);

    static bool isContainsValue(const VariantList& list, const Variant& value);
    static bool isContainsValue(const std::vector<std::string>& list, std::string_view value);
    static bool isContainsValue(const std::vector<int>& list, int value);

    /// The record's value under `oneKey`, if any, followed by the elements of its list under `listKey`.
    static VariantList collect(const VariantMap& record, std::string_view oneKey, std::string_view listKey);

    static std::vector<float> sort(std::vector<float> values, bool ascending);
    /// The UTF-8 character at `index`, or the empty text.
    static std::string substr(std::string_view text, int index);

    static std::string getDumpString(const Variant& value, unsigned depth = 1);
    /// Logs only in BuildEnvironment::Debug.
    static void dumpValue(const std::string& label, const Variant& value);
    static void dumpValue(const Variant& value) { dumpValue({}, value); }
};

} // namespace ombrel
