// Window-sized nodes.
#include "engine/scene/layer.h"

#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace ombrel {

Layer::Layer() {
    // Read once: a layer keeps the size the window had when it was made, and does not follow later
    // changes.
    Node::setContentSize(Director::getInstance().getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setPlacedByCorner(true);
}

std::shared_ptr<ColorLayer> ColorLayer::create(Color4 fill) {
    return makeWith<ColorLayer>(&ColorLayer::initWithColor, fill);
}

bool ColorLayer::initWithColor(Color4 fill) {
    setColor(fill.rgb());
    setOpacity(fill.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Affine& nodeToWorld) {
    // The rectangle starts at the node's own origin; nodeToWorld alone moves, scales and turns it.
    renderer.drawQuad(nodeToWorld, {.rect = {{}, getContentSize()}, .color = getDisplayedColor()});
}

} // namespace ombrel
