// Where a sheet's picture lies, in its texture and in its untrimmed rectangle.
#include "engine/render/sprite_frame.h"

#include <algorithm>
#include <utility>

namespace ombrel {

// Places a picture twice over: in its texture, where rows run down from the upper left, and in its
// untrimmed rectangle, where y runs up. Trimming further changes the rectangle and the offset
// together, so that both places keep agreeing.
SpriteFrame SpriteFrame::of(TexturePtr texture, const Rect& rect) {
    return {.texture = std::move(texture), .rect = rect, .originalSize = rect.size};
}

SpriteFrame SpriteFrame::of(const TexturePtr& texture) {
    return of(texture, {{}, texture ? texture->getSize() : Size()});
}

// An untrimmed 100 x 100 with an offset of (5, -10) and a trimmed 60 x 80 puts the corner at (50 +
// 5 - 30, 50 - 10 - 40) = (25, 0).
Rect SpriteFrame::getTrimmedBox() const {
    return {originalSize.center() + offset - rect.size.center(), rect.size};
}

Corners SpriteFrame::getTextureCorners() const {
    if (!texture)
        return kWholeTexture;
    const Size page = texture->getSize();
    const Size stored = rotated ? Size{rect.size.height, rect.size.width} : rect.size;
    const float left = rect.origin.x / page.width;
    const float right = (rect.origin.x + stored.width) / page.width;
    const float top = rect.origin.y / page.height;
    const float bottom = (rect.origin.y + stored.height) / page.height;
    // Turned clockwise, the picture's left side lies along the stored top, so its lower left is
    // read at the stored upper left.
    if (rotated)
        return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

SpriteFrame SpriteFrame::trimmedToVisible() const {
    if (!texture || rotated)
        return *this;
    const Rect visible = texture->getVisibleBox();
    if (visible.isEmpty())
        return *this;
    const Vec2 low{std::max(rect.minX(), visible.minX() - 1), std::max(rect.minY(), visible.minY() - 1)};
    const Vec2 high{std::min(rect.maxX(), visible.maxX() + 1), std::min(rect.maxY(), visible.maxY() + 1)};
    if (high.x <= low.x || high.y <= low.y)
        return *this;
    SpriteFrame trimmed = *this;
    trimmed.rect = Rect::between(low, high);
    // The texture's rows run down, the offset's up.
    const Vec2 moved = trimmed.rect.center() - rect.center();
    // Cutting the rows from 60 on off a picture 100 high moves its centre from 50 to 30, so the
    // offset gains 20.
    trimmed.offset += {moved.x, -moved.y};
    return trimmed;
}

} // namespace ombrel
