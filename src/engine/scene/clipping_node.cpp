// A node whose children show only within the shape of another node.
#include "engine/scene/clipping_node.h"

namespace ombrel {

std::shared_ptr<ClippingNode> ClippingNode::create(const NodePtr& stencil, ClipOptions options) {
    auto node = std::make_shared<ClippingNode>();
    node->stencil = stencil;
    node->options = options;
    return node;
}

void ClippingNode::setStencilRunning(bool value) {
    // A stencil that has a parent is left to that parent. Only one without a parent is entered and
    // left together with this node.
    if (!stencil || stencil->getParent() != nullptr)
        return;
    if (value)
        stencil->enter();
    else
        stencil->exit();
}

void ClippingNode::drawSubtree(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible() || getChildren().empty())
        return;
    // The stencil is no child of this node, so its place is worked out here: it gets this node's
    // transform already multiplied in, while `Node::drawSubtree` below gets the bare
    // `parentToWorld`.
    const auto drawStencil = [&] {
        if (stencil)
            stencil->visit(renderer, parentToWorld * getNodeToParentTransform());
    };
    renderer.drawClipped(options, drawStencil, [&] { Node::drawSubtree(renderer, parentToWorld); });
}

} // namespace ombrel
