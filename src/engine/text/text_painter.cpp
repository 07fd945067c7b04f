// Paints the glyphs of scalable fonts, with their effects, into one texture.
#include "engine/text/text_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/text/coverage.h"
#include "engine/text/typeface.h"

namespace ombrel {
namespace {

// In fractions of the font size.
constexpr float kBoldWeight = 0.025f;
// This becomes a blur radius: at a font size of 40 and a density of 2, the glow reaches 40 * 0.2 =
// 8 points, or 16 pixels.
constexpr float kGlowReach = 0.2f;

// Larger texts are painted coarser and stretched, and what still does not fit is cut off.
constexpr float kMaxGlyphPixels = 1024;
constexpr float kMaxTextPixels = 3072;
// Measured in pixels from the layout's origin to a glyph's origin. It lies above kMaxTextPixels,
// so letters that hang somewhat out of the box are still painted.
constexpr int kMaxReach = 4096;

/// One colour, laid on through a stencil.
struct Coat {
    Coverage coverage;
    Color4 color;
};

// The bounds are united in a pass of their own, because the merged coverage takes its bounds when
// it is made.
Coverage merge(const std::vector<Coat>& coats) {
    PixelBounds bounds;
    for (const Coat& coat : coats)
        bounds = bounds.united(coat.coverage.getBounds());
    Coverage merged(bounds);
    for (const Coat& coat : coats)
        merged.add(coat.coverage);
    return merged;
}

// `imageBounds` must enclose the coat's bounds, since pixels are written without a check.
void apply(const Coat& coat, Image& image, const PixelBounds& imageBounds) {
    const PixelBounds& bounds = coat.coverage.getBounds();
    for (int y = bounds.bottom; y < bounds.top; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
            // Coverage 128 under a colour of alpha 128 gives 128 * 128 / 255 = 64. The division
            // rounds down, so the faintest products become 0 and are skipped.
            const int alpha = coat.coverage.at(x, y) * coat.color.a / 255;
            if (alpha == 0)
                continue;
            // Adding 127 rounds to the nearest value. Over a pixel of zeros the colour comes out
            // already multiplied by its alpha: white at alpha 128 leaves 128 in all four channels.
            const auto mix = [alpha](int under, int over) {
                return static_cast<std::uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
            };
            // Coverage counts y upwards and the image counts rows downwards: with a top of 10, y =
            // 9 lands in row 0.
            Color4& pixel = image.at(x - imageBounds.left, imageBounds.top - 1 - y);
            pixel = {mix(pixel.r, coat.color.r), mix(pixel.g, coat.color.g), mix(pixel.b, coat.color.b),
                     mix(pixel.a, 255)};
        }
    }
}

// Keeps references to the layout and the paint, so it must not outlive them. The density must be
// above 0, because toPoints divides by it.
class Painter {
public:
    Painter(const TextLayout& layout, const TextPaint& paint, float density)
        : layout(layout), paint(paint), effects(paint.effects), density(density) {}

    TextPicture getPicture() const {
        // A stroke radius of 0 gives the filled letters. They serve as the base of the effects and
        // are then appended last, so that they are painted on top.
        const std::vector<Coat> letters = coatLetters(0);
        std::vector<Coat> coats = coatEffects(letters);
        coats.insert(coats.end(), letters.begin(), letters.end());

        PixelBounds bounds;
        for (const Coat& coat : coats)
            bounds = bounds.united(coat.coverage.getBounds());
        bounds = bounds.grown(1); // a clear rim keeps the edges smooth when the label is turned
        if (letters.empty() || std::max(bounds.getWidth(), bounds.getHeight()) > Image::kMaxSide)
            return {};

        Image image(bounds.getWidth(), bounds.getHeight());
        for (const Coat& coat : coats)
            apply(coat, image, bounds);
        // The left and bottom can be negative, as a shadow or glow may leave the layout's box. At
        // a density of 2, a left edge of -4 pixels becomes -2 points.
        const Rect rect{{toPoints(bounds.left), toPoints(bounds.bottom)},
                        {toPoints(bounds.getWidth()), toPoints(bounds.getHeight())}};
        return {{{{rect}, Texture::create(std::move(image))}}};
    }

private:
    float toPoints(int pixels) const { return static_cast<float>(pixels) / density; }

    /// No effect reaches further than the letters are high.
    float toPixels(float points) const {
        // NaN is caught first, because clamp would pass it on to the rounding. An offset of 50
        // points on a 20-point text is held to 20, which is 40 pixels at a density of 2.
        return std::isnan(points) ? 0 : std::clamp(points, -layout.fontSize, layout.fontSize) * density;
    }
    int toWholePixels(float points) const { return static_cast<int>(std::lround(toPixels(points))); }

    // Each glyph gets a coat of its own, so that each letter can have its own colour.
    std::vector<Coat> coatLetters(float strokeRadius) const {
        const float size = layout.fontSize * density;
        const GlyphStyle style{size, effects.bold ? size * kBoldWeight : 0, strokeRadius};
        std::vector<Coat> coats;
        for (const Glyph& glyph : layout.glyphs) {
            // A baseline on a pixel's edge keeps the horizontal strokes sharp.
            const Vec2 origin{glyph.position.x * density, std::round(glyph.position.y * density)};
            // Also keeps the origin small enough for rasterize to convert it to int. A NaN
            // position fails the comparison and is skipped.
            if (std::abs(origin.x) < kMaxReach && std::abs(origin.y) < kMaxReach)
                coats.push_back({glyph.face->rasterize(glyph.index, origin, style), paint.getColorOf(glyph.letter)});
        }
        return coats;
    }

    /// What goes under the letters, from the bottom up.
    std::vector<Coat> coatEffects(std::vector<Coat> shapes) const {
        // `shapes` is a copy of the letters' coats, to which the outline's bands are added.
        // Without any effect the work ends here.
        const bool outlined = effects.outlineWidth > 0;
        if (!outlined && effects.shadowColor.a == 0 && effects.glowColor.a == 0)
            return {};
        if (outlined)
            std::ranges::move(coatLetters(toPixels(effects.outlineWidth)), std::back_inserter(shapes));
        // Letters and bands together, so shadow and glow follow the outer edge of the outline.
        const Coverage silhouette = merge(shapes);

        std::vector<Coat> coats;
        if (effects.shadowColor.a > 0) {
            Coverage shadow = silhouette.blurred(toWholePixels(effects.shadowBlur));
            shadow.move(toWholePixels(effects.shadowOffset.x), toWholePixels(effects.shadowOffset.y));
            coats.push_back({std::move(shadow), effects.shadowColor});
        }
        if (effects.glowColor.a > 0) // twice, since blurring thins a stroke too much to shine
            coats.insert(coats.end(), 2,
                         {silhouette.blurred(toWholePixels(layout.fontSize * kGlowReach)), effects.glowColor});
        // The whole silhouette is filled, not just the band. The letters painted later cover its
        // inside and leave the outline showing around them.
        if (outlined)
            coats.push_back({silhouette, effects.outlineColor});
        return coats;
    }

    const TextLayout& layout;
    const TextPaint& paint;
    const TextEffects& effects;
    float density;
};

} // namespace

// The smallest of three densities wins. For a font size of 40, a longest side of 2000 and 2 pixels
// per point, these are 2, 25.6 and 1.536, so the text is painted at 1.536.
TextPicture paintText(const TextLayout& layout, const TextPaint& paint, float pixelsPerPoint) {
    const float longestSide = std::max(layout.size.width, layout.size.height);
    const float density =
        std::min({pixelsPerPoint, divide(kMaxGlyphPixels, layout.fontSize), divide(kMaxTextPixels, longestSide)});
    return density > 0 ? Painter(layout, paint, density).getPicture() : TextPicture();
}

} // namespace ombrel
