// How much of each pixel a shape covers.
#include "engine/text/coverage.h"

#include <algorithm>

namespace ombrel {
namespace {

/// Replaces each of `count` values, `stride` apart, by the mean of those within `radius` of it.
void average(std::uint8_t* values, int count, std::ptrdiff_t stride, int radius, std::vector<int>& sums) {
    // sums[i] is the total of the first i values. It is complete before any value is overwritten,
    // so the averaging can work in place.
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i)
        sums[i + 1] = sums[i] + values[i * stride];
    for (int i = 0; i < count; ++i) {
        const int sum = sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)];
        // The divisor stays the full width even where the window is cut off, so what lies past the
        // ends counts as 0. With radius 1, a 90 at the very edge becomes 30.
        values[i * stride] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
    }
}

} // namespace

PixelBounds PixelBounds::united(const PixelBounds& other) const {
    // An empty side is ignored, or its coordinates would stretch the result.
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

PixelBounds PixelBounds::clipped(const PixelBounds& other) const {
    // Bounds that do not meet give an empty result, possibly with right below left, and loops over
    // it do not run.
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

Coverage::Coverage(const PixelBounds& bounds)
    : bounds(bounds.isEmpty() ? PixelBounds() : bounds),
      values(static_cast<std::size_t>(this->bounds.getWidth()) * this->bounds.getHeight()) {}

void Coverage::add(const Coverage& other) {
    const PixelBounds common = bounds.clipped(other.bounds);
    for (int y = common.bottom; y < common.top; ++y)
        for (int x = common.left; x < common.right; ++x)
            at(x, y) = static_cast<std::uint8_t>(std::min(at(x, y) + other.at(x, y), 255));
}

Coverage Coverage::blurred(int reach) const {
    if (reach <= 0 || bounds.isEmpty())
        return *this;
    Coverage result(bounds.grown(reach));
    result.add(*this);

    // Two box filters in a row are close enough to a bell curve.
    const int width = result.bounds.getWidth();
    const int height = result.bounds.getHeight();
    std::vector<int> sums;
    // The two radii add up to the reach, so the blur just fits the grown bounds: a reach of 5
    // gives 2 and 3.
    for (const int radius : {reach / 2, reach - reach / 2}) {
        for (int y = 0; y < height; ++y)
            average(&result.values[static_cast<std::size_t>(y) * width], width, 1, radius, sums);
        for (int x = 0; x < width; ++x)
            average(&result.values[x], height, width, radius, sums);
    }
    return result;
}

} // namespace ombrel
