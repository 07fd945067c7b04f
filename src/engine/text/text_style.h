// How a text is set and how it is painted.
#pragma once

#include <map>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace ombrel {

// Both run from the start to the end, which the layout counts on.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The box that a text is set in. A side of 0 follows the text; a fixed width wraps it. Nothing is cut off.
struct TextBox {
    Size dimensions;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;

    bool operator==(const TextBox&) const = default;
};

/// Lengths are in points. None of these changes the size of the text's box.
struct TextEffects {
    bool bold = false;
    Color4 outlineColor;
    float outlineWidth = 0;
    Color4 shadowColor;
    Vec2 shadowOffset;
    float shadowBlur = 0;
    Color4 glowColor;

    bool operator==(const TextEffects&) const = default;
};

struct TextPaint {
    Color4 color = withAlpha(colors::kWhite);
    /// By the letter's place in the text, counted in code points.
    std::map<int, Color3> letterColors;
    TextEffects effects;

    Color4 getColorOf(int letter) const {
        return letterColors.contains(letter) ? withAlpha(letterColors.at(letter), color.a) : color;
    }
};

} // namespace ombrel
