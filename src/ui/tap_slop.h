// Tells a tap from a scroll.
#pragma once

#include "engine/base/geometry.h"

namespace ombrel {

/// Whether content has scrolled so far under the finger that lifting it no longer means a tap.
constexpr bool exceedsTapSlop(Vec2 start, Vec2 now) {
    constexpr float kSlop = 20;
    return (now - start).lengthSquared() > kSlop * kSlop;
}

} // namespace ombrel
