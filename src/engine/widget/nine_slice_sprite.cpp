// A picture that stretches to any size and keeps its corners as they are.
#include "engine/widget/nine_slice_sprite.h"

#include <algorithm>
#include <array>

#include "engine/scene/sprite.h"

namespace ombrel {
namespace {

/// The edges of the three slices along a side, whose outer two shrink only when they no longer fit.
std::array<float, 4> sliceEdges(float length, float corner) {
    const float fitted = std::min(corner, length / 2);
    return {0, fitted, length - fitted, length};
}

} // namespace

bool NineSliceSprite::init(const std::string& file) {
    const auto picture = Sprite::createWithFile(file);
    if (!picture)
        return false;
    texture = picture->getTexture();
    pictureSize = picture->getContentSize();
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setContentSize(pictureSize);
    return true;
}

void NineSliceSprite::setContentSize(Size size) {
    Node::setContentSize(size);
    removeAllChildren();
    const Size third = pictureSize * (1.0f / 3);
    const auto xs = sliceEdges(size.width, third.width);
    const auto ys = sliceEdges(size.height, third.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = Sprite::createWithTexture(texture);
            slice->setTextureRect({third.at(column, 2 - row), third}); // a texture's rows count from the top
            slice->setAnchorPoint({});
            slice->setPosition(xs[column], ys[row]);
            slice->setScale((xs[column + 1] - xs[column]) / third.width, (ys[row + 1] - ys[row]) / third.height);
            addChild(slice);
        }
    }
}

} // namespace ombrel
