// The boat's fire shakes the cove's view from side to side as it sails; the view never uncovers the window behind it.
#include <algorithm>
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "game/process.h"
#include "game/walkthrough.h"
#include "interaction/main_sprite.h"
#include "replay/screen.h"
#include "replay/script.h"

namespace ombrel {
namespace {

struct Span {
    float left = 0;
    float right = 0;
};

/// Where the room view stands across the window.
Span roomSpan() {
    const auto view = screen::findTopmost<MainSprite>();
    if (!view)
        return {};
    const Vec2 bottomLeft = view->convertToWorldSpace({});
    const Vec2 topRight = view->convertToWorldSpace(view->getContentSize().at(1, 1));
    return {std::min(bottomLeft.x, topRight.x), std::max(bottomLeft.x, topRight.x)};
}

TEST(EndingQuakeTest, TheShakingViewCoversItsPlaceAllTheWhile) {
    const Walkthrough walkthrough;
    const std::size_t last = walkthrough.getSteps().size() - 1;
    const auto dataDir = newDataDir();
    walkthrough.getSteps()[last].progress.saveIn(dataDir);
    const Ending ending = runApart([&] {
        Player player(getLaunchOptions(dataDir), Player::Graphics::None);
        walkthrough.resume(player, last);
        const Span place = roomSpan();
        ASSERT_GT(place.right - place.left, 100) << "no room is shown";

        // The match, then the tap on the firebox that strikes it.
        const auto commands = walkthrough.getCommands(last);
        const auto tap = std::ranges::find(commands, "tap", &ReplayScript::Command::name);
        ASSERT_NE(tap, commands.end());
        std::ostringstream output;
        for (auto command = commands.begin(); command != tap + 1; ++command)
            ReplayScript::run(*command, player, output);

        float farthest = 0;
        for (int frame = 0; frame < 60 * 16 && screen::getSceneName() == "GameScene"; ++frame) {
            player.wait(1.0 / 60);
            const Span now = roomSpan();
            if (now.right == now.left)
                continue;
            farthest = std::max({farthest, std::abs(now.left - place.left), std::abs(now.right - place.right)});
            ASSERT_LE(now.left, place.left + 0.5f) << "the window shows left of the view at frame " << frame;
            ASSERT_GE(now.right, place.right - 0.5f) << "the window shows right of the view at frame " << frame;
        }
        EXPECT_GT(farthest, 3) << "the view never shook";
    });
    EXPECT_TRUE(ending.succeeded);
}

} // namespace
} // namespace ombrel
