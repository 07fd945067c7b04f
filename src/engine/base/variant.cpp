// The value tree's containers and conversions.
#include "engine/base/variant.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/immortal.h"
#include "engine/base/numeric.h"

namespace ombrel {
namespace {

// Implements a value tree whose lists and maps share their storage between copies. Reads that miss
// answer with a reference to one lasting empty value, so lookups can be chained without checks.
// Writes go through the copy-on-write holder, which first gives the writer storage of its own if
// others share it. Numeric conversions pass through double, and the narrower ones then limit the
// result to their target's range.
const Variant& nothing() {
    return immortal<const Variant>();
}

/// The number that the text starts with, whatever the locale; 0 when there is none.
double leadingNumber(std::string_view text, std::chars_format notation) {
    // from_chars accepts neither leading blanks nor a plus sign. When the text holds nothing else
    // the search gives npos, which the minimum turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    // On failure the number keeps its 0, also when it is out of range, as with "1e999".
    std::from_chars(text.data(), text.data() + text.size(), number, notation);
    return std::isfinite(number) ? number : 0; // words such as "infant" and "nanny" are not numbers
}

template <class Number>
std::string shortestText(Number number) {
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr};
}

template <class Container, class Value>
Container containerOrEmpty(const Value& value) {
    const auto* container = std::get_if<Container>(&value);
    return container != nullptr ? *container : Container();
}

} // namespace

VariantList::VariantList(std::initializer_list<Variant> elements) {
    this->elements.write() = elements;
}

std::size_t VariantList::size() const {
    return elements.read().size();
}

// A later write to this list may move the elements, so iterators must be fetched again after one.
VariantList::const_iterator VariantList::begin() const {
    return elements.read().data();
}

VariantList::const_iterator VariantList::end() const {
    return begin() + size();
}

const Variant& VariantList::get(std::size_t index) const {
    // A negative index arrives here as a huge one, since -1 converts to the largest size_t, and so
    // fails the same test.
    return index < size() ? begin()[index] : nothing();
}

void VariantList::push_back(Variant element) {
    // Because the element is taken by value, a list can be appended to itself: the argument shares
    // the storage, so write() makes a copy and no cycle forms.
    elements.write().push_back(std::move(element));
}

bool VariantList::operator==(const VariantList& other) const {
    return elements.read() == other.elements.read();
}

template <class Key, class KeyView>
BasicVariantMap<Key, KeyView>::BasicVariantMap(std::initializer_list<value_type> entries) {
    this->entries.write() = entries;
}

template <class Key, class KeyView>
std::size_t BasicVariantMap<Key, KeyView>::size() const {
    return entries.read().size();
}

template <class Key, class KeyView>
auto BasicVariantMap<Key, KeyView>::begin() const -> const_iterator {
    return entries.read().begin();
}

template <class Key, class KeyView>
auto BasicVariantMap<Key, KeyView>::end() const -> const_iterator {
    return entries.read().end();
}

template <class Key, class KeyView>
bool BasicVariantMap<Key, KeyView>::contains(KeyView key) const {
    return entries.read().contains(key);
}

template <class Key, class KeyView>
bool BasicVariantMap<Key, KeyView>::has(KeyView key) const {
    return !(*this)[key].isNull();
}

template <class Key, class KeyView>
const Variant& BasicVariantMap<Key, KeyView>::operator[](KeyView key) const {
    const auto entry = entries.read().find(key);
    // Until something is written, find() and end() both read the shared empty map, so their
    // iterators are comparable.
    return entry != end() ? entry->second : nothing();
}

template <class Key, class KeyView>
void BasicVariantMap<Key, KeyView>::set(Key key, Variant value) {
    // Files hold their keys in order, so the end is the likeliest place.
    auto& map = entries.write();
    // A wrong hint costs only the usual search, and a key that is already there has its value
    // replaced.
    map.insert_or_assign(map.end(), std::move(key), std::move(value));
}

template <class Key, class KeyView>
void BasicVariantMap<Key, KeyView>::erase(KeyView key) {
    // The check comes first because write() would copy shared storage even when there is nothing
    // to erase.
    if (contains(key))
        entries.write().erase(Key(key));
}

template <class Key, class KeyView>
bool BasicVariantMap<Key, KeyView>::operator==(const BasicVariantMap& other) const {
    return entries.read() == other.entries.read();
}

// The members are defined in this file only, so a map with other key types needs its own
// instantiation here.
template class BasicVariantMap<std::string, std::string_view>;
template class BasicVariantMap<int, int>;

bool Variant::asBool() const {
    // Texts are not read as numbers here: "0.0" and "no" are both true.
    if (const auto* text = std::get_if<std::string>(&value))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Variant::asInt() const {
    // A double holds each int and unsigned exactly, so the detour loses nothing.
    return saturate<int>(asWholeNumber());
}

std::uint8_t Variant::asByte() const {
    return saturate<std::uint8_t>(asWholeNumber());
}

unsigned Variant::asUnsigned() const {
    return saturate<unsigned>(asWholeNumber());
}

float Variant::asFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Casting a double beyond the float range is undefined, so 1e300 becomes the largest float
    // first.
    return static_cast<float>(std::clamp(asDouble(), -kLargest, kLargest));
}

double Variant::asDouble() const {
    return std::visit(
        []<class T>(const T& held) -> double {
            if constexpr (std::is_arithmetic_v<T>)
                return held;
            else if constexpr (std::is_same_v<T, std::string>)
                return leadingNumber(held, std::chars_format::general);
            else
                return 0;
        },
        value);
}

double Variant::asWholeNumber() const {
    // Without an exponent, so that a code such as "12e3" starts with 12.
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? leadingNumber(*text, std::chars_format::fixed) : asDouble();
}

std::string Variant::asString() const {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            // bool has to be tested before the arithmetic types, because it is one of them and
            // to_chars does not accept it.
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else if constexpr (std::is_arithmetic_v<T>)
                return shortestText(held);
            else
                return {};
        },
        value);
}

VariantList Variant::asList() const {
    return containerOrEmpty<VariantList>(value);
}

VariantMap Variant::asMap() const {
    return containerOrEmpty<VariantMap>(value);
}

VariantIntMap Variant::asIntMap() const {
    return containerOrEmpty<VariantIntMap>(value);
}

const Variant& Variant::operator[](std::string_view key) const {
    const auto* map = std::get_if<VariantMap>(&value);
    return map != nullptr ? (*map)[key] : nothing();
}

bool Variant::operator==(const Variant& other) const {
    // The kinds are compared first, so the int 1 differs from the double 1.0.
    return value == other.value;
}

} // namespace ombrel
