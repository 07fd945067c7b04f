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

bool isSpace(char32_t letter) {
    return letter == U' ' || letter == U'\u3000';
}

bool isHangulSyllable(char32_t letter) {
    return letter >= U'\uAC00' && letter <= U'\uD7A3';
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
            while (!line.empty() && isSpace(text[line.back().letter]))
                line.pop_back();
            glyphs = glyphs.subspan(count);
        } while (!glyphs.empty());
        return lines;
    }

private:
    /// Unicode lets a line end between any two Korean syllables, but Korean is read in words that spaces set apart.
    bool continuesKoreanWord(int letter) const {
        return !isSpace(text[letter - 1]) && (isHangulSyllable(text[letter - 1]) || isHangulSyllable(text[letter]));
    }

    /// At least one letter, and the spaces after the last word, which may hang over the edge.
    std::size_t countFitting(std::span<const Glyph> glyphs, float width) const {
        // The last places so far where the line could end, from the best kind to the worst.
        std::size_t wordStart = 0;
        std::size_t syllableStart = 0;
        std::size_t letterStart = 0;
        float pen = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const int letter = glyphs[i].letter;
            if (i > 0 && letter > glyphs[i - 1].letter) {
                letterStart = i;
                if (breaks[letter - 1] == LINEBREAK_ALLOWBREAK)
                    (continuesKoreanWord(letter) ? syllableStart : wordStart) = i;
            }
            pen += glyphs[i].advance;
            if (pen > width + kRoundingSlack && !isSpace(text[letter]))
                for (const std::size_t start : {wordStart, syllableStart, letterStart})
                    if (start > 0)
                        return start;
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
    TextLayout layout{setting.fontSize, size};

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
