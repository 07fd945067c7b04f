// Lines, dots and polygons as triangles.
#include "engine/scene/draw_node.h"

#include <array>

namespace ombrel {
namespace {

constexpr int kDotSides = 32;

} // namespace

std::shared_ptr<DrawNode> DrawNode::create(float lineWidth) {
    auto node = std::make_shared<DrawNode>();
    node->lineWidth = lineWidth;
    return node;
}

void DrawNode::drawLine(Vec2 from, Vec2 to, ColorF color) {
    addStroke(from, to, lineWidth, color);
}

void DrawNode::drawDot(Vec2 center, float radius, ColorF color) {
    // The circle is a polygon of 32 corners, one every 360 / 32 = 11.25 degrees, all of them at
    // `radius` from the centre.
    std::array<Vec2, kDotSides> rim;
    for (int i = 0; i < kDotSides; ++i)
        rim[i] = center + Vec2::towards(360.0f * static_cast<float>(i) / kDotSides) * radius;
    addFan(rim, color);
}

void DrawNode::drawPolygon(std::span<const Vec2> points, ColorF fill, float borderWidth, ColorF borderColor) {
    addFan(points, fill);
    if (borderWidth <= 0 || borderColor.a <= 0)
        return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder closes the outline: with four points the last edge runs from 3 back to 0.
        // The dot, as wide as the border, fills the notch that two strokes leave at a corner.
        addStroke(points[i], points[(i + 1) % points.size()], borderWidth, borderColor);
        drawDot(points[i], borderWidth / 2, borderColor);
    }
}

void DrawNode::clear() {
    triangles.clear();
    invalidate();
}

void DrawNode::addFan(std::span<const Vec2> points, ColorF color) {
    const Color4 shade = premultiply(toBytes(color));
    // Each triangle shares point 0, so n points give n - 2 triangles, a quad 0-1-2 and 0-2-3.
    // Fewer than three points add nothing.
    for (std::size_t i = 2; i < points.size(); ++i)
        for (const Vec2 point : {points[0], points[i - 1], points[i]})
            triangles.push_back({.position = point, .color = shade});
    invalidate();
}

void DrawNode::addStroke(Vec2 from, Vec2 to, float width, ColorF color) {
    const Vec2 along = to - from;
    const Vec2 side = along.perpendicular() * divide(width / 2, along.length());
    addFan(std::array{from - side, to - side, to + side, from + side}, color);
}

void DrawNode::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Color4 tint = premultiply(getDisplayedColor());
    // A copy, so that the stored colours stay untinted and the opacity is not applied again with
    // each draw.
    std::vector<Vertex> tinted = triangles;
    for (Vertex& vertex : tinted)
        vertex.color = modulate(vertex.color, tint);
    renderer.drawTriangles(nodeToWorld, tinted);
}

} // namespace ombrel
