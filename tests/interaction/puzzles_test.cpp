// Each kind of puzzle refuses a wrong answer and accepts the right one, by real touches.
#include "interaction/room_test.h"
#include "sprites/changing_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

class PuzzleTest : public RoomTest {
protected:
    static constexpr int kSolved = 5;
    static constexpr int kReward = 7;

    PuzzleTest() {
        addBlankFrames({"a_0.png", "a_1.png", "a_2.png", "b_0.png", "b_1.png", "b_2.png", "a.png", "b.png"});
    }

    static Map recordOf(const char* sectionKey, Map section, const char* passcode) {
        section.set("answer", Map{{"answer", passcode}, {"enFlagID", kSolved}, {"getItemID", kReward}});
        return {{sectionKey, section}};
    }
    void playInRoom(const Map& record, const List& areas) {
        play({.backs = {{"1", record}}, .items = {{"7", Map{{"name", "item.png"}}}}, .touches = {{"1", areas}}});
    }

    void expectSolved() {
        EXPECT_TRUE(readSave("flagData.plist").asMap().contains("5"));
        EXPECT_THAT(data.ownedItemIDs, testing::Contains(kReward));
        EXPECT_EQ(data.getShowingItemID(), kReward);
        data.loadAllData();
        EXPECT_TRUE(isSet(kSolved));
        EXPECT_THAT(data.ownedItemIDs, testing::Contains(kReward));
    }
};

struct TappedPuzzle {
    const char* name;
    const char* sectionKey;
    Map section;
    std::vector<const char*> keys;
    const char* passcode;
    /// Only the last tap gives the passcode.
    std::vector<int> taps;
    bool worksOnItems = true;
};

std::vector<TappedPuzzle> tappedPuzzles() {
    const auto pair = [](Map first, Map second) {
        first.set("name", first.has("name") ? first["name"] : "a");
        second.set("name", second.has("name") ? second["name"] : "b");
        return Map{{"sprites", List{first, second}}};
    };
    const List track{Map{{"x", 0.1}}, Map{{"x", 0.5}}, Map{{"x", 0.9}}};
    return {
        {"Switch",
         "switchSprites",
         pair({{"count", 3}}, {{"count", 2}}),
         {"switch_0", "switch_1"},
         "21",
         {1, 1, 0, 0, 1}},
        {"Rotate",
         "rotateSprites",
         pair({{"name", "a.png"}, {"angle", 90}}, {{"name", "b.png"}, {"angle", 180}}),
         {"rotate_0", "rotate_1"},
         "0201",
         {1, 1, 0, 0, 1}},
        {"Slider",
         "sliderSprites",
         pair({{"name", "a.png"}, {"positions", track}}, {{"name", "b.png"}, {"positions", track}}),
         {"slider_0", "slider_1"},
         "12",
         {1, 0, 1}},
        {"Label",
         "labelSupplements",
         {{"fontSize", 0.1}, {"labels", List{Map{}, Map{{"strings", List{"A", "B"}}}}}},
         {"label_0", "label_1"},
         "2B",
         {0, 0, 1}},
        {"Input", "useInput", {}, {"input_1", "input_10"}, "A1A", {0, 1, 1, 0, 1}},
        {"InputOnce", "useInput", {{"addType", 2}}, {"input_1", "input_10"}, "A1", {1, 1, 1, 0}},
        {"TurningInput",
         "useInputRotate",
         {{"supplement", Map{{"name", "a.png"}, {"angles", List{-30, 30}}}}},
         {"input_rotate_0", "input_rotate_1"},
         "110",
         {1, 0, 1, 1, 0},
         false},
        {"Order",
         "orderSprites",
         pair({{"index", Map{{"default", 1}}}}, {{"index", Map{{"default", 2}}}}),
         {"order_0", "order_1"},
         "21",
         {0, 0, 1, 0},
         false},
    };
}

class TappedPuzzleTest : public PuzzleTest, public testing::WithParamInterface<std::tuple<TappedPuzzle, bool>> {};

TEST_P(TappedPuzzleTest, OpensOnlyToItsPasscode) {
    const auto& [puzzle, onItem] = GetParam();
    List areas;
    for (const char* name : puzzle.keys)
        areas.push_back(key(name));
    auto record = recordOf(puzzle.sectionKey, puzzle.section, puzzle.passcode);
    if (onItem) {
        record.set("name", "item.png");
        record.set("touches", buttons(areas));
        play({.items = {{"6", record}, {"7", Map{{"name", "item.png"}}}}});
        openItem(6);
        SupplementsManager::getInstance().createItemBox(6); // as the top bar does at any time
    } else {
        playInRoom(record, buttons(areas));
    }

    for (const int button : puzzle.taps) {
        EXPECT_FALSE(isSet(kSolved));
        press({button});
    }
    expectSolved();
}

INSTANTIATE_TEST_SUITE_P(Kinds, TappedPuzzleTest, testing::ValuesIn([] {
                             std::vector<std::tuple<TappedPuzzle, bool>> cases;
                             for (const auto& puzzle : tappedPuzzles()) {
                                 cases.emplace_back(puzzle, false);
                                 if (puzzle.worksOnItems)
                                     cases.emplace_back(puzzle, true);
                             }
                             return cases;
                         }()),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + std::string(std::get<1>(info.param) ? "OnItem" : "");
                         });

TEST_F(PuzzleTest, ADraggedPieceHasToReachItsTarget) {
    const Map piece{{"name", "a.png"}, {"x", 0.2},         {"y", 0.2},         {"end_x", 0.7},
                    {"end_y", 0.7},    {"end_width", 0.2}, {"end_height", 0.2}};
    playInRoom(recordOf("dragSprites", {{"sprites", List{piece}}}, ""),
               List{Map{{"width", 0.4}, {"height", 0.4}, {"customActionKey", "drag_0"}}});

    drag({pointAt({0.2f, 0.2f}), pointAt({0.8f, 0.5f})});
    settle();
    EXPECT_FALSE(isSet(kSolved));
    drag({pointAt({0.25f, 0.25f}), pointAt({0.85f, 0.85f})});
    settle();
    expectSolved();
}

TEST_F(PuzzleTest, APatternHasToJoinItsDotsInOrder) {
    const std::vector<Vec2> dots{{0.2f, 0.2f}, {0.8f, 0.2f}, {0.5f, 0.8f}};
    List poses;
    for (const Vec2 dot : dots)
        poses.push_back(Map{{"x", dot.x}, {"y", dot.y}});
    playInRoom(recordOf("pattern", {{"startPoses", poses}, {"startAreaWidth", 0.2}, {"centeringAnchor", true}}, "021"),
               List{Map{{"width", 1}, {"height", 1}, {"customActionKey", "pattern"}}});

    drag({pointAt(dots[0]), pointAt(dots[1]), pointAt(dots[2])});
    settle();
    EXPECT_FALSE(isSet(kSolved));
    drag({pointAt(dots[0]), pointAt(dots[2]), pointAt(dots[1])});
    settle();
    expectSolved();
}

TEST_F(PuzzleTest, AReelHasToStopOnItsPicture) {
    addBlankFrames({"reel_0_0.png", "reel_0_1.png", "reel_0_2.png"});
    const Map reel{{"name", "reel"}, {"indexs", List{0, 1, 2}}};
    playInRoom(recordOf("changingSprites", {{"sprites", List{reel}}}, "2"),
               buttons({key("changing_0"), Map{{"needReload", true}}}));
    const auto stopOn = [this](int picture) {
        ASSERT_TRUE(
            waitUntil([=] { return SupplementsManager::getInstance().changingSprites[0]->getIndex() == picture; }));
        press({0});
    };

    stopOn(1);
    EXPECT_FALSE(isSet(kSolved));
    press({1});
    stopOn(2);
    expectSolved();
}

TEST_F(PuzzleTest, KeysThatNameNoLivePartEndTheChainAndBlockNothing) {
    List areas;
    for (const char* name : {"order_3", "switch_-1", "rotate_9", "slider", "changing_2", "input_16", "drag", "pattern"})
        areas.push_back(Map{{"customActionKey", name}, {"enFlagID", kSolved}});
    auto record = recordOf("useInput", {}, "0");
    record.set("shakeMap", Map{});
    record.set("rotateSprites", "of the wrong kind");
    playInRoom(record, buttons(areas));

    press({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(isSet(kSolved));
}

} // namespace
} // namespace ombrel
