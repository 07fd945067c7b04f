// The toy loft's sea chart answers each tap on its squares: the boat sails along a right route and leaves its wake,
// and any other square sends it home to the anchor.
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "core/common.h"
#include "data/data_manager.h"
#include "engine/scene/director.h"
#include "game/process.h"
#include "game/walkthrough.h"
#include "replay/script.h"

namespace ombrel {
namespace {

/// A square of the chart, by its column and row from the top left.
struct Square {
    int column = 0;
    int row = 0;
    friend bool operator==(const Square&, const Square&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const Square& square) {
        return stream << "(" << square.column << ", " << square.row << ")";
    }
};
constexpr Square kAnchor{0, 3};

struct Tap {
    const char* name;
    Square square;
    /// Where the boat is afterwards, and on how many squares its wake shows.
    Square boat;
    int wakes;
};

/// In the chart's pixels: its squares are 124 wide, and the first begins at (92, 226).
std::string tapOn(Square square) {
    std::ostringstream command;
    command << "tap room " << (92 + 62 + 124 * square.column) / 680.0 << " "
            << 1 - (226 + 62 + 124 * square.row) / 1020.0 << "\nsettle\n";
    return command.str();
}

class SeaChartTest : public testing::Test {
protected:
    /// Plays the walkthrough's step that solves the chart up to where the player stands before it.
    void goToTheChart() {
        for (std::size_t step = 0; step < walkthrough.getSteps().size(); ++step) {
            const auto commands = walkthrough.getCommands(step);
            const auto arrival = std::ranges::find_if(commands, [](const ReplayScript::Command& command) {
                return command.name == "expect" && command.arguments == std::vector<std::string>{"back", "211"};
            });
            if (arrival == commands.end())
                continue;
            walkthrough.getSteps()[step].progress.saveIn(dataDir);
            player.emplace(getLaunchOptions(dataDir), Player::Graphics::None);
            walkthrough.resume(*player, step);
            for (auto command = commands.begin(); command <= arrival; ++command)
                ReplayScript::run(*command, *player, output);
            return;
        }
        FAIL() << "no step of the walkthrough reaches the chart";
    }

    void tap(Square square) {
        std::istringstream script(tapOn(square));
        ReplayScript(script).run(*player, output);
    }

    Node& boat() const {
        NodePtr found;
        Common::recursive(*Director::getInstance().getRunningScene(), [&](Node& node) {
            if (node.getName() == "sup_211_moored_boat.png")
                found = share(node);
        });
        if (!found)
            throw std::runtime_error("no boat on the chart");
        return *found;
    }
    /// The square under the boat's picture, which is drawn on the anchor.
    Square boatSquare() const {
        const Node& picture = boat();
        const Size view = picture.getParent()->getContentSize();
        const Vec2 offset = picture.getPosition() - view.center();
        return {kAnchor.column + static_cast<int>(std::lround(offset.x / view.width * 680 / 124)),
                kAnchor.row - static_cast<int>(std::lround(offset.y / view.height * 1020 / 124))};
    }
    int visibleWakes() const {
        int count = 0;
        Common::recursive(*boat().getParent(), [&](Node& node) {
            if (node.getName() == "sup_211_wake.png" && node.getOpacity() == 255)
                ++count;
        });
        return count;
    }

    std::filesystem::path dataDir = newDataDir();
    Walkthrough walkthrough;
    std::optional<Player> player;
    std::ostringstream output;
};

TEST_F(SeaChartTest, AnswersEachStepOfTheRoute) {
    constexpr Square kSun{1, 3}, kCloud{1, 2}, kFish{1, 1}, kCrown{2, 1}, kDrop{3, 1}, kHeart{3, 2}, kKey{2, 2};
    const Tap taps[] = {
        {"the anchor itself", kAnchor, kAnchor, 0},
        {"sun", kSun, kSun, 1},
        {"cloud", kCloud, kCloud, 2},
        {"key, off the route", kKey, kAnchor, 0},
        {"cloud, a step too far", kCloud, kAnchor, 0},
        {"sun again", kSun, kSun, 1},
        {"cloud", kCloud, kCloud, 2},
        {"fish", kFish, kFish, 3},
        {"crown", kCrown, kCrown, 4},
        {"drop", kDrop, kDrop, 5},
    };
    goToTheChart();
    ASSERT_EQ(boatSquare(), kAnchor);
    for (const auto& [name, square, where, wakes] : taps) {
        SCOPED_TRACE(name);
        tap(square);
        EXPECT_EQ(boatSquare(), where);
        EXPECT_EQ(visibleWakes(), wakes);
        EXPECT_FALSE(DataManager::sharedManager().getEnableFlagWithFlagID(32));
    }
    tap(kHeart);
    EXPECT_TRUE(DataManager::sharedManager().getEnableFlagWithFlagID(32));
    EXPECT_TRUE(DataManager::sharedManager().findItemWithItemID(15));
}

} // namespace
} // namespace ombrel
