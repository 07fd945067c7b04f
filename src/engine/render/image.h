// Pixels in memory, and their PNG and JPEG forms.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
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

    std::span<Color4> getPixels() { return pixels; }
    std::span<const Color4> getPixels() const { return pixels; }
    Color4& at(int x, int row) { return pixels[indexOf(x, row)]; }
    Color4 at(int x, int row) const { return pixels[indexOf(x, row)]; }
    void flipVertically();

    /// The bytes of a file; none for an empty image.
    std::string encode(Format format = Format::Png) const;

private:
    std::size_t indexOf(int x, int row) const { return static_cast<std::size_t>(row) * size.width + x; }

    PixelSize size;
    std::vector<Color4, PageAllocator<Color4>> pixels;
};

} // namespace ombrel
