// Each kind of puzzle refuses a wrong answer and accepts the right one, by real touches; its answer picture shows it
// as the player solves it, and no picture of it disturbs the player.
#include <cmath>
#include <set>
#include <span>
#include <string_view>

#include "core/value_helper.h"
#include "engine/base/format.h"
#include "engine/scene/draw_node.h"
#include "engine/text/label.h"
#include "interaction/answer_manager.h"
#include "interaction/room_test.h"
#include "sprites/changing_sprite.h"
#include "sprites/drag_sprite.h"
#include "supplements/supplements_manager.h"
#include "support/finger.h"

namespace ombrel {
namespace {

/// All that can be seen on a picture, a line for each sprite, text and corner of a drawing.
using Look = std::set<std::string>;

// Walks the whole tree below the picture, but leaves the picture's own frame and position out. A
// set keeps neither the order nor the number of equal entries, so two sprites with the same frame,
// place and angle count as one.
Look lookOf(const Node& picture) {
    Look look;
    for (const auto& child : picture.getChildren()) {
        // Positions are relative to the direct parent and rounded to whole units, so tiny
        // differences from an action that has ended do not matter. Full turns drop out: 540 and
        // 180 degrees both read 180. The remainder keeps its sign, though, so -90 and 270 stay
        // different.
        const auto where = format("%.0f,%.0f %.0f", child->getPosition().x, child->getPosition().y,
                                  std::fmod(child->getRotation(), 360.0f));
        if (const auto* drawing = dynamic_cast<DrawNode*>(child.get())) {
            for (const auto& vertex : drawing->getTriangles())
                look.insert(format("%.0f,%.0f", vertex.position.x, vertex.position.y));
        } else if (const auto* label = dynamic_cast<Label*>(child.get())) {
            // The text of a label with this name is not counted as part of the picture, so it
            // cannot make two looks differ.
            if (label->getName() != "debugNameLabel")
                look.insert(where + " " + label->getString());
        } else if (const auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && sprite->getOpacity() > 0) {
            // A frame is known by its address: two sprites look alike only when they share the
            // same frame object. A fully transparent sprite gets no line, but its children are
            // still visited below.
            look.insert(where + " " + testing::PrintToString(static_cast<const void*>(sprite->getSpriteFrame().get())));
        }
        look.merge(lookOf(*child));
    }
    return look;
}

class PuzzleTest : public RoomTest {
protected:
    static constexpr int kSolved = 5;
    static constexpr int kBox = 6;
    static constexpr int kReward = 7;

    PuzzleTest() {
        addBlankFrames({"a_0.png", "a_1.png", "a_2.png", "b_0.png", "b_1.png", "b_2.png", "a.png", "b.png"});
    }

    // The section comes by value, so the caller's map is left alone while the answer is added.
    // Solving any puzzle built here sets flag 5 and gives item 7, which is what expectSolved()
    // looks for.
    static Map recordOf(const char* sectionKey, Map section, const char* passcode) {
        section.set("answer", Map{{"answer", passcode}, {"enFlagID", kSolved}, {"getItemID", kReward}});
        return {{sectionKey, section}};
    }
    void playInRoom(const Map& record, const List& areas) {
        play({.backs = {{"1", record}}, .items = {{"7", Map{{"name", "item.png"}}}}, .touches = {{"1", areas}}});
    }

    // The scene holds the close-up weakly, so this turns false by itself once the layer is gone.
    // The helpers below use it to choose between the item's puzzle and the room's.
    bool isCloseUpOpen() const { return !stage->closeUp.expired(); }
    /// The puzzle's view as an entry of a hint.
    Map getEntry() const { return {{"id", isCloseUpOpen() ? kBox : 1}, {"isItem", isCloseUpOpen()}}; }
    Look lookOfPlay() const {
        return lookOf(isCloseUpOpen() ? static_cast<Node&>(*stage->closeUp.lock()->itemSprite) : *stage->room);
    }
    Look lookOfAnswer() {
        const auto picture = supplements.createAnswerSprite(getEntry(), ShowType::Answer);
        // For an item, the part that matches the close-up's item sprite is the first child of the
        // answer picture, one level deeper than for a room.
        return lookOf(isCloseUpOpen() ? *picture->getChildren().front() : *picture);
    }

    /// Everything that the player has done, in memory and on disk. Only a photo shows all the named flags.
    std::string getProgress() {
        // Taking the photo changes the data too, so both sides of a comparison have to come from
        // this method.
        data.addPhotoID(1, PhotoType::Camera);
        const List progress{data.getFlagMap(),
                            data.getTemporaryFlagMapOnCameraShot(),
                            data.getOtherFlagMapOnCameraShot(),
                            testing::PrintToString(data.ownedItemIDs),
                            answers.getPasscode(),
                            readSave("flagData.plist"),
                            readSave("itemData.plist"),
                            readSave("otherFlagData.plist")};
        // One string holds flags, items, the passcode entered so far and the save files, so a move
        // that was only half undone also shows up as a difference.
        return ValueHelper::getDumpString(progress);
    }

    /// The puzzle is unsolved, and a photo, a hint and an answer picture of it that play for a while change nothing.
    void expectUnsolvedWhateverIsDrawn() {
        data.setValueToPhotoMap(1);
        // The hint below asks for lamp 2 and door 1. If drawing it wrote to the player's flags,
        // lamp would go from 1 to 2 and door would appear. Both preparations must come before the
        // first getProgress(), or they would count as changes themselves.
        data.setTemporaryFlag("lamp", 1);
        const auto before = getProgress();

        auto hint = getEntry();
        hint.set("setTemporaryFlag", Map{{"key", "lamp"}, {"value", 2}});
        hint.set("setOtherFlag", Map{{"key", "door"}, {"value", 1}});
        const auto photo = EscapeStageSprite::createWithSpriteFileName(data.getBackName());
        supplements.addSupplementToMain(*photo, 1, /*withGimmicks=*/true, ShowType::Photo);
        const auto album = add(Node::create());
        album->addChild(photo);
        album->addChild(supplements.createHintSprite(hint, ShowType::Hint));
        album->addChild(supplements.createAnswerSprite(getEntry(), ShowType::Answer));
        // The pictures hang in a tree while time passes, so that whatever they run gets its chance
        // to do harm before the progress is read again.
        wait(5);
        album->removeFromParent();

        EXPECT_EQ(getProgress(), before);
        EXPECT_FALSE(isSet(kSolved));
    }

    /// Lets the last move play until its answer is accepted, and compares the view with the answer picture.
    void expectToLookLike(const Look& answer) {
        // Catches the moment between the accepted answer and its effects. The last move must
        // therefore come from tapButton() or drag(): press() settles first and would run past this
        // point. A failed assertion leaves only this method, not the calling test.
        ASSERT_TRUE(waitUntil([this] { return !answers.queuedFlagIDs.empty(); }));
        EXPECT_EQ(lookOfPlay(), answer);
    }

    void expectSolved() {
        settle();
        EXPECT_TRUE(readSave("flagData.plist").asMap().contains("5"));
        EXPECT_THAT(data.ownedItemIDs, testing::Contains(kReward));
        EXPECT_EQ(data.getShowingItemID(), kReward);
        // Reads everything back from the save, so the two checks after it speak for what is on
        // disk and not for what was still in memory.
        data.loadAllData();
        EXPECT_TRUE(isSet(kSolved));
        EXPECT_THAT(data.ownedItemIDs, testing::Contains(kReward));
    }

    SupplementsManager& supplements = SupplementsManager::getInstance();
    AnswerManager& answers = AnswerManager::getInstance();
};

// One row of the table. Button i carries keys[i], and taps lists button numbers. For "Switch",
// with 3 and 2 pictures, the taps 1, 1, 0, 0, 1 read 01, 00, 10, 20 and at last 21.
struct TappedPuzzle {
    const char* name;
    const char* sectionKey;
    Map section;
    std::vector<const char*> keys;
    const char* passcode;
    /// Only the last tap gives the passcode.
    std::vector<int> taps;
    // When false, the puzzle is played in the room only.
    bool worksOnItems = true;
};

std::vector<TappedPuzzle> tappedPuzzles() {
    // Makes a section of two sprites, called "a" and "b" unless they bring their own names.
    const auto pair = [](Map first, Map second) {
        first.set("name", first.has("name") ? first["name"] : "a");
        second.set("name", second.has("name") ? second["name"] : "b");
        return Map{{"sprites", List{first, second}}};
    };
    // Three stops, numbered from 0. The slider code "12" puts the first handle at 0.5 and the
    // second at 0.9.
    const List track{Map{{"x", 0.1}}, Map{{"x", 0.5}}, Map{{"x", 0.9}}};
    // The inputs compare the latest entries: "Input" enters 1, A, A, 1, A, and only the last three
    // read A1A. With addType 2 a repeated key adds nothing, so A, A, A, 1 gives A1. In "Order" the
    // second tap on piece 0 drops the choice; then 1 and 0 swap places, and 12 becomes 21.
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
        // A key without its number enters nothing where each number goes in once.
        {"InputOnceWithoutANumber", "useInput", {{"addType", 2}}, {"input_", "input_0"}, "0", {0, 1}},
        // Without its number, a turning key turns the first handle.
        {"TurningInput",
         "useInputRotate",
         {{"supplement", Map{{"name", "a.png"}, {"angles", List{-30, 30}}}}},
         {"input_rotate", "input_rotate_1"},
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
        // The item's record carries its own touch areas, whereas a room's areas are listed apart
        // from its record.
        play({.items = {{"6", record}, {"7", Map{{"name", "item.png"}}}}});
        openItem(kBox);
        // Builds the item's sprites a second time while the close-up is open; the open puzzle must
        // still take the taps that follow.
        supplements.createItemBox(kBox); // as the top bar does at any time
    } else {
        playInRoom(record, buttons(areas));
    }

    // Taken before the first tap, so the answer picture cannot borrow anything from the player's
    // moves.
    const auto answer = lookOfAnswer();
    // An input keeps no state to compare; its answer picture enters the passcode instead.
    if (!std::string_view(puzzle.sectionKey).starts_with("useInput")) {
        // Without this, the comparison at the end could pass for a puzzle whose look never
        // changes.
        EXPECT_NE(lookOfPlay(), answer);
    }

    // Needs at least one tap in the row, as the size less one would wrap around for an empty list.
    for (const int button : std::span(puzzle.taps).first(puzzle.taps.size() - 1)) {
        press({button});
        expectUnsolvedWhateverIsDrawn();
    }
    tapButton(puzzle.taps.back());
    expectToLookLike(answer);
    expectSolved();
}

// Nine puzzles, seven of which also work on items, make sixteen cases.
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
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so the suffix keeps the two cases of one puzzle apart.
                             return std::get<0>(info.param).name + std::string(std::get<1>(info.param) ? "OnItem" : "");
                         });

TEST_F(PuzzleTest, ADraggedPieceHasToReachItsTarget) {
    const Map piece{{"name", "a.png"}, {"x", 0.2},         {"y", 0.2},          {"end_x", 0.7},
                    {"end_y", 0.7},    {"end_width", 0.2}, {"end_height", 0.2}, {"end_filename", "b.png"}};
    playInRoom(recordOf("dragSprites", {{"sprites", List{piece}}}, ""),
               List{Map{{"width", 0.4}, {"height", 0.4}, {"customActionKey", "drag_0"}}});

    // Stops at y 0.5, short of the target's 0.7, so the piece must not count as placed.
    drag({pointAt({0.2f, 0.2f}), pointAt({0.8f, 0.5f})});
    settle();
    expectUnsolvedWhateverIsDrawn();

    // A drag has no passcode to draw. Its answer picture leaves the piece out, and names the picture of it in place.
    const auto answer = supplements.createAnswerSprite({{"id", 1}, {"name", "b.png"}}, ShowType::Answer);
    EXPECT_EQ(answer->getSpriteFrame(), EscapeStageSprite::getSpriteFrameForLocalMode("b.png"));
    EXPECT_EQ(lookOf(*answer), Look());

    // The finger takes the piece 0.05 beside its own position and moves it by 0.6 both ways.
    drag({pointAt({0.25f, 0.25f}), pointAt({0.85f, 0.85f})});
    // Taken as soon as the finger lifts. The comparisons below then show that neither the reward
    // nor a later hint picture moves the placed piece.
    const auto placed = lookOfPlay();
    expectSolved();
    EXPECT_EQ(supplements.dragSprites.at(0)->getSpriteFrame(), answer->getSpriteFrame());
    EXPECT_EQ(lookOf(*stage->room), placed);
    EXPECT_EQ(lookOf(*supplements.createHintSprite({{"id", 1}}, ShowType::Hint)), placed);
}

/// A pattern lock over the whole room, whose three dots must be joined first, third, second.
class PatternTest : public PuzzleTest {
protected:
    void SetUp() override {
        List poses;
        for (const Vec2 dot : dots)
            poses.push_back(Map{{"x", dot.x}, {"y", dot.y}});
        playInRoom(
            recordOf("pattern", {{"startPoses", poses}, {"startAreaWidth", 0.2}, {"centeringAnchor", true}}, "021"),
            List{Map{{"width", 1}, {"height", 1}, {"customActionKey", "pattern"}}});
    }

    // No straight line between two of these dots comes near the third, so a stroke joins just the
    // dots it is led to. The passcode "021" counts them from 0 in this order.
    const std::vector<Vec2> dots{{0.2f, 0.2f}, {0.8f, 0.2f}, {0.5f, 0.8f}};
};

TEST_F(PatternTest, APatternHasToJoinItsDotsInOrder) {

    drag({pointAt(dots[0]), pointAt(dots[1]), pointAt(dots[2])});
    settle();
    expectUnsolvedWhateverIsDrawn();
    const auto answer = lookOfAnswer();
    // The wrong stroke has been drawn by now, so this also shows that what it leaves behind does
    // not pass for the answer.
    EXPECT_NE(lookOfPlay(), answer);
    drag({pointAt(dots[0]), pointAt(dots[2]), pointAt(dots[1])});
    expectToLookLike(answer);
    expectSolved();
}

TEST_F(PatternTest, AStrokeThatTheWindowBreaksOffIsForgotten) {
    // Halfway through a wrong stroke the window loses the focus.
    Finger finger(pointAt(dots[0]));
    frame();
    finger.moveBy(pointAt(dots[1]) - pointAt(dots[0]));
    frame();
    EventDispatcher::getInstance().cancelTouches();
    // Also checks that the cancelled touch is no longer being managed and that no blocker is left
    // on the scene.
    settle();
    EXPECT_FALSE(isSet(kSolved));
    // Joined to what was left of it, the right stroke would read "012".
    drag({pointAt(dots[0]), pointAt(dots[2]), pointAt(dots[1])});
    expectSolved();
}

TEST_F(PatternTest, WhileAStrokeIsCheckedOnlyTheRoomIsBlocked) {
    drag({pointAt(dots[0]), pointAt(dots[2]), pointAt(dots[1])});
    // Looked at straight after the drag, without settling, since the blocker is there only while
    // the stroke is being checked.
    EXPECT_NE(stage->room->getChildByName(kTouchBlockerName), nullptr);
    EXPECT_EQ(scene().getChildByName(kTouchBlockerName), nullptr) << "the bars still take touches";
    expectSolved();
}

TEST_F(PuzzleTest, APatternLeftUnsolvedStaysWithItsBackAndStartsOnlyWhereItSays) {
    // Both backs have the same passcode and differ only in the height of their dots, so a stroke
    // carried over from one would spoil the other.
    const auto lockAt = [](float y) {
        const List poses{Map{{"x", 0.2}, {"y", y}}, Map{{"x", 0.8}, {"y", y}}};
        return recordOf(
            "pattern",
            {{"startPoses", poses}, {"startAreaWidth", 0.2}, {"centeringAnchor", true}, {"needStartIndex", 0}}, "01");
    };
    const List everywhere{Map{{"width", 1}, {"height", 1}, {"customActionKey", "pattern"}}};
    play({.backs = {{"1", lockAt(0.2f)}, {"2", lockAt(0.8f)}},
          .items = {{"7", Map{{"name", "item.png"}}}},
          .touches = {{"1", everywhere}, {"2", everywhere}}});
    // Starts at dot 1, where no stroke may begin, and ends on dot 0, which leaves an unfinished
    // stroke on back 1.
    drag({pointAt({0.8f, 0.2f}), pointAt({0.2f, 0.2f})});
    settle();
    EXPECT_FALSE(isSet(kSolved));
    data.setNowBack(2, ReplaceType::None);
    // The stroke begins where it may, at the first dot.
    drag({pointAt({0.8f, 0.8f}), pointAt({0.2f, 0.8f}), pointAt({0.8f, 0.8f})});
    expectSolved();
}

TEST_F(PuzzleTest, AReelHasToStopOnItsPicture) {
    addBlankFrames({"reel_0_0.png", "reel_0_1.png", "reel_0_2.png"});
    const Map reel{{"name", "reel"}, {"indexs", List{0, 1, 2}}};
    // Button 0 stops the reel; button 1 sets it going again.
    playInRoom(recordOf("changingSprites", {{"sprites", List{reel}}}, "2"),
               buttons({key("changing_0"), Map{{"needReload", true}}}));
    const auto stopOn = [this](int picture) {
        // A reel that never shows the picture ends this lambda before the tap, but the test itself
        // goes on.
        ASSERT_TRUE(waitUntil([&] { return supplements.changingSprites[0]->getIndex() == picture; }));
        tapButton(0);
    };

    stopOn(1);
    settle();
    expectUnsolvedWhateverIsDrawn();
    const auto answer = lookOfAnswer();
    press({1});
    stopOn(2);
    expectToLookLike(answer);
    expectSolved();
}

TEST_F(PuzzleTest, DialsStayAsTheyAreWhileTheirRewardIsShown) {
    playInRoom(recordOf("labelSupplements", {{"fontSize", 0.1}, {"labels", List{Map{}}}}, "2"),
               buttons({key("label_0")}));
    const auto answer = lookOfAnswer();
    press({0, 0});
    ASSERT_EQ(data.getShowingItemID(), kReward);
    // Reads the room directly, because lookOfPlay() would turn to the close-up if the reward had
    // opened one.
    EXPECT_EQ(lookOf(*stage->room), answer);
}

TEST_F(PuzzleTest, AnItemFillsAnEmptySlot) {
    const Map use{{"needItemID", 4}, {"setIndex", 2}, {"enFlagID", 1}};
    playInRoom(recordOf("orderSprites", {{"sprites", List{Map{{"name", "a"}}}}, {"setItem", List{use}}}, "2"),
               buttons({key("order_0")}));
    data.addNewItem(4);
    // Owning the item is not enough: until it is selected, the tap leaves the slot empty and flag
    // 1 unset.
    press({0});
    EXPECT_FALSE(isSet(1));
    data.setSelectedItemID(4);
    tapButton(0);
    expectSolved();
    EXPECT_FALSE(data.findItemWithItemID(4));
}

TEST_F(PuzzleTest, ARightAnswerGoesBeforeTheAreaAndAReloadSwitchNeedsNone) {
    Map puzzle{{"sprites", List{Map{{"name", "a"}, {"count", 3}}}}};
    // The answer warps to back 2 while the second button's area warps to back 3, so the back
    // reached at the end tells which of them went first.
    puzzle.set("answer", Map{{"answer", "2"}, {"warpID", 2}, {"shelfID", 0}, {"removeItemID", 4}, {"animationID", 1}});
    const Map area{{"customActionKey", "switch_0_reload"}, {"enFlagID", 1}};
    auto leaving = area;
    leaving.set("warpID", 3);
    play({.backs = {{"1", Map{{"switchSprites", puzzle}}},
                    {"2", Map{{"switchSprites", Map{{"sprites", List{Map{{"name", "b"}, {"count", 2}}}}}}}}},
          .touches = {{"1", buttons({area, leaving})}},
          .animations = {{"1", Map{{"images", List{List{"a.png"}}}, {"ses", List{"p.mp3"}}}}}});
    data.addNewItem(4);
    SoundRecorder sounds;
    // The switch goes to 1, which is wrong, so the area's own flag is set. The next button brings
    // it to 2, the right answer.
    press({0});
    EXPECT_TRUE(isSet(1));
    press({1});
    EXPECT_THAT(sounds.take(), testing::ElementsAre("p.mp3"));
    EXPECT_EQ(data.getNowBack(), 2);
    // Back 2 has no touch areas and its section has no answer, yet the same tap must leave its
    // switch at 1.
    EXPECT_EQ(data.getTemporaryFlag("switch_b").asInt(), 1);
    EXPECT_FALSE(data.findItemWithItemID(4));
}

TEST_F(PuzzleTest, ADisabledSectionTakesNoTouchAndEndsTheChain) {
    const auto disabled = [](Map section) {
        section.set("disableFlagID", 9);
        section.set("answer", Map{{"answer", "1"}, {"enFlagID", kSolved}});
        return section;
    };
    const List track{Map{{"x", 0.1}}, Map{{"x", 0.9}}};
    const Map record{
        {"labelSupplements", disabled({{"fontSize", 0.1}, {"labels", List{Map{}}}})},
        {"switchSprites", disabled({{"sprites", List{Map{{"name", "a"}, {"count", 2}}}}})},
        {"rotateSprites", disabled({{"sprites", List{Map{{"name", "a.png"}, {"angle", 90}}}}})},
        {"sliderSprites", disabled({{"sprites", List{Map{{"name", "a.png"}, {"positions", track}}}}})},
        {"useInput", disabled({})},
    };
    List areas;
    // Flag 8 would be set if a touch went on past the disabled section to the rest of its area.
    for (const char* name : {"label_0", "switch_0", "rotate_0", "slider_0", "input_1"})
        areas.push_back(Map{{"customActionKey", name}, {"enFlagID", 8}});
    playInRoom(record, buttons(areas));
    data.setEnableFlag(9);
    // Read after flag 9 is set, so that the flag itself is no difference. Comparing all progress
    // also catches a part that moved without solving anything.
    const auto before = getProgress();
    press({0, 1, 2, 3, 4});
    EXPECT_EQ(getProgress(), before);
    EXPECT_FALSE(isSet(8));
}

TEST_F(PuzzleTest, KeysThatNameNoLivePartEndTheChainAndBlockNothing) {
    List areas;
    // The area and the answer set the same flag, so one check at the end covers both a chain that
    // went on and an input that was accepted.
    for (const char* name : {"order_3", "switch_-1", "rotate_9", "slider", "changing_2", "input_16", "drag", "pattern"})
        areas.push_back(Map{{"customActionKey", name}, {"enFlagID", kSolved}});
    auto record = recordOf("useInput", {}, "0");
    record.set("shakeMap", Map{});
    // A string where a map belongs: "rotate_9" has to cope with it.
    record.set("rotateSprites", "of the wrong kind");
    playInRoom(record, buttons(areas));

    // Each press settles, and that is where a blocker left behind by one of these keys would fail
    // the test.
    press({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(isSet(kSolved));
}

} // namespace
} // namespace ombrel
