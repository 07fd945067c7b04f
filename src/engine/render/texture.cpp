// A picture on its way from a file to the graphics driver.
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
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

/// The drawn art of the pages with alpha has gradients without a grain, on which the nearest levels draw contours.
/// An ordered dither turns them into a pattern too fine to see. A colour of 0, such as that of a clear pixel, stays 0,
/// and the top of each channel stays the top.
std::uint16_t packRgb565Dithered(Color4 pixel, int x, int row) {
    static constexpr std::array<std::array<unsigned, 4>, 4> kThresholds{
        {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
    const unsigned threshold = kThresholds[static_cast<unsigned>(row) % 4][static_cast<unsigned>(x) % 4];
    const auto level = [&](unsigned channel, unsigned most) {
        return (channel * most * 32 + (2 * threshold + 1) * 255) / (255 * 32);
    };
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

unsigned Texture::getAlphaDriverName() {
    if (!object)
        upload();
    return alphaObject ? alphaObject->getName() : 0;
}

bool Texture::isOpaque() {
    if (!undecodedPath.empty())
        decode();
    return opaque;
}

std::size_t Texture::getBytesHeld() const {
    if (!undecodedPath.empty())
        return 0;
    std::size_t bytesPerPixel = sizeof(Color4);
    if (format == Format::Rgb565)
        bytesPerPixel = sizeof(std::uint16_t);
    else if (format == Format::Rgb565AndAlpha8)
        bytesPerPixel = sizeof(std::uint16_t) + sizeof(std::uint8_t);
    return bytesPerPixel * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

void Texture::take(Image decoded) {
    opaque = decoded.isOpaque();
    const std::span<const Color4> pixels = std::as_const(decoded).getPixels();
    if (pixels.size() < kPixelsWorthPacking) {
        image = std::move(decoded);
        return;
    }
    packed.resize(pixels.size());
    if (opaque) {
        format = Format::Rgb565;
        std::ranges::transform(pixels, packed.begin(), packRgb565);
        return;
    }
    format = Format::Rgb565AndAlpha8;
    packedAlpha.resize(pixels.size());
    const auto [width, height] = size;
    for (std::size_t i = 0, row = 0; row < static_cast<std::size_t>(height); ++row) {
        for (int x = 0; x < width; ++x, ++i) {
            packed[i] = packRgb565Dithered(pixels[i], x, static_cast<int>(row));
            packedAlpha[i] = pixels[i].a;
        }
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
    if (format == Format::Rgb565AndAlpha8)
        alphaObject = makeDriverTexture(size, GL_ALPHA, GL_UNSIGNED_BYTE, std::exchange(packedAlpha, {}).data());
    if (format != Format::Rgba8888) {
        object = makeDriverTexture(size, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, std::exchange(packed, {}).data());
    } else {
        const Image source = image.isEmpty() ? Image(size.width, size.height) : std::exchange(image, {});
        object = makeDriverTexture(size, GL_RGBA, GL_UNSIGNED_BYTE, source.getPixels().data());
    }
}

} // namespace ombrel
