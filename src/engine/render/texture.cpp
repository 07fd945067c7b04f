// A picture on its way from a file to the graphics driver.
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/render/gl_object.h"

namespace ombrel {
namespace {

/// Only an atlas page saves enough to be worth a second look at its colours.
constexpr std::size_t kPixelsWorthPacking = std::size_t{1024} * 1024;

/// Each channel's place in 16 bits, for every value that it can have: a look-up costs less than the arithmetic.
struct Packing {
    std::array<std::uint16_t, 256> red{};
    std::array<std::uint16_t, 256> green{};
    std::array<std::uint16_t, 256> blue{};

    std::uint16_t pack(Color4 pixel) const {
        return static_cast<std::uint16_t>(red[pixel.r] | green[pixel.g] | blue[pixel.b]);
    }
};

/// `level` takes a channel and the highest level, 31 or 63, to the level.
constexpr Packing makePacking(auto level) {
    Packing packing;
    for (unsigned channel = 0; channel < 256; ++channel) {
        packing.red[channel] = static_cast<std::uint16_t>(level(channel, 31U) << 11U);
        packing.green[channel] = static_cast<std::uint16_t>(level(channel, 63U) << 5U);
        packing.blue[channel] = static_cast<std::uint16_t>(level(channel, 31U));
    }
    return packing;
}

/// The nearest levels draw contours across smooth gradients, such as a back's dark walls or the drawn art of the pages
/// with alpha, and they stay on screen. An ordered dither in four by four turns them into a pattern too fine to see,
/// which the filter averages out: whole screens come closer to the original with it than without. A colour of 0, such
/// as that of a clear pixel, stays 0, and the top of each channel stays the top.
constexpr std::array<std::array<unsigned, 4>, 4> kThresholds{
    {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
constexpr auto kDithered = [] {
    std::array<Packing, 16> packings;
    for (unsigned threshold = 0; threshold < packings.size(); ++threshold)
        packings[threshold] = makePacking([threshold](unsigned channel, unsigned most) {
            return (channel * most * 32 + (2 * threshold + 1) * 255) / (255 * 32);
        });
    return packings;
}();
static_assert(kDithered[15].red[0] == 0 && kDithered[0].blue[255] == 31);

Rect findVisibleBox(const Image& image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    const auto isClear = [&](int x, int row) { return image.at(x, row) == Color4{}; };
    const auto isClearRow = [&](int row) {
        for (int x = 0; x < width; ++x)
            if (!isClear(x, row))
                return false;
        return true;
    };
    int top = 0;
    while (top < height && isClearRow(top))
        ++top;
    if (top == height)
        return {};
    int bottom = height;
    while (isClearRow(bottom - 1))
        --bottom;
    int left = width;
    int right = 0;
    for (int row = top; row < bottom; ++row) {
        for (int x = 0; x < left; ++x)
            if (!isClear(x, row)) {
                left = x;
                break;
            }
        for (int x = width - 1; x >= right; --x)
            if (!isClear(x, row)) {
                right = x + 1;
                break;
            }
    }
    return Rect::between({static_cast<float>(left), static_cast<float>(top)},
                         {static_cast<float>(right), static_cast<float>(bottom)});
}

/// What the pictures from files take, against the most that they may.
struct Budget {
    std::atomic<std::size_t> most = std::numeric_limits<std::size_t>::max();
    std::atomic<std::size_t> taken = 0;
};

Budget& budget() {
    return immortal<Budget>();
}

bool setAside(std::size_t bytes) {
    auto& [most, taken] = budget();
    for (std::size_t before = taken.load(); bytes <= most && before <= most - bytes;)
        if (taken.compare_exchange_weak(before, before + bytes))
            return true;
    return false;
}

void giveBack(std::size_t bytes) {
    budget().taken -= bytes;
}

constexpr double kBytesPerMegabyte = 1024 * 1024;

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
    auto& files = FileSystem::getInstance();
    const auto file = files.read(path);
    if (!file) {
        // A missing picture is often one that the game only tries; one that is there and cannot be read never is.
        if (files.isFileExist(path))
            OMBREL_NOTICE("%s is not shown: it cannot be read", path.c_str());
        return nullptr;
    }
    const auto size = Image::measure(*file);
    if (!size) {
        OMBREL_NOTICE("%s is not shown: it is damaged, too large, or no PNG or JPEG picture", path.c_str());
        return nullptr;
    }
    // The most that it can take, whatever its pixels turn out to be, before a byte of it is decoded.
    const std::size_t most = sizeof(Color4) * static_cast<std::size_t>(size->width) * size->height;
    if (!setAside(most)) {
        OMBREL_NOTICE("%s is drawn blank: its %d x %d pixels would take the pictures past their budget of %.0f MB",
                      path.c_str(), size->width, size->height, static_cast<double>(budget().most) / kBytesPerMegabyte);
        auto blank = std::make_shared<Texture>(*size);
        blank->format = Format::Blank;
        blank->visibleBox = {};
        return blank;
    }
    TexturePtr texture;
    if (decoding == Decoding::Now) {
        texture = create(Image::decode(*file).value_or(Image()));
    } else {
        texture = std::make_shared<Texture>(*size);
        texture->undecodedPath = path;
    }
    if (!texture) {
        giveBack(most);
        OMBREL_NOTICE("%s is not shown: it is damaged", path.c_str());
        return nullptr;
    }
    texture->budgeted = most;
    if (texture->undecodedPath.empty())
        texture->keepOnlyWhatIsHeld();
    return texture;
}

void Texture::setBudget(std::size_t bytes) {
    budget().most = bytes;
}

std::size_t Texture::getBudgetTaken() {
    return budget().taken;
}

Texture::Texture(PixelSize pixelSize) : size(pixelSize), visibleBox{{}, getSize()} {}

Texture::~Texture() {
    giveBack(budgeted);
}

void Texture::keepOnlyWhatIsHeld() {
    const std::size_t held = std::min(getBytesHeld(), budgeted);
    giveBack(budgeted - held);
    budgeted = held;
}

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

Rect Texture::getVisibleBox() {
    if (!undecodedPath.empty())
        decode();
    return visibleBox;
}

std::size_t Texture::getBytesHeld() const {
    if (!undecodedPath.empty())
        return 0;
    if (format == Format::Blank)
        return sizeof(Color4);
    std::size_t bytesPerPixel = sizeof(Color4);
    if (format == Format::Rgb565)
        bytesPerPixel = sizeof(std::uint16_t);
    else if (format == Format::Rgb565AndAlpha8)
        bytesPerPixel = sizeof(std::uint16_t) + sizeof(std::uint8_t);
    return bytesPerPixel * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

void Texture::take(Image decoded) {
    opaque = decoded.isOpaque();
    visibleBox = opaque ? Rect{{}, getSize()} : findVisibleBox(decoded);
    const std::span<const Color4> pixels = std::as_const(decoded).getPixels();
    if (pixels.size() < kPixelsWorthPacking) {
        image = std::move(decoded);
        return;
    }
    format = opaque ? Format::Rgb565 : Format::Rgb565AndAlpha8;
    packed.resize(pixels.size());
    const auto [width, height] = size;
    for (std::size_t i = 0, row = 0; row < static_cast<std::size_t>(height); ++row) {
        const auto& thresholds = kThresholds[row % 4];
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x, ++i)
            packed[i] = kDithered[thresholds[x % 4]].pack(pixels[i]);
    }
    if (!opaque) {
        packedAlpha.resize(pixels.size());
        std::ranges::transform(pixels, packedAlpha.begin(), &Color4::a);
    }
}

void Texture::decode() {
    const std::string path = std::exchange(undecodedPath, {});
    const auto file = FileSystem::getInstance().read(path);
    if (auto decoded = Image::decode(file.value_or("")); decoded && decoded->getSize() == size) {
        take(std::move(*decoded));
        keepOnlyWhatIsHeld();
    } else {
        // Drawn clear, in all 32 bits, which is what it has set aside.
        OMBREL_NOTICE("%s is not shown: it is damaged, or has changed since it was measured", path.c_str());
    }
}

void Texture::upload() {
    if (!undecodedPath.empty())
        decode();
    if (format == Format::Rgb565AndAlpha8)
        alphaObject = makeDriverTexture(size, GL_ALPHA, GL_UNSIGNED_BYTE, std::exchange(packedAlpha, {}).data());
    if (format == Format::Blank) {
        constexpr Color4 kClear{};
        object = makeDriverTexture({1, 1}, GL_RGBA, GL_UNSIGNED_BYTE, &kClear);
    } else if (format != Format::Rgba8888) {
        object = makeDriverTexture(size, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, std::exchange(packed, {}).data());
    } else {
        const Image source = image.isEmpty() ? Image(size.width, size.height) : std::exchange(image, {});
        object = makeDriverTexture(size, GL_RGBA, GL_UNSIGNED_BYTE, source.getPixels().data());
    }
}

} // namespace ombrel
