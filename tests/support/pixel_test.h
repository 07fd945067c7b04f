// The fixture of tests that look at pixels: the engine's fixture with a renderer that needs no display.
#pragma once

#include <filesystem>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/render/image.h"
#include "support/engine_test.h"

namespace ombrel {

class PixelTest : public EngineTest {
protected:
    PixelTest();

    /// Draws the scene as it stands and reads the pixel at that point of the window.
    static Color3 pixelAt(Vec2 point);
    static Color3 pixelAt(float x, float y) { return pixelAt({x, y}); }
    /// Saves the scene as it stands as a PNG file.
    static void screenshot(const std::filesystem::path& path);
};

/// Matches a colour whose every channel is within `tolerance`.
testing::Matcher<Color3> looksLike(Color3 expected, int tolerance = 3);
std::ostream& operator<<(std::ostream& stream, Color3 color);

} // namespace ombrel
