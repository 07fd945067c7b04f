// A node that shows a text.
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/utf8.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_picture.h"

namespace ombrel {
namespace {

/// How far a picture may be stretched or shrunk while the label's scale is changing.
constexpr float kMaxStretch = 1.5f;

bool isClose(float a, float b) {
    // The tolerance is a thousandth of the larger value, so 2 and 2.001 are close but 2 and 2.01
    // are not. Nothing positive is close to 0, the density before the first painting.
    return std::abs(a - b) <= 0.001f * std::max(a, b);
}

/// Shifts the transform by less than a pixel, so that the picture's pixels fall on the screen's.
Affine snapToPixels(Affine transform, Vec2 screenOrigin, float pixelsPerPoint) {
    // At 2 pixels per point and an origin of 0, an offset of 10.3 is pixel 20.6, which rounds to
    // 21 and gives 10.5.
    const Vec2 pixels = (transform.offset - screenOrigin) * pixelsPerPoint;
    transform.offset = screenOrigin + Vec2{std::round(pixels.x), std::round(pixels.y)} / pixelsPerPoint;
    return transform;
}

} // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

// Defined here because the header only declares TextLayout and TextPicture, and unique_ptr needs
// the whole type to delete them.
Label::~Label() = default;

bool Label::init(const std::string& initialText, const std::string& path, float size, const TextBox& initialBox) {
    box = initialBox;
    setString(initialText);
    setFontSize(size);
    // The result is dropped on purpose of never failing: hasFont tells whether the font was found.
    setFont(path);
    return true;
}

void Label::setString(const std::string& value) {
    // Setting the same text again keeps the letter colours, the layout and the picture.
    if (text == value)
        return;
    text = value;
    paint.letterColors.clear();
    invalidateLayout();
}

int Label::getStringLength() const {
    return static_cast<int>(decodeUtf8(text).size());
}

bool Label::setFont(const std::string& path) {
    fontPath = path;
    font = Font::loadScalable(path);
    fontFound = font != nullptr;
    // The fallback may be missing too. The font is then null, and the methods that use it check
    // for that.
    if (!fontFound)
        font = Font::loadFallback();
    invalidateLayout();
    return fontFound;
}

bool Label::setBitmapFont(const std::string& path) {
    // Held apart until it is known to be good, so that a failure leaves the present font in use.
    auto bitmapFont = Font::loadBitmap(path);
    if (!bitmapFont)
        return false;
    fontPath = path;
    font = std::move(bitmapFont);
    fontFound = true;
    invalidateLayout();
    return true;
}

void Label::setFontSize(float size) {
    // NaN and infinity become 0, as do negative sizes.
    fontSize = std::isfinite(size) ? std::max(size, 0.0f) : 0;
    invalidateLayout();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    box.horizontal = horizontal;
    box.vertical = vertical;
    invalidateLayout();
}

float Label::getLineHeight() const {
    return font ? font->getMetrics(fontSize).lineHeight * lineHeightFactor : 0;
}

void Label::setLineHeight(float height) {
    // Kept as a ratio so that it follows the font size: 30 over a natural 20 is 1.5, which gives
    // 60 once the natural height is 40. Without a font the height is not remembered.
    lineHeightFactor = font ? divide(height, font->getMetrics(fontSize).lineHeight, 1) : 1;
    invalidateLayout();
}

void Label::setLineSpacing(float spacing) {
    lineSpacing = spacing;
    invalidateLayout();
}

Size Label::getContentSize() const {
    return getLayout().size;
}

void Label::setTextColor(Color4 value) {
    paint.color = value;
    invalidatePicture();
}

void Label::setLetterColor(int index, Color3 value) {
    paint.letterColors[index] = value;
    invalidatePicture();
}

void Label::setBold(bool bold) {
    // The layout is not given the effects, so neither bold nor an outline changes the content
    // size.
    paint.effects.bold = bold;
    invalidatePicture();
}

void Label::enableOutline(Color4 outlineColor, float width) {
    paint.effects.outlineColor = outlineColor;
    paint.effects.outlineWidth = width;
    invalidatePicture();
}

void Label::enableShadow(Color4 shadowColor, Vec2 offset, float blur) {
    paint.effects.shadowColor = shadowColor;
    paint.effects.shadowOffset = offset;
    paint.effects.shadowBlur = blur;
    invalidatePicture();
}

void Label::enableGlow(Color4 glowColor) {
    paint.effects.glowColor = glowColor;
    invalidatePicture();
}

void Label::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Color4 displayed = getDisplayedColor();
    const Rect area = renderer.getArea();
    const float screenDensity = divide(static_cast<float>(renderer.getAreaPixels().width), area.size.width);
    // Screen pixels per point of the label's own space, by its longer axis. With 3 pixels per
    // point and a scale of 2, the text is painted at 6.
    const float density = screenDensity * std::max(nodeToWorld.xAxis.length(), nodeToWorld.yAxis.length());
    // isnormal turns away zero, infinity and NaN, as from a label scaled to nothing.
    if (!font || displayed.a == 0 || !std::isnormal(density))
        return;

    updatePicture(density);
    // Snapping helps only where picture and screen pixels match in size and the text is level.
    const bool exact = isClose(density, paintedDensity) && nodeToWorld.xAxis.y == 0;
    const Affine toWorld = exact ? snapToPixels(nodeToWorld, area.origin, screenDensity) : nodeToWorld;
    for (const auto& piece : picture->pieces) {
        Quad quad = piece.quad;
        // The node's colour and opacity are applied while drawing, so fading a label does not
        // paint it anew.
        quad.color = modulate(quad.color, displayed);
        renderer.drawQuad(toWorld, quad, piece.texture);
    }
}

/// A label that pops or pulses stretches its picture, and is painted anew once its scale has come to rest.
void Label::updatePicture(float density) {
    // exchange stores this density and returns that of the previous drawing. It comes before the
    // early returns so that each drawing is recorded.
    const bool atRest = isClose(density, std::exchange(drawnDensity, density));
    if (picture && isClose(density, paintedDensity))
        return;
    // A picture painted at 2 is stretched while the density moves between about 1.33 and 3. Beyond
    // that it is painted at once, and otherwise on the first drawing whose density matches the one
    // before.
    if (picture && !atRest && density < paintedDensity * kMaxStretch && density > paintedDensity / kMaxStretch) {
        invalidate(); // if this was the last step, no other frame would come
        return;
    }
    picture = std::make_unique<TextPicture>(font->paint(getLayout(), paint, density));
    paintedDensity = density;
}

const TextLayout& Label::getLayout() const {
    if (!layout)
        layout = std::make_unique<TextLayout>(
            font ? layOutText(decodeUtf8(text), *font, {fontSize, box, getLineHeight(), lineSpacing})
                 : TextLayout{.size = box.dimensions});
    return *layout;
}

void Label::invalidateLayout() {
    layout = nullptr;
    // A new layout can change the content size, so the transform is renewed along with the
    // picture.
    invalidateTransform();
    invalidatePicture();
}

void Label::invalidatePicture() {
    picture = nullptr;
    invalidate();
}

} // namespace ombrel
