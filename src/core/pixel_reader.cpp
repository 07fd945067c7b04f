// Finds out where a sprite is opaque.
#include "core/pixel_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/render/renderer.h"
#include "engine/scene/render_texture.h"

namespace ombrel {
namespace {

// Renders a sprite into an off-screen texture together with a reader node, which samples the
// pixels while it is being drawn. The static calls create the reader, run readFrom and then fetch
// the result from its fields. A point other than (0, 0) makes onDraw read that one pixel;
// otherwise it scans the area for the opaque bounds.
constexpr int kScanStep = 5;

/// How far the opaque samples reach along one axis, widened by the gap between samples.
class Extent {
public:
    void add(int sample) {
        lowest = std::min(lowest.value_or(sample), sample);
        highest = std::max(highest, sample);
    }
    // Steps back by one gap, since opaque pixels may begin just after the previous sample: a
    // lowest sample of 11 gives 6. It stops at 0.
    float getStart() const { return static_cast<float>(std::max(lowest.value_or(0) - kScanStep, 0)); }
    float getEnd(float limit) const { return std::trunc(std::min(static_cast<float>(highest + kScanStep), limit)); }

private:
    std::optional<int> lowest;
    int highest = -1;
};

} // namespace

bool PixelReader::isColorTouched(Node& sprite, Vec2 point) {
    const auto reader = create(point);
    reader->readFrom(sprite);
    const Color4 pixel = reader->getPixel();
    OMBREL_LOG("R = %i, G = %i, B = %i, A = %i", pixel.r, pixel.g, pixel.b, pixel.a);
    return pixel.a != 0;
}

Rect PixelReader::getColorRect(Node& sprite) {
    const auto reader = create(sprite.getBoundingBox().size);
    reader->readFrom(sprite);
    return reader->getOpaqueRect();
}

bool PixelReader::init(Vec2 pixel) {
    point = pixel;
    return true;
}

bool PixelReader::init(Size area) {
    size = area;
    return true;
}

void PixelReader::onDraw(Renderer& renderer) {
    if (point == Vec2{})
        opaqueRect = scan(renderer);
    else
        pixelRead = renderer.readPixel(saturate<int>(point.x), saturate<int>(point.y));
}

Rect PixelReader::scan(Renderer& renderer) const {
    Extent columns;
    Extent rows;
    // Goes down from the top row and leaves out row 0: a height of 20 samples rows 19, 14, 9 and
    // 4. Columns are 1, 6, 11 and so on.
    for (int y = saturate<int>(size.height - 1); y > 0; y -= kScanStep) {
        for (int x = 1; static_cast<float>(x) < size.width; x += kScanStep) {
            if (renderer.readPixel(x, y).a != 0) {
                columns.add(x);
                rows.add(y);
            }
        }
    }
    const float left = columns.getStart();
    const float top = rows.getEnd(size.height);
    // Opaque columns 11 to 21 give a left of 6 and a width of 26 - 6 = 20, if the area is that
    // wide.
    return {{left, top}, {columns.getEnd(size.width) - left, top - rows.getStart()}};
}

void PixelReader::readFrom(Node& sprite) {
    const Size box = sprite.getBoundingBox().size;
    // The sprite has to come before the reader, or there would be nothing to read yet. The callers
    // take the result as soon as this returns.
    RenderTexture(saturate<int>(box.width), saturate<int>(box.height)).render({sprite, *this});
}

} // namespace ombrel
