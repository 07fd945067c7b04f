// The way from one stage to the next goes through a door that the player sees open, in the view where it stands.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "game/process.h"
#include "game/walkthrough.h"
#include "game/ways.h"
#include "replay/screen.h"

namespace ombrel {
namespace {

constexpr int kBells = 110;
constexpr int kDoorView = 11;
constexpr int kLoft = 2;
constexpr float kThroughTheDoor = 26;

NodePtr findShown(const std::string& name) {
    return screen::findTopmost([&](const Node& node) { return node.getName() == name && node.getOpacity() > 0; });
}

TEST(StageDoorsTest, TheWorkshopDoorOpensInTheDoorViewBeforeTheLoft) {
    const Walkthrough walkthrough;
    const std::size_t step = walkthrough.findStepBefore(kThroughTheDoor);
    const auto dataDir = newDataDir();
    walkthrough.getSteps()[step].progress.saveIn(dataDir);
    const Ending ending = playApart(dataDir, [&](Player& player) {
        walkthrough.resume(player, step);
        walkTo(player, kBells);
        const std::string tune = "011010"; // round, tall, tall, round, tall, round
        for (std::size_t bell = 0; bell < tune.size(); ++bell) {
            player.tap(player.locate(Player::Area::Room, {tune[bell] == '0' ? 0.29f : 0.71f, 0.53f}));
            if (bell + 1 < tune.size())
                player.settle();
        }
        auto& data = DataManager::sharedManager();
        ASSERT_TRUE(player.waitUntil([] { return findShown("sup_11_open.png") != nullptr; }, 5))
            << "the door never opens; " << player.describePlace();
        EXPECT_EQ(data.getNowBack(), kDoorView) << "the door opens over another view";
        // The door view's own arrows, which the bells' close view lacks.
        EXPECT_TRUE(screen::findButton("arrow_left") && screen::findButton("arrow_right"))
            << "the door opens under the arrows of another view";
        player.settle();
        EXPECT_EQ(data.getNowBack(), kLoft);
        EXPECT_TRUE(data.getEnableFlagWithFlagID(kThroughTheDoor));
    });
    EXPECT_TRUE(ending.succeeded);
}

} // namespace
} // namespace ombrel
