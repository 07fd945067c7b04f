// Merging, comparing, searching and dumping trees of variants.
#include "core/value_helper.h"

#include <algorithm>

#include "core/common.h"
#include "engine/base/log.h"

namespace ombrel {
namespace {

using Kind = Variant::Kind;

// Walks both maps in step, so equal maps must yield their keys in the same order. Values go back
// through isEqual, which makes the comparison recursive and lets it ignore list order at any
// depth.
template <class Map>
bool haveEqualEntries(const Map& a, const Map& b) {
    return std::ranges::equal(a, b, [](const auto& left, const auto& right) {
        return left.first == right.first && ValueHelper::isEqual(left.second, right.second);
    });
}

// The text must start at a character: a continuation byte, 0x80 to 0xBF, would count as 2. The
// parameter is unsigned because a signed char holds bytes from 0x80 on as negative numbers, which
// would all count as 1.
std::size_t utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

std::string indent(unsigned depth) {
    return std::string(4 * std::size_t{depth}, ' ');
}

// The opening line gets no indent, as the caller has already written one or a key before it. At
// depth 1, a list of the int 7 gives "VECTOR(1)(", then "INTEGER(7)," four spaces in, then ")," at
// the margin.
std::string dumpList(const VariantList& list, unsigned depth) {
    std::string text = format("VECTOR(%zu)(\n", list.size());
    for (const auto& element : list)
        text += indent(depth) + ValueHelper::getDumpString(element, depth + 1);
    return text + indent(depth - 1) + "),\n";
}

template <class Map>
std::string dumpMap(const char* kindName, const Map& map, unsigned depth) {
    std::string text = format("%s(%zu){\n", kindName, map.size());
    // Going through Variant turns text and int keys alike into text, so one template serves both
    // kinds of map.
    for (const auto& [key, value] : map)
        text += indent(depth) + format("\"%s\": ", Variant(key).asString().c_str()) +
                ValueHelper::getDumpString(value, depth + 1);
    return text + indent(depth - 1) + "},\n";
}

} // namespace

// Only maps are merged; lists and int-keyed maps are replaced whole. {a: {x: 1, y: 2}, b: [1]}
// with the source {a: {y: 3}, b: [2]} becomes {a: {x: 1, y: 3}, b: [2]}.
void ValueHelper::mergeMap(VariantMap& destination, const VariantMap& source) {
    dumpValue(destination);
    dumpValue(source);
    // Looping over a copy keeps the iteration valid when the source is the destination itself or a
    // part of it.
    for (const auto& [key, value] : VariantMap(source)) {
        OMBREL_LOG("きーー%s", key.c_str());
        if (value.getKind() == Kind::Map) {
            // `merged` is a copy, so it has to be set back once the nested merge is done.
            VariantMap merged = destination[key].asMap();
            mergeMap(merged, value.asMap());
            destination.set(key, merged);
        } else {
            destination.set(key, value);
        }
    }
}

// The kinds must match before the contents are compared, so the int 1 differs from the text "1".
// This matters for values of UserDataManager, which come back as text after a restart.
bool ValueHelper::isEqual(const Variant& a, const Variant& b) {
    if (a.getKind() != b.getKind())
        return false;
    switch (a.getKind()) {
    case Kind::List:
        return isEqualVector(a.asList(), b.asList(), false);
    case Kind::Map:
        return isEqualMap(a.asMap(), b.asMap());
    case Kind::IntMap:
        return isEqualIntKeyMap(a.asIntMap(), b.asIntMap());
    default:
        return a == b;
    }
}

bool ValueHelper::isEqualMap(const VariantMap& a, const VariantMap& b) {
    return haveEqualEntries(a, b);
}

bool ValueHelper::isEqualIntKeyMap(const VariantIntMap& a, const VariantIntMap& b) {
    return haveEqualEntries(a, b);
}

// `ordered` holds for this list alone; lists inside it are still compared in any order. Unordered,
// [1, 1, 2] equals [2, 1, 1] but not [1, 2, 2]. That way can take quadratic time on long lists.
bool ValueHelper::isEqualVector(const VariantList& a, const VariantList& b, bool ordered) {
    return ordered ? std::ranges::equal(a, b, isEqual) : std::ranges::is_permutation(a, b, isEqual);
}

bool ValueHelper::isContainsValue(const VariantList& list, const Variant& value) {
    return std::ranges::any_of(list, [&](const Variant& element) { return isEqual(element, value); });
}

bool ValueHelper::isContainsValue(const std::vector<std::string>& list, std::string_view value) {
    return std::ranges::find(list, value) != list.end();
}

bool ValueHelper::isContainsValue(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// Duplicates stay: {id: 1, ids: [1, 2]} gives [1, 1, 2].
VariantList ValueHelper::collect(const VariantMap& record, std::string_view oneKey, std::string_view listKey) {
    VariantList values;
    if (record.has(oneKey))
        values.push_back(record[oneKey]);
    for (const auto& element : record[listKey].asList())
        values.push_back(element);
    return values;
}

// The values must not contain NaN, which has no place in the order that the sort relies on.
std::vector<float> ValueHelper::sort(std::vector<float> values, bool ascending) {
    std::ranges::stable_sort(values);
    if (!ascending)
        std::ranges::reverse(values);
    return values;
}

// Steps over one whole character per round: in "aあb", index 1 skips one byte and returns the next
// three. A negative index or one past the end gives the empty text, and a character cut off at the
// end comes back as the bytes that are there.
std::string ValueHelper::substr(std::string_view text, int index) {
    for (; index >= 0 && !text.empty(); --index) {
        const auto character = text.substr(0, utf8Length(text.front()));
        if (index == 0)
            return std::string(character);
        text.remove_prefix(character.size());
    }
    return {};
}

std::string ValueHelper::getDumpString(const Variant& value, unsigned depth) {
    // dumpList and dumpMap indent their closing line by `depth - 1`, which for an unsigned 0 would
    // wrap round to a gigantic indent.
    depth = std::max(depth, 1U);
    switch (value.getKind()) {
    case Kind::None:
        return "NONE,\n";
    case Kind::Bool:
        return format("BOOLEAN(%s),\n", value.asString().c_str());
    case Kind::Byte:
        return format("BYTE(%c),\n", value.asByte());
    case Kind::Int:
        return format("INTEGER(%d),\n", value.asInt());
    case Kind::Unsigned:
        break;
    case Kind::Float:
        return format("FLOAT(%f),\n", value.asFloat());
    case Kind::Double:
        return format("DOUBLE(%f),\n", value.asDouble());
    case Kind::String:
        return format("STRING(%s),\n", value.asString().c_str());
    case Kind::List:
        return dumpList(value.asList(), depth);
    case Kind::Map:
        return dumpMap("MAP", value.asMap(), depth);
    case Kind::IntMap:
        return dumpMap("INT_KEY_MAP", value.asIntMap(), depth);
    }
    return {};
}

// The dump is built inside the lambda, so the tree is not walked at all when the lambda does not
// run.
void ValueHelper::dumpValue(const std::string& label, const Variant& value) {
    Common::performProcessForDebug([&] { OMBREL_LOG("%s\n%s", label.c_str(), getDumpString(value).c_str()); }, {});
}

} // namespace ombrel
