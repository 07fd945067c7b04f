// A colour or a picture, clipped to a rectangle with round corners.
#include "ui/rounded_box_sprite.h"

#include <algorithm>
#include <array>

#include "engine/scene/clipping_node.h"
#include "engine/scene/draw_node.h"

namespace ombrel {
namespace {

/// How far a corner's inner control points lie from it, in radii.
constexpr float kControlDistance = 0.44777155f;
constexpr ColorF kOpaqueWhite{1, 1, 1, 1};

using Curve = std::array<Vec2, 4>;

/// Leaves out the curve's end point.
void appendCubicBezier(std::vector<Vec2>& points, const Curve& curve, int count) {
    for (int step = 0; step < count; ++step) {
        // Stops short of 1: a count of 4 gives 0, 0.25, 0.5 and 0.75.
        const float t = static_cast<float>(step) / static_cast<float>(count);
        const float u = 1 - t;
        points.push_back(curve[0] * (u * u * u) + curve[1] * (3 * t * u * u) + curve[2] * (3 * t * t * u) +
                         curve[3] * (t * t * t));
    }
}

} // namespace

bool RoundedBoxSprite::init(Size size, Color3 fill, float radius, int segments) {
    if (!init(Sprite::createRectangle(size, fill), size, radius, segments))
        return false;
    setCascadeOpacityEnabled(true);
    // The mask stands between the box and the sprite, so it too must pass the opacity down.
    maskedSprite->getParent()->setCascadeOpacityEnabled(true);
    return true;
}

bool RoundedBoxSprite::init(const SpritePtr& sprite, Size size, float radius, int segments) {
    // A null sprite is replaced by an empty one, which the getter and setMaskedColor can then work
    // with.
    maskedSprite = sprite ? sprite : Sprite::create();
    const auto mask = createRoundedRectMaskNode(size, radius, segments);
    mask->addChild(maskedSprite);
    addChild(mask);
    return true;
}

// Works from the rectangle's lower left corner and moves the points to the centre at the end: for
// 100 by 60 with radius 10, the first point (0, 10) becomes (-50, -20). The radius should be at
// most half the shorter side, or neighbouring corners overlap.
std::vector<Vec2> RoundedBoxSprite::createOutline(Size size, float radius, int segments) {
    const auto [w, h] = size;
    const float r = radius;
    const float k = kControlDistance * radius;
    const Curve corners[] = {
        {{{0, r}, {0, k}, {k, 0}, {r, 0}}},
        {{{w - r, 0}, {w - k, 0}, {w, k}, {w, r}}},
        {{{w, h - r}, {w, h - k}, {w - k, h}, {w - r, h}}},
        {{{r, h}, {k, h}, {0, h - k}, {0, h - r}}},
    };
    std::vector<Vec2> points;
    // With 0 or fewer segments each corner still gives its start point, which leaves a plain
    // polygon with cut corners.
    for (const Curve& corner : corners)
        appendCubicBezier(points, corner, std::max(segments, 1));
    // Repeats the first point to close the outline, so 8 segments make 4 * 8 + 1 = 33 points.
    points.push_back({0, r});
    for (Vec2& point : points)
        point -= size.center();
    return points;
}

std::shared_ptr<ClippingNode> RoundedBoxSprite::createRoundedRectMaskNode(Size size, float radius, int segments) {
    const auto stencil = DrawNode::create();
    stencil->drawPolygon(createOutline(size, radius, segments), kOpaqueWhite);
    return ClippingNode::create(stencil);
}

} // namespace ombrel
