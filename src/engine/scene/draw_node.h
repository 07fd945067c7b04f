// A node that shows lines, dots and polygons.
#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace ombrel {

/// Shapes are given in the node's space, lie in the order drawn, and fade with the node's opacity.
class DrawNode : public Node {
public:
    static std::shared_ptr<DrawNode> create(float lineWidth = 2);

    /// Holds for the lines drawn from now on.
    void setLineWidth(float value) { lineWidth = value; }

    void drawLine(Vec2 from, Vec2 to, ColorF color);
    void drawDot(Vec2 center, float radius, ColorF color);
    /// The polygon has to be convex. Its border is centred on its edges.
    void drawPolygon(std::span<const Vec2> points, ColorF fill, float borderWidth = 0, ColorF borderColor = {});
    void clear();

    /// Three vertices for each triangle.
    const std::vector<Vertex>& getTriangles() const { return triangles; }

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    void addFan(std::span<const Vec2> points, ColorF color);
    void addStroke(Vec2 from, Vec2 to, float width, ColorF color);

    std::vector<Vertex> triangles;
    float lineWidth = 2;
};

} // namespace ombrel
