// The timed actions. Times are seconds and angles clockwise degrees.
//
// A step reads its start values when it starts, and hands the time that it does not need to the next. A null action
// is skipped wherever it stands. A step whose target is missing or gone takes its time and changes nothing, so the
// calls around it always come.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/action/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace ombrel::act {

// Putting steps together.

ActionPtr sequence(ActionList steps);
/// Starts the members together and lasts as long as the longest.
ActionPtr spawn(ActionList members);
/// A round of no length runs once a frame.
ActionPtr repeat(ActionPtr round, std::uint32_t times);
/// A repeat of 4294967295 rounds, the largest count: it ends with its node.
ActionPtr forever(ActionPtr round);
/// Applies `action` to `target`, which it holds weakly, whichever node runs it.
ActionPtr on(const std::shared_ptr<Node>& target, ActionPtr action);

/// Progress t becomes t^rate.
ActionPtr easeIn(ActionPtr action, float rate);
/// Progress t becomes t^(1/rate).
ActionPtr easeOut(ActionPtr action, float rate);
/// An ease-in for the first half and its mirror image for the second.
ActionPtr easeInOut(ActionPtr action, float rate);

// Steps that take no time, and waiting.

ActionPtr delay(float duration);
/// An empty function makes a step that does nothing.
ActionPtr call(std::function<void()> function);
/// Calls the function with the step's target, if there is one.
ActionPtr withTarget(std::function<void(Node&)> function);
ActionPtr removeSelf();
/// Calls the function after each `interval`, for ever.
ActionPtr every(float interval, std::function<void()> function);

// Movement. Moves that run together on one node add up.

ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);

/// A cubic curve from wherever the node stands.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
ActionPtr bezierTo(float duration, const Bezier& positions);

// Shape.

ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float scaleX, float scaleY);
ActionPtr scaleBy(float duration, float factor);
ActionPtr scaleBy(float duration, float factorX, float factorY);
ActionPtr rotateBy(float duration, float angle);
/// Takes the short way round.
ActionPtr rotateTo(float duration, float angle);
ActionPtr skewTo(float duration, float skewX, float skewY);
/// Shows the node as a camera would that circles its upright axis, from `angle` through `change` degrees; edge-on
/// at 90.
ActionPtr orbitCamera(float duration, float angle, float change);

// Colour. Fades go from the present opacity.

ActionPtr fadeTo(float duration, std::uint8_t opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr tintTo(float duration, Color3 color);

// Anything else that changes with time.

/// Puts the target into its state at `progress`, from 0 to 1. The last call always passes 1.
using Tween = std::function<void(Node& target, float progress)>;
/// `begin` runs when the step starts, reads the start values and answers the tween (an empty one does nothing).
ActionPtr tween(float duration, std::function<Tween(Node& target)> begin);

} // namespace ombrel::act
