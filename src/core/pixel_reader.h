// Finds out where a sprite is opaque, by drawing it off the screen and reading the pixels back.
#pragma once

#include "engine/scene/node.h"

namespace ombrel {

/// A node that, when it is drawn, reads what has been drawn below it. Pixels count from the target's lower left.
class PixelReader : public Node {
public:
    /// Reads the pixel at `point`, which may be any but (0, 0).
    static std::shared_ptr<PixelReader> create(Vec2 point) { return make<PixelReader>(point); }
    /// Looks for the bounds of what is opaque in an area of that size.
    static std::shared_ptr<PixelReader> create(Size size) { return make<PixelReader>(size); }

    // Both draw the sprite where it stands, into a picture the size of its bounding box.

    static bool isColorTouched(Node& sprite, Vec2 point);
    static Rect getColorRect(Node& sprite);

    bool init(Vec2 pixel);
    bool init(Size area);

    Color4 getPixel() const { return pixelRead; }
    /// Accurate to five pixels. Its y is its top edge, from which its height reaches down.
    Rect getOpaqueRect() const { return opaqueRect; }

protected:
    void draw(Renderer& renderer, const Affine& /*nodeToWorld*/) override { onDraw(renderer); }

private:
    void onDraw(Renderer& renderer);
    Rect scan(Renderer& renderer) const;
    void readFrom(Node& sprite);

    Vec2 point;
    Size size;
    Rect opaqueRect;
    Color4 pixelRead;
};

} // namespace ombrel
