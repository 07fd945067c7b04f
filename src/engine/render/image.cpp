// Pixels in memory, and their PNG and JPEG forms.
#include "engine/render/image.h"

#include <algorithm>
#include <climits>

#include <SDL_image.h>
#include <png.h>

#include "engine/base/c_handle.h"

namespace ombrel {
namespace {

using namespace std::string_view_literals;
using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr auto kJpegEnd = "\xff\xd9"sv;
constexpr int kJpegQuality = 90;
constexpr int kPixelBytes = sizeof(Color4);

/// Bytes beyond the end read as zero, and a number beyond int as the largest int.
int readBigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    unsigned number = 0;
    for (std::size_t i = offset; i < offset + length; ++i)
        number = number << 8U | (i < file.size() ? static_cast<unsigned char>(file[i]) : 0U);
    return static_cast<int>(std::min<unsigned>(number, INT_MAX));
}

PixelSize measurePng(std::string_view file) {
    if (file.rfind(kPngEnd) == std::string_view::npos)
        return {};
    return {readBigEndian(file, kPngStart.size(), 4), readBigEndian(file, kPngStart.size() + 4, 4)};
}

bool isJpegFrameHeader(int marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

PixelSize measureJpeg(std::string_view file) {
    std::size_t segment = kJpegStart.size();
    while (readBigEndian(file, segment, 1) == 0xff) {
        const int marker = readBigEndian(file, segment + 1, 1);
        if (isJpegFrameHeader(marker) && file.substr(segment).rfind(kJpegEnd) != std::string_view::npos)
            return {readBigEndian(file, segment + 7, 2), readBigEndian(file, segment + 5, 2)};
        const bool padding = marker == 0xff;
        segment += padding ? 1 : 2 + readBigEndian(file, segment + 2, 2);
    }
    return {};
}

/// The library would do this by itself, but not safely on two threads.
void loadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Not through the library that reads JPEG, which lets libpng write its complaints to the terminal.
std::optional<Image> decodePng(std::string_view file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const CHandle<png_image, png_image_free> owner(&png);
    if (png_image_begin_read_from_memory(&png, file.data(), file.size()) == 0)
        return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    const auto [width, height] = image.getSize();
    const int pitch = width * kPixelBytes;
    void* pixels = image.getPixels().data();
    // The only format that premultiplying takes. It has its alpha in the same byte as ours, which is all that matters.
    constexpr auto kLayout = SDL_PIXELFORMAT_BGRA32;
    if (image.getPixels().size() != std::size_t{png.width} * png.height ||
        png_image_finish_read(&png, nullptr, pixels, pitch, nullptr) == 0 ||
        SDL_PremultiplyAlpha(width, height, kLayout, pixels, pitch, kLayout, pixels, pitch) != 0)
        return std::nullopt;
    return image;
}

std::optional<Image> decodeJpeg(std::string_view file) {
    loadCodecs();
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (!surface)
        return std::nullopt;
    Image image(surface->w, surface->h);
    const auto [width, height] = image.getSize();
    if (SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.getPixels().data(), width * kPixelBytes) != 0)
        return std::nullopt;
    return image;
}

/// A stream that appends to `bytes`.
SDL_RWops streamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

Color4 unpremultiply(Color4 color) {
    if (color.a == 0 || color.a == 255)
        return color;
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + color.a / 2) / color.a));
    };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

} // namespace

std::optional<PixelSize> Image::measure(std::string_view file) {
    PixelSize size;
    if (file.starts_with(kPngStart))
        size = measurePng(file);
    else if (file.starts_with(kJpegStart))
        size = measureJpeg(file);
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSide || file.size() > INT_MAX)
        return std::nullopt;
    return size;
}

std::optional<Image> Image::decode(std::string_view file) {
    const auto size = measure(file);
    if (!size)
        return std::nullopt;
    auto image = file.starts_with(kPngStart) ? decodePng(file) : decodeJpeg(file);
    return image && image->getSize() == *size ? std::move(image) : std::nullopt;
}

Image::Image(int width, int height, Color4 fill)
    : size{std::clamp(width, 0, kMaxSide), std::clamp(height, 0, kMaxSide)}, pixels(indexOf(0, size.height), fill) {}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Color4 pixel) { return pixel.a == 255; });
}

void Image::flipVertically() {
    const auto row = [&](int index) { return getPixels().subspan(indexOf(0, index), size.width); };
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(row(top), row(bottom));
}

std::string Image::encode(Format format) const {
    if (isEmpty())
        return {};
    loadCodecs();
    std::vector<Color4> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), unpremultiply);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size.width, size.height,
                                                             kPixelBytes * CHAR_BIT, size.width * kPixelBytes,
                                                             SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    const bool encoded =
        surface && (format == Format::Png ? IMG_SavePNG_RW(surface.get(), &stream, 0)
                                          : IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality)) == 0;
    return encoded ? bytes : std::string();
}

} // namespace ombrel
