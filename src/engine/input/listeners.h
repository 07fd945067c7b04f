// What the player does, and the listeners that hear of it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"

namespace ombrel {

class Variant;

/// One finger, in window coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getDelta() const { return location - previousLocation; }
};

enum class Key { Other = 0, Back = 6, Backspace, Enter };

/// An accelerometer sample, in units of standard gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

/// Hears whatever it has a handler for. Its owner is a node or the event dispatcher.
struct Listener {
    /// Answers whether the listener claims the touch, and so gets its moves and its end.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    /// Whether a claimed touch is kept from the listeners behind this one.
    bool swallowsTouches = false;

    std::function<void(Key)> onKeyReleased;
    /// Typed text, as UTF-8.
    std::function<void(const std::string&)> onText;
    std::function<void(const Acceleration&)> onAcceleration;

    /// The custom event that `onEvent` waits for.
    std::string eventName;
    std::function<void(const Variant& userData)> onEvent;

    bool enabled = true;
};

} // namespace ombrel
