// Window-sized nodes that are placed by their lower-left corner and scale about their centre.
#pragma once

#include "engine/scene/node.h"

namespace ombrel {

class Layer : public Node {
public:
    static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }

    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
};

/// A layer filled with its colour and opacity.
class ColorLayer : public Layer {
public:
    static std::shared_ptr<ColorLayer> create(Color4 fill);

    bool initWithColor(Color4 fill);

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;
};

} // namespace ombrel
