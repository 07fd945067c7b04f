// A picture on its way from a file to the graphics driver.
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/render/gl_object.h"

namespace ombrel {
namespace {

/// Only an atlas page saves enough to be worth a second look at its colours.
constexpr std::size_t kPixelsWorthPacking = std::size_t{1024} * 1024;

/// Rounded to the nearest level of each channel. An ordered dither measured 3 dB worse against the original, and
/// hid no banding that could be seen without it.
std::uint16_t packRgb565(Color4 pixel) {
    const auto level = [](unsigned channel, unsigned most) { return (channel * most + 127) / 255; };
    return static_cast<std::uint16_t>(level(pixel.r, 31) << 11U | level(pixel.g, 63) << 5U | level(pixel.b, 31));
}

std::unique_ptr<gl::Object> makeDriverTexture(PixelSize size, GLenum format, GLenum type, const void* pixels) {
    auto object = std::make_unique<gl::Object>(gl::Object::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, object->getName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format, type, pixels);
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

std::size_t Texture::getBytesHeld() const {
    if (!undecodedPath.empty())
        return 0;
    const std::size_t bytesPerPixel = format == Format::Rgb565 ? sizeof(std::uint16_t) : sizeof(Color4);
    return bytesPerPixel * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

void Texture::take(Image decoded) {
    opaque = decoded.isOpaque();
    const std::span<const Color4> pixels = std::as_const(decoded).getPixels();
    if (!opaque || pixels.size() < kPixelsWorthPacking) {
        image = std::move(decoded);
        return;
    }
    format = Format::Rgb565;
    packed.resize(pixels.size());
    std::ranges::transform(pixels, packed.begin(), packRgb565);
}

void Texture::decode() {
    const auto file = FileSystem::getInstance().read(std::exchange(undecodedPath, {}));
    if (auto decoded = Image::decode(file.value_or("")); decoded && decoded->getSize() == size)
        take(std::move(*decoded));
}

void Texture::upload() {
    if (!undecodedPath.empty())
        decode();
    if (format == Format::Rgb565) {
        object = makeDriverTexture(size, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, std::exchange(packed, {}).data());
    } else {
        const Image source = image.isEmpty() ? Image(size.width, size.height) : std::exchange(image, {});
        object = makeDriverTexture(size, GL_RGBA, GL_UNSIGNED_BYTE, source.getPixels().data());
    }
}

} // namespace ombrel
