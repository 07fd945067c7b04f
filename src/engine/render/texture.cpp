// A picture on its way from a file to the graphics driver.
#include "engine/render/texture.h"

#include <utility>

#include <GLES2/gl2.h>

#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/render/gl_object.h"

namespace ombrel {
namespace {

/// A smaller picture would save too little to pay for reading two textures.
constexpr std::size_t kPixelsWorthSplitting = std::size_t{1024} * 1024;

std::unique_ptr<gl::Object> makeDriverTexture(PixelSize size, GLenum format, const void* pixels) {
    auto object = std::make_unique<gl::Object>(gl::Object::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, object->getName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    return object;
}

} // namespace

TexturePtr Texture::create(Image image) {
    if (image.isEmpty())
        return nullptr;
    auto texture = std::make_shared<Texture>(image.getSize());
    texture->take(std::move(image));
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

unsigned Texture::getBlueDriverName() {
    if (!object)
        upload();
    return blueObject ? blueObject->getName() : 0;
}

void Texture::take(Image decoded) {
    opaque = decoded.isOpaque();
    const std::span pixels = decoded.getPixels();
    if (!opaque || pixels.size() < kPixelsWorthSplitting) {
        image = std::move(decoded);
        return;
    }
    redAndGreen.resize(2 * pixels.size());
    blue.resize(pixels.size());
    for (std::uint8_t *pair = redAndGreen.data(), *single = blue.data(); const Color4 pixel : pixels) {
        *pair++ = pixel.r;
        *pair++ = pixel.g;
        *single++ = pixel.b;
    }
}

void Texture::decode() {
    const auto file = FileSystem::getInstance().read(std::exchange(undecodedPath, {}));
    if (auto decoded = Image::decode(file.value_or("")); decoded && decoded->getSize() == size)
        take(std::move(*decoded));
}

void Texture::upload() {
    if (!undecodedPath.empty())
        decode();
    if (blue.empty()) {
        const Image source = image.isEmpty() ? Image(size.width, size.height) : std::exchange(image, {});
        object = makeDriverTexture(size, GL_RGBA, source.getPixels().data());
    } else {
        object = makeDriverTexture(size, GL_LUMINANCE_ALPHA, std::exchange(redAndGreen, Bytes()).data());
        blueObject = makeDriverTexture(size, GL_LUMINANCE, std::exchange(blue, Bytes()).data());
    }
}

} // namespace ombrel
