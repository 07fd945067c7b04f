// Sizes a node by the room that it is to take.
#pragma once

#include "engine/scene/node.h"

namespace ombrel {

/// Scales evenly. A node without a width, such as a missing picture, gets the scale 1.
inline void scaleToWidth(Node& node, float width) {
    node.setScale(divide(width, node.getContentSize().width, 1));
}

inline void scaleToHeight(Node& node, float height) {
    node.setScale(divide(height, node.getContentSize().height, 1));
}

} // namespace ombrel
