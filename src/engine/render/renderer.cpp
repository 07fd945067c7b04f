// The renderer's upper half: what is worth drawing, where it goes, and what clips it.
#include "engine/render/renderer.h"

#include <cmath>
#include <utility>

#include "engine/base/numeric.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_painter.h"
#include "engine/render/paint_queue.h"
#include "engine/render/render_target.h"

namespace ombrel {
namespace {

/// In square points. Blending a smaller quad needlessly costs less than another draw call.
constexpr float kAreaWorthOwnBatch = 128 * 128;
/// Of the world that is drawn. An opaque quad of this size saves more pixels beneath it than the extra calls cost.
constexpr float kShareWorthHiding = 0.25f;

Renderer* current = nullptr;

/// Widens a part of the world to the edges of the pixels around it, with one pixel more on each side, which takes in
/// every pixel that a quad within it can touch however its edges round. Keeps within the area.
Rect snapToPixels(const Rect& part, const gl::Canvas& canvas) {
    const Rect& area = canvas.area;
    const Vec2 pixel{divide(area.size.width, canvas.viewport.size.width),
                     divide(area.size.height, canvas.viewport.size.height)};
    const auto snap = [](float from, float to, float step, auto round, float extra) {
        return step > 0 ? from + (round((to - from) / step) + extra) * step : to;
    };
    const auto down = [](float value) { return std::floor(value); };
    const auto up = [](float value) { return std::ceil(value); };
    const Rect snapped =
        Rect::between(
            {snap(area.minX(), part.minX(), pixel.x, down, -1), snap(area.minY(), part.minY(), pixel.y, down, -1)},
            {snap(area.minX(), part.maxX(), pixel.x, up, 1), snap(area.minY(), part.maxY(), pixel.y, up, 1)})
            .intersectedWith(area);
    return snapped.isEmpty() ? Rect() : snapped;
}

} // namespace

struct Renderer::Pass {
    gl::Canvas canvas;
    DrawList list;
    /// Whether the list is gathering a clip's shape, which is never seen.
    bool gatheringShape = false;
    PaintQueue queue;
    /// Whether this is the screen's, within `drawFrame`.
    bool drawingScreen = false;
    /// Once the screen's has begun to paint: where it may, or everywhere when absent.
    std::optional<std::optional<Rect>> paintedArea;
    /// What the quads since the last `beginNodeArea` cover on the screen.
    Rect nodeArea;

    void note(const Rect& seen) {
        if (drawingScreen)
            nodeArea = nodeArea.isEmpty() ? seen : nodeArea.unitedWith(seen);
    }

    /// Before the canvas changes.
    void endList() { queue.addPaint(canvas, list); }
    /// For a rectangle that is about to be filled with an opaque picture.
    void hide(const Rect& cover) {
        const Size whole = canvas.area.size;
        if (gatheringShape || canvas.stencilBits != 0 ||
            cover.size.width * cover.size.height < kShareWorthHiding * whole.width * whole.height)
            return;
        endList();
        queue.hide(cover);
    }
};

Renderer* Renderer::getCurrent() {
    return current;
}

Renderer::Renderer() : painter(std::make_unique<gl::Painter>()), pass(std::make_unique<Pass>()) {
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
    gl::Object::abandonAll();
}

void Renderer::drawQuad(const Affine& nodeToWorld, const Quad& quad, const TexturePtr& texture) {
    if (quad.color.a == 0 && !pass->gatheringShape)
        return;
    const Color4 color = premultiply(quad.color);
    const Corners corners = cornersOf(quad.rect);
    QuadVertices vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {nodeToWorld.apply(corners[i]), quad.textureCorners[i], color};
    const Rect seen = boundsOf(vertices).intersectedWith(pass->canvas.visible);
    if (seen.isEmpty())
        return;

    pass->note(seen);

    const bool opaque = color.a == 255 && quad.blend == kNormalBlend && (!texture || texture->isOpaque());
    if (opaque && isUpright(vertices))
        pass->hide(seen);
    const bool replaces =
        opaque && (seen.size.width * seen.size.height >= kAreaWorthOwnBatch || !pass->list.endsBlending(texture));
    pass->list.add(vertices, texture, replaces ? std::nullopt : std::optional(quad.blend));
}

void Renderer::drawTriangles(const Affine& nodeToWorld, std::span<const Vertex> vertices, const TexturePtr& texture) {
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        QuadVertices triangle{vertices[0], vertices[1], vertices[2], vertices[2]};
        for (Vertex& vertex : triangle)
            vertex.position = nodeToWorld.apply(vertex.position);
        if (const Rect seen = boundsOf(triangle).intersectedWith(pass->canvas.visible); !seen.isEmpty()) {
            pass->note(seen);
            pass->list.add(triangle, texture, kNormalBlend);
        }
    }
}

void Renderer::drawClipped(const ClipOptions& options, const std::function<void()>& drawShape,
                           const std::function<void()>& drawContent) {
    if (pass->gatheringShape) { // a clip within a shape adds its whole content to that shape
        drawContent();
        return;
    }
    pass->endList();
    pass->gatheringShape = true;
    drawShape();
    pass->gatheringShape = false;

    gl::Canvas& canvas = pass->canvas;
    const gl::Canvas outer = canvas;
    if (!options.inverted)
        canvas.visible = canvas.visible.intersectedWith(pass->list.getBounds());
    const bool scissorSuffices = !options.inverted && pass->list.isSolidRectangle(options.alphaThreshold);
    // Zero beyond eight nested shapes, where a clip has to make do with its bounds.
    const auto freeBit = static_cast<std::uint8_t>(canvas.stencilBits + 1);
    if (!canvas.visible.isEmpty() && !scissorSuffices && freeBit != 0) {
        pass->queue.addStencil(canvas, pass->list, options, freeBit);
        canvas.stencilBits |= freeBit;
    }
    pass->list.clear();

    if (!canvas.visible.isEmpty())
        drawContent();
    pass->endList();
    canvas = outer;
}

void Renderer::drawInto(RenderTarget& target, const Rect& area, const std::function<void()>& draw, Color4 background) {
    flush();
    auto outer = std::exchange(pass, std::make_unique<Pass>());
    pass->canvas = {.frameBuffer = target.getDriverName(),
                    .viewport = {{}, target.getTexture()->getSize()},
                    .area = area,
                    .visible = area};
    gl::Painter::clear(pass->canvas, premultiply(background));
    draw();
    flush();
    pass = std::move(outer);
}

void Renderer::drawFrame(const Rect& viewport, Size worldSize, const std::function<void()>& draw,
                         const std::function<std::optional<Rect>()>& repaint) {
    painter->takeStatistics();
    ++frameNumber;
    pass->canvas = {.viewport = viewport, .area = {{}, worldSize}, .visible = {{}, worldSize}};
    pass->drawingScreen = true;
    pass->paintedArea.reset();
    pass->nodeArea = {};
    draw();
    // Asked even when the frame has been painted whole already, so that what it answers is not kept for the next.
    const std::optional<Rect> area = repaint ? repaint() : std::nullopt;
    if (!pass->paintedArea)
        beginPainting(area);
    if (repaintCheck && *pass->paintedArea)
        checkRepaint();
    flush();
    pass->drawingScreen = false;
    statistics = painter->takeStatistics();
}

void Renderer::beginPainting(std::optional<Rect> area) {
    gl::Canvas& canvas = pass->canvas;
    if (area)
        area = snapToPixels(*area, canvas);
    pass->paintedArea = area;
    if (!area) {
        gl::Painter::clear(canvas, withAlpha(colors::kBlack));
    } else if (!area->isEmpty()) {
        gl::Canvas within = canvas;
        within.visible = *area;
        gl::Painter::clearVisible(within, withAlpha(colors::kBlack));
    }
}

void Renderer::checkRepaint() {
    pass->endList();
    pass->queue.run(*painter, *pass->paintedArea, /*keep=*/true);
    const gl::Canvas& canvas = pass->canvas;
    const Image painted = gl::Painter::read(canvas, 0, 0, getAreaPixels());
    gl::Painter::clear(canvas, withAlpha(colors::kBlack));
    pass->queue.run(*painter);
    repaintCheck(painted, gl::Painter::read(canvas, 0, 0, getAreaPixels()));
}

void Renderer::flush() {
    if (!pass->gatheringShape)
        pass->endList();
    if (pass->drawingScreen && !pass->paintedArea)
        beginPainting(std::nullopt);
    pass->queue.run(*painter, pass->paintedArea.value_or(std::nullopt));
}

bool Renderer::isDrawingScreen() const {
    return pass->drawingScreen;
}

Rect Renderer::beginNodeArea() {
    return std::exchange(pass->nodeArea, {});
}

Rect Renderer::endNodeArea(const Rect& outer) {
    const Rect inner = pass->nodeArea;
    pass->nodeArea = inner.isEmpty() ? outer : outer.isEmpty() ? inner : outer.unitedWith(inner);
    return inner;
}

Rect Renderer::getArea() const {
    return pass->canvas.area;
}

PixelSize Renderer::getAreaPixels() const {
    const Size size = pass->canvas.viewport.size;
    return {saturate<int>(size.width), saturate<int>(size.height)};
}

Color4 Renderer::readPixel(int x, int y) {
    const PixelSize size = getAreaPixels();
    if (x < 0 || y < 0 || x >= size.width || y >= size.height)
        return colors::kClear;
    flush();
    return gl::Painter::read(pass->canvas, x, y, {1, 1}).at(0, 0);
}

Image Renderer::readPixels() {
    flush();
    return gl::Painter::read(pass->canvas, 0, 0, getAreaPixels());
}

} // namespace ombrel
