// A node that draws its children through a bending grid, and the actions that bend it.
#pragma once

#include <functional>

#include "engine/render/render_target.h"
#include "engine/scene/node.h"

namespace ombrel {

/// How many tiles the window is cut into.
struct GridSize {
    int columns = 1;
    int rows = 1;
};

class GridNode : public Node {
public:
    /// Takes a point of the window to where it is shown.
    using Distortion = std::function<Vec2(Vec2)>;

    static std::shared_ptr<GridNode> create() { return std::make_shared<GridNode>(); }

    /// Until this is called, the children are drawn as by any node.
    void distort(GridSize tiles, Distortion value);

protected:
    void drawSubtree(Renderer& renderer, const Affine& parentToWorld) override;

private:
    GridSize grid;
    Distortion distortion;
    std::unique_ptr<RenderTarget> target;
};

/// What the grid effects have in common. They change nothing on a node that is not a grid node.
struct GridWaves {
    float duration = 0;
    GridSize grid;
    /// How many waves pass within the duration.
    int waves = 1;
    float amplitude = 0;
};

namespace act {
/// Sways the picture sideways, up and down, or both.
ActionPtr waves(const GridWaves& effect, bool horizontal, bool vertical);
/// Swells that cross the picture diagonally, lifting it towards the eye.
ActionPtr waves3D(const GridWaves& effect);
/// Rings around a point of the window, which die away towards `radius`.
ActionPtr ripple3D(const GridWaves& effect, Vec2 center, float radius);
} // namespace act

} // namespace ombrel
