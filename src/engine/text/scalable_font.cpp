// A TrueType or OpenType font, which takes the glyphs that it lacks from the fallback font.
#include "engine/text/font.h"
#include "engine/text/text_painter.h"
#include "engine/text/typeface.h"

namespace ombrel {
namespace {

struct Fallback {
    std::string path;
};

/// Null for the empty path, and for a file that cannot be read.
Typeface* findFace(const std::string& path) {
    return path.empty() ? nullptr : loadOnce<Typeface>(path).get();
}

class ScalableFont final : public Font {
public:
    bool init(const std::string& path) {
        face = findFace(path);
        return face != nullptr;
    }

    Metrics getMetrics(float size) const override { return face->getMetrics(size); }

    std::vector<Glyph> shape(std::u32string_view text, float size) const override {
        std::vector<Glyph> glyphs;
        for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
            Typeface* runFace = chooseFace(text[start]);
            while (end < text.size() && chooseFace(text[end]) == runFace)
                ++end;
            runFace->shape(text, start, end, size, glyphs);
        }
        return glyphs;
    }

    TextPicture paint(const TextLayout& layout, const TextPaint& paint, float pixelsPerPoint) const override {
        return paintText(layout, paint, pixelsPerPoint);
    }

private:
    Typeface* chooseFace(char32_t codePoint) const {
        if (codePoint < U' ' || face->hasGlyph(codePoint))
            return face;
        Typeface* fallback = findFace(immortal<Fallback>().path);
        return fallback != nullptr && fallback->hasGlyph(codePoint) ? fallback : face;
    }

    /// Typefaces stay loaded as long as the process lives.
    Typeface* face = nullptr;
};

} // namespace

std::shared_ptr<Font> Font::loadScalable(const std::string& path) {
    return make<ScalableFont>(path);
}

void Font::setFallback(std::string path) {
    immortal<Fallback>().path = std::move(path);
}

std::shared_ptr<Font> Font::loadFallback() {
    return loadScalable(immortal<Fallback>().path);
}

} // namespace ombrel
