// How buttons and cells give way under the finger.
#pragma once

namespace ombrel {

class Node;

/// Remembers a node's scale at rest, so that quick presses never make it creep.
class PressAnimation {
public:
    static constexpr int kActionTag = 0x50524553;
    static constexpr float kDuration = 0.1f;

    void press(Node& node, float factor);
    void release(Node& node);
    /// Puts a node that is pressed, or on its way back, at rest at once.
    void snapBack(Node& node);

private:
    bool isAtRest(const Node& node) const;
    static void scale(Node& node, float target);

    float restScale = 1;
    bool held = false;
};

} // namespace ombrel
