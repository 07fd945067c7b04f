#include <algorithm>
#include <iostream>

#include <gmock/gmock.h>

#include "engine/io/file_system.h"
#include "game/process.h"
#include "game/walkthrough.h"
#include "replay/screen.h"

namespace ombrel {
namespace {

TEST(WalkthroughTest, LeadsFromAFreshInstallToTheClearSceneAndMissesNoFile) {
    Player player(getLaunchOptions(newDataDir()), Player::Graphics::None);
    Walkthrough::readScript().run(player, std::cout);
    EXPECT_EQ(screen::getSceneName(), "ClearScene");
    EXPECT_THAT(FileSystem::getInstance().takeMissing(), testing::IsEmpty());
}

// Quitting in the middle of a step leaves the save that it began with, so the long form, which quits after every step,
// meets all the games that a restart can find.
TEST(WalkthroughTest, CanBeFinishedAfterQuittingAndStartingAgain) {
    const Walkthrough walkthrough;
    const std::size_t count = walkthrough.getSteps().size();
    const std::size_t stride = std::max<std::size_t>(count / getRounds(10), 1);
    const auto dataDir = newDataDir();
    int launches = 0;
    for (std::size_t first = 0; first < count; first += stride, ++launches) {
        const Ending ending = playApart(dataDir, [&](Player& player) {
            walkthrough.resume(player, first);
            for (std::size_t step = first; step < std::min(first + stride, count); ++step)
                walkthrough.play(player, step);
        });
        ASSERT_TRUE(ending.succeeded) << "from step " << first;
    }
    std::cout << count << " steps in " << launches << " launches\n";
}

} // namespace
} // namespace ombrel
