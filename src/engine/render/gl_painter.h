// The renderer's lower half: the shaders, the GL state and the draw calls.
#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"

namespace ombrel::gl {

/// Where drawing goes, and which part of it may change.
struct Canvas {
    /// 0 is the screen. Any other is drawn upside down, so that its first row is its top, as in every texture.
    unsigned frameBuffer = 0;
    /// In pixels.
    Rect viewport;
    /// The part of the world that fills the viewport.
    Rect area;
    /// The part of the area that the clips leave.
    Rect visible;
    /// One bit for each clip that a scissor cannot do. A pixel may change only where all of them are set.
    std::uint8_t stencilBits = 0;
};

class Painter {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    Painter();

    /// All of the frame buffer, to a premultiplied colour.
    static void clear(const Canvas& canvas, Color4 color);
    /// Only what the canvas has visible.
    static void clearVisible(const Canvas& canvas, Color4 color);
    void paint(const Canvas& canvas, const DrawList& list);
    /// Sets one stencil bit where the clip lets drawing through, and clears it elsewhere.
    void paintStencil(const Canvas& canvas, const DrawList& shape, const ClipOptions& options, std::uint8_t bit);
    /// Pixels of the viewport, with `x` and `y` counted from the lower left of the area.
    static Image read(const Canvas& canvas, int x, int y, PixelSize size);

    /// What has been drawn since the last call.
    Renderer::Statistics takeStatistics();

private:
    class Program {
    public:
        /// `pixelColor` is the body of the fragment shader.
        explicit Program(const char* pixelColor);
        void use(const Canvas& canvas, float alphaThreshold = 0) const;

    private:
        Object object{Object::Kind::Program};
        int projectionUniform = 0;
        int thresholdUniform = 0;
    };

    void draw(const DrawList& list, const DrawList::Batch& batch, bool alphaOnly = false);

    Program plain;
    Program textured;
    /// For a picture whose alpha is a texture of its own.
    Program texturedApart;
    Program plainCutOut;
    Program texturedCutOut;
    Object indices{Object::Kind::Buffer};
    Renderer::Statistics statistics;
};

} // namespace ombrel::gl
