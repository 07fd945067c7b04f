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
    /// Null, with a line in the log, for a missing or malformed file. Safe on any thread.
    static TexturePtr load(const std::string& path, Decoding decoding);

    explicit Texture(PixelSize pixelSize);
    ~Texture();

    PixelSize getPixelSize() const { return size; }
    Size getSize() const { return {static_cast<float>(size.width), static_cast<float>(size.height)}; }

    // For the renderer.

    /// Uploads the pixels if that is still to do. A texture that was made from a size alone is transparent.
    unsigned getDriverName();
    /// Decodes the file if that is still to do.
    bool isOpaque();
    /// A large opaque picture is kept without its alpha, and in two textures, since drivers pad three channels to four.
    /// The first then holds red as its luminance and green as its alpha, and this one blue. 0 for any other picture.
    unsigned getBlueDriverName();

private:
    using Bytes = std::vector<std::uint8_t, PageAllocator<std::uint8_t>>;

    void take(Image decoded);
    void decode();
    void upload();

    PixelSize size;
    Image image;
    /// Instead of the image, for a picture that is kept in two textures.
    Bytes redAndGreen;
    Bytes blue;
    std::string undecodedPath;
    bool opaque = false;
    std::unique_ptr<gl::Object> object;
    std::unique_ptr<gl::Object> blueObject;
};

} // namespace ombrel
