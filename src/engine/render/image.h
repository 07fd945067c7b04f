// Pixels in memory, and their PNG and JPEG forms.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/page_allocator.h"

namespace ombrel {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

constexpr Color4 premultiply(Color4 color) {
    return modulate(color, {color.a, color.a, color.a, 255});
}

/// Leaves the elements as the system hands them over, for a buffer whose every element is about to be written.
template <class T>
struct UnfilledPages : PageAllocator<T> {
    template <class U>
    struct rebind {
        using other = UnfilledPages<U>;
    };
    template <class U>
    void construct(U* /*element*/) noexcept {}
    template <class U, class... Arguments>
    void construct(U* element, Arguments&&... arguments) {
        ::new (static_cast<void*>(element)) U(std::forward<Arguments>(arguments)...);
    }
};

/// Rows run from the top down, and colours are multiplied by their alpha. Usable on any thread.
class Image {
public:
    enum class Format { Png, Jpeg };
    static constexpr int kMaxSide = 8192;

    /// The size that a PNG or JPEG file declares; nothing if it is neither, is cut short, or exceeds `kMaxSide`.
    static std::optional<PixelSize> measure(std::string_view file);
    static std::optional<Image> decode(std::string_view file);

    Image() = default;
    /// Each side is held between 0 and `kMaxSide`.
    Image(int width, int height, Color4 fill = colors::kClear);

    PixelSize getSize() const { return size; }
    int getWidth() const { return size.width; }
    int getHeight() const { return size.height; }
    bool isEmpty() const { return pixels.empty(); }
    bool isOpaque() const;

    /// Writing may change whether the image is opaque, so it is found out afresh.
    std::span<Color4> getPixels() {
        opacity = Opacity::Unknown;
        return pixels;
    }
    std::span<const Color4> getPixels() const { return pixels; }
    Color4& at(int x, int row) {
        opacity = Opacity::Unknown;
        return pixels[indexOf(x, row)];
    }
    Color4 at(int x, int row) const { return pixels[indexOf(x, row)]; }
    void flipVertically();

    /// The bytes of a file; none for an empty image.
    std::string encode(Format format = Format::Png) const;

private:
    /// What a decoder learns on its way, so that nobody has to look at every pixel again.
    enum class Opacity { Unknown, Opaque, Translucent };

    struct Unfilled {};

    /// With room for at least `room` pixels until the decoder is done.
    Image(PixelSize unfilledSize, Unfilled /*tag*/, std::size_t room = 0);
    std::size_t indexOf(int x, int row) const { return static_cast<std::size_t>(row) * size.width + x; }
    bool decodePng(std::string_view file);
    /// With the general decoder, which takes every kind of PNG file.
    bool decodeAnyPng(std::string_view file);
    bool decodeJpeg(std::string_view file);

    PixelSize size;
    std::vector<Color4, UnfilledPages<Color4>> pixels;
    Opacity opacity = Opacity::Unknown;
};

} // namespace ombrel
