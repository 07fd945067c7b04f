// A picture that the renderer can draw from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

namespace ombrel {

namespace gl {
class Object;
}

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Needs no renderer until it is drawn. Its pixels then move to the graphics driver and leave our memory.
class Texture {
public:
    enum class Decoding { Now, WhenDrawn };

    /// Null for an empty image.
    static TexturePtr create(Image image);
    /// Null for a missing, unreadable or malformed file. One that the budget has no room for keeps its size and is
    /// drawn clear, so that what is placed by its frames stays where it was and can still be touched. Each of these but
    /// the missing file is told in a notice. Safe on any thread.
    static TexturePtr load(const std::string& path, Decoding decoding);

    /// The most bytes that the pictures loaded from files may take together, in our memory and the driver's, for as
    /// long as any of them exists. A file comes from elsewhere, and a few hundred kilobytes of it can decode to
    /// hundreds of megabytes. No limit until it is set. Safe on any thread.
    static void setBudget(std::size_t bytes);
    /// What the pictures loaded from files take now: for one still to be decoded, what it may take once it is.
    static std::size_t getBudgetTaken();

    explicit Texture(PixelSize pixelSize);
    ~Texture();

    PixelSize getPixelSize() const { return size; }
    Size getSize() const { return {static_cast<float>(size.width), static_cast<float>(size.height)}; }
    /// The smallest rectangle, in pixels from the upper left, outside which every pixel is zero in all its channels,
    /// found once the pixels are known. All of a texture that is drawn into, and nothing for one that is all clear.
    /// Decodes the file if that is still to do.
    Rect getVisibleBox();

    // For the renderer.

    /// Uploads the pixels if that is still to do. A texture that was made from a size alone is transparent.
    unsigned getDriverName();
    /// The driver's texture that holds the alpha, when it is kept apart from the colours: then the colours' own
    /// texture gives an alpha of 1. 0 when the colours hold their alpha. Uploads the pixels if that is still to do.
    unsigned getAlphaDriverName();
    /// Decodes the file if that is still to do.
    bool isOpaque();
    /// What the driver holds of it, or will once it is drawn; nothing while its file is still to be decoded.
    std::size_t getBytesHeld() const;

private:
    /// A large picture, such as an atlas page, keeps its colours in 16 bits a pixel, red 5, green 6 and blue 5,
    /// which the eye cannot tell from the original. One with alpha keeps it apart, in 8 bits, and its colours stay
    /// multiplied by it: the 16-bit forms that hold an alpha band its gradients or fray its edges. Small pictures
    /// keep all 32 bits. One that is left blank is a single clear pixel, stretched over its size.
    enum class Format { Rgba8888, Rgb565, Rgb565AndAlpha8, Blank };

    void take(Image decoded);
    void decode();
    void upload();
    /// Gives back to the budget what it has set aside beyond what it holds.
    void keepOnlyWhatIsHeld();

    PixelSize size;
    Format format = Format::Rgba8888;
    Image image;
    /// Instead of the image, for a picture that is kept in 16 bits.
    std::vector<std::uint16_t, UnfilledPages<std::uint16_t>> packed;
    std::vector<std::uint8_t, UnfilledPages<std::uint8_t>> packedAlpha;
    std::string undecodedPath;
    /// Of the budget, from `load` until the texture is gone.
    std::size_t budgeted = 0;
    bool opaque = false;
    Rect visibleBox;
    std::unique_ptr<gl::Object> object;
    std::unique_ptr<gl::Object> alphaObject;
};

} // namespace ombrel
