// The shooting stars of the clear scene show only in the window of the picture's frame, and none is cut off at its
// left side: they burn out before they get there.
#include <algorithm>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "game/process.h"
#include "game/walkthrough.h"
#include "replay/screen.h"

namespace ombrel {
namespace {

// The frame's wood and brass rod, as title_frame.png draws them on its 680 x 1020 picture.
constexpr float kFrameSide = 27.0f / 680;
// A star that reached the left side would be cut along this many pixels inside the window.
constexpr int kLeftBand = 4;

/// The first column in which the two pictures differ, among these.
std::optional<int> findDifference(const Image& shown, const Image& starless, int fromX, int toX) {
    for (int x = std::max(fromX, 0); x < std::min(toX, shown.getWidth()); ++x)
        for (int row = 0; row < shown.getHeight(); ++row)
            if (shown.at(x, row) != starless.at(x, row))
                return x;
    return std::nullopt;
}

TEST(ClearStarsTest, NoShootingStarIsDrawnOnTheFrameOrCutOffAtItsLeftSide) {
    const Walkthrough walkthrough;
    const std::size_t last = walkthrough.getSteps().size() - 1;
    const auto dataDir = newDataDir();
    walkthrough.getSteps()[last].progress.saveIn(dataDir);
    const Ending ending = runApart([&] {
        Player player(getLaunchOptions(dataDir), Player::Graphics::Offscreen);
        walkthrough.resume(player, last);
        walkthrough.play(player, last);
        ASSERT_EQ(screen::getSceneName(), "ClearScene");

        // The framed picture: a sprite that holds its frame, a sprite of its own size.
        const auto picture = screen::findTopmost([](const Node& node) {
            return dynamic_cast<const Sprite*>(&node) != nullptr &&
                   std::ranges::any_of(node.getChildren(), [&](const NodePtr& child) {
                       return dynamic_cast<const Sprite*>(child.get()) != nullptr &&
                              child->getContentSize() == node.getContentSize();
                   });
        });
        const auto batch = screen::findTopmost<ParticleBatch>();
        ASSERT_TRUE(picture) << "no ending picture";
        ASSERT_TRUE(batch && batch->getParent()) << "no stars";
        const Rect box = picture->getBoundingBox();
        const float side = kFrameSide * box.size.width;

        int starsSeen = 0;
        for (int sample = 0; sample < 60; ++sample) {
            player.wait(0.1);
            const Image shown = captureScreen();
            batch->getParent()->setVisible(false);
            const Image starless = captureScreen();
            batch->getParent()->setVisible(true);
            ASSERT_EQ(shown.getSize(), starless.getSize());
            const float scale = static_cast<float>(shown.getWidth()) / Director::getInstance().getWinSize().width;
            const auto column = [scale](float x) { return static_cast<int>(std::lround(x * scale)); };

            const int windowLeft = column(box.minX() + side);
            const int windowRight = column(box.maxX() - side);
            if (const auto x = findDifference(shown, starless, column(box.minX()) - 2, windowLeft + kLeftBand))
                ADD_FAILURE() << "a star is drawn at x " << *x << ", left of " << windowLeft + kLeftBand
                              << ", at sample " << sample;
            if (const auto x = findDifference(shown, starless, windowRight, column(box.maxX()) + 2))
                ADD_FAILURE() << "a star is drawn on the right side of the frame at x " << *x << ", at sample "
                              << sample;
            starsSeen += findDifference(shown, starless, 0, shown.getWidth()) ? 1 : 0;
        }
        EXPECT_GT(starsSeen, 30) << "the test saw too few stars to tell";
    });
    EXPECT_TRUE(ending.succeeded);
}

} // namespace
} // namespace ombrel
