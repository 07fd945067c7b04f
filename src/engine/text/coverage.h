// How much of each pixel a shape covers.
#pragma once

#include <cstdint>
#include <vector>

namespace ombrel {

/// Whole pixels, with y pointing up. The right and top edges are outside.
struct PixelBounds {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    int getWidth() const { return right - left; }
    int getHeight() const { return top - bottom; }
    bool isEmpty() const { return right <= left || top <= bottom; }

    PixelBounds grown(int margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }
    PixelBounds moved(int x, int y) const { return {left + x, bottom + y, right + x, top + y}; }
    PixelBounds united(const PixelBounds& other) const;
    PixelBounds clipped(const PixelBounds& other) const;
};

class Coverage {
public:
    Coverage() = default;
    /// Covers nothing at first.
    explicit Coverage(const PixelBounds& bounds);

    const PixelBounds& getBounds() const { return bounds; }
    std::uint8_t& at(int x, int y) { return values[indexOf(x, y)]; }
    std::uint8_t at(int x, int y) const { return values[indexOf(x, y)]; }

    /// Adds the part of the other that lies within these bounds.
    void add(const Coverage& other);
    void move(int x, int y) { bounds = bounds.moved(x, y); }
    /// Softened, and grown, by about that many pixels each way.
    Coverage blurred(int reach) const;

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y - bounds.bottom) * bounds.getWidth() + (x - bounds.left);
    }

    PixelBounds bounds;
    std::vector<std::uint8_t> values;
};

} // namespace ombrel
