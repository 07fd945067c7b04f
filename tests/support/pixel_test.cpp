// The fixture of tests that look at pixels.
#include "support/pixel_test.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/render_texture.h"
#include "engine/window/view.h"

namespace ombrel {

// Gives the engine an offscreen view and reads what it draws. `pixelAt` draws a frame first, so it
// sees changes made just before, and `looksLike` turns a colour into a matcher for the result.
PixelTest::PixelTest() {
    Director::getInstance().setView(View::openOffscreen(kWindow));
}

Color3 PixelTest::pixelAt(Vec2 point) {
    View& view = *Director::getInstance().getView();
    view.drawFrame();
    // A view may have more pixels than points: at 1080 pixels for 540 points, the point (10, 10)
    // is read at (20, 20).
    const Vec2 pixel = point * (view.getViewport().size.width / Director::getInstance().getWinSize().width);
    return view.getRenderer()->readPixel(saturate<int>(pixel.x), saturate<int>(pixel.y)).rgb();
}

void PixelTest::screenshot(const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    EXPECT_TRUE(file << captureScreen().encode()) << "cannot write " << path;
}

testing::Matcher<Color3> looksLike(Color3 expected, int tolerance) {
    // The channel that is furthest off decides: (228, 231, 230) is 2 away from (230, 230, 230).
    const auto distance = [expected](Color3 seen) {
        return std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b)});
    };
    return testing::ResultOf("distance from " + testing::PrintToString(expected), distance, testing::Le(tolerance));
}

std::ostream& operator<<(std::ostream& stream, Color3 color) {
    return stream << format("(%d, %d, %d)", color.r, color.g, color.b);
}

} // namespace ombrel
