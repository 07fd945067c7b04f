// Touch areas, and what a touch gives in the room view and in the close-up.
#include "core/audio_manager.h"
#include "core/theme.h"
#include "core/value_helper.h"
#include "engine/audio/audio_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "interaction/answer_manager.h"
#include "interaction/room_test.h"
#include "interaction/warp_manager.h"
#include "screens/clear_scene.h"
#include "sprites/drag_sprite.h"
#include "sprites/order_sprite.h"
#include "sprites/pattern_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"
#include "support/finger.h"
#include "support/host_recorder.h"
#include "support/log_recorder.h"

namespace ombrel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Returns the first argument of each recorded crash-log call and then empties the recorder, so a
// second call reports what was noted since the first. Whatever else the recorder held is dropped
// too, so read other host calls before this one.
std::vector<std::string> takeCrashNotes(HostRecorder& host) {
    std::vector<std::string> notes;
    for (const auto& arguments : host.getArguments("FireBaseBridge.logForCrashlytics"))
        notes.push_back(arguments[0].asString());
    host.clear();
    return notes;
}

using TouchAreaTest = RoomTest;

TEST_F(TouchAreaTest, ShapesContainTheirPoints) {
    const auto picture = Node::create();
    picture->setContentSize({400, 300});
    // Angles run clockwise from straight up: 90 points right, 180 down and 270 left. A sector may
    // pass through zero: from 350 with an extent of 20 it holds points about 4 degrees to either
    // side of the top, while (210, 177) lies about 20 degrees to the right and is out.
    const auto sector = [](int start, int extent) {
        return Map{{"x", 0.5}, {"y", 0.5}, {"radius", 0.1}, {"startAngle", start}, {"degree", extent}};
    };
    // For a rectangle x is the left edge, not the centre: 0.5 of 400 starts it at 200. That edge
    // is part of the area, as is the top at 300, while 199 is out. With y left out it starts from
    // the bottom.
    const Map rightHalf{{"x", 0.5}, {"width", 0.5}, {"height", 1}};
    const struct {
        Map area;
        Vec2 point;
        bool contained;
    } cases[] = {
        {rightHalf, {200, 300}, true},
        {rightHalf, {199, 10}, false},
        {sector(0, 360), {200, 150}, true},
        {sector(0, 360), {200, 189.9f}, true},
        {sector(0, 360), {200, 110.1f}, true},
        {sector(0, 360), {240, 150}, false},
        {sector(350, 20), {198, 180}, true},
        {sector(350, 20), {202, 180}, true},
        {sector(350, 20), {210, 177}, false},
        {sector(90, 180), {200, 120}, true},
        {sector(90, 180), {200, 180}, false},
        // A sector holds the edge that it starts from but not the one that it ends at.
        {sector(90, 180), {220, 150}, true},
        {sector(90, 180), {180, 150}, false},
        // Without an extent the sector is the whole circle.
        {Map{{"x", 0.5}, {"y", 0.5}, {"radius", 0.1}, {"startAngle", 90}}, {170, 150}, true},
    };
    for (const auto& [area, point, contained] : cases)
        EXPECT_EQ(TouchManager::getInstance().isContained(*picture, area, point), contained)
            << point.x << "," << point.y;
}

// With flag 1 set, lamp at 2 and item 4 selected, each area is tested on its own. A refusal is
// either silent or plays the area's disableSE, depending on which condition refused.
TEST_F(TouchAreaTest, ConditionsRefuseAloudOrSilently) {
    play({});
    SoundRecorder sounds;
    data.setEnableFlag(1);
    data.setTemporaryFlag("lamp", 2);
    data.setSelectedItemID(4);
    enum Outcome { Accepted, Silent, Aloud };
    // Zero for needFlagID is no condition. A disableFlagIDs list refuses once all its flags are
    // set: {1, 2} passes with flag 1 alone, while an empty list is fulfilled by nothing and
    // refuses. An item list is an alternative to needItemID, so selected item 4 passes although 3
    // was named. The lamp at 2 does not satisfy needOtherFlag, which therefore does not read the
    // temporary flags.
    const std::pair<Map, Outcome> cases[] = {
        {{{"needFlagID", 0}, {"needAngle", 0}, {"disableFlagIDs", List{1, 2}}}, Accepted},
        {{{"changeAngle", true}}, Silent},
        {{{"needAngle", 1}}, Silent},
        {{{"needAngles", List{1, 2}}, {"needFlagID", 2}}, Silent},
        {{{"disableFlagID", 1}}, Aloud},
        {{{"disableFlagIDs", List{}}}, Silent},
        {{{"needFlagIDs", List{1, 2}}}, Aloud},
        {{{"needItemID", 3}, {"needItemIDs", List{4}}}, Accepted},
        {{{"needItemID", 3}}, Silent},
        {{{"needTemporaryFlag", Map{{"key", "lamp"}, {"values", List{1, 2}}}}}, Accepted},
        {{{"needTemporaryFlag", Map{{"key", "lamp"}, {"value", 1}}}}, Aloud},
        {{{"needTemporaryFlags", List{Map{{"key", "lamp"}, {"value", 1}}}}}, Aloud},
        {{{"needShelfID", 0}}, Silent},
        {{{"closeSwitches", true}}, Silent},
        {{{"needOtherFlag", Map{{"key", "lamp"}, {"value", 2}}}}, Aloud},
        {{{"mysteryID", 1}}, Silent},
    };
    // The area is copied out of the constant table because the sound is added to it here. The
    // trace takes the first key before that, so that it names a condition and not disableSE.
    for (auto [area, outcome] : cases) {
        SCOPED_TRACE(area.begin()->first);
        area.set("disableSE", "tap.mp3");
        EXPECT_EQ(TouchManager::getInstance().checkTouchEnable(area), outcome == Accepted);
        EXPECT_EQ(sounds.take().size(), outcome == Aloud ? 1U : 0U);
        // The refusal sound has to end before the next case, because a refusal stays silent while
        // its sound is still playing and the count would then be 0.
        wait(2);
    }
}

// In each case both conditions refuse, so the sound tells which one was met first. With flag 2
// unset and item 3 not selected, the flag is tested first and the refusal is heard; were the item
// tested first, it would be silent. Read in sequence, the pairs pin the order of the groups, so
// moving a test in checkTouchEnable changes what the player hears.
TEST_F(TouchAreaTest, TheFirstGroupOfConditionsThatRefusesDecidesWhetherItIsHeard) {
    play({});
    SoundRecorder sounds;
    data.setEnableFlag(1);
    data.setTemporaryFlag("lamp", 2);
    const Map lampAtOne{{"key", "lamp"}, {"value", 1}};
    const Map doorOpen{{"key", "door"}, {"value", 1}};
    // Each pair joins a condition to the next one in the order of their tests, one refusal silent and one aloud.
    const std::pair<Map, bool> cases[] = {
        {{{"disableFlagID", 1}, {"disableFlagIDs", List{}}}, true},
        {{{"disableFlagIDs", List{}}, {"needFlagIDs", List{2}}}, false},
        {{{"needFlagID", 2}, {"needItemID", 3}}, true},
        {{{"needItemID", 3}, {"needTemporaryFlag", lampAtOne}}, false},
        {{{"needTemporaryFlags", List{lampAtOne}}, {"needShelfID", 0}}, true},
        {{{"needShelfID", 0}, {"needOtherFlag", doorOpen}}, false},
        {{{"closeSwitches", true}, {"needOtherFlags", List{doorOpen}}}, false},
        {{{"needOtherFlags", List{doorOpen}}, {"mysteryID", 1}}, true},
    };
    for (auto [area, aloud] : cases) {
        SCOPED_TRACE(ValueHelper::getDumpString(area));
        area.set("disableSE", "tap.mp3");
        EXPECT_FALSE(TouchManager::getInstance().checkTouchEnable(area));
        EXPECT_EQ(sounds.take().size(), aloud ? 1U : 0U);
        wait(2);
    }
}

// No time passes between the two calls, so the second refusal falls within the first one's sound.
// Both must still return false: the sound is held back, not the refusal.
TEST_F(TouchAreaTest, ARefusalIsNotHeardAgainWhileItsSoundPlays) {
    play({});
    SoundRecorder sounds;
    const Map area{{"needFlagID", 1}, {"disableSE", "kacha.mp3"}};
    EXPECT_FALSE(TouchManager::getInstance().checkTouchEnable(area));
    EXPECT_FALSE(TouchManager::getInstance().checkTouchEnable(area));
    EXPECT_THAT(sounds.take(), ElementsAre("kacha.mp3"));
}

// The side travels as a plain integer in the event, so the listener compares the enum's values.
// The two calls are made in the reverse of the usual left and right order to show that each posts
// its own side.
TEST_F(TouchAreaTest, AskingForTheSideBarPostsItsSide) {
    play({});
    std::vector<int> asked;
    scene().addEventListener(events::kShowSideBar, [&asked](const Variant& side) { asked.push_back(side.asInt()); });
    TouchManager::getInstance().showSideBar(SideBarType::Right);
    TouchManager::getInstance().showSideBar(SideBarType::Left);
    EXPECT_THAT(asked, ElementsAre(static_cast<int>(SideBarType::Right), static_cast<int>(SideBarType::Left)));
}

// A priority warp is examined apart from the conditions of the area that carries it. Flags 1 and 3
// are set; a missing, zero or negative flag asks for nothing, and a flagIDs list must be set in
// full, so {3, 2} loses because of flag 2.
TEST_F(TouchAreaTest, APriorityWarpWinsOnlyWhenAllItsFlagsAreSet) {
    play({});
    data.setEnableFlag(1);
    data.setEnableFlag(3);
    const auto warpWith = [](Map flags) {
        flags.set("warp", 2);
        return Map{{"priorityWarp", flags}};
    };
    const std::pair<Map, bool> cases[] = {
        {warpWith({}), true},
        {warpWith({{"flag", 1}}), true},
        {warpWith({{"flag", 2}}), false},
        {warpWith({{"flag", 0}, {"flagIDs", List{1, 3}}}), true},
        {warpWith({{"flag", -2}}), true},
        {warpWith({{"flag", 1}, {"flagIDs", List{3, 2}}}), false},
        {warpWith({{"flag", 2}, {"flagIDs", List{1}}}), false},
    };
    auto& touches = TouchManager::getInstance();
    // The area's own condition is set against the expected result. When the warp should win, flag
    // 9 is unset and the area by itself would refuse; when it should lose, flag 1 is set and the
    // area is adopted in its place.
    for (auto [area, wins] : cases) {
        SCOPED_TRACE(ValueHelper::getDumpString(area));
        // Were the warp to lose to an area that refuses, nothing would be adopted.
        area.set("needFlagID", wins ? 9 : 1);
        // The touch manager is one shared instance, so what the previous case adopted has to be
        // cleared or it would pass for the result of this one.
        touches.resetTouchInfo();
        // Stop is returned in both outcomes, so the return value cannot tell a warp from an area.
        // The two getters below do: exactly one of them is filled in each case.
        EXPECT_EQ(touches.manageTouchStart(area, nullptr, *stage->room, false), AreaSearch::Stop);
        EXPECT_EQ(touches.getAdoptedPriorityWarp().empty(), !wins);
        EXPECT_EQ(touches.getAdoptedArea().empty(), wins);
    }
}

// Stopping the sounds is tied to the area being looked at, not to its being adopted: an area that
// needs the unset flag 9 still silences them, even when it lets the touch through. The exception
// is a priority warp that wins, for it decides the touch before stopSE is considered.
TEST_F(TouchAreaTest, AnAreaThatSaysSoStopsTheSoundsWhetherOrNotItTakesTheTouch) {
    play({});
    const struct {
        Map area;
        bool stops;
    } cases[] = {
        {{{"stopSE", false}}, false},
        {{{"needFlagID", 9}}, false},
        {{{"stopSE", true}, {"needFlagID", 9}}, true},
        {{{"stopSE", true}, {"needFlagID", 9}, {"touchThrough", true}}, true},
        {{{"stopSE", true}}, true},
        {{{"stopSE", true}, {"priorityWarp", Map{{"warp", 2}}}}, false},
    };
    auto& touches = TouchManager::getInstance();
    for (const auto& [area, stops] : cases) {
        SCOPED_TRACE(ValueHelper::getDumpString(area));
        AudioManager::getInstance().stopAllSE();
        // Both sounds loop, so neither can end by itself and isPlaying turns false only when
        // something stops them. Two are used to show that all are stopped and not just the latest.
        const int first = AudioManager::getInstance().playSE("kacha.mp3", {.loop = true});
        const int second = AudioManager::getInstance().playSE("key_0.mp3", {.loop = true});
        touches.resetTouchInfo();
        touches.manageTouchStart(area, nullptr, *stage->room, false);
        EXPECT_EQ(AudioPlayer::getInstance().isPlaying(first), !stops);
        EXPECT_EQ(AudioPlayer::getInstance().isPlaying(second), !stops);
    }
}

using WarpTest = RoomTest;

// The map is turned into a warp by rules of rising rank: warpID, warpWithFlag, warpWithTemporary,
// priorityWarp. Each rule that holds replaces the number found so far, and one that does not hold
// leaves it alone, so 12 survives when flag 30 is unset.
TEST_F(WarpTest, TheLaterRulesOfAMapWinAndAnItemIsGivenInPlace) {
    data.setEnableFlag(12);
    data.setEnableFlag(31);
    data.setTemporaryFlag("lamp", 2);
    // The flag is passed as a Variant so that a fractional number can be tried: 12.5 is read as
    // flag 12, which is set, and gives warp 14.
    const auto byFlag = [](Variant flag) { return Map{{"flagID", flag}, {"warpID", 14}}; };
    const auto byLamp = [](Variant value) { return Map{{"key", "lamp"}, {"value", value}, {"warpID", 15}}; };
    const auto priority = [](Map keys) {
        keys.set("warp", 16);
        return keys;
    };
    // A temporary flag that was never set compares equal to 0, hence warp 15 for the key "unset".
    // Here a priorityWarp with flagIDs but no flag is passed over, although its flag 12 is set.
    // The mere presence of getItemID, even as 0, turns the replace type to None and overrides
    // replaceType 2.
    const struct {
        Map map;
        Warp warp;
    } cases[] = {
        {{}, {0, ReplaceType::Fade}},
        {{{"warpID", 12}, {"warpWithFlag", byFlag(30)}}, {12, ReplaceType::Fade}},
        {{{"warpID", 12}, {"warpWithFlag", byFlag(31)}}, {14, ReplaceType::Fade}},
        {{{"warpWithFlag", byFlag(12.5)}}, {14, ReplaceType::Fade}},
        {{{"warpID", 12}, {"warpWithTemporary", byLamp(1)}}, {12, ReplaceType::Fade}},
        {{{"warpWithTemporary", Map{{"key", "unset"}, {"value", 0}, {"warpID", 15}}}}, {15, ReplaceType::Fade}},
        {{{"warpWithFlag", byFlag(31)}, {"warpWithTemporary", byLamp(2)}}, {15, ReplaceType::Fade}},
        {{{"warpWithFlag", byFlag(31)}, {"warpWithTemporary", byLamp(2)}, {"priorityWarp", priority({{"flag", 12}})}},
         {16, ReplaceType::Fade}},
        {{{"warpID", 12}, {"priorityWarp", priority({{"flag", 30}})}}, {12, ReplaceType::Fade}},
        {{{"warpID", 12}, {"priorityWarp", priority({{"flagIDs", List{12}}})}}, {12, ReplaceType::Fade}},
        {{{"warpID", 12}, {"replaceType", 2}}, {12, ReplaceType{2}}},
        {{{"warpID", 12}, {"replaceType", 2}, {"getItemID", 0}}, {12, ReplaceType::None}},
    };
    for (const auto& [map, warp] : cases) {
        SCOPED_TRACE(ValueHelper::getDumpString(map));
        const Warp made = WarpManager::getWarpStruct(map);
        EXPECT_EQ(made.warpID, warp.warpID);
        EXPECT_EQ(made.replaceType, warp.replaceType);
    }
}

using RoomViewTest = RoomTest;

// The action key is drag_12 and there are two pieces. Read as one digit it names piece 1; read as
// the whole number 12 it would name none.
TEST_F(RoomViewTest, ADragKeyNamesItsPieceByOneDigitWhateverItsDragHookSays) {
    const auto piece = [](double x) {
        return Map{{"name", "item.png"}, {"x", x},           {"y", 0.2},         {"end_x", 0.5},
                   {"end_y", 0.8},       {"end_width", 0.1}, {"end_height", 0.1}};
    };
    play({.backs = {{"1", Map{{"dragSprites", Map{{"sprites", List{piece(0.2), piece(0.7)}}}}}}},
          .touches = {
              {"1", List{Map{{"width", 1}, {"height", 1}, {"customActionKey", "drag_12"}, {"useDrag", true}}}}}});
    const auto& pieces = SupplementsManager::getInstance().dragSprites;
    ASSERT_EQ(pieces.size(), 2U);

    // The finger goes down on the second piece at x 0.7. The first piece is checked as well, since
    // moving the wrong one would otherwise go unnoticed.
    Finger finger(pointAt({0.7f, 0.2f}));
    finger.moveBy({40, 60});
    EXPECT_EQ(pieces[0]->getPosition(), pieces[0]->getDefaultPosition());
    EXPECT_NE(pieces[1]->getPosition(), pieces[1]->getDefaultPosition());
    // The target lies at (0.5, 0.8) and the piece was moved by just 40 and 60 points, so it is
    // dropped short of it and has to travel back to where it started.
    finger.lift();
    settle();
    EXPECT_EQ(pieces[1]->getPosition(), pieces[1]->getDefaultPosition()) << "dropped away from its target";
}

TEST_F(RoomViewTest, TheFirstAreaThatDoesNotLetTheTouchThroughDecides) {
    const auto everywhere = [](Map area) {
        area.set("width", 1);
        area.set("height", 1);
        return area;
    };
    play(
        {.touches = {{"1", List{everywhere({{"needFlagID", 9}, {"touchThrough", true}, {"enFlagID", 1}}),
                                everywhere({{"disableFlagID", 2}, {"enFlagID", 2}}), everywhere({{"enFlagID", 3}})}}}});
    // Button 0 is pressed twice. At first the second area accepts and sets flag 2. From then on
    // its own disableFlagID refuses, but without touchThrough it still ends the search, so flag 3
    // stays unset in both presses.
    press({0, 0});
    EXPECT_THAT((std::vector{isSet(1), isSet(2), isSet(3)}), ElementsAre(false, true, false));
}

TEST_F(RoomViewTest, WarpsFollowTheFlagsAndNeverLeadToABackWithoutAPicture) {
    const Map byFlag{{"warpID", 2}, {"warpWithFlag", Map{{"flagID", 1}, {"warpID", 3}}}};
    // When the priority warp wins, the rest of its area is not carried out, so flag 8 must stay
    // unset even though the touch leads to back 2.
    const Map priority{{"enFlagID", 8}, {"priorityWarp", Map{{"flag", 1}, {"warp", 2}, {"replaceType", 0}}}};
    const auto byLamp = [](int value) {
        return Map{{"warpID", 2}, {"warpWithTemporary", Map{{"key", "lamp"}, {"value", value}, {"warpID", 3}}}};
    };
    play({.backs = {{"4", Map{{"name", "lost.png"}}}},
          .touches = {{"1", buttons({byFlag, Map{{"warpID", 4}}, byLamp(1), byLamp(2)})},
                      {"2", buttons({Map{{"warpID", 1}, {"enFlagID", 1}}})},
                      {"3", buttons({priority})}}});
    data.setTemporaryFlag("lamp", 1);
    std::vector<int> visited;
    // Button 1 leads to back 4, which has no picture, so the room stays at 1. Button 0 then goes
    // to 2, because flag 1 is unset. Back 2 sets flag 1 on the way home, so the next button 0 goes
    // to 3, and the priority warp there leads to 2. With lamp at 1, button 3 asks for 2 and falls
    // back to back 2, while button 2 matches and reaches 3.
    for (const int button : {1, 0, 0, 0, 0, 0, 3, 0, 2}) {
        press({button});
        visited.push_back(data.getNowBack());
    }
    EXPECT_THAT(visited, ElementsAre(1, 2, 1, 3, 2, 1, 2, 1, 3));
    EXPECT_FALSE(isSet(8));
}

// Sounds belong to arriving at a back, so the reload in the fourth step is silent although it
// redraws back 3. Panels are counted on an instant warp: back 3 has one too, but it is reached by
// a fade and the count stays 0.
TEST_F(RoomViewTest, ABackSoundsAsItIsReachedAndAnInstantWarpCountsItsPanel) {
    const Map panel{{"IDKey", "room"}};
    play({.backs = {{"2", Map{{"playSE", "kacha.mp3"}}},
                    {"3", Map{{"playSE", "tap.mp3"}, {"playSEWithFlag", Map{{"flag", 1}, {"name", "p.mp3"}}}}}},
          .touches = {{"1", buttons({Map{{"warpID", 2}, {"replaceType", 0}}, Map{{"warpID", 3}}})},
                      {"2", buttons({Map{{"warpID", 1}}})},
                      {"3", buttons({Map{{"warpID", 1}}, Map{{"needReload", true}}})}},
          .panelAds = {{"2", panel}, {"3", panel}}});
    SoundRecorder sounds;
    auto& panels = SupplementsManager::getInstance().shownPanelIDs;
    // The playSEWithFlag entry of back 3 replaces its plain playSE: with flag 1 unset nothing is
    // heard, not even tap.mp3, and with it set p.mp3 is heard alone. The last step goes to back 2
    // with replace type 0 and brings both kacha.mp3 and the first panel.
    const struct {
        int button;
        bool flag;
        std::vector<std::string> heard;
        std::size_t panels;
    } steps[] = {
        {1, false, {}, 0}, {0, false, {}, 0}, {1, true, {"p.mp3"}, 0},
        {1, false, {}, 0}, {0, false, {}, 0}, {0, false, {"kacha.mp3"}, 1},
    };
    for (const auto& [button, flag, heard, shown] : steps) {
        SCOPED_TRACE(data.getNowBack());
        // The flag is set just before the press, so it already counts for the arrival that this
        // step causes. It stays set for the later steps.
        if (flag)
            data.setEnableFlag(1);
        press({button});
        EXPECT_EQ(sounds.take(), heard);
        EXPECT_EQ(panels.size(), shown);
    }
    EXPECT_EQ(data.getNowBack(), 2);
}

TEST_F(RoomViewTest, WhatIsEnteredIsForgottenOnLeavingTheBack) {
    const Map input{{"answer", Map{{"answer", "12"}, {"enFlagID", 3}}}};
    play({.backs = {{"1", Map{{"useInput", input}}}},
          .touches = {{"1", buttons({key("input_1"), key("input_2"), Map{{"warpID", 2}}})},
                      {"2", buttons({Map{{"warpID", 1}}})}}});
    // Enters 1, leaves for back 2, returns and enters 2. Had the first digit been kept, the two
    // would join to "12" and set flag 3.
    press({0, 2, 0, 1});
    EXPECT_FALSE(isSet(3));
    // The same two digits entered within one visit are accepted, which shows that the refusal
    // above came from leaving and not from the record.
    press({0, 1});
    EXPECT_TRUE(isSet(3));
}

TEST_F(RoomViewTest, AWarpToABackWithoutAPictureIsRefusedAloud) {
    play({.backs = {{"4", Map{{"fileName", "lost.png"}}}}, .touches = {{"1", buttons({Map{{"warpID", 4}}})}}});
    // The recorders are made after play(), so they hold what the press causes and nothing from
    // building the room. The refused warp has to leave two traces, a crash note and a log line,
    // each naming the back and its missing picture.
    HostRecorder host;
    LogRecorder log;
    press({0});
    EXPECT_EQ(data.getNowBack(), 1);
    EXPECT_THAT(takeCrashNotes(host), Contains(HasSubstr("表示背景番号4：スプライトネームlost.png")));
    EXPECT_THAT(log.take(), Contains(AllOf(HasSubstr("4"), HasSubstr("lost.png"))));
}

TEST_F(RoomViewTest, AnItemIsUsedUpUnlessItsAreaRetainsIt) {
    // Item 4 is kept as long as one of flags 1 and 2 is unset. The test comes after the area has
    // set its own flag: button 0 sets 1 and the item stays, button 1 sets 2 and the item is used
    // up in that same touch.
    const Map retained{{"flagIDs", List{1, 2}}, {"itemIDs", List{4}}};
    play({.touches = {{"1", buttons({Map{{"needItemID", 4}, {"enFlagID", 1}, {"retainItemWithFlag", retained}},
                                     Map{{"needItemID", 4}, {"enFlagID", 2}, {"retainItemWithFlag", retained}},
                                     Map{{"needItemID", 5}, {"retainItemAfterUse", true}}, Map{{"needItemID", 5}},
                                     Map{{"needItemIDs", List{6}}}})}}});
    data.addNewItem(4);
    data.addNewItem(5);
    data.setSelectedItemID(4);
    // Item 4 is selected, so button 3, which needs item 5, refuses and takes nothing. Item 5 stays
    // in the list because it was not the one in use.
    press({0, 3});
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(4, 5));
    press({1});
    data.setSelectedItemID(5);
    // Both buttons need item 5, but this one retains it after use. The next press goes to the one
    // without that key and takes the item.
    press({2});
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(5));
    press({3});
    EXPECT_THAT(data.ownedItemIDs, IsEmpty());
    data.addNewItem(6);
    data.setSelectedItemID(6);
    press({4});
    EXPECT_THAT(data.ownedItemIDs, IsEmpty()) << "an item of a list is used up as well";
}

TEST_F(RoomViewTest, AShakeCountsAsATouchAndACutInHoldsItsEffectsBack) {
    play({.backs = {{"1", Map{{"shakeMap", Map{{"animationID", 1}, {"warpID", 2}}}}}},
          .animations = {{"1", Map{{"images", List{List{"item.png"}, List{"lost.png"}}}}}}});
    EventDispatcher::getInstance().postEvent(events::kShake);
    wait(0.2);
    EXPECT_TRUE(TouchManager::getInstance().getIsManagingTouch());
    EXPECT_EQ(data.getNowBack(), 1);
    wait(3);
    settle();
    EXPECT_EQ(data.getNowBack(), 2);
}

// The tap starts a turn that puts a touch blocker on the scene. Changing the back at once removes
// the dial in mid-turn, so the end of its action cannot be what lifts the blocker. No expectation
// follows settle(); the check rests on the scene coming to rest there.
TEST_F(RoomViewTest, APartThatIsTakenAwayWhileItMovesBlocksNothing) {
    const Map dial{{"sprites", List{Map{{"name", "item.png"}, {"angle", 90}}}}};
    play({.backs = {{"1", Map{{"rotateSprites", dial}, {"shakeMap", Map{}}}}},
          .touches = {{"1", buttons({key("rotate_0")})}}});
    tapButton(0);
    ASSERT_NE(scene().getChildByName(kTouchBlockerName), nullptr);
    data.setNowBack(2, ReplaceType::None);
    settle();
}

// The busy state lives in the shared TouchManager, not in the scene, so it outlasts a scene that
// is dropped in the middle of a cut-in. The new scene has to start without it, or its first touch
// would find the manager still busy.
TEST_F(RoomViewTest, AChainThatGoesWithItsSceneLeavesTheNextGameFree) {
    play({.backs = {{"1", Map{{"shakeMap", Map{{"animationID", 1}}}}}},
          .animations = {{"1", Map{{"images", List{List{"item.png"}}}}}}});
    EventDispatcher::getInstance().postEvent(events::kShake);
    ASSERT_TRUE(TouchManager::getInstance().getIsManagingTouch());
    stage = make<RoomScene>();
    run(stage);
    settle();
}

TEST_F(RoomViewTest, AFingerLeftOnTheViewDoesNotRepeatTheTapOfAnother) {
    const Map lever{{"sprites", List{Map{{"name", "lever"}, {"count", 3}}}}};
    play({.backs = {{"1", Map{{"switchSprites", lever}}}}, .touches = {{"1", buttons({key("switch_0")})}}});
    // The second finger rests on the view with an identifier of its own while the first one taps.
    // If its lifting replayed the adopted area, the lever would be turned twice and read 2 instead
    // of 1.
    Finger resting(pointAt({0.9f, 0.5f}), 1);
    press({0});
    resting.lift();
    EXPECT_EQ(data.getTemporaryFlag("switch_lever").asInt(), 1);
}

// A difference counts only while the game runs, from flag 100 on, and its own flag keeps a second
// press from counting again. The second find reaches mysteryCount and leads to the clear scene,
// where the found flags are taken back.
TEST_F(RoomViewTest, ADifferenceCountsOnceAndTheLastEndsTheGame) {
    const auto difference = [](int flag) {
        return Map{{"enFlagID", flag},
                   {"supplements", Map{{"1", Map{{"name", "item.png"}, {"correctName", "item.png"}}}}}};
    };
    play({.flags = {{"100", Map{}}, {"101", Map{}}, {"102", Map{}}},
          .touches = {{"1", buttons({Map{{"mysteryID", 1}}, Map{{"mysteryID", 2}}, Map{}})}},
          .minigame = {{"startFlagID", 100},
                       {"mysteryCount", 2},
                       {"mystery", Map{{"1", difference(101)}, {"2", difference(102)}}}}});
    int found = 0;
    scene().addEventListener(events::kFoundMystery, [&found](const Variant&) { ++found; });
    press({0});
    EXPECT_EQ(found, 0);

    data.setEnableFlag(100);
    press({0, 0});
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(isSet(101));

    tapButton(1);
    // The scene is replaced here, so the test polls for the new one instead of settling in the
    // old. The lambda calls scene() anew each time because the room scene does not last.
    EXPECT_TRUE(waitUntil([] { return dynamic_cast<ClearScene*>(&scene()) != nullptr; }));
    EXPECT_FALSE(isSet(101)) << "the mini game can be played again";
    stage = make<RoomScene>();
    run(stage);
    settle();
    // Button 2 is an empty area. It makes sure that the mystery adopted in the previous game is
    // not still waiting in the touch manager, where an unrelated touch could set flag 101 once
    // more.
    press({2});
    EXPECT_FALSE(isSet(101)) << "what was found is not given again by a later touch";
}

class CloseUpTest : public RoomTest {
protected:
    // Puts the areas on item 4 and opens it, with items 4 and 5 owned in that order. A name or
    // touches key in the given record is overwritten. Item 9 has a record but no picture, for
    // tests that hand out a new item.
    void open(const List& areas, Map record = {}) {
        record.set("name", "item.png");
        record.set("touches", buttons(areas));
        play({.items = {{"4", record}, {"9", Map{{"name", "lost.png"}}}}});
        data.addNewItem(4);
        data.addNewItem(5);
        openItem(4);
    }
    // The stage holds the close-up weakly, so closed means that the node is gone. A test that
    // keeps the pointer from lock() would hold it alive and see it as open, which is why most
    // fetch it anew.
    bool isOpen() const { return !stage->closeUp.expired(); }

    /// A pattern lock on the item whose right stroke, `answer`, sets flag 1; its dots lie at the given places.
    static Map patternLock(const char* answer, List dots = kTwoDots, Map more = {}) {
        // The record comes in by value and serves as the base for extra keys such as shakeSupName.
        // The four keys written here win over the same keys in it.
        more.set("startPoses", std::move(dots));
        more.set("startAreaWidth", 0.2);
        more.set("centeringAnchor", true);
        more.set("answer", Map{{"answer", answer}, {"enFlagID", 1}});
        return more;
    }
    /// A stroke from the first dot to the second, begun with a small move so that the lock takes it.
    void strokeTwoDots() { drag({pointAt({0.05f, 0.2f}), pointAt({0.06f, 0.2f}), pointAt({0.8f, 0.8f})}); }

    // Declared below patternLock(), which uses it as a default argument. That is allowed because
    // default arguments are looked up in the finished class.
    static inline const List kTwoDots{Map{{"x", 0.05}, {"y", 0.2}}, Map{{"x", 0.8}, {"y", 0.8}}};
};

// Opens the item by posting the event itself, since openItem() would leave the growing already
// finished. The room has an area over its whole view, so a touch that slips through the opening
// close-up would set flag 2.
TEST_F(CloseUpTest, GrowsOpenAndTakesNoTouchUntilItHas) {
    play({.items = {{"4", Map{{"name", "item.png"}, {"touches", buttons({Map{{"enFlagID", 1}}})}}}},
          .touches = {{"1", List{Map{{"width", 1}, {"height", 1}, {"enFlagID", 2}}}}}});
    data.addNewItem(4);
    data.setShowingItemID(4);
    data.setShowingAngle(2);
    EventDispatcher::getInstance().postEvent(events::kWillShowPopup);
    EXPECT_EQ(data.getShowingAngle(), 0) << "an item opens at its first view";
    // The locked pointer ends with this line, but the scene keeps the close-up alive, so the
    // reference to its panel holds for the whole test.
    const auto& panel = *stage->closeUp.lock()->baseSprite;
    EXPECT_FLOAT_EQ(panel.getContentSize().width, 0.7f * kWindow.width);
    EXPECT_NEAR(panel.getScale(), 0.1f, 0.01f);
    EXPECT_EQ(panel.getOpacity(), 0);
    float widest = 0;
    // The overshoot is passed in a few frames, so the scale is sampled at every sixtieth of a
    // second, 20 times in a third of a second. The tap falls after the eleventh frame, about 0.18
    // seconds in, while the panel still grows.
    for (int frames = 0; frames < 20; ++frames) {
        wait(1.0 / 60);
        widest = std::max(widest, panel.getScale());
        if (frames == 10)
            tapButton(0);
    }
    EXPECT_NEAR(widest, 1.1f, 0.02f) << "it overshoots";
    settle();
    EXPECT_FALSE(isSet(1));
    EXPECT_FALSE(isSet(2)) << "the room under it took the touch";
    EXPECT_EQ(panel.getScale(), 1);
    EXPECT_EQ(panel.getOpacity(), 255);
    press({0});
    EXPECT_TRUE(isSet(1));
}

TEST_F(CloseUpTest, TurnsToItsLastAngleAndThenCloses) {
    // Two images give three views: the first at angle 0, then angles 1 and 2. Two presses reach
    // the last one, and a further tap on the same area closes the item.
    open({Map{{"changeAngle", true}, {"enFlagID", 1}}}, {{"angles", Map{{"images", List{"item.png", "lost.png"}}}}});
    press({0, 0});
    EXPECT_EQ(data.getShowingAngle(), 2);
    EXPECT_FALSE(isSet(1)) << "turning the item is all that such an area does";
    tapButton(0);
    // The item is already on its way out when the back key comes. The closing may still be
    // reported just once.
    pressBackKey();
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stage->closings, 1);
    EXPECT_EQ(data.getShowingItemID(), 0);
}

TEST_F(CloseUpTest, ClosesWithAFifthOfASecondsFadeAndShrink) {
    open({Map{{"changeAngle", true}}}, {{"angles", Map{{"images", List{"item.png"}}}}});
    press({0});
    ASSERT_EQ(data.getShowingAngle(), 1);
    // Button 5 does not exist, so the tap falls on no area, which closes the item.
    tapButton(5);
    wait(0.1);
    ASSERT_TRUE(isOpen());
    // After half of the 0.2 seconds the scale is halfway from 1 to 0.1, which is 0.55. The closing
    // is reported, and the shown item and angle are reset, at the end and not when the tap comes.
    EXPECT_NEAR(stage->closeUp.lock()->baseSprite->getScale(), 0.55f, 0.1f);
    EXPECT_LT(stage->closeUp.lock()->getOpacity(), kDefaultOpacity);
    EXPECT_EQ(stage->closings, 0);
    wait(0.15);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stage->closings, 1);
    EXPECT_EQ(data.getShowingItemID(), 0);
    EXPECT_EQ(data.getShowingAngle(), 0);
}

TEST_F(CloseUpTest, EachAngleSoundsItsOwnSoundIfItHasOne) {
    open({Map{{"changeAngle", true}}}, {{"angles", Map{{"images", List{"item.png", "item.png", "item.png"}},
                                                       {"ses", List{"kacha.mp3", "pop.mp3"}}}}});
    SoundRecorder sounds;
    // Three angles share two sounds, so the third is silent. The first element is written with its
    // full type because it fixes the element type of the list; the bare braces after it then
    // become vectors as well.
    for (const auto& heard : {std::vector<std::string>{"kacha.mp3"}, {"pop.mp3"}, {}}) {
        press({0});
        EXPECT_EQ(sounds.take(), heard);
    }
    EXPECT_EQ(data.getShowingAngle(), 3);
}

TEST_F(CloseUpTest, AnItemUsedUpMakesWayForTheNewOneAtTheEnd) {
    open({Map{{"removeAfterUse", true}, {"getItemID", 9}, {"setAngle", 1}}});
    SoundRecorder sounds;
    // The old panel is held by pointer until the end. Were it freed, the new panel might be built
    // at the same address and the comparison below would fail for no reason.
    const auto panel = stage->closeUp.lock()->baseSprite;
    press({0});
    // Item 4 is removed first and 9 is added behind 5. Without removeAfterUse a new item takes the
    // place of the shown one instead. The angle from setAngle applies to the new item.
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(5, 9));
    EXPECT_EQ(data.getShowingItemID(), 9);
    EXPECT_EQ(data.getShowingAngle(), 1);
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
    ASSERT_TRUE(isOpen());
    EXPECT_NE(stage->closeUp.lock()->baseSprite, panel) << "the new item's panel opens";
    EXPECT_EQ(stage->closeUp.lock()->getShowingFileName(), "lost.png");
}

// The close-up is gone before the next frame, without the fade and without reporting a closing,
// and the sound of getting an item is left out. The new item takes the first place, where item 4
// was.
TEST_F(CloseUpTest, AClosingAreaGivesItsItemQuietlyAndGoesAtOnce) {
    open({Map{{"close", true}, {"getItemID", 9}, {"enFlagID", 1}}});
    SoundRecorder sounds;
    tapButton(0);
    EXPECT_FALSE(isOpen());
    settle();
    EXPECT_TRUE(isSet(1));
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(9, 5));
    EXPECT_EQ(data.getShowingItemID(), 0);
    EXPECT_THAT(sounds.take(), IsEmpty());
    EXPECT_EQ(stage->closings, 0);
}

TEST_F(CloseUpTest, AClosingAreaLeavesNoAngleBehind) {
    open({Map{{"close", true}}, Map{{"changeAngle", true}}}, {{"angles", Map{{"images", List{"item.png"}}}}});
    // Turns the item first and then closes it by its area. This way out skips the fade, so it has
    // to reset the angle itself or the next item would open turned.
    press({1, 0});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(data.getShowingAngle(), 0);
}

// An area of an item cannot move the room by its own warpID, so button 0 leaves back 1 in place.
// The answer of the lever can: button 1 turns it, is right at once and moves the room to 2. Of the
// two cut-ins the area's plays (pop.mp3) and the answer's (p.mp3) is dropped.
TEST_F(CloseUpTest, OnlyARightAnswerMovesTheRoomAndItsCutInIsDropped) {
    const Map lever{{"sprites", List{Map{{"name", "a"}, {"count", 2}}}},
                    {"answer", Map{{"answer", List{}}, {"warpID", 2}, {"animationID", 1}}}};
    const Map record{
        {"name", "item.png"},
        {"switchSprites", lever},
        {"touches", buttons({Map{{"warpID", 3}}, Map{{"customActionKey", "switch_0"}, {"animationID", 2}}})}};
    play({.items = {{"4", record}},
          .touches = {{"2", buttons({Map{{"enFlagID", 1}}})}},
          .animations = {{"1", Map{{"images", List{List{"item.png"}}}, {"ses", List{"p.mp3"}}}},
                         {"2", Map{{"images", List{List{"item.png"}}}, {"ses", List{"pop.mp3"}}}}}});
    openItem(4);
    SoundRecorder sounds;
    press({0});
    EXPECT_EQ(data.getNowBack(), 1);
    press({1});
    EXPECT_EQ(data.getNowBack(), 2);
    EXPECT_THAT(sounds.take(), ElementsAre("pop.mp3"));
    pressBackKey();
    settle();
    // Flag 1 is set by an area of back 2, so this press shows that the room behind was really
    // exchanged. It is also where a cut-in left over from the answer would be heard.
    press({0});
    EXPECT_TRUE(isSet(1));
    EXPECT_THAT(sounds.take(), IsEmpty()) << "the answer's cut-in waited for the room";
}

TEST_F(CloseUpTest, ARightAnswersWarpGoesBeforeTheReloadOfTheRoomBehind) {
    const Map lever{{"sprites", List{Map{{"name", "a"}, {"count", 2}}}},
                    {"answer", Map{{"answer", List{}}, {"warpID", 2}}}};
    // The area wants the room rebuilt and the answer wants it moved to back 2. Rebuilding first,
    // or rebuilding the old back afterwards, must not lose the move.
    open({Map{{"customActionKey", "switch_0"}, {"needReload", true}}}, {{"switchSprites", lever}});
    press({0});
    EXPECT_EQ(data.getNowBack(), 2);
}

TEST_F(CloseUpTest, ARefusedAreaPassesTheTouchOnOnlyWhenItSays) {
    const auto everywhere = [](Map area) {
        area.set("width", 1);
        area.set("height", 1);
        return area;
    };
    // The condition of the first area stands inside its change map and still counts. It refuses
    // but passes the touch on. The second refuses while flag 8 is unset and ends the search, which
    // closes the item; once it accepts, the item stays open and the third area is not reached.
    const List areas{everywhere({{"touchThrough", true}, {"change", Map{{"needFlagID", 9}}}, {"enFlagID", 1}}),
                     everywhere({{"needFlagID", 8}, {"enFlagID", 2}}), everywhere({{"enFlagID", 3}})};
    play({.items = {{"4", Map{{"name", "item.png"}, {"touches", areas}}}}});
    openItem(4);
    press({0});
    EXPECT_FALSE(isOpen());
    data.setEnableFlag(8);
    openItem(4);
    press({0});
    EXPECT_TRUE(isOpen());
    EXPECT_THAT(std::vector({isSet(1), isSet(2), isSet(3)}), ElementsAre(false, true, false));
}

TEST_F(CloseUpTest, AShakeGoesToTheShownItemsShakeMapUnlessATouchIsBusy) {
    const auto item = [](const Variant& shakeMap) {
        Map record{{"name", "item.png"}, {"touches", buttons({Map{{"enFlagID", 2}}})}};
        // An item without a shake map gets no key at all, which is not the same as a map that
        // refuses: the first leaves the close-up open, the second closes it.
        if (!shakeMap.isNull())
            record.set("shakeMap", shakeMap);
        return record;
    };
    play({.items = {{"4", item(Map{{"needFlagID", 9}, {"enFlagID", 1}})}, {"6", item({})}}});
    const auto shake = [this] {
        EventDispatcher::getInstance().postEvent(events::kShake);
        settle();
    };
    openItem(6);
    shake();
    EXPECT_TRUE(isOpen()) << "its item has no shake map";
    pressBackKey();
    settle();

    openItem(4);
    shake();
    EXPECT_FALSE(isOpen()) << "its shake map refused";
    data.setEnableFlag(9);
    openItem(4);
    // Sets the busy state by hand, with no touch behind it. The shake is then ignored, but a press
    // still works, and once it has run the next shake is taken, so the press also ends the busy
    // state.
    TouchManager::getInstance().setIsManagingTouch(true);
    EventDispatcher::getInstance().postEvent(events::kShake);
    wait(1);
    EXPECT_FALSE(isSet(1));
    press({0});
    EXPECT_TRUE(isSet(2)) << "touches go on";
    shake();
    EXPECT_TRUE(isSet(1));
    EXPECT_TRUE(isOpen());
}

TEST_F(CloseUpTest, AnItemWithAShakeMapTakesNoShakeWhileItsTouchPlaysOut) {
    const Map record{{"name", "item.png"},
                     {"shakeMap", Map{{"enFlagID", 1}}},
                     {"touches", buttons({Map{{"animationID", 1}, {"enFlagID", 2}}})}};
    play({.items = {{"4", record}}, .animations = {{"1", Map{{"images", List{List{"item.png"}}}, {"duration", 1}}}}});
    openItem(4);
    tapButton(0);
    wait(0.2);
    // The cut-in lasts a second and this shake comes 0.2 seconds into it. It is dropped and not
    // put off, since flag 1 is still unset after everything has settled.
    EventDispatcher::getInstance().postEvent(events::kShake);
    settle();
    EXPECT_TRUE(isSet(2));
    EXPECT_FALSE(isSet(1));
    EventDispatcher::getInstance().postEvent(events::kShake);
    settle();
    EXPECT_TRUE(isSet(1));
}

TEST_F(CloseUpTest, StaysAboveARoomThatIsReplacedBehindIt) {
    const Map lever{{"sprites", List{Map{{"name", "a"}, {"count", 2}}}},
                    {"answer", Map{{"answer", List{}}, {"warpID", 2}}}};
    open({key("switch_0")}, {{"switchSprites", lever}});
    // Keeping the first room alive makes sure that the new one is a different object with a
    // different address.
    const auto first = stage->room;
    press({0});
    ASSERT_NE(stage->room, first);
    // Children are kept in the order in which they are drawn.
    const auto& drawn = scene().getChildren();
    // Gives a node's index among the scene's children, comparing raw pointers through the
    // projection. The list is taken by reference, so it is read as it stands after the warp. A new
    // room added simply at the end would be drawn over the close-up.
    const auto place = [&drawn](const Node* node) {
        return std::ranges::find(drawn, node, &NodePtr::get) - drawn.begin();
    };
    EXPECT_GT(place(stage->closeUp.lock().get()), place(stage->room.get()));
}

TEST_F(CloseUpTest, HandsOtherKeysToTheTitlesItemScriptsUnderABlocker) {
    // The key is none of those for switches, inputs and other parts, so it is handed on to the
    // item scripts. The flag of the area is set once the script is done.
    open({Map{{"customActionKey", "use_pencil"}, {"enFlagID", 1}}});
    SoundRecorder sounds;
    tapButton(0);
    wait(2);
    EXPECT_NE(scene().getChildByName(kTouchBlockerName), nullptr) << "while the pencil rubs";
    wait(2);
    settle();
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3")) << "the room's script of that key sounds a right answer too";
    EXPECT_TRUE(isSet(1));
}

TEST_F(CloseUpTest, MarksADifferenceFoundOnTheItemAtItsAngle) {
    // The mark is listed under the item's number 4, and the list has one entry, for angle 0. With
    // a mysteryCount of 2 this find does not end the game, so the close-up is still there to be
    // looked at.
    const Map difference{{"enFlagID", 101},
                         {"supplements", Map{{"4", List{Map{{"name", "item.png"}, {"correctName", "empty.png"}}}}}}};
    play({.items = {{"4", Map{{"name", "item.png"}, {"touches", buttons({Map{{"mysteryID", 1}}})}}}},
          .flags = {{"100", Map{}}, {"101", Map{}}},
          .minigame = {{"startFlagID", 100}, {"mysteryCount", 2}, {"mystery", Map{{"1", difference}}}}});
    data.setEnableFlag(100);
    openItem(4);
    int found = 0;
    scene().addEventListener(events::kFoundMystery, [&found](const Variant&) { ++found; });
    press({0});
    EXPECT_TRUE(isSet(101));
    EXPECT_EQ(found, 1);
    ASSERT_TRUE(isOpen());
    EXPECT_NE(stage->closeUp.lock()->itemSprite->getChildByName("empty.png"), nullptr);
}

TEST_F(CloseUpTest, AWrongAnswerEndsItsChain) {
    // The lever has positions 0 to 2 and the answer is "2". The first press brings it to 1, which
    // is wrong, and the flag of the area is withheld; the second brings it to 2 and the chain runs
    // on.
    const Map lever{{"sprites", List{Map{{"name", "a"}, {"count", 3}}}}, {"answer", Map{{"answer", "2"}}}};
    open({Map{{"customActionKey", "switch_0"}, {"enFlagID", 1}}}, {{"switchSprites", lever}});
    press({0});
    EXPECT_FALSE(isSet(1));
    press({0});
    EXPECT_TRUE(isSet(1));
}

TEST_F(CloseUpTest, AnInputFlashesOnTheItemPicture) {
    addBlankFrames({"sup_1_0.png", "sup_1_1.png"});
    // The answer has two digits, so a single 1 leaves the entry open and the passcode can still be
    // read at the end.
    const Map section{{"sprites", List{Map{}, Map{}}}, {"answer", Map{{"answer", "99"}}}};
    open({key("input_1")}, {{"useInput", section}});
    tapButton(0);
    // The flash is short, so it is looked for after 0.05 seconds, before the scene settles.
    wait(0.05);
    EXPECT_NE(stage->closeUp.lock()->itemSprite->getChildByName("sup_1_1.png"), nullptr);
    settle();
    EXPECT_EQ(AnswerManager::getInstance().getPasscode(), "1");
}

// Turning the item rebuilds its picture in the same node. The script adds its child anew each
// time, so the old one has to be removed first; otherwise two would be counted after the press.
TEST_F(CloseUpTest, PlaysTheItemsOwnScriptEachTimeItsPictureIsBuilt) {
    open({Map{{"changeAngle", true}}}, {{"customActionKey", "yakan"}, {"angles", Map{{"images", List{"item.png"}}}}});
    const auto& picture = *stage->closeUp.lock()->itemSprite;
    EXPECT_EQ(picture.getChildren().size(), 1U) << "the kettle's steam";
    press({0});
    EXPECT_EQ(picture.getChildren().size(), 1U);
}

TEST_F(CloseUpTest, SwapsTheSlotsOfTheRoomAgainstTheAnswerOfItsItem) {
    addBlankFrames({"a_1.png", "a_2.png", "b_1.png", "b_2.png"});
    const List slots{Map{{"name", "a"}, {"index", Map{{"default", 1}}}},
                     Map{{"name", "b"}, {"index", Map{{"default", 2}}}}};
    // The slots belong to the room's back and the answer to the item. Pressing both swaps 1 and 2,
    // so the slots read "21" and the item's answer is met even though it has no slots of its own.
    const Map record{{"name", "item.png"},
                     {"orderSprites", Map{{"answer", Map{{"answer", "21"}, {"enFlagID", 1}}}}},
                     {"touches", buttons({key("order_0"), key("order_1")})}};
    play({.backs = {{"1", Map{{"orderSprites", Map{{"sprites", slots}}}}}}, .items = {{"4", record}}});
    openItem(4);
    press({0, 1});
    EXPECT_EQ(SupplementsManager::getInstance().orderSprites.at(0)->getIndex(), 2);
    EXPECT_TRUE(isSet(1));
}

TEST_F(CloseUpTest, TakesAShakeWhileItOpensButLeavesThePhotosAlone) {
    // Photo 3 is within reach of setCamera, which would turn it into 8 in the room. The area still
    // runs to its end and sets flag 2, but the photo keeps its number.
    const Map record{{"name", "item.png"},
                     {"shakeMap", Map{{"enFlagID", 1}}},
                     {"touches", buttons({Map{{"setCamera", Map{{"from", 3}, {"to", 8}}}, {"enFlagID", 2}}})}};
    play({.items = {{"4", record}}});
    data.setMaxPhotoCount(3);
    data.addPhotoID(3, PhotoType::Camera);
    data.addNewItem(4);
    data.setShowingItemID(4);
    EventDispatcher::getInstance().postEvent(events::kWillShowPopup);
    // Posted in the same frame as the opening. Touches are refused while the panel grows, but a
    // shake is not.
    EventDispatcher::getInstance().postEvent(events::kShake);
    settle();
    EXPECT_TRUE(isSet(1));
    press({0});
    EXPECT_TRUE(isSet(2));
    EXPECT_THAT(data.getPhotoIDs(PhotoType::Camera), ElementsAre(3)) << "only the room renumbers photos";
}

TEST_F(CloseUpTest, AnAngleWithoutAPictureIsShownBlank) {
    open({Map{{"changeAngle", true}}}, {{"angles", Map{{"images", List{"lost.png", "item.png"}}}}});
    HostRecorder host;
    const auto closeUp = stage->closeUp.lock();
    const auto& picture = *closeUp->itemSprite;
    const auto itemPicture = SpriteFrameCache::getInstance().getSpriteFrameByName("item.png");
    ASSERT_EQ(picture.getSpriteFrame(), itemPicture);
    // The blank picture has to fill the panel from its corner. A sprite without a frame could
    // otherwise shrink to nothing, or keep the picture of the angle before.
    const Rect panel{{}, closeUp->baseSprite->getContentSize()};

    press({0});
    EXPECT_NE(picture.getSpriteFrame(), itemPicture);
    EXPECT_EQ(picture.getBoundingBox(), panel);
    EXPECT_THAT(takeCrashNotes(host), Contains(HasSubstr("アイテムネームlost.png")));
    // The second image exists, so the item's picture must come back after the blank one.
    press({0});
    EXPECT_EQ(picture.getSpriteFrame(), itemPicture);
}

TEST_F(CloseUpTest, CombinesTwoItemsInThePlaceOfTheShownOne) {
    // Item 4 is shown and 5 is selected. Starting from 4, 5, 6 the first new number takes the
    // place of 4, the tool 5 is used up and 6 keeps its place, which gives 9, 6. The second
    // number, 8, is not added to the owned items.
    open({Map{{"needItemID", 5}, {"getItemIDs", List{9, 8}}}});
    data.setSelectedItemID(5);
    data.addNewItem(6);
    press({0});
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(9, 6));
    EXPECT_EQ(data.getShowingItemID(), 9);
    EXPECT_TRUE(isOpen());
}

// A getItemID of 0 gives nothing, so the shown item must not be exchanged for it. The item is
// turned to angle 1 beforehand, and no flag is set, so the supplement under "1" shows that the
// reload kept the angle.
TEST_F(CloseUpTest, KeepsItsItemWhenAToolIsUsedUpOnItAndNothingIsGiven) {
    open({Map{{"changeAngle", true}}, Map{{"needItemID", 5}, {"getItemID", 0}, {"needReload", true}}},
         {{"angles", Map{{"images", List{"item.png"}}}}, {"supplements", Map{{"1", List{"empty.png"}}}}});
    data.setSelectedItemID(5);
    press({0, 1});
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(4));
    EXPECT_EQ(data.getShowingItemID(), 4);
    EXPECT_NE(stage->closeUp.lock()->itemSprite->getChildByName("empty.png"), nullptr);
}

TEST_F(CloseUpTest, AReloadingTouchRedrawsTheRoomBehindAndTheItems) {
    addBlankFrames({"lit.png"});
    play({.backs = {{"1", Map{{"supplements", Map{{"1", List{"lit.png"}}}}}}},
          .items = {
              {"4", Map{{"name", "item.png"},
                        {"touches", buttons({Map{{"enFlagID", 1}, {"needReload", true}}, Map{{"enFlagID", 2}}})}}}}});
    openItem(4);
    int reloads = 0;
    scene().addEventListener(events::kReloadItems, [&reloads](const Variant&) { ++reloads; });
    const auto room = stage->room;
    // This area sets a flag without asking for a reload, and the room stays as it was. The other
    // one sets flag 1 before the reload, so the supplement for that flag is already drawn.
    press({1});
    EXPECT_EQ(stage->room->getChildByName("lit.png"), nullptr);
    press({0});
    EXPECT_NE(stage->room->getChildByName("lit.png"), nullptr);
    EXPECT_EQ(stage->room, room) << "rebuilt in place";
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(isOpen());
}

// The room has an area over its whole view that would set flag 2 if the touch went through. The
// passcode is tried across a closing: 1, back key, then 2 must not add up to "12".
TEST_F(CloseUpTest, KeepsItsTouchesFromTheRoomAndItsPasscodeToItself) {
    const Map input{{"answer", Map{{"answer", "12"}, {"enFlagID", 3}}}};
    const Map record{{"name", "item.png"}, {"useInput", input}, {"touches", buttons({key("input_1"), key("input_2")})}};
    play({.items = {{"4", record}}, .touches = {{"1", List{Map{{"width", 1}, {"height", 1}, {"enFlagID", 2}}}}}});
    openItem(4);
    press({0});
    EXPECT_FALSE(isSet(2)) << "the room under the close-up took the touch";
    pressBackKey();
    settle();
    openItem(4);
    press({1});
    EXPECT_FALSE(isSet(3)) << "the close-up kept what was entered before it closed";
    press({0, 1});
    EXPECT_TRUE(isSet(3));
}

TEST_F(CloseUpTest, AFingerLeftOnThePanelDoesNotRepeatTheTapOfAnother) {
    const Map lever{{"sprites", List{Map{{"name", "lever"}, {"count", 3}}}}};
    open({key("switch_0")}, {{"switchSprites", lever}});
    // Both the tap and the resting finger are on the panel. A repeated tap would turn the lever to
    // 2, and one taken as falling beside the areas would close the item, so both are checked.
    Finger resting(pointAt({0.9f, 0.5f}), 1);
    press({0});
    resting.lift();
    settle();
    EXPECT_EQ(SupplementsManager::getInstance().switchSpritesOnPopUp.at(0)->getIndex(), 1);
    EXPECT_TRUE(isOpen());
}

TEST_F(CloseUpTest, AFingerThatLiftsWhileItClosesStartsNothing) {
    open({Map{{"enFlagID", 1}}});
    // The finger is already down when the back key starts the closing, and it lifts before the
    // item has gone. A touch begun in time must not be completed on a closing item.
    Finger finger(pointAt({0.05f, 0.5f}));
    pressBackKey();
    finger.lift();
    settle();
    EXPECT_FALSE(isSet(1));
}

TEST_F(CloseUpTest, TakesAPatternAndClosesAtOnceWhenItsAreaSaysSo) {
    const Map lock = patternLock("01");
    // The action, the use of moves and the closing all stand inside the change map and must be
    // read from there. As with a tapped closing area, no closing is reported.
    const Map change{{"customActionKey", "pattern"}, {"useMoveAction", true}, {"close", true}};
    open({Map{{"change", change}}}, {{"pattern", lock}});
    strokeTwoDots();
    settle();
    EXPECT_TRUE(isSet(1));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stage->closings, 0);
}

TEST_F(CloseUpTest, ASolvedPatternGoesWhenThePictureIsRedrawn) {
    const Map lock = patternLock("01");
    const Map change{{"customActionKey", "pattern"}, {"useMoveAction", true}};
    open({Map{{"change", change}}, Map{{"changeAngle", true}}},
         {{"pattern", lock}, {"angles", Map{{"images", List{"item.png"}}}}});
    strokeTwoDots();
    settle();
    ASSERT_TRUE(isSet(1));
    // The lock is a child of the panel and not of the item's picture, so redrawing the picture
    // does not remove it by itself. It stays after being solved and goes with the turn.
    const auto locks = [this] {
        return std::ranges::count_if(stage->closeUp.lock()->baseSprite->getChildren(),
                                     [](const auto& child) { return dynamic_cast<PatternSprite*>(child.get()); });
    };
    EXPECT_EQ(locks(), 1);
    press({1});
    EXPECT_EQ(data.getShowingAngle(), 1);
    EXPECT_EQ(locks(), 0);
}

TEST_F(CloseUpTest, AStrokeThatTheWindowBreaksOffIsForgotten) {
    // A third dot at (0.8, 0.2) makes the right stroke, "02", differ from the one that is broken
    // off, "01".
    List dots = kTwoDots;
    dots.push_back(Map{{"x", 0.8}, {"y", 0.2}});
    const Map lock = patternLock("02", dots);
    open({Map{{"customActionKey", "pattern"}, {"useMoveAction", true}}}, {{"pattern", lock}});
    // The stroke is made by hand because drag() would finish it. The small first move lets the
    // lock take the finger, the second reaches dot 1, and cancelTouches() then ends it without a
    // lift, so nothing may be judged.
    Finger finger(pointAt({0.05f, 0.2f}));
    frame();
    finger.moveBy(pointAt({0.06f, 0.2f}) - pointAt({0.05f, 0.2f}));
    finger.moveBy(pointAt({0.8f, 0.8f}) - pointAt({0.06f, 0.2f}));
    frame();
    EventDispatcher::getInstance().cancelTouches();
    settle();
    ASSERT_TRUE(isOpen());
    EXPECT_FALSE(isSet(1));
    // Joined to what was left of it, the right stroke would read "012".
    drag({pointAt({0.05f, 0.2f}), pointAt({0.06f, 0.2f}), pointAt({0.8f, 0.2f})});
    settle();
    EXPECT_TRUE(isSet(1));
}

TEST_F(CloseUpTest, AWrongPatternShakesItsPictureOnTheItem) {
    // The stroke runs from dot 0 to dot 1 and reads "01", so the answer "10" is wrong merely by
    // its direction.
    const Map lock = patternLock("10", kTwoDots, {{"shakeSupName", "empty.png"}});
    open({Map{{"customActionKey", "pattern"}, {"useMoveAction", true}}},
         {{"pattern", lock}, {"supplements", Map{{"0", List{"empty.png"}}}}});
    const auto picture = stage->closeUp.lock()->itemSprite->getChildByName("empty.png");
    ASSERT_NE(picture, nullptr);
    const Vec2 resting = picture->getPosition();
    // The shake is over once the scene settles, so the picture's place is compared after 0.1
    // seconds, while it still moves.
    strokeTwoDots();
    wait(0.1);
    EXPECT_NE(picture->getPosition(), resting);
    settle();
    EXPECT_FALSE(isSet(1));
}

TEST_F(CloseUpTest, OnlyAnAreaThatSaysSoTakesTheMovesOfTheFinger) {
    const Map lock = patternLock("01");
    // Lock and stroke are the same as in the test that solves it; useMoveAction is missing, and
    // without it the moves do not reach the lock.
    open({Map{{"customActionKey", "pattern"}}}, {{"pattern", lock}});
    strokeTwoDots();
    settle();
    EXPECT_FALSE(isSet(1));
}

TEST_F(CloseUpTest, ACutInCoversThePanelOrTheWholeRoom) {
    const auto cutIn = [](const Variant& onPopUp) {
        // With no value the onPopUp key is left out entirely, to test the default: the cut-in
        // covers the panel, as with true. With false it is as wide as the window, yet centred on
        // the panel in each case.
        Map record{{"images", List{List{"item.png"}}}, {"duration", 1}};
        if (!onPopUp.isNull())
            record.set("onPopUp", onPopUp);
        return record;
    };
    const Map record{{"name", "item.png"},
                     {"touches", buttons({Map{{"animationID", 1}}, Map{{"animationID", 2}}, Map{{"animationID", 3}}})}};
    play({.items = {{"4", record}}, .animations = {{"1", cutIn({})}, {"2", cutIn(true)}, {"3", cutIn(false)}}});
    openItem(4);
    const float panel = stage->closeUp.lock()->baseSprite->getContentSize().width;
    for (const auto& [button, width] : {std::pair{0, panel}, {1, panel}, {2, kWindow.width}}) {
        SCOPED_TRACE(button);
        tapButton(button);
        wait(0.5);
        const auto cutIn = getCutInBox();
        ASSERT_TRUE(cutIn);
        EXPECT_FLOAT_EQ(cutIn->size.width, width);
        EXPECT_EQ(cutIn->center(), stage->closeUp.lock()->baseSprite->getPosition());
        tapButton(9); // on no area: it would close the close-up, were the cut-in not above it
        settle();
        EXPECT_TRUE(isOpen());
    }
}

TEST_F(CloseUpTest, FadesOutAllItsPartsTogetherWhenAsked) {
    open({});
    const auto closeUp = stage->closeUp.lock();
    // The action runs on the close-up, but each part has an opacity of its own. They are read one
    // by one, because a panel or picture left out would stay visible.
    closeUp->runAction(closeUp->fadeOutAll(0.5f));
    wait(0.6);
    for (const Node* part : std::initializer_list<const Node*>{closeUp.get(), closeUp->baseSprite.get(),
                                                               closeUp->clippingNode.get(), closeUp->itemSprite.get()})
        EXPECT_EQ(part->getOpacity(), 0);
}

TEST_F(CloseUpTest, LeavesTouchesInItsThroughRectangleAlone) {
    open({});
    stage->closeUp.lock()->setTouchThroughRect({{0, 1000}, {540, 80}});
    // Height 1050 lies within the rectangle, which spans 1000 to 1080, so the tap does not count
    // as one beside the item. The second tap, at height 10, is outside and closes it.
    tap(Vec2{10, 1050});
    settle();
    EXPECT_TRUE(isOpen());
    tap(Vec2{10, 10});
    settle();
    EXPECT_FALSE(isOpen());
}

TEST_F(CloseUpTest, ItsChainPlaysTheCutInBetweenTheFirstKeyAndTheSecond) {
    List levers;
    // Each lever is named after the sound it plays, so the recorded sounds give the order of the
    // steps directly.
    for (const char* sound : {"kacha.mp3", "key_0.mp3", "tap.mp3"})
        levers.push_back(Map{{"name", sound}, {"count", 2}, {"playSE", sound}});
    const Map area{{"customActionKey", "switch_0"},
                   {"animationID", 1},
                   {"customActionKey_1", "switch_1"},
                   {"customActionKey_2", "switch_2"}};
    Map record{{"name", "item.png"}, {"switchSprites", Map{{"sprites", levers}}}, {"touches", buttons({area})}};
    play({.items = {{"4", record}},
          .animations = {{"1", Map{{"images", List{List{"item.png"}}}, {"ses", List{"p.mp3"}}}}}});
    openItem(4);
    SoundRecorder sounds;
    // One touch runs four steps: the plain key, the cut-in, then the keys numbered 1 and 2. The
    // cut-in stands between the first key and the rest, so the later switches must not turn before
    // it is over.
    press({0});
    EXPECT_THAT(sounds.take(), ElementsAre("kacha.mp3", "p.mp3", "key_0.mp3", "tap.mp3"));
}

TEST_F(CloseUpTest, TheBackKeyWaitsForWhatATouchIsAboutToGive) {
    const Map dial{{"sprites", List{Map{{"name", "item.png"}, {"angle", 90}}}},
                   {"answer", Map{{"answer", "01"}, {"enFlagID", 1}}}};
    open({key("rotate_0")}, {{"rotateSprites", dial}});
    tapButton(0);
    // The dial is still turning, and its answer is judged when it stops. Closing now would take
    // the dial away and lose flag 1, so this press must not cut the turn short; the one after it
    // closes the item.
    pressBackKey();
    settle();
    EXPECT_TRUE(isSet(1));
    pressBackKey();
    settle();
    EXPECT_FALSE(isOpen());
}

} // namespace
} // namespace ombrel
