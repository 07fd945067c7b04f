// A stencil for tests of masks: three squares of side 100 in a row, wholly clear, faint (alpha 100) and opaque.
#pragma once

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace ombrel {

/// Its lower-left corner at its position, so that it covers x 0 to 300 and y 0 to 100 there.
inline SpritePtr createAlphaStepsStencil() {
    Image steps(3, 1);
    steps.at(1, 0) = {0, 0, 0, 100};
    steps.at(2, 0) = {0, 0, 0, 255};
    const auto stencil = Sprite::createWithTexture(Texture::create(steps));
    stencil->setAnchorPoint({});
    stencil->setScale(100);
    return stencil;
}

} // namespace ombrel
