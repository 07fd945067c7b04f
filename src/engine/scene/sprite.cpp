// A node that shows a picture, or a solid rectangle.
#include "engine/scene/sprite.h"

#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace ombrel {

// Shows one SpriteFrame, which decides the texture, the box, the texture corners and the content
// size. The ways of creating a sprite, and setTextureRect, all lead to setSpriteFrame, which
// copies the box and corners out of the frame. draw reads those copies, so a frame must be changed
// through setSpriteFrame or the two disagree.
SpritePtr Sprite::createRectangle(Size size, Color3 color) {
    auto sprite = create();
    sprite->setTextureRect({{}, size});
    sprite->setColor(color);
    return sprite;
}

SpritePtr Sprite::createWithFile(const std::string& file) {
    return makeWith<Sprite>(&Sprite::initWithFile, file);
}

SpritePtr Sprite::createWithTexture(const TexturePtr& texture) {
    return makeWith<Sprite>(&Sprite::initWithTexture, texture);
}

SpritePtr Sprite::createWithSpriteFrame(const SpriteFramePtr& frame) {
    return makeWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

SpritePtr Sprite::createWithSpriteFrameName(std::string_view frameName) {
    return makeWith<Sprite>(&Sprite::initWithSpriteFrameName, frameName);
}

Sprite::Sprite() {
    // One empty frame is shared by all new sprites, so that getTexture and draw can use the frame
    // without a null check.
    static const auto kNoPicture = std::make_shared<const SpriteFrame>();
    frame = kNoPicture;
    setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::getInstance().addImage(file));
}

bool Sprite::initWithTexture(const TexturePtr& texture) {
    // A null texture ends here, before a frame is built from it.
    return texture && initWithSpriteFrame(std::make_shared<SpriteFrame>(SpriteFrame::of(texture)));
}

bool Sprite::initWithSpriteFrame(const SpriteFramePtr& value) {
    // Null leaves the present frame in place, yet the result is still false.
    setSpriteFrame(value);
    return value != nullptr;
}

bool Sprite::initWithSpriteFrameName(std::string_view frameName) {
    if (initWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName)))
        return true;
    FileSystem::getInstance().reportMissing(frameName);
    return false;
}

void Sprite::setSpriteFrame(const SpriteFramePtr& value) {
    if (!value)
        return;
    change(frame, value);
    trimmedBox = frame->getTrimmedBox();
    textureCorners = frame->getTextureCorners();
    setContentSize(frame->originalSize);
}

void Sprite::setTextureRect(const Rect& rect) {
    // Builds a new frame, because the present one may be shared with other sprites.
    setSpriteFrame(std::make_shared<SpriteFrame>(SpriteFrame::of(frame->texture, rect)));
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld) {
    renderer.drawQuad(nodeToWorld, {trimmedBox, getDisplayedColor(), textureCorners, blend}, frame->texture);
}

} // namespace ombrel
