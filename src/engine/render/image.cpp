// Pixels in memory, and their PNG and JPEG forms.
#include "engine/render/image.h"

#include <algorithm>
#include <climits>

#include <png.h>
#include <turbojpeg.h>

#include "engine/base/c_handle.h"
#include "engine/render/plain_png.h"

namespace ombrel {
namespace {

using namespace std::string_view_literals;
using JpegCodec = CHandle<void, tjDestroy>;

// Turns PNG and JPEG files into premultiplied pixels and back. `measure` settles the size from the
// headers before `decode` allocates anything, and each decoder must then agree with that size,
// since the pixels were set aside for it. A PNG goes to the plain decoder first and to libpng when
// that one fails. Decoding also records whether the picture is opaque, which spares `isOpaque` a
// scan.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr auto kJpegEnd = "\xff\xd9"sv;
constexpr int kJpegQuality = 90;

/// Bytes beyond the end read as zero, and a number beyond int as the largest int.
int readBigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    unsigned number = 0;
    for (std::size_t i = offset; i < offset + length; ++i)
        number = number << 8U | (i < file.size() ? static_cast<unsigned char>(file[i]) : 0U);
    return static_cast<int>(std::min<unsigned>(number, INT_MAX));
}

/// Whether each chunk lies within the file, up to the one that ends it. The general decoder sets aside the memory that
/// a chunk claims, up to 2 GB, before it finds the file cut short.
bool hasWholeChunks(std::string_view file) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kChunkFrame = 12; // its length, type and check
    // The subtraction cannot wrap around: the file is known to begin with `kPngStart`, which is
    // longer than the signature, and a chunk that passes the length check ends within the file.
    for (std::size_t at = kSignature; file.size() - at >= kChunkFrame;) {
        const auto length = static_cast<std::size_t>(readBigEndian(file, at, 4));
        if (length > file.size() - at - kChunkFrame)
            return false;
        if (file.substr(at + 4, 4) == kPngEnd)
            return true;
        at += kChunkFrame + length;
    }
    return false;
}

PixelSize measurePng(std::string_view file) {
    if (!hasWholeChunks(file))
        return {};
    // The header's fields follow `kPngStart` directly: the width at byte 16, the height at byte
    // 20.
    return {readBigEndian(file, kPngStart.size(), 4), readBigEndian(file, kPngStart.size() + 4, 4)};
}

bool isJpegFrameHeader(int marker) {
    // The three exceptions lie within the range but stand for tables or are reserved, so their
    // bytes hold no size.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

PixelSize measureJpeg(std::string_view file) {
    std::size_t segment = kJpegStart.size();
    // Also stops at the end of the file, where reads give zero.
    while (readBigEndian(file, segment, 1) == 0xff) {
        const int marker = readBigEndian(file, segment + 1, 1);
        // The end marker is looked for from this segment on, so one inside a thumbnail embedded
        // earlier does not count. In the header, two bytes of marker, two of length and one of
        // precision come before the height, and the width follows it.
        if (isJpegFrameHeader(marker) && file.substr(segment).rfind(kJpegEnd) != std::string_view::npos)
            return {readBigEndian(file, segment + 7, 2), readBigEndian(file, segment + 5, 2)};
        const bool padding = marker == 0xff;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20. A fill byte moves the walk on by one, so every pass advances and
        // the loop ends.
        segment += padding ? 1 : 2 + readBigEndian(file, segment + 2, 2);
    }
    return {};
}

std::string encodePng(std::span<const Color4> pixels, PixelSize size) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size.width),
                  .height = static_cast<png_uint_32>(size.height),
                  .format = PNG_FORMAT_RGBA};
    // The size is an upper bound at first; the encoder puts the true length in its place, and the
    // string is cut to that, or to nothing on failure.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    const bool encoded = png_image_write_to_memory(&png, bytes.data(), &length, 0, pixels.data(), 0, nullptr) != 0;
    return bytes.substr(0, encoded ? length : 0);
}

std::string encodeJpeg(std::span<const Color4> pixels, PixelSize size) {
    const JpegCodec codec(tjInitCompress());
    unsigned long length = tjBufSize(size.width, size.height, TJSAMP_420);
    std::string bytes(length, '\0');
    // The memory belongs to `bytes`, so the encoder is told not to reallocate it.
    auto* output = reinterpret_cast<unsigned char*>(bytes.data());
    const bool encoded =
        codec && tjCompress2(codec.get(), reinterpret_cast<const unsigned char*>(pixels.data()), size.width, 0,
                             size.height, TJPF_RGBA, &output, &length, TJSAMP_420, kJpegQuality, TJFLAG_NOREALLOC) == 0;
    return bytes.substr(0, encoded ? length : 0);
}

Color4 unpremultiply(Color4 color) {
    if (color.a == 0 || color.a == 255)
        return color;
    const auto scale = [&](int channel) {
        // Adding half the alpha rounds to the nearest value: channel 64 at alpha 128 gives (16320
        // + 64) / 128 = 128. A channel larger than its alpha would pass 255, hence the limit.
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
    const bool png = file.starts_with(kPngStart);
    // The plain PNG decoder needs a byte more for each row.
    Image image(*size, Unfilled{}, png ? (getPlainPngSpace(*size) + sizeof(Color4) - 1) / sizeof(Color4) : 0);
    if (!(png ? image.decodePng(file) : image.decodeJpeg(file)))
        return std::nullopt;
    return image;
}

Image::Image(int width, int height, Color4 fill)
    : size{std::clamp(width, 0, kMaxSide), std::clamp(height, 0, kMaxSide)}, pixels(indexOf(0, size.height), fill) {}

// Unlike the constructor above, this one does not clamp; `decode` passes a size that `measure` has
// accepted.
Image::Image(PixelSize unfilledSize, Unfilled /*tag*/, std::size_t room)
    : size(unfilledSize), pixels(std::max(room, indexOf(0, size.height))) {}

/// Like `decodeJpeg`, false unless the file fills exactly this image. The pixels may have room for more at first.
bool Image::decodePng(std::string_view file) {
    const bool plain =
        decodePlainPng(file, size, {reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size() * sizeof(Color4)});
    // Drops the extra room whether or not the plain decoder succeeded, as the loop below and
    // `encode` take every element for a pixel.
    pixels.resize(indexOf(0, size.height));
    if (!plain && !decodeAnyPng(file))
        return false;
    bool opaque = true;
    for (Color4& pixel : pixels) {
        if (pixel.a != 255) {
            opaque = false;
            // A fully transparent pixel may hold any colour in the file; here they all become the
            // same clear one.
            pixel = pixel.a == 0 ? colors::kClear : premultiply(pixel);
        }
    }
    opacity = opaque ? Opacity::Opaque : Opacity::Translucent;
    return true;
}

bool Image::decodeAnyPng(std::string_view file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const CHandle<png_image, png_image_free> owner(&png);
    // The size has to match before the second step, which writes as many pixels as the file
    // declares.
    if (png_image_begin_read_from_memory(&png, file.data(), file.size()) == 0 ||
        PixelSize{static_cast<int>(png.width), static_cast<int>(png.height)} != size)
        return false;
    // Set only now because the first step fills in both fields itself. The flag has 16-bit samples
    // taken as sRGB when the file does not state their encoding.
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    return png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) != 0;
}

bool Image::decodeJpeg(std::string_view file) {
    const JpegCodec codec(tjInitDecompress());
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    PixelSize declared;
    int subsampling = 0;
    int colorSpace = 0;
    // A warning means that the data was flawed but still gave a picture, which is kept.
    const auto succeeded = [&](int status) { return status == 0 || tjGetErrorCode(codec.get()) == TJERR_WARNING; };
    // The order matters: the header gives the declared size, and only a match lets the decoder
    // write into the pixels. The scan limit refuses progressive files with an excessive number of
    // passes, which would take very long.
    const bool decoded =
        codec &&
        succeeded(tjDecompressHeader3(codec.get(), bytes, file.size(), &declared.width, &declared.height, &subsampling,
                                      &colorSpace)) &&
        declared == size &&
        succeeded(tjDecompress2(codec.get(), bytes, file.size(), reinterpret_cast<unsigned char*>(pixels.data()),
                                size.width, 0, size.height, TJPF_RGBA, TJFLAG_LIMITSCANS));
    opacity = Opacity::Opaque; // the format has no alpha
    return decoded;
}

bool Image::isOpaque() const {
    if (opacity != Opacity::Unknown)
        return opacity == Opacity::Opaque;
    // The answer is not stored, so each call scans again. An image without pixels counts as
    // opaque.
    return std::ranges::all_of(pixels, [](Color4 pixel) { return pixel.a == 255; });
}

void Image::flipVertically() {
    const auto row = [&](int index) { return getPixels().subspan(indexOf(0, index), size.width); };
    // With an odd height the middle row stays: of five rows, 0 and 4 swap, then 1 and 3.
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(row(top), row(bottom));
}

std::string Image::encode(Format format) const {
    if (isEmpty())
        return {};
    // Both formats expect colours that are not multiplied by alpha. The division is done on a
    // copy, so the image itself stays premultiplied.
    std::vector<Color4> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), unpremultiply);
    return format == Format::Png ? encodePng(straight, size) : encodeJpeg(straight, size);
}

} // namespace ombrel
