// Drawing through a bending grid, and the three effects that bend it.
#include "engine/scene/grid_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/action/actions.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace ombrel {
namespace {

/// Finer grids look no different.
constexpr int kMaxTiles = 128;

/// Radians of phase for each point of distance.
constexpr float kSwellPitch = 0.01f;
// One wave is 2π / 0.1, about 63 points long, against some 628 for the swell.
constexpr float kRipplePitch = 0.1f;
/// In window heights: a field of view of 60 degrees.
constexpr float kEyeDistance = std::numbers::sqrt3_v<float> / 2;

std::vector<Vertex> makeMesh(const Rect& area, GridSize grid, const GridNode::Distortion& distortion) {
    // One knot more than there are tiles each way, stored row by row: 2 by 1 tiles have 3 * 2 = 6
    // knots and give 12 vertices.
    std::vector<Vertex> knots;
    for (int row = 0; row <= grid.rows; ++row) {
        for (int column = 0; column <= grid.columns; ++column) {
            const Vec2 at{static_cast<float>(column) / static_cast<float>(grid.columns),
                          static_cast<float>(row) / static_cast<float>(grid.rows)};
            // Only the position is bent. The texture coordinate stays with the undistorted knot,
            // which is what makes the picture bend, and it runs from top to bottom, hence `1 -
            // at.y`.
            knots.push_back({distortion(area.origin + area.size.at(at)), {at.x, 1 - at.y}, withAlpha(colors::kWhite)});
        }
    }
    std::vector<Vertex> triangles;
    // The step from a knot to the one above it. With two columns it is 3, and the first tile
    // becomes the triangles 0-1-3 and 3-1-4.
    const int up = grid.columns + 1;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column)
            for (const int corner : {0, 1, up, up, 1, up + 1})
                triangles.push_back(knots[row * up + column + corner]);
    return triangles;
}

/// Where a point of the window appears once it is lifted towards the eye.
Vec2 lift(Vec2 point, float height) {
    const Size window = Director::getInstance().getWinSize();
    const float distance = window.height * kEyeDistance;
    // Height 0 leaves the point in place, and half the eye's distance puts it twice as far from
    // the centre. The lower bound of a tenth limits this to ten times and keeps the divisor from
    // reaching zero or turning negative.
    return window.center() + (point - window.center()) * divide(distance, std::max(distance - height, distance / 10));
}

/// `displace` takes a point of the window and the phase of the waves.
ActionPtr bendGrid(const GridWaves& effect, const std::function<Vec2(Vec2, float)>& displace) {
    // Holds copies, since the action outlives the call that made it.
    const auto bend = [effect, displace](Node& target, float progress) {
        // Each wave is one full turn: with 2 waves, a quarter of the way through is 180 degrees,
        // or π.
        const float phase = toRadians(360 * static_cast<float>(effect.waves) * progress);
        if (auto* node = dynamic_cast<GridNode*>(&target))
            node->distort(effect.grid, [displace, phase](Vec2 point) { return displace(point, phase); });
    };
    return act::tween(effect.duration, [bend](Node&) { return act::Tween(bend); });
}

} // namespace

void GridNode::distort(GridSize tiles, Distortion value) {
    // At least one tile each way, since `makeMesh` divides by these numbers.
    grid = {std::clamp(tiles.columns, 1, kMaxTiles), std::clamp(tiles.rows, 1, kMaxTiles)};
    distortion = std::move(value);
    invalidate();
}

void GridNode::drawSubtree(Renderer& renderer, const Affine& parentToWorld) {
    // Until something distorts the grid, the children are drawn straight to the screen and no
    // target is needed. A hidden node takes this way too, which spares it the target and the mesh.
    if (!distortion || !isVisible()) {
        Node::drawSubtree(renderer, parentToWorld);
        return;
    }
    // The target is kept from frame to frame and made anew only when the size in pixels differs.
    if (!target || target->getTexture()->getPixelSize() != renderer.getAreaPixels())
        target = std::make_unique<RenderTarget>(renderer.getAreaPixels());
    const Rect area = renderer.getArea();
    renderer.drawInto(*target, area, [&] { Node::drawSubtree(renderer, parentToWorld); });
    // The knots are already in the coordinates of `area`, so the mesh is drawn without a
    // transform.
    renderer.drawTriangles({}, makeMesh(area, grid, distortion), target->getTexture());
}

ActionPtr act::waves(const GridWaves& effect, bool horizontal, bool vertical) {
    return bendGrid(effect, [=](Vec2 point, float phase) {
        // The sideways sway depends on the height and the upward one on the column, so whole rows
        // and whole columns move together.
        const Vec2 sway{horizontal ? std::sin(phase + point.y * kSwellPitch) : 0,
                        vertical ? std::sin(phase + point.x * kSwellPitch) : 0};
        return point + sway * effect.amplitude;
    });
}

ActionPtr act::waves3D(const GridWaves& effect) {
    return bendGrid(effect, [=](Vec2 point, float phase) {
        // Points with the same `x + y` rise together, so the crests run diagonally.
        return lift(point, std::sin(phase + (point.x + point.y) * kSwellPitch) * effect.amplitude);
    });
}

ActionPtr act::ripple3D(const GridWaves& effect, Vec2 center, float radius) {
    return bendGrid(effect, [=](Vec2 point, float phase) {
        // Zero at the rim and outside it, `radius` at the centre. As the phase grows, a crest
        // moves to smaller depths, that is outwards.
        const float depth = std::max(0.0f, radius - (point - center).length());
        const float strength = divide(depth, radius);
        // The square lets the ripple die out gently towards the rim: with a radius of 100, a point
        // 50 from the centre has strength 0.5 and a quarter of the amplitude.
        return lift(point, std::sin(phase + depth * kRipplePitch) * effect.amplitude * strength * strength);
    });
}

} // namespace ombrel
