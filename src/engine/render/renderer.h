// Gathers what the nodes draw into few calls to GLES 2.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace ombrel {

namespace gl {
class Painter;
}
class RenderTarget;

/// Lower left, lower right, upper left, upper right.
using Corners = std::array<Vec2, 4>;

constexpr Corners cornersOf(const Rect& rect) {
    return {rect.origin, {rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}};
}

/// Texture coordinates are fractions from the picture's upper left.
inline constexpr Corners kWholeTexture{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};

struct Quad {
    /// In the space of the node that draws it.
    Rect rect;
    /// Multiplies the texture. Not premultiplied: pass `Node::getDisplayedColor` as it is.
    Color4 color = withAlpha(colors::kWhite);
    Corners textureCorners = kWholeTexture;
    BlendFunc blend;
};

struct Vertex {
    Vec2 position;
    Vec2 textureCoordinate;
    /// Premultiplied.
    Color4 color;
};

struct ClipOptions {
    /// Shows what lies outside the shape.
    bool inverted = false;
    /// The shape is its pixels with an alpha above this, from 0 to 1; without it, all that its quads cover.
    std::optional<float> alphaThreshold;
};

/// Belongs to a view, whose GL context is current for as long as it exists. Main thread only.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        /// A lone triangle counts as one.
        int quads = 0;
    };

    /// Null while there is no view that draws.
    static Renderer* getCurrent();

    /// Throws std::runtime_error when the driver refuses the shaders.
    Renderer();
    ~Renderer();

    // For the nodes.

    /// A null texture draws the plain colour. Quads that cannot be seen cost no drawing.
    void drawQuad(const Affine& nodeToWorld, const Quad& quad, const TexturePtr& texture = nullptr);
    /// Three vertices for each triangle.
    void drawTriangles(const Affine& nodeToWorld, std::span<const Vertex> vertices,
                       const TexturePtr& texture = nullptr);
    /// Shows what `drawContent` draws only within what `drawShape` draws. Clips nest.
    void drawClipped(const ClipOptions& options, const std::function<void()>& drawShape,
                     const std::function<void()>& drawContent);
    /// Clears the target and draws that area of the world over all of it. Works inside a frame and outside one.
    void drawInto(RenderTarget& target, const Rect& area, const std::function<void()>& draw,
                  Color4 background = colors::kClear);

    /// The part of the world that is being drawn, and how many pixels it gets.
    Rect getArea() const;
    PixelSize getAreaPixels() const;
    /// What has been drawn so far at that pixel of the area, counted from its lower left; clear outside it.
    Color4 readPixel(int x, int y);
    Image readPixels();

    /// Whether what is drawn now goes to the screen, within `drawFrame` and outside any `drawInto`.
    bool isDrawingScreen() const;
    /// Counts the calls of `drawFrame`, from 1.
    std::uint64_t getFrameNumber() const { return frameNumber; }
    /// What a node draws on the screen between these two is the area that the second returns, in the world's points.
    /// The first hands back what was noted so far, and the second adds to that.
    Rect beginNodeArea();
    Rect endNodeArea(const Rect& outer);

    // For the view.

    /// Draws a world of that size into `viewport`, given in pixels from the lower left. Once `draw` has gathered the
    /// frame, `repaint` says which part of the world to clear to black and paint anew, and the rest of the screen keeps
    /// what it shows. Without it, when it answers no area, or when the frame had to be painted before it was gathered
    /// (by `drawInto` or a reading of pixels), the whole screen is cleared and painted.
    void drawFrame(const Rect& viewport, Size worldSize, const std::function<void()>& draw,
                   const std::function<std::optional<Rect>()>& repaint = {});
    /// Of the last frame.
    Statistics getStatistics() const { return statistics; }
    /// For tests: after each frame that repaints only a part of the screen, hears what the screen then shows and what
    /// painting all of that frame gives, which it shows afterwards.
    void setRepaintCheck(std::function<void(const Image& painted, const Image& whole)> check) {
        repaintCheck = std::move(check);
    }

private:
    struct Pass;

    void flush();
    /// Settles, for the screen's frame, where it is painted.
    void beginPainting(std::optional<Rect> area);
    /// Paints the frame's part, then all of it, for `repaintCheck`.
    void checkRepaint();

    std::unique_ptr<gl::Painter> painter;
    /// The screen's, except within `drawInto`.
    std::unique_ptr<Pass> pass;
    Statistics statistics;
    std::uint64_t frameNumber = 0;
    std::function<void(const Image&, const Image&)> repaintCheck;
};

} // namespace ombrel
