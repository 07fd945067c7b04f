// The tagged value tree that property lists, title data and events are made of.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/immortal.h"

namespace ombrel {

class Variant;

/// A container that its copies share until one of them is written to. Copies may live on different threads.
template <class Container>
class CopyOnWrite {
public:
    const Container& read() const { return shared ? *shared : immortal<const Container>(); }

    Container& write() {
        // Holding a second reference while counting also orders this write after the reads of a copy that another
        // thread has just dropped.
        if (const auto held = shared; held.use_count() != 2)
            shared = std::make_shared<Container>(read());
        return *shared;
    }

private:
    std::shared_ptr<Container> shared;
};

/// An ordered list that copies in constant time.
class VariantList {
public:
    using value_type = Variant;
    using const_iterator = const Variant*;
    using iterator = const_iterator;

    VariantList() = default;
    VariantList(std::initializer_list<Variant> elements);

    bool empty() const { return size() == 0; }
    std::size_t size() const;
    const_iterator begin() const;
    const_iterator end() const;

    /// The element, or an empty value for an index outside the list (a negative one too).
    const Variant& operator[](std::integral auto index) const { return get(static_cast<std::size_t>(index)); }

    void push_back(Variant element);
    void clear() { elements = {}; }

    bool operator==(const VariantList& other) const;

private:
    const Variant& get(std::size_t index) const;

    CopyOnWrite<std::vector<Variant>> elements;
};

/// A map that copies in constant time and iterates in the order of its keys.
template <class Key, class KeyView>
class BasicVariantMap {
    using Entries = std::map<Key, Variant, std::less<>>;

public:
    using value_type = std::pair<const Key, Variant>;
    using const_iterator = typename Entries::const_iterator;
    using iterator = const_iterator;

    BasicVariantMap() = default;
    BasicVariantMap(std::initializer_list<value_type> entries);

    bool empty() const { return size() == 0; }
    std::size_t size() const;
    const_iterator begin() const;
    const_iterator end() const;

    /// Whether the key is there, even with an empty value.
    bool contains(KeyView key) const;
    /// Whether the key is there with a value.
    bool has(KeyView key) const;
    /// The value, or an empty one for a missing key. Never inserts.
    const Variant& operator[](KeyView key) const;

    void set(Key key, Variant value);
    void erase(KeyView key);
    void clear() { entries = {}; }

    bool operator==(const BasicVariantMap& other) const;

private:
    CopyOnWrite<Entries> entries;
};

using VariantMap = BasicVariantMap<std::string, std::string_view>;
using VariantIntMap = BasicVariantMap<int, int>;

/// A value of one of several kinds. Every conversion is lenient: what cannot be converted reads as 0, false or empty.
class Variant {
public:
    enum class Kind { None, Bool, Byte, Int, Unsigned, Float, Double, String, List, Map, IntMap };

    Variant() = default;
    Variant(std::same_as<bool> auto flag) : value(flag) {} // a template, so that pointers do not convert
    Variant(std::uint8_t number) : value(number) {}
    Variant(int number) : value(number) {}
    Variant(unsigned number) : value(number) {}
    Variant(float number) : value(number) {}
    Variant(double number) : value(number) {}
    Variant(const char* text) : value(std::string(text)) {}
    Variant(std::string_view text) : value(std::string(text)) {}
    Variant(std::string text) : value(std::move(text)) {}
    Variant(VariantList list) : value(std::move(list)) {}
    Variant(VariantMap map) : value(std::move(map)) {}
    Variant(VariantIntMap map) : value(std::move(map)) {}

    Kind getKind() const { return static_cast<Kind>(value.index()); }
    bool isNull() const { return getKind() == Kind::None; }

    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;
    /// Fractions are cut off and the range is kept. A text gives the number that it starts with.
    int asInt() const;
    std::uint8_t asByte() const;
    unsigned asUnsigned() const;
    float asFloat() const;
    double asDouble() const;
    /// Numbers in their shortest exact form, booleans as "true" and "false", containers as "".
    std::string asString() const;
    VariantList asList() const;
    VariantMap asMap() const;
    VariantIntMap asIntMap() const;

    /// The value under `key` when this is a map, else an empty one.
    const Variant& operator[](std::string_view key) const;

    /// Same kind and same content, lists in the same order.
    bool operator==(const Variant& other) const;

private:
    double asWholeNumber() const;

    std::variant<std::monostate, bool, std::uint8_t, int, unsigned, float, double, std::string, VariantList, VariantMap,
                 VariantIntMap>
        value;
};

extern template class BasicVariantMap<std::string, std::string_view>;
extern template class BasicVariantMap<int, int>;

} // namespace ombrel
