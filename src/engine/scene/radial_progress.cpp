// A picture that is uncovered like the face of a clock.
#include "engine/scene/radial_progress.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ombrel {
namespace {

/// Where a hand at that clockwise angle from the top leaves the unit square.
Vec2 rimPoint(float degrees) {
    const Vec2 hand = Vec2::towards(90 - degrees);
    return Vec2{0.5f, 0.5f} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

bool RadialProgress::init(const SpritePtr& source) {
    if (!source)
        return false;
    frame = source->getSpriteFrame();
    setColor(source->getColor());
    setOpacity(source->getOpacity());
    setContentSize(frame->originalSize);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void RadialProgress::setPercentage(float value) {
    change(percentage, std::min(100.0f, std::max(0.0f, value)));
}

void RadialProgress::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Rect box = frame->getTrimmedBox();
    const Corners corners = frame->getTextureCorners();
    const Affine unitToTexture{corners[1] - corners[0], corners[2] - corners[0], corners[0]};
    const Color4 color = premultiply(getDisplayedColor());

    // One triangle for each eighth of the turn, so that none has to bend round a corner.
    constexpr int kStep = 45;
    const float end = percentage / 100 * 360;
    std::vector<Vertex> triangles;
    for (int step = 0; static_cast<float>(step) < end; step += kStep) {
        const auto from = static_cast<float>(step);
        for (const Vec2 point : {Vec2{0.5f, 0.5f}, rimPoint(from), rimPoint(std::min(from + kStep, end))})
            triangles.push_back({box.origin + box.size.at(point), unitToTexture.apply(point), color});
    }
    renderer.drawTriangles(nodeToWorld, triangles, frame->texture);
}

} // namespace ombrel
