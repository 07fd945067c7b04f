// Every tap that a room refuses with a sound also shows it, for a player who cannot hear: a padlock badge for
// "locked", a shaking badge of the held item for "wrong". Each is short and holds up no touch.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "game/process.h"
#include "game/walkthrough.h"
#include "game/ways.h"
#include "replay/screen.h"

namespace ombrel {
namespace {

enum class Kind { Locked, Wrong };

struct Refusal {
    int back;
    const char* area;
    /// The flag that ends the refusal: the player taps as the walkthrough is about to set it.
    float until;
    Kind kind;
    /// A flag that the game is given first, for a state that the walkthrough passes by: the order is the player's.
    float given = 0;
};

struct Room {
    const char* name;
    std::vector<Refusal> refusals;
};

constexpr auto L = Kind::Locked;
constexpr auto W = Kind::Wrong;

// clang-format off
const Room kRooms[] = {
    {"Workshop", {
        {1000, "cord", 16, L}, {1000, "cord", 16, W}, {10030, "studs before the clue", 15, L, 16},
        {1010, "cloth", 8, L}, {1010, "cloth", 8, W}, {10120, "eye", 25, L}, {10120, "eye", 25, W},
        {103, "flap", 14, L}, {11, "door", 26, L}, {111, "spout", 10, L}, {111, "spout", 10, W},
        {120, "gears", 18, L}, {120, "gears", 18, W}, {120, "doors", 18, L}, {121, "shutter", 3, L},
        {1210, "axle", 3, L}, {1210, "axle", 3, W}, {1211, "hen", 6, L}, {1211, "hen", 6, W},
        {122, "lenses", 15, L}, {122, "lenses", 15, W}, {131, "fire", 12, L}, {131, "fire", 12, W},
    }},
    {"Loft", {
        {200, "poster", 28, L}, {200, "poster", 28, W}, {201, "sun before the clue", 42, L},
        {201, "rain before the clue", 42, L}, {20210, "rockers", 34, L}, {20210, "rockers", 34, W},
        {20211, "plate", 30, L}, {20211, "plate", 30, W}, {21, "banner before the candle", 42, L},
        {2100, "stage before the ticket", 50, L}, {21002, "slot", 50, L}, {21002, "slot", 50, W},
        {21010, "ramp", 39, L}, {21010, "ramp", 39, W}, {211, "drawer", 32, L}, {213, "bracket", 42, L},
        {213, "bracket", 42, W}, {220, "without the key", 52, L}, {220, "with another item", 52, W},
        {22200, "hole", 45, L}, {22200, "hole", 45, W}, {203, "drawer", 35, L}, {221, "drawer", 29, L},
        {2221, "drawer", 46, L},
    }},
    {"Cove", {
        {3010, "bottle", 54, L}, {3010, "bottle", 54, W}, {3030, "link", 60, L}, {3030, "link", 60, W},
        {31, "umbrella before the lever", 62, L}, {310, "kindling", 70, L}, {310, "kindling", 71, W},
        {311, "Ombrel", 69, W}, {312, "slot", 62, L}, {312, "slot", 62, W}, {3220, "with another item", 64, W},
        {3220, "without the key", 64, L}, {3221, "socket", 68, L}, {3221, "socket", 68, W},
        {320, "kindling", 66, L}, {320, "kindling", 66, W}, {324, "ice", 67, L}, {324, "ice", 67, W},
    }},
};
// clang-format on

const char* scriptOf(Kind kind) {
    return kind == Kind::Locked ? "refuse_locked" : "refuse_wrong";
}

const char* badgeOf(Kind kind) {
    return kind == Kind::Locked ? "refusal_locked" : "refusal_wrong";
}

std::string describe(const Refusal& refusal) {
    return format("back %d, %s, %s", refusal.back, refusal.area, scriptOf(refusal.kind));
}

std::optional<VariantMap> findArea(const Refusal& refusal) {
    for (const auto& area : DataManager::sharedManager().getTouchDataArray())
        if (area["name"].asString() == refusal.area && area["customActionKey"].asString() == scriptOf(refusal.kind))
            return area.asMap();
    return std::nullopt;
}

/// An item of the stage that no area of the back takes, held if the player has one, or else given.
int findWrongItem(const VariantMap& area) {
    auto& data = DataManager::sharedManager();
    std::vector<int> taken;
    for (const auto& other : data.getTouchDataArray())
        taken.push_back(other["needItemID"].asInt());
    std::vector<int> wrong;
    for (const auto& item : area["needItemIDs"].asList())
        if (std::ranges::find(taken, item.asInt()) == taken.end())
            wrong.push_back(item.asInt());
    if (wrong.empty())
        return 0;
    for (const int item : wrong)
        if (data.findItemWithItemID(item))
            return item;
    data.addNewItem(wrong.front());
    return wrong.front();
}

NodePtr findBadge(Kind kind) {
    return screen::findTopmost([name = badgeOf(kind)](const Node& node) { return node.getName() == name; });
}

/// Plays one refusal in a game of its own, and tells what went wrong, if anything.
void expectShown(const Walkthrough& walkthrough, const Refusal& refusal) {
    const std::size_t step = walkthrough.findStepBefore(refusal.until);
    const auto dataDir = newDataDir();
    walkthrough.getSteps()[step].progress.saveIn(dataDir);
    const Ending ending = playApart(dataDir, [&](Player& player) {
        walkthrough.resume(player, step);
        auto& data = DataManager::sharedManager();
        if (refusal.given != 0)
            data.setEnableFlag(refusal.given);
        walkTo(player, refusal.back);
        const auto area = findArea(refusal);
        ASSERT_TRUE(area) << "the back has no such area";
        const int item = refusal.kind == Kind::Wrong ? findWrongItem(*area) : 0;
        ASSERT_TRUE(refusal.kind == Kind::Locked || item != 0) << "every item of the stage goes there";
        data.setSelectedItemID(item);
        player.takeState();

        player.tap(player.locate(Player::Area::Room, screen::getTouchBox(Variant(*area)).center()));
        const auto badge = findBadge(refusal.kind);
        ASSERT_TRUE(badge) << "nothing shows the refusal; " << player.takeState();
        EXPECT_TRUE(player.waitUntil([&] { return badge->getOpacity() == 255; }, 0.3)) << "the badge never shows";
        EXPECT_TRUE(screen::takesTouches()) << "the refusal holds up the next touch";
        EXPECT_TRUE(player.waitUntil([&] { return !findBadge(refusal.kind); }, 0.9)) << "the badge stays";
        EXPECT_EQ(data.getNowBack(), refusal.back);
        EXPECT_EQ(data.getSelectedItemID(), item) << "the refusal took the item";
        const auto state = player.takeState();
        EXPECT_NE(state.find(refusal.kind == Kind::Locked ? "locked.mp3" : "wrong.mp3"), std::string::npos) << state;
    });
    EXPECT_TRUE(ending.succeeded) << describe(refusal) << ", from step " << step;
}

class RefusalsTest : public testing::TestWithParam<Room> {};

TEST_P(RefusalsTest, EachRefusalShowsItsBadgeForAMomentAndHoldsUpNoTouch) {
    const Walkthrough walkthrough;
    for (const Refusal& refusal : GetParam().refusals)
        expectShown(walkthrough, refusal);
}

// The chest's studs take strokes rather than taps: a wrong one clears itself and shakes the chest.
TEST(PatternRefusalTest, AWrongStrokeOnTheChestShakesTheChestAndLeavesItShut) {
    constexpr int kChest = 10030;
    constexpr float kChestOpen = 17;
    const Walkthrough walkthrough;
    const std::size_t step = walkthrough.findStepBefore(kChestOpen);
    const auto dataDir = newDataDir();
    walkthrough.getSteps()[step].progress.saveIn(dataDir);
    const Ending ending = playApart(dataDir, [&](Player& player) {
        walkthrough.resume(player, step);
        walkTo(player, kChest);
        const auto chest =
            screen::findTopmost([](const Node& node) { return node.getName() == "sup_10030_chest.png"; });
        ASSERT_TRUE(chest) << "the close view has no chest";
        const Vec2 rest = chest->getPosition();
        player.takeState();

        // Along the bottom row of studs, which is no part of the twinkle's path.
        std::vector<Vec2> stroke;
        for (const float x : {0.28f, 0.5f, 0.72f})
            stroke.push_back(player.locate(Player::Area::Room, {x, 0.62f}));
        player.drag(stroke);
        float farthest = 0;
        player.waitUntil(
            [&] {
                farthest = std::max(farthest, std::abs(chest->getPosition().x - rest.x));
                return false;
            },
            0.6);
        EXPECT_GT(farthest, 0.01f * chest->getParent()->getContentSize().width) << "the chest does not shake";
        EXPECT_EQ(chest->getPosition(), rest) << "the chest is left out of place";
        EXPECT_FALSE(DataManager::sharedManager().getEnableFlagWithFlagID(kChestOpen));
        EXPECT_TRUE(screen::takesTouches());
        const auto state = player.takeState();
        EXPECT_NE(state.find("wrong.mp3"), std::string::npos) << state;
    });
    EXPECT_TRUE(ending.succeeded);
}

// The finger that shows how to stroke the studs comes only once they take a stroke: before the twinkle is seen they
// answer a tap with the padlock, and a finger would invite a stroke that nothing answers.
TEST(PatternRefusalTest, TheFingerInvitesAStrokeOnlyOnceTheChestTakesOne) {
    constexpr int kChest = 10030;
    constexpr float kTwinkleSeen = 15;
    constexpr float kChestDown = 16;
    constexpr float kChestOpen = 17;
    const Walkthrough walkthrough;
    for (const bool twinkleSeen : {false, true}) {
        SCOPED_TRACE(twinkleSeen ? "once the twinkle is seen" : "before the twinkle is seen");
        const std::size_t step = walkthrough.findStepBefore(twinkleSeen ? kChestOpen : kTwinkleSeen);
        const auto dataDir = newDataDir();
        walkthrough.getSteps()[step].progress.saveIn(dataDir);
        const Ending ending = playApart(dataDir, [&](Player& player) {
            walkthrough.resume(player, step);
            DataManager::sharedManager().setEnableFlag(kChestDown);
            walkTo(player, kChest);
            const auto finger = SpriteFrameCache::getInstance().getSpriteFrameByName("finger.png");
            ASSERT_TRUE(finger);
            bool shown = false;
            player.waitUntil(
                [&] {
                    Common::recursive(*Director::getInstance().getRunningScene(), [&](Node& node) {
                        const auto* sprite = dynamic_cast<const Sprite*>(&node);
                        shown = shown ||
                                (sprite != nullptr && sprite->getSpriteFrame() == finger && sprite->getOpacity() > 0);
                    });
                    return shown;
                },
                2);
            EXPECT_EQ(shown, twinkleSeen);
        });
        EXPECT_TRUE(ending.succeeded);
    }
}

INSTANTIATE_TEST_SUITE_P(In, RefusalsTest, testing::ValuesIn(kRooms),
                         [](const testing::TestParamInfo<Room>& room) { return std::string(room.param.name); });

} // namespace
} // namespace ombrel
