// The actions that move, shape and colour a node.
#include <cmath>

#include "engine/action/actions.h"
#include "engine/base/numeric.h"
#include "engine/scene/node.h"

namespace ombrel::act {
namespace {

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Rounds to the nearest step instead of cutting off: halfway from 255 to 0 is 127.5, which gives
// 128.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return saturate<std::uint8_t>(std::round(std::lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

/// Moves a node along `path(start, progress)`. Whatever else moves the node meanwhile shifts the path with it.
template <class Path>
ActionPtr follow(float duration, Path path) {
    return tween(duration, [path](Node& target) {
        const Vec2 start = target.getPosition();
        return [path, start, last = start, shift = Vec2()](Node& node, float t) mutable {
            // If the path put the node at 10 and something else moved it to 13, the shift grows by
            // 3, and a path value of 20 lands at 23. Two moves that run at once therefore add up,
            // and a moveTo ends off its position by that shift.
            shift += node.getPosition() - last;
            last = path(start, t) + shift;
            node.setPosition(last);
        };
    });
}

/// The height above the straight line during a row of equal parabolic hops.
Vec2 hop(float height, int jumps, float t) {
    // With 2 jumps and a height of 10, t = 0.25 is phase 0.5, the top of the first hop: 4 * 10 *
    // 0.5 * 0.5 = 10. At t = 1 the phase wraps to 0, so the node lands. Zero jumps keep the height
    // at 0 throughout.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

// The four weights add up to 1 and move from the start at t = 0 to the end at t = 1. The control
// points are positions like the start, not offsets from it.
Vec2 pointOn(Vec2 start, const Bezier& curve, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
           curve.end * (t * t * t);
}

Tween scaling(const Node& target, Vec2 to) {
    return [from = Vec2{target.getScaleX(), target.getScaleY()}, to](Node& node, float t) {
        const Vec2 scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

// Does not wrap: 0 to 720 makes two full turns. The callers choose the way round by their choice
// of the first angle.
Tween turning(float from, float to) {
    return [from, to](Node& node, float t) { node.setRotation(std::lerp(from, to, t)); };
}

} // namespace

ActionPtr moveBy(float duration, Vec2 offset) {
    return jumpBy(duration, offset, 0, 0);
}

ActionPtr moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0, 0);
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return follow(duration, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return follow(duration, [=](Vec2 start, float t) { return mix(start, position, t) + hop(height, jumps, t); });
}

ActionPtr bezierTo(float duration, const Bezier& positions) {
    return follow(duration, [positions](Vec2 start, float t) { return pointOn(start, positions, t); });
}

ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

ActionPtr scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& target) { return scaling(target, {scaleX, scaleY}); });
}

ActionPtr scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

// The factor applies to the scale at the moment the tween begins, so a repeated factor of 2 takes
// a scale of 1 to 2 and then to 4.
ActionPtr scaleBy(float duration, float factorX, float factorY) {
    return tween(duration, [=](Node& target) {
        return scaling(target, {target.getScaleX() * factorX, target.getScaleY() * factorY});
    });
}

ActionPtr rotateBy(float duration, float angle) {
    return tween(duration,
                 [angle](Node& target) { return turning(target.getRotation(), target.getRotation() + angle); });
}

ActionPtr rotateTo(float duration, float angle) {
    return tween(duration, [angle](Node& target) {
        // The remainder is the shortest turn, between -180 and 180. From 350 to 10 it is 20, so
        // the node turns from -10, which looks the same as 350, up to 10, and ends on the very
        // angle that was asked for.
        return turning(angle - std::remainder(angle - target.getRotation(), 360.0f), angle);
    });
}

ActionPtr skewTo(float duration, float skewX, float skewY) {
    return tween(duration, [to = Vec2{skewX, skewY}](Node& target) {
        return [from = target.getSkew(), to](Node& node, float t) { node.setSkew(mix(from, to, t)); };
    });
}

ActionPtr orbitCamera(float duration, float angle, float change) {
    // Starts at the given angle, not at the node's present yaw, which the first step overwrites.
    return tween(duration, [=](Node&) { return [=](Node& node, float t) { node.setYaw(angle + change * t); }; });
}

ActionPtr fadeTo(float duration, std::uint8_t opacity) {
    return tween(duration, [opacity](Node& target) {
        return [from = target.getOpacity(), opacity](Node& node, float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

ActionPtr fadeIn(float duration) {
    return fadeTo(duration, 255);
}

ActionPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}

ActionPtr tintTo(float duration, Color3 color) {
    return tween(duration, [to = color](Node& target) {
        return [from = target.getColor(), to](Node& node, float t) {
            node.setColor({mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)});
        };
    });
}

} // namespace ombrel::act
