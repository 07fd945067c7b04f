// Where a sheet's picture lies, in its texture and in its untrimmed rectangle.
#include "engine/render/sprite_frame.h"

#include <utility>

namespace ombrel {

SpriteFrame SpriteFrame::of(TexturePtr texture, const Rect& rect) {
    return {.texture = std::move(texture), .rect = rect, .originalSize = rect.size};
}

SpriteFrame SpriteFrame::of(const TexturePtr& texture) {
    return of(texture, {{}, texture ? texture->getSize() : Size()});
}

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
    if (rotated)
        return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

} // namespace ombrel
