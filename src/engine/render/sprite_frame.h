// One picture of a sprite sheet.
#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace ombrel {

struct SpriteFrame {
    /// Null for a solid rectangle.
    TexturePtr texture;
    /// The trimmed picture: its corner in pixels from the texture's upper left, and its size when upright.
    Rect rect;
    /// Whether the texture holds the picture turned a quarter clockwise.
    bool rotated = false;
    /// From the centre of the untrimmed picture to that of the trimmed one, y up.
    Vec2 offset;
    Size originalSize;

    /// An upright, untrimmed part of a texture.
    static SpriteFrame of(TexturePtr texture, const Rect& rect);
    /// All of a texture; nothing for null.
    static SpriteFrame of(const TexturePtr& texture);

    /// Where the trimmed picture lies within the untrimmed one.
    Rect getTrimmedBox() const;
    Corners getTextureCorners() const;
    /// Trimmed further, to where its texture is not clear, with one pixel to spare on each side: filtering still
    /// carries the last visible pixel into that one. Drawn in a blend that leaves the screen alone where a clear pixel
    /// lands, it looks as the whole would. A rotated frame comes back as it is, and so does one with nothing to
    /// show.
    SpriteFrame trimmedToVisible() const;
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

} // namespace ombrel
