// A node whose children show only within the shape of another node.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace ombrel {

/// The stencil is placed like a child and runs actions like one, but is never seen and takes no opacity from above.
/// Without a stencil the shape is empty. A stencil may also be some node's child; it is then drawn there as well.
class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create(const NodePtr& stencil = nullptr, ClipOptions options = {});

    const NodePtr& getStencil() const { return stencil; }
    void setInverted(bool value) { change(options.inverted, value); }
    /// Only the stencil's pixels with an alpha above this, from 0 to 1, count. Until it is set, whole quads do.
    void setAlphaThreshold(float value) { change(options.alphaThreshold, std::optional(value)); }

protected:
    void onEnter() override { setStencilRunning(true); }
    void onExit() override { setStencilRunning(false); }
    void drawSubtree(Renderer& renderer, const Affine& parentToWorld) override;

private:
    void setStencilRunning(bool value);

    NodePtr stencil;
    ClipOptions options;
};

} // namespace ombrel
