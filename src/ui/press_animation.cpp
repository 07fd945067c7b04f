// How buttons and cells give way under the finger.
#include "ui/press_animation.h"

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace ombrel {

// Scales a node through one tagged action; the node is at rest when it is neither held nor running
// that action. Only then does a press record the scale, so pressing again at 1.05, on the way from
// 1.1 back to 1, still keeps 1.
void PressAnimation::press(Node& node, float factor) {
    if (isAtRest(node))
        restScale = node.getScale();
    held = true;
    scale(node, restScale * factor);
}

void PressAnimation::release(Node& node) {
    if (isAtRest(node))
        return;
    held = false;
    scale(node, restScale);
}

void PressAnimation::snapBack(Node& node) {
    if (isAtRest(node))
        return;
    held = false;
    node.stopActionByTag(kActionTag);
    node.setScale(restScale);
}

bool PressAnimation::isAtRest(const Node& node) const {
    return !held && !node.isRunningAction(kActionTag);
}

void PressAnimation::scale(Node& node, float target) {
    node.stopActionByTag(kActionTag);
    node.runAction(act::scaleTo(kDuration, target), kActionTag);
}

} // namespace ombrel
