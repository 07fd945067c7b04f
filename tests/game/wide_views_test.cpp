// Every wider view of a puzzle shows its parts as the player has left them in the puzzle's own view.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <regex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/io/file_system.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/particle_system.h"
#include "game/process.h"
#include "interaction/main_sprite.h"
#include "replay/screen.h"
#include "sprites/changing_sprite.h"
#include "sprites/count_up_label.h"
#include "sprites/escape_stage_sprite.h"
#include "sprites/order_sprite.h"
#include "sprites/rotate_sprite.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

struct Puzzle {
    const char* name;
    int back;
    /// The action keys of the areas to tap, in order.
    std::vector<std::string> taps;
    /// The part whose state is compared.
    int part;
    std::vector<int> wider;
};

const Puzzle kPuzzles[] = {
    {"the salt cupboard's wheels", 132, {"switch_0", "switch_0"}, 0, {13}}, // The room sees no further than the hearth.
    {"the drawer's sliders", 102, {"slider_1", "slider_1"}, 1, {10, 1}},
    {"the tank's valves", 111, {"rotate_1"}, 1, {11, 1}},
    {"the toy rack's blocks", 103, {"order_0", "order_2"}, 2, {10, 1}},
    {"the blue cupboard's wheels", 123, {"label_1", "label_1", "label_1"}, 1, {12, 1}},
    {"the tackle box's wheels", 300, {"label_2", "label_2"}, 2, {30, 3}},
    {"the boat locker's portholes", 314, {"switch_3"}, 3, {31, 3}},
    {"the boiler's tiles", 315, {"switch_1", "switch_1", "switch_1"}, 1, {31, 3}},
    {"the fish cupboard's dials", 323, {"rotate_2", "rotate_2", "rotate_2"}, 2, {32, 3}},
};

SupplementsManager& live() {
    return SupplementsManager::getInstance();
}

/// The play key of the part that a wider view's copy shows, which the copy is given as its own.
std::string keyOf(const PartSprite& copy) {
    return copy.getCustumFlagKey();
}

/// What a wider view's picture of a switch's states shows: "index N" for the one picture of them that shows.
std::string switchShown(const Node& view, int wider, const Puzzle& puzzle) {
    const auto stem = format("sup_%d_%d_%d_", wider, puzzle.back, puzzle.part);
    std::string shown = "none";
    for (const auto& child : view.getChildren())
        if (child->getName().starts_with(stem) && child->isVisible() && child->getOpacity() > 0)
            shown = shown == "none" ? "index " + child->getName().substr(stem.size(), 1) : "two states";
    return shown;
}

/// What a part shows, for a person; a wider view must show the same.
struct Shown {
    std::string key;
    std::string state;
};

class WideViewsTest : public testing::Test {
protected:
    void SetUp() override {
        player.settle();
        player.press("START");
        player.settle();
        player.press("skip");
        player.settle();
    }

    void go(int back) {
        DataManager::sharedManager().setNowBack(back, ReplaceType::None);
        player.settle();
        player.wait(0.5);
    }

    void tap(const std::string& key) {
        for (const auto& area : DataManager::sharedManager().getTouchDataArray()) {
            if (area["customActionKey"].asString() != key)
                continue;
            player.tap(player.locate(Player::Area::Room, screen::getTouchBox(area).center()));
            player.settle();
            return;
        }
        FAIL() << "no area of back " << DataManager::sharedManager().getNowBack() << " has " << key;
    }

    /// What the part of the puzzle's own view shows, which must be other than it started with.
    Shown inOwnView(const Puzzle& puzzle) {
        const int number = puzzle.part;
        const std::string kind =
            puzzle.taps.empty() ? "" : puzzle.taps.front().substr(0, puzzle.taps.front().find('_'));
        if (kind == "switch") {
            const auto& part = *live().switchSprites.at(number);
            return {part.getTemporaryKey(ShowType::Play), format("index %d", part.getIndex())};
        }
        if (kind == "rotate") {
            const auto& part = *live().rotateSprites.at(number);
            return {part.getTemporaryKey(ShowType::Play), format("turned %g", std::fmod(part.getRotation(), 360.0f))};
        }
        if (kind == "slider") {
            const auto& part = *live().sliderSprites.at(number);
            return {part.getTemporaryKey(format("sup_%d", puzzle.back)), format("at %d", part.getPosIndex())};
        }
        if (kind == "order") {
            const auto& part = *live().orderSprites.at(number);
            return {part.getTemporaryKey(part.getName()), format("piece %d", part.getIndex())};
        }
        if (kind == "label") {
            const auto& label = *live().countUpLabels.at(number);
            return {label.getTemporaryKey(puzzle.back), "text " + label.getString()};
        }
        return {"", reelsTurning(live().changingSprites) ? "turning" : "still"};
    }

    /// What the wider view shows of the part that keeps its state under that key.
    Shown inWiderView(const Puzzle& puzzle, const Shown& own) {
        const auto find = [&own](const auto& parts) {
            std::decay_t<decltype(parts.front())> found;
            for (const auto& part : parts)
                if (keyOf(*part) == own.key)
                    found = part;
            return found;
        };
        const std::string kind =
            puzzle.taps.empty() ? "" : puzzle.taps.front().substr(0, puzzle.taps.front().find('_'));
        if (kind == "switch") {
            // A switch is seen as a picture of each of its states.
            const int wider = DataManager::sharedManager().getNowBack();
            return {own.key, switchShown(*screen::findTopmost<MainSprite>(), wider, puzzle)};
        }
        if (kind == "rotate") {
            const auto part = find(live().rotateSprites);
            return {own.key, part ? format("turned %g", std::fmod(part->getRotation(), 360.0f)) : "none"};
        }
        if (kind == "slider") {
            const auto part = find(live().sliderSprites);
            return {own.key, part ? format("at %d", part->getPosIndex()) : "none"};
        }
        if (kind == "order") {
            const auto part = find(live().orderSprites);
            return {own.key, part ? format("piece %d", part->getIndex()) : "none"};
        }
        if (kind == "label") {
            // The digit is a picture of its own for each value.
            const auto room = screen::findTopmost<MainSprite>();
            const auto stem =
                format("sup_%d_%d_label_%d_", DataManager::sharedManager().getNowBack(), puzzle.back, puzzle.part);
            std::string shown = "none";
            for (const auto& child : room->getChildren())
                if (child->getName().starts_with(stem) && child->isVisible() && child->getOpacity() > 0)
                    shown = shown == "none" ? "text " + child->getName().substr(stem.size(), 1) : "two texts";
            return {own.key, shown};
        }
        return {"", reelsTurning(live().changingSprites) ? "turning" : "still"};
    }

    /// Whether every reel changes its face within a few seconds.
    bool reelsTurning(const PartList<ChangingSprite>& reels) {
        std::vector<int> before;
        for (const auto& reel : reels)
            before.push_back(reel->getIndex());
        player.wait(3);
        bool turning = !reels.empty();
        for (std::size_t i = 0; i < reels.size(); ++i)
            turning = turning && reels[i]->getIndex() != before[i];
        return turning;
    }

    Player player{getLaunchOptions(newDataDir()), Player::Graphics::None};
};

TEST_F(WideViewsTest, EveryWiderViewShowsAPuzzleAsItsOwnViewHoldsIt) {
    for (const auto& puzzle : kPuzzles) {
        SCOPED_TRACE(puzzle.name);
        go(puzzle.back);
        const Shown start = inOwnView(puzzle);
        for (const auto& key : puzzle.taps)
            tap(key);
        const Shown own = inOwnView(puzzle);
        if (!puzzle.taps.empty()) {
            EXPECT_NE(own.state, start.state) << "the taps changed nothing";
        }
        for (const int wider : puzzle.wider) {
            go(wider);
            EXPECT_EQ(inWiderView(puzzle, own).state, own.state) << "in back " << wider;
        }
        go(puzzle.back);
        EXPECT_EQ(inOwnView(puzzle).state, own.state) << "back in its own view";
        std::cout << puzzle.name << ": " << own.state << "\n";
    }
    EXPECT_THAT(FileSystem::getInstance().takeMissing(), testing::IsEmpty());
}

// A photo of a wider view keeps its parts as they stood when it was taken, as a photo of their own view does.
TEST_F(WideViewsTest, APhotoOfAWiderViewKeepsThePartsOfItsMoment) {
    auto& data = DataManager::sharedManager();
    const auto photographed = [&](int back, const Puzzle& puzzle, const std::string& key) {
        const auto photo = EscapeStageSprite::createWithSpriteFileName(data.getBackName(back));
        SupplementsManager::getInstance().addSupplementToMain(*photo, back, /*withGimmicks=*/true, ShowType::Photo);
        std::string shown = switchShown(*photo, back, puzzle);
        for (const auto& child : photo->getChildren()) {
            if (const auto part = std::dynamic_pointer_cast<SliderSprite>(child); part && keyOf(*part) == key)
                shown = format("at %d", part->getPosIndex());
        }
        return shown;
    };
    // Switches and sliders are what a photo stores the state of.
    for (const auto& puzzle : kPuzzles) {
        const std::string kind = puzzle.taps.empty() ? "" : puzzle.taps.front();
        if (!kind.starts_with("switch") && !kind.starts_with("slider"))
            continue;
        SCOPED_TRACE(puzzle.name);
        go(puzzle.back);
        for (const auto& key : puzzle.taps)
            tap(key);
        const Shown then = inOwnView(puzzle);
        const int wider = puzzle.wider.front();
        go(wider);
        data.setValueToPhotoMap(wider);
        data.addPhotoID(wider, PhotoType::Camera);
        go(puzzle.back);
        for (const auto& key : puzzle.taps)
            tap(key);
        ASSERT_NE(inOwnView(puzzle).state, then.state) << "the taps changed nothing";
        go(wider);
        EXPECT_EQ(photographed(wider, puzzle, then.key), then.state);
        EXPECT_NE(inWiderView(puzzle, then).state, then.state) << "the play view follows the player";
    }
}

/// The pictures of the room view whose names begin so, as they show one after another for that long: each change of
/// what shows, with pictures that show together joined by "+".
std::vector<std::string> watch(Player& player, const std::string& stem, double seconds) {
    std::vector<std::string> shown;
    for (double passed = 0; passed < seconds; passed += Player::kFrameTime) {
        player.frame();
        std::string now;
        for (const auto& child : screen::findTopmost<MainSprite>()->getChildren()) {
            const auto& name = child->getName();
            if (name.starts_with(stem) && child->getOpacity() > 0)
                now += (now.empty() ? "" : "+") + name;
        }
        if (!now.empty() && (shown.empty() || shown.back() != now))
            shown.push_back(now);
    }
    return shown;
}

// The chimneys' smoke, the jester's bunches and the rocking horse are clues by their order, which their own views tell.
TEST_F(WideViewsTest, TheCluesThatTellAnOrderTellItInTheirOwnViews) {
    struct Clue {
        int back;
        float flag;
        const char* stem;
        std::vector<std::string> order;
    };
    // Each pose fades in over the last, which goes once the new one is whole.
    const auto horse = [](const std::string& stem) {
        std::vector<std::string> poses;
        for (int pose = 0; pose < 15; ++pose) {
            if (pose > 0)
                poses.push_back(format("%s_%d+%s_%d", stem.c_str(), pose - 1, stem.c_str(), pose));
            poses.push_back(format("%s_%d", stem.c_str(), pose));
        }
        return poses;
    };
    const Clue clues[] = {
        {21011, 39, "smoke_", {"smoke_2", "smoke_0", "smoke_1", "smoke_2", "smoke_1"}},
        {21000, 50, "anim_", {"anim_4", "anim_2", "anim_5", "anim_3"}},
        // The rocking horse takes its fifteen poses one after another.
        {20210, 34, "anim_", horse("anim")},
    };
    for (const auto& clue : clues) {
        SCOPED_TRACE(clue.back);
        DataManager::sharedManager().setEnableFlag(clue.flag);
        go(clue.back);
        const auto prefix = format("sup_%d_", clue.back);
        std::vector<std::string> expected;
        for (const auto& name : clue.order)
            expected.push_back(prefix + std::regex_replace(name, std::regex(R"(\+)"), ".png+" + prefix) + ".png");
        const auto shown = watch(player, prefix + clue.stem, 20);
        ASSERT_GE(shown.size(), expected.size());
        EXPECT_EQ(std::vector(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    }
}

/// What the pictures of the room view whose names begin so show for that long, as spells: the names that show together
/// ("+" between them, "-" for none) and for how many tenths of a second.
std::vector<std::pair<std::string, int>> spells(Player& player, const std::string& stem, double seconds) {
    std::vector<std::pair<std::string, double>> spells;
    for (double passed = 0; passed < seconds; passed += Player::kFrameTime) {
        player.frame();
        std::string now;
        for (const auto& child : screen::findTopmost<MainSprite>()->getChildren()) {
            const auto& name = child->getName();
            if (name.starts_with(stem) && child->isVisible() && child->getOpacity() > 0)
                now += (now.empty() ? "" : "+") + name.substr(stem.size());
        }
        if (now.empty())
            now = "-";
        if (spells.empty() || spells.back().first != now)
            spells.emplace_back(now, 0);
        spells.back().second += Player::kFrameTime;
    }
    std::vector<std::pair<std::string, int>> rounded;
    for (const auto& [shown, time] : spells)
        rounded.emplace_back(shown, static_cast<int>(std::lround(time * 10)));
    return rounded;
}

// The ringer tells the door's tune, round, tall, tall, round, tall, round, one arm at a time, and rests between two
// tellings with both arms down, longer than between two bells. The bench and its top tell it as his own view does.
TEST_F(WideViewsTest, TheRingerRingsTheTuneOneArmAtATimeAndRestsWithBothDown) {
    DataManager::sharedManager().setEnableFlag(25);
    const std::vector<std::string> tune{"0.png", "1.png", "1.png", "0.png", "1.png", "0.png"};
    std::vector<std::pair<std::string, int>> own;
    for (const int back : {1012, 101, 10}) {
        SCOPED_TRACE(back);
        go(back);
        auto shown = spells(player, format("sup_%d_anim_", back), 36);
        // From the first rest on, which is where a player who comes in meets the tune.
        const auto isRest = [](const auto& spell) { return spell.first == "-" && spell.second >= 15; };
        const auto firstRest = std::ranges::find_if(shown, isRest);
        ASSERT_NE(firstRest, shown.end()) << "no rest";
        shown.erase(shown.begin(), firstRest);
        std::vector<std::string> rings;
        for (const auto& [pose, tenths] : shown) {
            EXPECT_THAT(pose, testing::AnyOf("-", "0.png", "1.png")) << "both arms up at once";
            if (pose == "-" && tenths >= 15) {
                if (&pose != &shown.front().first) {
                    EXPECT_EQ(rings, tune) << "between two rests";
                }
                rings.clear();
            } else if (pose == "-") {
                EXPECT_LE(tenths, 8) << "a pause between two bells as long as a rest";
            } else {
                rings.push_back(pose);
            }
        }
        shown.pop_back(); // Cut short by the end of the watch.
        if (back == 1012)
            own = shown;
        else
            EXPECT_EQ(shown, own) << "out of step with his own view";
    }
}

// The twinkle traces the chest's pattern on the star cabinet's sky, and the clock wall, which sees the sky, shows it at
// the same places of the sky at the same moments.
TEST_F(WideViewsTest, TheClockWallShowsTheStarCabinetsTwinkleInStep) {
    DataManager::sharedManager().setEnableFlag(15);
    /// Where the twinkle is, every tenth of a second, in fractions of the sky that the view's window shows (y up).
    const auto path = [this](int back) {
        go(back);
        const auto view = screen::findTopmost<MainSprite>();
        const auto window =
            std::dynamic_pointer_cast<ClippingNode>(view->getChildByName(format("sup_%d_clip.png", back)));
        const auto sky = window ? std::dynamic_pointer_cast<Sprite>(window->getStencil()) : nullptr;
        NodePtr star;
        for (const auto& child : window ? window->getChildren() : view->getChildren())
            if (std::dynamic_pointer_cast<ParticleSystem>(child))
                star = child;
        std::vector<Vec2> points;
        if (!star || !sky)
            return points;
        const auto inView = [&](const Node& node, Vec2 point) {
            return view->convertToNodeSpace(node.convertToWorldSpace(point));
        };
        const Rect box = sky->getSpriteFrame()->getTrimmedBox();
        // The stencil is drawn in the window's space, though it is not among its children.
        const auto& onWindow = sky->getNodeToParentTransform();
        const Vec2 low = inView(*window, onWindow.apply(box.origin));
        const Vec2 high = inView(*window, onWindow.apply(box.origin + Vec2{box.size.width, box.size.height}));
        for (int step = 0; step < 80; ++step) {
            player.wait(0.1);
            const Vec2 point = inView(*star->getParent(), star->getPosition());
            points.push_back({(point.x - low.x) / (high.x - low.x), (point.y - low.y) / (high.y - low.y)});
        }
        return points;
    };
    const auto own = path(122);
    ASSERT_EQ(own.size(), 80U);
    const auto onSky = [](Vec2 point) { return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1; };
    ASSERT_GT(std::ranges::count_if(own, onSky), 20) << "the twinkle never shows on the sky";
    for (const int wider : {12}) {
        SCOPED_TRACE(wider);
        const auto seen = path(wider);
        ASSERT_EQ(seen.size(), own.size()) << "no twinkle";
        // A thirtieth of the sky is two pixels in the room view, where the window's edge is that blurred.
        for (std::size_t i = 0; i < own.size(); ++i)
            EXPECT_LT((seen[i] - own[i]).length(), 0.035f)
                << "at " << static_cast<double>(i + 1) / 10 << " s: " << seen[i].x << " " << seen[i].y
                << " of the sky, " << own[i].x << " " << own[i].y << " in the close-up";
    }
}

// A lifted block is not kept: the toy rack puts it down when the player leaves, and its wider views show it down.
TEST_F(WideViewsTest, ABlockLeftLiftedShowsDownInTheRackAndInTheViewsThatSeeIt) {
    const auto lifted = [](const std::string& key) {
        for (const auto& slot : live().orderSprites)
            if (slot->getTemporaryKey(slot->getName()) == key || keyOf(*slot) == key)
                return slot->getIsSelected() || slot->getPosition() != slot->getDefaultPos() ? "lifted" : "down";
        return "none";
    };
    go(103);
    const auto& slot = *live().orderSprites.at(1);
    const std::string key = slot.getTemporaryKey(slot.getName());
    tap("order_1");
    ASSERT_STREQ(lifted(key), "lifted");
    for (const int wider : {10, 1}) {
        go(wider);
        EXPECT_STREQ(lifted(key), "down") << "in back " << wider;
    }
    go(103);
    EXPECT_STREQ(lifted(key), "down") << "back in the rack";
}

// Fed, Ombrel thinks of the boiler's four symbols in the bow, and the views that see him from farther off show it too.
TEST_F(WideViewsTest, OmbrelsThoughtsShowWhereverHeIsSeenOnceHeIsFed) {
    const auto thoughtsShown = [](int back) {
        const auto name = format("sup_%d_thoughts.png", back);
        return screen::findTopmost(
                   [&name](const Node& node) { return node.getName() == name && node.getOpacity() > 0; }) != nullptr;
    };
    for (const bool fed : {false, true}) {
        if (fed)
            DataManager::sharedManager().setEnableFlag(69);
        for (const int back : {31, 3}) {
            go(back);
            EXPECT_EQ(thoughtsShown(back), fed) << "back " << back << (fed ? ", fed" : ", hungry");
        }
    }
}

} // namespace
} // namespace ombrel
