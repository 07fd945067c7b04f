// Conversions between number types that are defined for every value.
#pragma once

#include <concepts>
#include <limits>

namespace ombrel {

/// The whole part of `value`, held within the range of `Integer`; 0 when it is not a number.
template <std::integral Integer>
constexpr Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value > static_cast<double>(Limits::min()))
        return static_cast<Integer>(value);
    return value < 0 ? Limits::min() : 0;
}

} // namespace ombrel
