// A picture on its way from a file to the graphics driver.
#include "engine/render/texture.h"

#include <utility>

#include <GLES2/gl2.h>

#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/render/gl_object.h"

namespace ombrel {

TexturePtr Texture::create(Image image) {
    if (image.isEmpty())
        return nullptr;
    auto texture = std::make_shared<Texture>(image.getSize());
    texture->opaque = image.isOpaque();
    texture->image = std::move(image);
    return texture;
}

TexturePtr Texture::load(const std::string& path, Decoding decoding) {
    const auto file = FileSystem::getInstance().read(path);
    if (!file)
        return nullptr;
    TexturePtr texture;
    if (decoding == Decoding::Now) {
        texture = create(Image::decode(*file).value_or(Image()));
    } else if (const auto size = Image::measure(*file)) {
        texture = std::make_shared<Texture>(*size);
        texture->undecodedPath = path;
    }
    if (!texture)
        OMBREL_LOG("%s is damaged, too large, or no PNG or JPEG picture", path.c_str());
    return texture;
}

Texture::Texture(PixelSize pixelSize) : size(pixelSize) {}

Texture::~Texture() = default;

unsigned Texture::getDriverName() {
    if (!object)
        upload();
    return object->getName();
}

bool Texture::isOpaque() {
    if (!undecodedPath.empty())
        decode();
    return opaque;
}

void Texture::decode() {
    const auto decoded = load(std::exchange(undecodedPath, {}), Decoding::Now);
    if (decoded && decoded->size == size) {
        image = std::move(decoded->image);
        opaque = decoded->opaque;
    }
}

void Texture::upload() {
    if (!undecodedPath.empty())
        decode();
    const Image source = image.isEmpty() ? Image(size.width, size.height) : std::exchange(image, {});
    object = std::make_unique<gl::Object>(gl::Object::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, object->getName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, source.getWidth(), source.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source.getPixels().data());
}

} // namespace ombrel
