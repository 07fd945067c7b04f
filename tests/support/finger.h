// A finger for tests that look at the scene between the steps of a touch.
#pragma once

#include "engine/input/event_dispatcher.h"
#include "engine/scene/node.h"

namespace ombrel {

inline Vec2 centerOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

/// Comes down when it is made. No time passes by itself.
class Finger {
public:
    explicit Finger(Vec2 start, int id = 0) : location(start), id(id) { events().beginTouch(id, location); }

    void moveBy(Vec2 offset) { events().moveTouch(id, location += offset); }
    void lift() { events().endTouch(id, location); }

private:
    static EventDispatcher& events() { return EventDispatcher::getInstance(); }

    Vec2 location;
    int id;
};

} // namespace ombrel
