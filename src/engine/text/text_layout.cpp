// Breaks a text into lines and places its glyphs in a box.
#include "engine/text/text_layout.h"

#include <algorithm>
#include <numeric>
#include <span>

#include <linebreak.h>

namespace ombrel {
namespace {

/// Lets a text fit a box that was made from its own measured width.
constexpr float kRoundingSlack = 0.01f;

using Line = std::vector<Glyph>;

float getWidth(std::span<const Glyph> glyphs) {
    return std::transform_reduce(glyphs.begin(), glyphs.end(), 0.0f, std::plus(), std::mem_fn(&Glyph::advance));
}

/// A run of text between line feeds.
class Paragraph {
public:
    explicit Paragraph(std::u32string_view text) : text(text), breaks(text.size()) {
        const std::vector<utf32_t> codePoints(text.begin(), text.end());
        set_linebreaks_utf32(codePoints.data(), codePoints.size(), nullptr, breaks.data());
    }

    std::vector<Line> wrap(std::span<const Glyph> glyphs, float width) const {
        std::vector<Line> lines;
        do {
            const std::size_t count = countFitting(glyphs, width);
            Line& line = lines.emplace_back(glyphs.begin(), glyphs.begin() + static_cast<std::ptrdiff_t>(count));
            while (!line.empty() && isSpace(line.back()))
                line.pop_back();
            glyphs = glyphs.subspan(count);
        } while (!glyphs.empty());
        return lines;
    }

private:
    bool isSpace(const Glyph& glyph) const { return text[glyph.letter] == U' ' || text[glyph.letter] == U'\u3000'; }

    /// At least one letter, and the spaces after the last word, which may hang over the edge.
    std::size_t countFitting(std::span<const Glyph> glyphs, float width) const {
        std::size_t wordStart = 0;
        std::size_t letterStart = 0;
        float pen = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            if (i > 0 && glyphs[i].letter > glyphs[i - 1].letter) {
                letterStart = i;
                if (breaks[glyphs[i].letter - 1] == LINEBREAK_ALLOWBREAK)
                    wordStart = i;
            }
            pen += glyphs[i].advance;
            if (pen > width + kRoundingSlack && letterStart > 0 && !isSpace(glyphs[i]))
                return wordStart > 0 ? wordStart : letterStart;
        }
        return glyphs.size();
    }

    std::u32string_view text;
    /// Whether a line may end after each letter.
    std::vector<char> breaks;
};

std::vector<Line> breakLines(std::u32string_view text, const Font& font, const TextSetting& setting) {
    const float width = setting.box.dimensions.width;
    std::vector<Line> lines;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const auto paragraph = text.substr(start, text.find(U'\n', start) - start);
        const Line glyphs = font.shape(paragraph, setting.fontSize);
        for (Line& line : width > 0 ? Paragraph(paragraph).wrap(glyphs, width) : std::vector<Line>{glyphs}) {
            for (Glyph& glyph : line)
                glyph.letter += static_cast<int>(start);
            lines.push_back(std::move(line));
        }
        start += paragraph.size() + 1;
    }
    return lines;
}

/// The share of the spare room that goes before the text: none, half or all.
float getShare(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout layOutText(std::u32string_view text, const Font& font, const TextSetting& setting) {
    const std::vector<Line> lines = breakLines(text, font, setting);
    const float pitch = setting.lineHeight + setting.lineSpacing;
    Size extent;
    for (const Line& line : lines)
        extent.width = std::max(extent.width, getWidth(line));
    if (!lines.empty())
        extent.height = std::max(0.0f, pitch * static_cast<float>(lines.size()) - setting.lineSpacing);

    const Size fixed = setting.box.dimensions;
    const Size size{fixed.width > 0 ? fixed.width : extent.width, fixed.height > 0 ? fixed.height : extent.height};
    TextLayout layout{setting.fontSize, size, static_cast<int>(lines.size())};

    // A line that is taller than the font asks for has its letters in its middle.
    const Font::Metrics metrics = font.getMetrics(setting.fontSize);
    const float top = size.height - (size.height - extent.height) * getShare(setting.box.vertical);
    float baseline = top - (setting.lineHeight - metrics.lineHeight) / 2 - metrics.ascent;
    for (const Line& line : lines) {
        Vec2 pen{(size.width - getWidth(line)) * getShare(setting.box.horizontal), baseline};
        for (Glyph glyph : line) {
            glyph.position += pen;
            pen.x += glyph.advance;
            layout.glyphs.push_back(glyph);
        }
        baseline -= pitch;
    }
    return layout;
}

} // namespace ombrel
