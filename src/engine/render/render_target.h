// A texture that the renderer can draw into.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace ombrel {

class RenderTarget {
public:
    /// Each side is held between 1 and `Image::kMaxSide`.
    explicit RenderTarget(PixelSize size);
    ~RenderTarget();

    const TexturePtr& getTexture() const { return texture; }
    /// For the renderer. Makes the driver's frame buffer on first use.
    unsigned getDriverName();

private:
    TexturePtr texture;
    std::unique_ptr<gl::Object> stencilBuffer;
    std::unique_ptr<gl::Object> frameBuffer;
};

} // namespace ombrel
