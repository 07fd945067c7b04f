// The parts of the plane's geometry that are too long for the header.
#include "engine/base/geometry.h"

#include <algorithm>

namespace ombrel {

// Negative parts of the two edges move the origin, and their absolute values add up to the size. A
// quarter turn anticlockwise takes a 4 by 2 rectangle at zero to origin (-2, 0), size 2 by 4.
Rect Affine::applyToRect(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    return {{corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
             corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) {
        constexpr float kFarAway = -1e9f;
        return {{}, {}, {kFarAway, kFarAway}};
    }
    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes set above: undoing `offset` comes after undoing the axes.
    result.offset = -result.applyToVector(offset);
    return result;
}

} // namespace ombrel
