// The renderer's lower half: the shaders, the GL state and the draw calls.
#include "engine/render/gl_painter.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/base/numeric.h"

namespace ombrel::gl {
namespace {

// Draws batches of quads straight from client memory, through programs that share one vertex
// shader and one index buffer. The constructor leaves that buffer bound and the attribute arrays
// enabled, and each later draw leans on both. A clip that needs the stencil goes through
// `paintStencil` first, and `paint` then tests its bit through the canvas. `mapArea` places the
// vertices as well as the scissor, so the two agree on every canvas, upside down or not.
enum Attribute : GLuint { kPosition, kTextureCoordinate, kColor };

constexpr const char* kVertexShader = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 textureCoordinate;
attribute vec4 color;
varying vec2 point;
varying vec4 tint;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    point = textureCoordinate;
    tint = color;
})";

// Medium precision cannot address the pixels of an atlas page, and software GL emulates it slowly.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
// The alpha of a picture that keeps it apart from its colours.
uniform sampler2D coverage;
uniform float threshold;
varying vec2 point;
varying vec4 tint;
)";

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached and goes with the
    // program.
    glDeleteShader(shader);
}

bool isUpsideDown(const Canvas& canvas) {
    return canvas.frameBuffer != 0;
}

/// Takes the area to the rectangle, the right way up for the canvas.
Affine mapArea(const Canvas& canvas, const Rect& to) {
    const float scaleX = divide(to.size.width, canvas.area.size.width);
    const float scaleY = divide(to.size.height, canvas.area.size.height) * (isUpsideDown(canvas) ? -1.0f : 1.0f);
    Affine map{{scaleX, 0}, {0, scaleY}, {}};
    // The scaled centre of the area has to land on the centre of the rectangle, whichever way up.
    // An area from 0 to 100 mapped to -1 to 1 has scale 0.02, which takes its centre 50 to 1, so
    // the offset is -1: 0 lands on -1 and 100 on 1.
    map.offset = to.center() - map.applyToVector(canvas.area.center());
    return map;
}

/// Calls `glViewport` or `glScissor` with the pixels whose centres lie in the rectangle.
void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    // An edge right through a pixel's centre takes that pixel in as a lower edge and leaves it out
    // as an upper one: 2.5 rounds to 2 in both roles. Boxes that share an edge therefore neither
    // overlap nor leave a gap.
    const auto round = [](float edge) { return saturate<GLint>(std::ceil(edge - 0.5f)); };
    const GLint left = round(box.minX());
    const GLint bottom = round(box.minY());
    setter(left, bottom, round(box.maxX()) - left, round(box.maxY()) - bottom);
}

void select(const Canvas& canvas) {
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.frameBuffer);
    setBox(glViewport, canvas.viewport);
    glEnable(GL_SCISSOR_TEST);
    // `visible` is in world units, while the scissor wants pixels of the frame buffer, so it goes
    // through the map that takes the area to the viewport.
    setBox(glScissor, mapArea(canvas, canvas.viewport).applyToRect(canvas.visible));
}

void clearColor(Color4 color) {
    const auto fraction = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(fraction(color.r), fraction(color.g), fraction(color.b), fraction(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The alpha of a picture that keeps it apart goes to the second unit, or, for a shape that only its alpha matters
/// to, takes the place of the picture.
void bind(Texture& texture, bool alphaOnly) {
    const unsigned alpha = texture.getAlphaDriverName();
    if (alpha != 0 && !alphaOnly) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, alpha);
        // The bind below goes to whichever unit is active, so the first must be active again by
        // then.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, alpha != 0 && alphaOnly ? alpha : texture.getDriverName());
}

void setBlending(std::optional<BlendFunc> blend) {
    if (!blend) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // The colours carry their alpha already, and a second multiplication would darken them: white
    // at half alpha arrives as 0.5 and would go down to 0.25.
    const BlendFactor source = blend->source == BlendFactor::SourceAlpha ? BlendFactor::One : blend->source;
    // Added light covers nothing, which matters once a render target is itself drawn.
    const bool covers = blend->destination != BlendFactor::One;
    // The casts work because the enumerators have the values of GL's own constants. Where the
    // source covers, half alpha over half alpha gives 0.5 + 0.5 * 0.5 = 0.75; otherwise the
    // destination keeps its alpha.
    glBlendFuncSeparate(static_cast<GLenum>(source), static_cast<GLenum>(blend->destination), covers ? GL_ONE : GL_ZERO,
                        covers ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

} // namespace

Painter::Program::Program(const char* pixelColor) {
    const GLuint name = object.getName();
    const std::string fragmentShader = std::string(kFragmentPrelude) + "void main() {" + pixelColor + "}";
    attachShader(name, GL_VERTEX_SHADER, kVertexShader);
    attachShader(name, GL_FRAGMENT_SHADER, fragmentShader.c_str());
    // Locations take effect when the program is linked, so they are bound before that. With the
    // same ones in every program, a change of program leaves the attribute arrays valid.
    glBindAttribLocation(name, kPosition, "position");
    glBindAttribLocation(name, kTextureCoordinate, "textureCoordinate");
    glBindAttribLocation(name, kColor, "color");
    glLinkProgram(name);

    // A shader that failed to compile makes the link fail too, so this one check covers both
    // steps.
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw std::runtime_error("The graphics driver cannot compile OpenGL ES 2 shaders.");
    projectionUniform = glGetUniformLocation(name, "projection");
    thresholdUniform = glGetUniformLocation(name, "threshold");
    glUseProgram(name);
    // Uniforms go to the program in use, hence the call before. `picture` keeps its initial value,
    // the first unit. In a program that does not read `coverage` the location is -1, which GL
    // ignores; the same holds for the threshold.
    glUniform1i(glGetUniformLocation(name, "coverage"), 1);
}

void Painter::Program::use(const Canvas& canvas, float alphaThreshold) const {
    const Affine projection = mapArea(canvas, {{-1, -1}, {2, 2}});
    glUseProgram(object.getName());
    // Two scales and an offset are enough, because `mapArea` never rotates or skews.
    glUniform4f(projectionUniform, projection.xAxis.x, projection.yAxis.y, projection.offset.x, projection.offset.y);
    glUniform1f(thresholdUniform, alphaThreshold);
}

Painter::Painter()
    : plain("gl_FragColor = tint;"), textured("gl_FragColor = texture2D(picture, point) * tint;"),
      texturedApart("gl_FragColor = vec4(texture2D(picture, point).rgb, texture2D(coverage, point).a) * tint;"),
      plainCutOut("if (tint.a <= threshold) discard; gl_FragColor = tint;"),
      texturedCutOut("if (texture2D(picture, point).a * tint.a <= threshold) discard; gl_FragColor = tint;") {
    // Two triangles for each quad, which share the edge between corners 1 and 2: quad 1 gives 4,
    // 5, 6, 6, 5, 7. The last index is 16383 * 4 + 3 = 65535, the largest that fits in 16 bits.
    std::vector<GLushort> pattern;
    for (std::size_t quad = 0; quad < DrawList::kMaxBatchQuads; ++quad)
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3})
            pattern.push_back(static_cast<GLushort>(quad * 4 + corner));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.getName());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(pattern) * GLsizeiptr{sizeof(GLushort)}, pattern.data(),
                 GL_STATIC_DRAW);
    for (const GLuint attribute : {kPosition, kTextureCoordinate, kColor})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

void Painter::clear(const Canvas& canvas, Color4 color) {
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.frameBuffer);
    // `glClear` obeys the scissor, which `select` leaves switched on.
    glDisable(GL_SCISSOR_TEST);
    clearColor(color);
}

void Painter::clearVisible(const Canvas& canvas, Color4 color) {
    select(canvas);
    clearColor(color);
}

void Painter::paint(const Canvas& canvas, const DrawList& list) {
    if (list.getBatches().empty())
        return;
    select(canvas);
    (canvas.stencilBits != 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    // Only the bits in the mask are compared: with `stencilBits` 3, a stored 7 passes and a stored
    // 1 does not.
    glStencilFunc(GL_EQUAL, canvas.stencilBits, canvas.stencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);

    // Starts out null because earlier calls may have left another program or projection behind.
    // After that, uniforms are sent only when the program changes, which is enough while the
    // canvas stays the same.
    const Program* inUse = nullptr;
    for (const auto& batch : list.getBatches()) {
        // Each call costs the driver, even when the scissor leaves it nothing to fill.
        if (!list.getBounds(batch).intersects(canvas.visible))
            continue;
        const Program* wanted = &plain;
        if (batch.texture)
            wanted = batch.texture->getAlphaDriverName() != 0 ? &texturedApart : &textured;
        if (std::exchange(inUse, wanted) != wanted)
            wanted->use(canvas);
        setBlending(batch.blend);
        draw(list, batch);
    }
}

void Painter::paintStencil(const Canvas& canvas, const DrawList& shape, const ClipOptions& options, std::uint8_t bit) {
    select(canvas);
    glEnable(GL_STENCIL_TEST);
    // The mask holds for the clear as well as for the drawing, so the bits of other clips survive
    // both.
    glStencilMask(bit);
    // The clear sets the value outside the shape and the drawing the one inside. For bit 4, a
    // normal clip clears to 0 and draws 4, and an inverted one clears to 4 and draws 0.
    glClearStencil(options.inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, options.inverted ? 0 : bit, bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    // The shape may touch nothing but the stencil. The mask would also hold back later painting
    // and colour clears, so it is lifted again at the end.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    setBlending(std::nullopt);
    for (const auto& batch : shape.getBatches()) {
        // The cut-out programs discard pixels at or below the threshold, and a discarded pixel
        // leaves the stencil as it was. An opaque texture cannot change the outcome, so the tint's
        // alpha decides alone. Without a threshold the whole quad counts, clear pixels included.
        if (options.alphaThreshold)
            (batch.texture && !batch.texture->isOpaque() ? texturedCutOut : plainCutOut)
                .use(canvas, *options.alphaThreshold);
        else
            plain.use(canvas);
        draw(shape, batch, /*alphaOnly=*/true);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Painter::draw(const DrawList& list, const DrawList::Batch& batch, bool alphaOnly) {
    if (batch.texture)
        bind(*batch.texture, alphaOnly);
    // The attributes start at the batch's own first vertex, so the indices can start from 0 for
    // every batch. GL takes these pointers as memory addresses only while no array buffer is
    // bound, and reads through them during the draw call, so the list must not change before it.
    const Vertex& first = list.getQuads()[batch.first].front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTextureCoordinate, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.textureCoordinate);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    // The null pointer means the start of the bound index buffer. It holds six indices for each of
    // `kMaxBatchQuads` quads, the most that `DrawList` puts in a batch.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_SHORT, nullptr);
    ++statistics.drawCalls;
    statistics.quads += static_cast<int>(batch.count);
}

Image Painter::read(const Canvas& canvas, int x, int y, PixelSize size) {
    Image image(size.width, size.height);
    // An upside-down canvas counts its rows from the top: in a viewport 100 high, 20 rows from `y`
    // 10 start at row 100 - 10 - 20 = 70. They then arrive top row first, while those of the
    // screen arrive bottom row first and are flipped below.
    const int row = isUpsideDown(canvas) ? saturate<int>(canvas.viewport.size.height) - y - image.getHeight() : y;
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.frameBuffer);
    glReadPixels(saturate<int>(canvas.viewport.minX()) + x, saturate<int>(canvas.viewport.minY()) + row,
                 image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.getPixels().data());
    if (!isUpsideDown(canvas))
        image.flipVertically();
    return image;
}

Renderer::Statistics Painter::takeStatistics() {
    return std::exchange(statistics, {});
}

} // namespace ombrel::gl
