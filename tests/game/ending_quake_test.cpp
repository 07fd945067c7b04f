// The last match lights the boat's fire: the boat's view shows it burning from the moment it is cut to, and the cove's
// view shakes from side to side as the boat sails, never uncovering the window behind it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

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

/// In a process of its own, plays the last step of the walkthrough up to the tap that strikes the last match on the
/// firebox, tells `before`, makes the tap, tells `after` each frame until the clear scene or 16 seconds, and then
/// `end`, where what the frames gathered is judged.
void playTheEnding(const std::function<void()>& before, const std::function<void(int frame)>& after,
                   const std::function<void()>& end) {
    const Walkthrough walkthrough;
    const std::size_t last = walkthrough.getSteps().size() - 1;
    const auto dataDir = newDataDir();
    walkthrough.getSteps()[last].progress.saveIn(dataDir);
    const Ending ending = playApart(dataDir, [&](Player& player) {
        walkthrough.resume(player, last);
        const auto commands = walkthrough.getCommands(last);
        const auto tap = std::ranges::find(commands, "tap", &ReplayScript::Command::name);
        ASSERT_NE(tap, commands.end());
        std::ostringstream output;
        for (auto command = commands.begin(); command != tap; ++command)
            ReplayScript::run(*command, player, output);
        before();
        ReplayScript::run(*tap, player, output);
        for (int frame = 0; frame < 60 * 16 && screen::getSceneName() == "GameScene"; ++frame) {
            player.wait(1.0 / 60);
            after(frame);
        }
        end();
    });
    EXPECT_TRUE(ending.succeeded);
}

/// A view that a storyboard has cut to, shown whole.
NodePtr findWholeView(const std::string& name) {
    return screen::findTopmost(
        [&name](const Node& node) { return node.getName() == name && node.getOpacity() == 255; });
}

/// The picture of that name, if it is on the running scene and drawn.
NodePtr findShown(const std::string& name) {
    return screen::findTopmost([&name](const Node& node) { return node.getName() == name && node.getOpacity() > 0; });
}

TEST(EndingTest, TheShakingViewCoversItsPlaceAtEveryFrame) {
    Span place;
    float farthest = 0;
    playTheEnding(
        [&] { place = roomSpan(); },
        [&](int frame) {
            ASSERT_GT(place.right - place.left, 100) << "no room is shown";
            const Span now = roomSpan();
            if (now.right == now.left)
                return;
            farthest = std::max({farthest, std::abs(now.left - place.left), std::abs(now.right - place.right)});
            ASSERT_LE(now.left, place.left + 0.5f) << "the window shows left of the view at frame " << frame;
            ASSERT_GE(now.right, place.right - 0.5f) << "the window shows right of the view at frame " << frame;
        },
        [&] { EXPECT_GT(farthest, 3) << "the view never shook"; });
}

// The shore sees the fire lit; the boat's own view, cut to before the boat sails, must not show it out.
TEST(EndingTest, TheBoatsViewShowsItsFireLitFromTheMomentItIsCutTo) {
    int framesOnTheShore = 0;
    int framesOnTheBoat = 0;
    playTheEnding([] {},
                  [&](int frame) {
                      framesOnTheShore += findWholeView("back_3.png") && framesOnTheBoat == 0;
                      const auto boat = findWholeView("back_31.png");
                      // Until the boat sails, from one picture of it to the next.
                      if (!boat || findShown("sup_31_anim_0.png"))
                          return;
                      ++framesOnTheBoat;
                      const auto fire = boat->getChildByName("sup_31_firebox_lit.png");
                      EXPECT_TRUE(fire && fire->isVisible() && fire->getOpacity() == 255)
                          << "the boat's firebox shows out at frame " << frame;
                  },
                  [&] {
                      EXPECT_GT(framesOnTheShore, 60) << "the shore never saw the fire";
                      EXPECT_GT(framesOnTheBoat, 10) << "the boat's view was never seen before it sailed";
                  });
}

} // namespace
} // namespace ombrel
