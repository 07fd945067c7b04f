// The toy loft's sea chart answers each tap on its squares: the boat sails along a right route and leaves its wake,
// and any other square sends it home to the anchor.
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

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
        auto place = walkthrough.findCommand([](const ReplayScript::Command& command) {
            return command.name == "expect" && command.arguments == std::vector<std::string>{"back", "211"};
        });
        ASSERT_TRUE(place) << "no step of the walkthrough reaches the chart";
        ++place->command;
        walkthrough.getSteps()[place->step].progress.saveIn(dataDir);
        player.emplace(getLaunchOptions(dataDir), Player::Graphics::None);
        walkthrough.playTo(*player, *place, output);
    }

    void tap(Square square) { run(tapOn(square)); }

    void run(const std::string& commands) {
        std::istringstream script(commands);
        ReplayScript(script).run(*player, output);
    }

    static NodePtr findNamed(const std::string& name) {
        NodePtr found;
        Common::recursive(*Director::getInstance().getRunningScene(), [&](Node& node) {
            if (node.getName() == name)
                found = share(node);
        });
        return found;
    }
    Node& boat() const {
        const auto found = findNamed("sup_211_moored_boat.png");
        if (!found)
            throw std::runtime_error("no boat on the chart");
        return *found;
    }
    static bool shows(const Node& node) {
        for (const Node* shown = &node; shown; shown = shown->getParent())
            if (!shown->isVisible() || shown->getOpacity() == 0)
                return false;
        return true;
    }
    /// The boats that a view shows: the moored one, that sails over the chart, or the one landed on the route's end.
    static std::vector<std::string> shownBoats(int back) {
        std::vector<std::string> names;
        for (const char* kind : {"moored", "landed"}) {
            const auto name = "sup_" + std::to_string(back) + "_" + kind + "_boat.png";
            if (const auto found = findNamed(name); found && shows(*found))
                names.push_back(name);
        }
        return names;
    }
    /// The square under the boat's picture, which is drawn on the anchor.
    Square boatSquare() const { return squareOf(boat()); }
    /// The square under a picture of the chart that is drawn on the anchor.
    static Square squareOf(const Node& picture) {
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
    EXPECT_THAT(shownBoats(211), testing::ElementsAre("sup_211_moored_boat.png"));
    tap(kHeart);
    EXPECT_TRUE(DataManager::sharedManager().getEnableFlagWithFlagID(32));
    EXPECT_TRUE(DataManager::sharedManager().findItemWithItemID(15));

    // The card's close-up shut, the chart keeps the boat where the route ends, as the wall's view shows it: the
    // landed boat is drawn on that square, once, for both.
    run("tap 0.5 0.15\nsettle\nexpect back 211\n");
    EXPECT_THAT(shownBoats(211), testing::ElementsAre("sup_211_landed_boat.png"));
    run("press arrow_center\nsettle\nexpect back 21\n");
    EXPECT_THAT(shownBoats(21), testing::ElementsAre("sup_21_landed_boat.png"));
}

TEST_F(SeaChartTest, AWrongTapFromTheAnchorShowsAndLetsThePlayerGoOn) {
    constexpr Square kKey{2, 2}, kSun{1, 3};
    goToTheChart();
    ASSERT_EQ(boatSquare(), kAnchor);
    ASSERT_EQ(visibleWakes(), 0);
    // Only part of the tap's command: the refusal is looked at while it plays.
    const auto tapCommand = tapOn(kKey);
    run(tapCommand.substr(0, tapCommand.find('\n') + 1) + "wait 0.1\n");
    const auto miss = findNamed("sup_211_miss.png");
    ASSERT_TRUE(miss) << "nothing marks the wrong square";
    EXPECT_TRUE(shows(*miss));
    EXPECT_EQ(squareOf(*miss), kKey);

    // It is over in a moment, and the next tap is taken without waiting for the game.
    run("wait 1.5\n");
    EXPECT_FALSE(findNamed("sup_211_miss.png"));
    EXPECT_EQ(boatSquare(), kAnchor);
    const auto sun = tapOn(kSun);
    run(sun.substr(0, sun.find('\n') + 1) + "wait 0.6\n");
    EXPECT_EQ(boatSquare(), kSun);
    EXPECT_EQ(visibleWakes(), 1);
}

} // namespace
} // namespace ombrel
