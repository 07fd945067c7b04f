// A node that shows a picture, or a solid rectangle.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace ombrel {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// Anchored at its centre. Its size is that of the untrimmed picture, and zero while it has none.
class Sprite : public Node {
public:
    static SpritePtr create() { return std::make_shared<Sprite>(); }
    /// A solid rectangle.
    static SpritePtr createRectangle(Size size, Color3 color = colors::kWhite);
    /// These give null when the picture is missing.
    static SpritePtr createWithFile(const std::string& file);
    static SpritePtr createWithTexture(const TexturePtr& texture);
    static SpritePtr createWithSpriteFrame(const SpriteFramePtr& frame);
    static SpritePtr createWithSpriteFrameName(std::string_view frameName);

    Sprite();

    bool initWithFile(const std::string& file);
    bool initWithTexture(const TexturePtr& texture);
    bool initWithSpriteFrame(const SpriteFramePtr& value);
    bool initWithSpriteFrameName(std::string_view frameName);

    /// Never null.
    const SpriteFramePtr& getSpriteFrame() const { return frame; }
    /// Takes the frame's size too. Does nothing for null.
    void setSpriteFrame(const SpriteFramePtr& value);
    const TexturePtr& getTexture() const { return frame->texture; }
    /// Shows that part of the texture and takes its size. Without a texture it is a rectangle in the sprite's colour.
    void setTextureRect(const Rect& rect);

    void setBlendFunc(BlendFunc value) { change(blend, value); }

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    SpriteFramePtr frame;
    Rect trimmedBox;
    Corners textureCorners;
    BlendFunc blend;
};

} // namespace ombrel
