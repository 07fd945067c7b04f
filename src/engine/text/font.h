// What a label needs of a font, whether its glyphs are outlines or pictures.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/make.h"
#include "engine/text/text_style.h"

namespace ombrel {

class Typeface;
struct TextLayout;
struct TextPicture;

struct Glyph {
    /// Null in a bitmap font.
    Typeface* face = nullptr;
    unsigned index = 0;
    /// The first of the code points that it shows.
    int letter = 0;
    /// From the pen once it is shaped, and from the text box's lower left once it is laid out.
    Vec2 position;
    float advance = 0;
};

/// Lengths are in points. Main thread only.
class Font {
public:
    struct Metrics {
        /// From the top of a line to its baseline.
        float ascent = 0;
        float lineHeight = 0;
    };

    /// A TrueType or OpenType font, with the fallback font behind it. Null when the file cannot be read.
    static std::shared_ptr<Font> loadScalable(const std::string& path);
    /// The font that lends the glyphs that another lacks, and stands in for one that cannot be read. None at first.
    static void setFallback(std::string path);
    static std::shared_ptr<Font> loadFallback();
    static std::shared_ptr<Font> loadBitmap(const std::string& path);
    /// Reads the file anew, where `loadBitmap` keeps each font for good.
    static std::shared_ptr<Font> readBitmap(const std::string& path);

    virtual ~Font() = default;

    virtual Metrics getMetrics(float size) const = 0;
    /// The glyphs of a text without line feeds, from left to right.
    virtual std::vector<Glyph> shape(std::u32string_view text, float size) const = 0;
    virtual TextPicture paint(const TextLayout& layout, const TextPaint& paint, float pixelsPerPoint) const = 0;
};

/// Reads each path once, so that a font that fails is logged once.
template <class T>
const std::shared_ptr<T>& loadOnce(const std::string& path) {
    auto& loaded = immortal<std::map<std::string, std::shared_ptr<T>>>();
    const auto found = loaded.find(path);
    return found != loaded.end() ? found->second : loaded[path] = make<T>(path);
}

} // namespace ombrel
