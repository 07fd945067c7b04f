// Breaks a text into lines and places its glyphs in a box.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace ombrel {

struct TextSetting {
    float fontSize = 0;
    TextBox box;
    float lineHeight = 0;
    float lineSpacing = 0;
};

struct TextLayout {
    float fontSize = 0;
    Size size;
    std::vector<Glyph> glyphs;
};

/// Lines break at line feeds and, in a box of fixed width, wherever Unicode allows it, but in Korean at spaces. A word
/// wider than the box is cut.
TextLayout layOutText(std::u32string_view text, const Font& font, const TextSetting& setting);

} // namespace ombrel
