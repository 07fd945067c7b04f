// A texture with a frame buffer and a stencil buffer behind it.
#include "engine/render/render_target.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "engine/render/gl_object.h"

namespace ombrel {

// Pairs a colour texture, made at once, with a frame buffer and stencil buffer that are made when
// the driver name is first asked for and reused from then on. A size of 0 by 9000 becomes 1 by
// 8192.
RenderTarget::RenderTarget(PixelSize size)
    : texture(std::make_shared<Texture>(
          PixelSize{std::clamp(size.width, 1, Image::kMaxSide), std::clamp(size.height, 1, Image::kMaxSide)})) {}

// Defined here, where gl::Object is complete, as the unique pointers need in order to delete it.
RenderTarget::~RenderTarget() = default;

unsigned RenderTarget::getDriverName() {
    if (frameBuffer)
        return frameBuffer->getName();

    // The stencil buffer takes the texture's own size, because OpenGL ES 2 wants all attachments
    // of a frame buffer equally large.
    const PixelSize size = texture->getPixelSize();
    stencilBuffer = std::make_unique<gl::Object>(gl::Object::Kind::RenderBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer->getName());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);

    frameBuffer = std::make_unique<gl::Object>(gl::Object::Kind::FrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer->getName());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getDriverName(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer->getName());
    return frameBuffer->getName();
}

} // namespace ombrel
