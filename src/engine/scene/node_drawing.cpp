// Where a node is on the screen, in what colour, and in which order its subtree is drawn.
#include <cmath>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace ombrel {
namespace {

// Places a node, colours it and draws its subtree, while keeping track of the screen areas that
// must be redrawn. A change marks the cached transform stale, and it is rebuilt when next asked
// for. Drawing runs down the tree: `visit` keeps account of damage and `drawSubtree` multiplies
// the transforms and visits the children in turn. Colour is worked out the other way, by walking
// up the ancestors for as long as they cascade.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

} // namespace

void Node::invalidateTransform() {
    transformStale = true;
    invalidate();
}

// Scale comes first, then skew, then rotation. The offset is chosen last, so that the anchor lands
// on the position: an anchor at (50, 20) and a scale of 2 with the position (200, 100) give the
// offset (100, 60).
const Affine& Node::getNodeToParentTransform() const {
    if (!transformStale)
        return transform;

    const Vec2 anchor = getContentSize().at(anchorPoint);
    Affine result{{yaw == 0 ? scale.x : scale.x * std::cos(toRadians(yaw)), 0}, {0, scale.y}, {}};
    if (skew != Vec2())
        result = result * Affine{{1, std::tan(toRadians(skew.y))}, {std::tan(toRadians(skew.x)), 1}, {}};
    if (rotation != 0) {
        const float sine = std::sin(toRadians(rotation));
        const float cosine = std::cos(toRadians(rotation));
        result = Affine{{cosine, -sine}, {sine, cosine}, {}} * result;
    }
    result.offset = (placedByCorner ? position + anchor : position) - result.applyToVector(anchor);

    transformStale = false;
    return transform = result;
}

Affine Node::getNodeToWorldTransform() const {
    const Affine& own = getNodeToParentTransform();
    return parent != nullptr ? parent->getNodeToWorldTransform() * own : own;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({{}, getContentSize()});
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect{{}, getContentSize()}.contains(convertToNodeSpace(world));
}

void Node::setVisible(bool value) {
    if (visible == value)
        return;
    invalidate(); // for a node that is being hidden; afterwards it is no longer on the screen
    change(visible, value);
}

bool Node::isShown() const {
    return visible && (parent == nullptr || parent->isShown());
}

// The two walks are separate because opacity and colour cascade independently; each ends at the
// first ancestor that does not pass its value on. An opacity of 128 under a parent of 128 shows as
// 64, since `multiply` rounds down.
Color4 Node::getDisplayedColor() const {
    Color4 shown = withAlpha(color, opacity);
    for (const Node* above = parent; above != nullptr && above->cascadeOpacity; above = above->parent)
        shown.a = multiply(shown.a, above->opacity);
    for (const Node* above = parent; above != nullptr && above->cascadeColor; above = above->parent) {
        const Color3 tint = above->color;
        shown = {multiply(shown.r, tint.r), multiply(shown.g, tint.g), multiply(shown.b, tint.b), shown.a};
    }
    return shown;
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!renderer.isDrawingScreen())
        return drawSubtree(renderer, parentToWorld);
    // A node may be visited more than once in a frame. The first visit takes the change flag and
    // reports the area of the last frame, which has to be repainted where the node has left it;
    // later visits only widen the new area.
    if (const std::uint64_t frame = renderer.getFrameNumber(); drawnFrame != frame) {
        drawnFrame = frame;
        changedInFrame = std::exchange(changed, false);
        if (changedInFrame)
            Director::getInstance().addDamage(drawnArea);
        drawnArea = {};
    }
    const Rect outer = renderer.beginNodeArea();
    drawSubtree(renderer, parentToWorld);
    const Rect area = renderer.endNodeArea(outer);
    drawnArea = drawnArea.isEmpty() ? area : drawnArea.unitedWith(area);
    if (changedInFrame)
        Director::getInstance().addDamage(area);
}

void Node::drawSubtree(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible)
        return;
    const Affine nodeToWorld = parentToWorld * getNodeToParentTransform();
    // Relies on the children being sorted by z-order: those below zero are drawn behind the node
    // itself, the rest in front.
    auto child = children.begin();
    for (; child != children.end() && (*child)->localZOrder < 0; ++child)
        (*child)->visit(renderer, nodeToWorld);
    draw(renderer, nodeToWorld);
    for (; child != children.end(); ++child)
        (*child)->visit(renderer, nodeToWorld);
}

} // namespace ombrel
