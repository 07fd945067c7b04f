// One face of a TrueType or OpenType file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/coverage.h"
#include "engine/text/font.h"

namespace ombrel {

/// In pixels.
struct GlyphStyle {
    float size = 0;
    /// How much thicker the stems get.
    float extraWeight = 0;
    /// When above 0, the result is a band that reaches so far to both sides of the glyph's edge.
    float strokeRadius = 0;
};

class Typeface {
public:
    Typeface();
    ~Typeface();

    /// Takes the first face of a collection.
    bool init(const std::string& path);

    Font::Metrics getMetrics(float size) const;
    bool hasGlyph(char32_t codePoint) const;
    /// Appends the glyphs of the letters from `start` up to `end`.
    void shape(std::u32string_view text, std::size_t start, std::size_t end, float size, std::vector<Glyph>& glyphs);
    /// The glyph with its origin at that place, in pixels.
    Coverage rasterize(unsigned index, Vec2 origin, const GlyphStyle& style);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    float unitsPerEm = 0;
};

} // namespace ombrel
