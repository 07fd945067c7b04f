// Paints the glyphs of scalable fonts, with their effects, into one texture.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/text/text_picture.h"

namespace ombrel {

/// Being one picture, the text fades as a whole: its shadow never shows through its letters.
TextPicture paintText(const TextLayout& layout, const TextPaint& paint, float pixelsPerPoint);

} // namespace ombrel
