// Reads the action keys that name a puzzle part, such as "switch_2_reload".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/variant.h"
#include "supplements/view_build.h"

namespace ombrel {

/// The number that the key has after its first `length` characters and an underscore; 0 when there is none.
inline int readIndexAfter(std::string_view key, std::size_t length) {
    return key.size() > length ? Variant(key.substr(length + 1)).asInt() : 0;
}

/// A drag key has a single digit: "drag_12" names piece 1.
inline int readDragIndex(std::string_view key) {
    constexpr std::size_t kWordLength = std::string_view("drag").size();
    return readIndexAfter(key.substr(0, kWordLength + 2), kWordLength);
}

/// Null for an index outside the list.
template <class Part>
std::shared_ptr<Part> partAt(const PartList<Part>& parts, int index) {
    return index >= 0 && index < std::ssize(parts) ? parts[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace ombrel
