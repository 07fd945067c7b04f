// What a tap on the room view sets off when the finger lifts: its sounds, the steps of its chain in their order, and
// which of several effects wins.
#include "core/value_helper.h"
#include "engine/render/sprite_frame_cache.h"
#include "interaction/answer_manager.h"
#include "interaction/room_test.h"
#include "sprites/animate_layer.h"
#include "sprites/count_up_label.h"
#include "sprites/drag_sprite.h"
#include "sprites/order_sprite.h"
#include "sprites/rotate_sprite.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Many of these tests read a chain by its sounds: levers and cut-ins are given different files, so
// the order in which SoundRecorder hears them is the order in which the steps ran.
class ChainTest : public RoomTest {
protected:
    /// Levers that each sound their own file as they move, in one section with that answer record.
    static Map levers(const Variant& answer = {}) {
        List sprites;
        // Levers 0, 1 and 2 sound kacha, key_0 and tap in that order, and each has the positions 0
        // to 2.
        for (const char* sound : {"kacha.mp3", "key_0.mp3", "tap.mp3"})
            sprites.push_back(Map{{"name", sound}, {"count", 3}, {"playSE", sound}});
        Map section{{"sprites", sprites}};
        // The key is left out altogether when there is no answer, because a switch without one
        // lets its chain go on, while a wrong answer can end it.
        if (!answer.isNull())
            section.set("answer", answer);
        return section;
    }
    /// A cut-in that sounds its file.
    static Map cutIn(const char* sound) { return {{"images", List{List{"item.png"}}}, {"ses", List{sound}}}; }
    /// An answer that is right whatever the parts show.
    static Map alwaysRight(Map effects = {}) {
        // An empty list of flag tests has nothing that can fail. It is set last, so it replaces an
        // answer given among the effects.
        effects.set("answer", List{});
        return effects;
    }
};

TEST_F(ChainTest, RunsItsKeysAndItsCutInInTheirOrderAfterTheAreasSound) {
    const Map area{{"playSE", "pop.mp3"},
                   {"customActionKey", "switch_0"},
                   {"customActionKey_1", "switch_1"},
                   {"animationID", 1},
                   {"customActionKey_2", "switch_2"}};
    play({.backs = {{"1", Map{{"switchSprites", levers()}}}},
          .touches = {{"1", buttons({area})}},
          .animations = {{"1", cutIn("p.mp3")}}});
    SoundRecorder sounds;
    press({0});
    EXPECT_THAT(sounds.take(), ElementsAre("pop.mp3", "kacha.mp3", "key_0.mp3", "p.mp3", "tap.mp3"));
}

TEST_F(ChainTest, TheKeysOfARightAnswerFillInForTheAreasUntilTheNextTouch) {
    const auto answer = alwaysRight({{"customActionKey_1", "switch_1"}, {"customActionKey_2", "switch_2"}});
    play({.backs = {{"1", Map{{"switchSprites", levers(answer)}}}},
          .touches = {
              {"1", buttons({key("switch_0"), Map{{"customActionKey", "switch_0"}, {"customActionKey_2", "switch_0"}},
                             Map{{"enFlagID", 1}}})}}});
    SoundRecorder sounds;
    // Button 0 names only its first key, so the answer supplies the other two. Button 1 has a
    // third key of its own, which wins over the answer's, and just the second is filled in. Button
    // 2 names none and has to come after them: it shows that the keys an answer left behind are
    // dropped at a new touch.
    const struct {
        int button;
        std::vector<std::string> heard;
    } cases[] = {
        {0, {"kacha.mp3", "key_0.mp3", "tap.mp3"}},
        {1, {"kacha.mp3", "key_0.mp3", "kacha.mp3"}},
        {2, {}},
    };
    for (const auto& [button, heard] : cases) {
        SCOPED_TRACE(button);
        press({button});
        EXPECT_EQ(sounds.take(), heard);
    }
    EXPECT_TRUE(isSet(1));
}

TEST_F(ChainTest, ARightAnswersCutInReplacesTheAreasAndACutInWaitsForItsFlags) {
    // Cut-in 3 needs flag 9, which is not set until the second half of the test. Its record is
    // built in a lambda called on the spot, because cutIn has no parameter for flags.
    play({.backs = {{"1", Map{{"switchSprites", levers(alwaysRight({{"animationID", 1}}))}}}},
          .touches = {{"1", buttons({Map{{"customActionKey", "switch_0"}, {"animationID", 2}},
                                     Map{{"animationID", 3}, {"enFlagID", 1}}})}},
          .animations = {{"1", cutIn("p.mp3")}, {"2", cutIn("pop.mp3")}, {"3", [] {
                                                                              auto record = cutIn("tap.mp3");
                                                                              record.set("needFlagIDs", List{9});
                                                                              return record;
                                                                          }()}}});
    SoundRecorder sounds;
    press({0});
    EXPECT_THAT(sounds.take(), ElementsAre("kacha.mp3", "p.mp3"));
    press({1});
    EXPECT_THAT(sounds.take(), IsEmpty());
    EXPECT_TRUE(isSet(1)) << "the chain goes on without the cut-in";
    data.setEnableFlag(9);
    press({1});
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
    press({1});
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3")) << "the answer's cut-in was played once and forgotten";
}

TEST_F(ChainTest, WhatALaterRightAnswerDoesNotNameStaysAsTheAreaOrAnEarlierAnswerLeftIt) {
    // Switch 0's answer adds label 0 and switch 2 to the chain. The label's own answer is right
    // too but names nothing; if that emptied what was there, the area's cut-in and the last switch
    // would both be lost.
    const Map labels{{"fontSize", 0.1}, {"labels", List{Map{}}}, {"answer", alwaysRight()}};
    const auto answer = alwaysRight({{"customActionKey_1", "label_0"}, {"customActionKey_2", "switch_2"}});
    play({.backs = {{"1", Map{{"switchSprites", levers(answer)}, {"labelSupplements", labels}}}},
          .touches = {{"1", buttons({Map{{"customActionKey", "switch_0"}, {"animationID", 1}}})}},
          .animations = {{"1", cutIn("pop.mp3")}}});
    SoundRecorder sounds;
    tapButton(0);
    wait(3);
    settle();
    EXPECT_THAT(sounds.take(), ElementsAre("kacha.mp3", "pop.mp3", "tap.mp3"));
}

TEST_F(ChainTest, ACutInCoversTheRoomAndWhatLiesAboveIt) {
    play({.touches = {{"1", buttons({Map{{"animationID", 1}}})}},
          .animations = {{"1", Map{{"images", List{List{"item.png"}}}, {"duration", 1}}}}});
    const auto sideBar = Node::create();
    scene().addChild(sideBar, 1);
    tapButton(0);
    wait(0.5);
    const auto cutIn = getCutInBox();
    ASSERT_TRUE(cutIn);
    EXPECT_EQ(cutIn->size.width, stage->room->getBoundingBox().size.width);
    EXPECT_EQ(cutIn->center(), stage->room->getBoundingBox().center());
    // Children are kept in the order in which they are drawn.
    EXPECT_NE(dynamic_cast<AnimateLayer*>(scene().getChildren().back().get()), nullptr);
    settle();
}

TEST_F(ChainTest, AGivenItemOpensItsCloseUpAndRebuildsTheRoomUnlessTheAreaSaysNot) {
    addBlankFrames({"lit.png"});
    // A null reload leaves needReload out of the area, which is not the same as false: without the
    // key a given item rebuilds the room, and false prevents it.
    const auto giving = [](const Variant& reload, int item) {
        Map area{{"enFlagID", 1}, {"getItemID", item}};
        if (!reload.isNull())
            area.set("needReload", reload);
        return area;
    };
    // The picture lit.png hangs on flag 1, which the area sets, and it appears only when the room
    // is built again. Its presence after the press therefore tells whether there was a rebuild.
    play({.backs = {{"1", Map{{"playSE", "kacha.mp3"}, {"supplements", Map{{"1", List{"lit.png"}}}}}}},
          .items = {{"7", Map{{"name", "item.png"}}}},
          .touches = {
              {"1", buttons({giving({}, 7), giving(false, 7), giving(true, 7), giving({}, 0), giving(true, 0)})}}});
    SoundRecorder sounds;
    const struct {
        int button;
        bool gives;
        bool rebuilt;
    } cases[] = {{0, true, true}, {1, true, false}, {2, true, true}, {3, false, false}, {4, false, true}};
    for (const auto& [button, gives, rebuilt] : cases) {
        SCOPED_TRACE(button);
        // The case before may have left flag 1 and lit.png behind. The data is reset first, as the
        // room is rebuilt from it, and the sounds of this rebuild are then thrown away.
        data.resetAllData(false);
        stage->room->reloadSprite(false, ReplaceType::None);
        sounds.take();
        int announced = 0;
        const auto listener = scene().addEventListener(events::kWillShowPopup, [&](const Variant&) { ++announced; });
        press({button});
        EXPECT_EQ(announced, gives ? 1 : 0);
        EXPECT_EQ(data.getShowingItemID(), gives ? 7 : 0);
        EXPECT_EQ(data.findItemWithItemID(7), gives);
        EXPECT_EQ(sounds.take(), gives ? std::vector<std::string>{"p.mp3"} : std::vector<std::string>{})
            << "the back's own sound is not played again";
        EXPECT_EQ(stage->room->getChildByName("lit.png") != nullptr, rebuilt);
        // The listener refers to a counter that ends with this pass of the loop, so it has to go
        // before the next.
        scene().removeListener(listener);
        if (const auto closeUp = stage->closeUp.lock())
            closeUp->dismiss();
    }
}

TEST_F(ChainTest, WhatARightAnswerGaveIsGivenOnce) {
    const auto answer =
        alwaysRight({{"getItemID", 7}, {"removeItemID", 5}, {"setTemporaryFlag", Map{{"key", "lamp"}, {"value", 1}}}});
    play({.backs = {{"1", Map{{"switchSprites", levers(answer)}}}},
          .items = {{"7", Map{{"name", "item.png"}}}},
          .touches = {{"1", buttons({key("switch_0"), Map{{"enFlagID", 1}}})}}});
    data.addNewItem(5);
    press({0});
    ASSERT_EQ(data.getShowingItemID(), 7);
    EXPECT_FALSE(data.findItemWithItemID(5));
    // What the answer changed is turned back by hand: no item shown, lamp at a value the answer
    // would not give, item 5 owned again. Button 1 moves no part, so a change after it could come
    // only from effects left over.
    stage->closeUp.lock()->dismiss();
    data.setShowingItemID(0);
    data.setTemporaryFlag("lamp", 2);
    data.addNewItem(5);
    SoundRecorder sounds;
    press({1});
    EXPECT_TRUE(isSet(1));
    EXPECT_EQ(data.getShowingItemID(), 0);
    EXPECT_THAT(sounds.take(), IsEmpty());
    EXPECT_EQ(data.getTemporaryFlag("lamp").asInt(), 2);
    EXPECT_TRUE(data.findItemWithItemID(5));
}

TEST_F(ChainTest, OnlyTheFirstOfTheWarpsOfRightAnswersIsMade) {
    // Three warps meet in one chain: 2 from the switch's answer, 3 from the label's and 4 from the
    // area. The earliest is made and the others are dropped.
    const Map labels{{"fontSize", 0.1}, {"labels", List{Map{}}}, {"answer", alwaysRight({{"warpID", 3}})}};
    play(
        {.backs = {{"1", Map{{"switchSprites", levers(alwaysRight({{"warpID", 2}}))}, {"labelSupplements", labels}}}},
         .touches = {
             {"1", buttons({Map{{"customActionKey", "switch_0"}, {"customActionKey_1", "label_0"}, {"warpID", 4}}})}}});
    addBlankFrames({data.getBackName(4)});
    press({0});
    EXPECT_EQ(data.getNowBack(), 2);
}

TEST_F(ChainTest, APriorityWarpChangesTheBackAndThenSounds) {
    // The area sets flag 1 beside its priority warp, and the flag is still unset at the end: such
    // a warp takes the place of that effect.
    const auto priority = [](Map warp) {
        warp.set("playSE", "pop.mp3");
        return Map{{"enFlagID", 1}, {"priorityWarp", warp}};
    };
    play({.backs = {{"3", Map{{"playSE", "kacha.mp3"}}}},
          .touches = {{"1", buttons({priority({{"warp", 3}, {"replaceType", 0}}), priority({{"warp", 2}})})},
                      {"3", buttons({Map{{"warpID", 1}}})}},
          .panelAds = {{"3", Map{{"IDKey", "room"}}}}});
    SoundRecorder sounds;
    // Kept to tell two ways of changing the back apart: with replaceType 0 the same room object
    // gets the new back, and without it another object takes its place.
    const auto first = stage->room;
    press({0});
    EXPECT_EQ(data.getNowBack(), 3);
    EXPECT_EQ(stage->room, first) << "rebuilt in place";
    EXPECT_THAT(sounds.take(), ElementsAre("kacha.mp3", "pop.mp3"));
    EXPECT_THAT(SupplementsManager::getInstance().shownPanelIDs, testing::SizeIs(1));

    // On back 3, button 0 leads back to 1, where button 1 has the priority warp to 2. Back 2 is
    // given no sound of its own, so pop is heard alone.
    press({0, 1});
    EXPECT_EQ(data.getNowBack(), 2);
    EXPECT_NE(stage->room, first) << "replaced, with a fade";
    EXPECT_THAT(sounds.take(), ElementsAre("pop.mp3"));
    EXPECT_THAT(SupplementsManager::getInstance().shownPanelIDs, IsEmpty()) << "the panel goes with the room";
    EXPECT_FALSE(isSet(1));
}

TEST_F(ChainTest, TheAreasOwnSoundIsNotStartedAgainWhileItPlays) {
    play({.touches = {{"1", buttons({Map{{"playSE", "kacha.mp3"}}})}}});
    SoundRecorder sounds;
    tapButton(0);
    tapButton(0);
    EXPECT_THAT(sounds.take(), ElementsAre("kacha.mp3"));
}

TEST_F(ChainTest, ABusyRoomAndAnOpenScreenTakeNoShake) {
    play({.backs = {{"1", Map{{"shakeMap", Map{{"enFlagID", 1}}}}}},
          .items = {{"4", Map{{"name", "item.png"}}}},
          .touches = {{"1", List{Map{{"width", 1}, {"height", 1}, {"enFlagID", 2}}}}}});
    auto& touches = TouchManager::getInstance();
    // Each state refuses the shake, and the last field tells whether a tap on the area that covers
    // the view still works. It does not while a touch is being managed, and it does in the other
    // three.
    const struct {
        const char* what;
        std::function<void(bool)> set;
        bool takesTouches;
    } cases[] = {
        {"busy", [&](bool on) { touches.setIsManagingTouch(on); }, false},
        {"side bar", [&](bool on) { data.setIsShowingSideBar(on); }, true},
        {"hint", [&](bool on) { data.setIsShowingPromoteHint(on); }, true},
        {"item shown", [&](bool on) { data.setShowingItemID(on ? 4 : 0); }, true},
    };
    for (const auto& [what, set, takesTouches] : cases) {
        SCOPED_TRACE(what);
        set(true);
        EventDispatcher::getInstance().postEvent(events::kShake);
        tapButton(0);
        wait(1);
        EXPECT_FALSE(isSet(1));
        EXPECT_EQ(isSet(2), takesTouches);
        set(false);
        data.resetAllData(false);
    }
    // With the states off, the same shake does set flag 1, which shows that the refusals above
    // came from the states.
    EventDispatcher::getInstance().postEvent(events::kShake);
    settle();
    EXPECT_TRUE(isSet(1));
}

TEST_F(ChainTest, ClosingSwitchesTakesTheFirstOpenOneBackAndAShelfIsOpenAtOne) {
    const Map shut{{"closeSwitches", true}, {"enFlagID", 1}};
    const Map shelf{{"needShelfID", 1}, {"enFlagID", 2}};
    play({.backs = {{"1", Map{{"switchSprites", levers()}}}},
          .touches = {{"1", buttons({key("switch_0"), key("switch_1"), key("switch_2"), shut, shelf})}}});
    const auto& switches = SupplementsManager::getInstance().switchSprites;
    const auto indexes = [&] {
        std::vector<int> standing;
        for (const auto& part : switches)
            standing.push_back(part->getIndex());
        return standing;
    };
    press({3, 4});
    EXPECT_FALSE(isSet(1)) << "nothing is open";
    EXPECT_FALSE(isSet(2));
    // Switch 1 goes to 1 and switch 2 to 2 before closing is asked for. In list order switch 1 is
    // the first that is not at 0, so it is shut and switch 2 stays open.
    press({1, 2, 2, 3});
    EXPECT_THAT(indexes(), ElementsAre(0, 0, 2));
    EXPECT_TRUE(isSet(1));
    press({4});
    EXPECT_FALSE(isSet(2)) << "a shelf at 0 is shut";
    press({1, 4});
    EXPECT_TRUE(isSet(2));
    press({1});
    EXPECT_THAT(indexes(), ElementsAre(0, 2, 2));
    // Flag 2 is already set from an earlier press and cannot show a refusal, so the area's
    // condition is asked directly.
    EXPECT_FALSE(TouchManager::getInstance().checkTouchEnable(shelf)) << "a shelf at 2 is not open";
}

TEST_F(ChainTest, OnlyTheWordReloadLetsAWrongSwitchGoOn) {
    // The answer 99 cannot match a code of three levers with positions 0 to 2, so it is wrong at
    // each press. Of the three endings, just the exact _reload lets the chain reach its flag.
    play({.backs = {{"1", Map{{"switchSprites", levers(Map{{"answer", "99"}})}}}},
          .touches = {{"1", buttons({Map{{"customActionKey", "switch_0_reload"}, {"enFlagID", 1}},
                                     Map{{"customActionKey", "switch_0_reloads"}, {"enFlagID", 2}},
                                     Map{{"customActionKey", "switch_0_x"}, {"enFlagID", 3}}})}}});
    press({0, 1, 2});
    // The extra parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::vector{isSet(1), isSet(2), isSet(3)}), ElementsAre(true, false, false));
}

TEST_F(ChainTest, KeysThatOnlyLookLikeAPartsGoToTheTitlesScripts) {
    const Map labels{{"fontSize", 0.1}, {"labels", List{Map{}}}, {"answer", alwaysRight({{"enFlagID", 9}})}};
    // The second value tells whether the chain goes on to the area's flag. It does for names that
    // no part claims, such as pattern_1 and switches_1. The bare word pattern and switch_1, on a
    // back without switches, end it, while a missing label does not.
    const std::pair<const char*, bool> cases[] = {
        {"pattern_1", true}, {"Pattern", true},   {"switches_1", true}, {"dragon_1", true},
        {"pattern", false},  {"switch_1", false}, {"label_5", true},
    };
    List areas;
    // The flags count from 1 and the buttons from 0, so pattern_1 is button 0 with flag 1 and
    // label_5 is button 6 with flag 7.
    for (int flag = 1; const auto& [name, goesOn] : cases)
        areas.push_back(Map{{"customActionKey", name}, {"enFlagID", flag++}});
    play({.backs = {{"1", Map{{"labelSupplements", labels}}}}, .touches = {{"1", buttons(areas)}}});
    const auto label = SupplementsManager::getInstance().countUpLabels.at(0)->getString();
    for (int button = 0; const auto& [name, goesOn] : cases) {
        SCOPED_TRACE(name);
        press({button++});
        EXPECT_EQ(isSet(static_cast<float>(button)), goesOn);
    }
    EXPECT_TRUE(isSet(9)) << "a label that is not there still has its answer checked";
    EXPECT_EQ(SupplementsManager::getInstance().countUpLabels.at(0)->getString(), label);
}

TEST_F(ChainTest, TwoSlotsThatSwapSoundOnce) {
    addBlankFrames({"a_1.png", "a_2.png", "b_1.png", "b_2.png"});
    const List slots{Map{{"name", "a"}, {"index", Map{{"default", 1}}}},
                     Map{{"name", "b"}, {"index", Map{{"default", 2}}}}};
    play({.backs = {{"1", Map{{"orderSprites", Map{{"sprites", slots}, {"playSE", "pop.mp3"}}}}}},
          .touches = {{"1", buttons({key("order_0"), key("order_1")})}}});
    // The first tap lifts slot 0, and the recorder starts after it, so what is heard belongs to
    // the swap made by the second tap: a goes from 1 to 2 and b from 2 to 1, with one sound for
    // both.
    press({0});
    SoundRecorder sounds;
    press({1});
    EXPECT_THAT(sounds.take(), ElementsAre("pop.mp3"));
    const auto& parts = SupplementsManager::getInstance().orderSprites;
    EXPECT_EQ(parts.at(0)->getIndex(), 2);
    EXPECT_EQ(parts.at(1)->getIndex(), 1);
    for (const auto& part : parts)
        EXPECT_FLOAT_EQ(part->getBoundingBox().size.width, stage->room->getContentSize().width) << "it covers the view";
}

TEST_F(ChainTest, SlotsTakeNoTouchWhileTheirSectionRefusesIt) {
    addBlankFrames({"a_1.png"});
    const Map slots{{"sprites", List{Map{{"name", "a"}, {"index", Map{{"default", 1}}}}}}, {"needItemID", 4}};
    play({.backs = {{"1", Map{{"orderSprites", slots}}}},
          .touches = {{"1", buttons({Map{{"customActionKey", "order_0"}, {"enFlagID", 1}}})}}});
    const auto& slot = *SupplementsManager::getInstance().orderSprites.at(0);
    press({0});
    EXPECT_FALSE(slot.getIsSelected());
    data.addNewItem(4);
    data.setSelectedItemID(4);
    press({0});
    EXPECT_TRUE(slot.getIsSelected());
    EXPECT_FALSE(isSet(1)) << "lifting a slot ends the chain";
}

TEST_F(ChainTest, APlacedPieceNeedsTheFlagsOfItsAnswerAndSoundsAsItLands) {
    addBlankFrames({"a.png", "b.png"});
    const Map piece{{"name", "a.png"}, {"x", 0.2},         {"y", 0.2},          {"end_x", 0.7},
                    {"end_y", 0.7},    {"end_width", 0.2}, {"end_height", 0.2}, {"end_filename", "b.png"}};
    // The answer has no passcode, just a flag it needs and a flag it gives, so flag 9 by itself
    // decides whether the same drag is accepted.
    const Map section{
        {"sprites", List{piece}}, {"playSE", "pop.mp3"}, {"answer", Map{{"needFlagIDs", List{9}}, {"enFlagID", 2}}}};
    play({.backs = {{"1", Map{{"dragSprites", section}}}},
          .touches = {{"1", List{Map{{"width", 0.4}, {"height", 0.4}, {"customActionKey", "drag_0"}}}}}});
    const auto& dragged = *SupplementsManager::getInstance().dragSprites.at(0);
    SoundRecorder sounds;
    drag({pointAt({0.2f, 0.2f}), pointAt({0.8f, 0.8f})});
    settle();
    EXPECT_EQ(dragged.getPosition(), dragged.getDefaultPosition());
    EXPECT_THAT(sounds.take(), IsEmpty());
    EXPECT_EQ(stage->room->getChildByName("b.png"), nullptr);

    data.setEnableFlag(9);
    drag({pointAt({0.2f, 0.2f}), pointAt({0.8f, 0.8f})});
    settle();
    EXPECT_THAT(sounds.take(), ElementsAre("pop.mp3"));
    EXPECT_TRUE(isSet(2));
    // The placed piece is not removed, only made transparent; b.png is shown by another sprite.
    EXPECT_EQ(dragged.getOpacity(), 0);
    // The new sprite is found by the frame it shows. It stands at the centre of the view and not
    // at the piece's end point of 0.7.
    const auto placed = std::ranges::find_if(stage->room->getChildren(), [](const auto& child) {
        const auto* sprite = dynamic_cast<Sprite*>(child.get());
        return sprite && sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName("b.png");
    });
    ASSERT_NE(placed, stage->room->getChildren().end());
    EXPECT_EQ((*placed)->getPosition(), stage->room->getContentSize().center());
}

TEST_F(ChainTest, ADialFlashesAsItTurnsAndAHiddenOneDoesNotTurn) {
    addBlankFrames({"a.png", "lit.png"});
    const List dials{Map{{"name", "a.png"}, {"angle", 90}, {"flashFileName", "lit.png"}},
                     Map{{"name", "a.png"}, {"angle", 90}, {"needFlagID", 9}}};
    play({.backs = {{"1", Map{{"rotateSprites", Map{{"sprites", dials}}}}}},
          .touches = {{"1", buttons({key("rotate_0"), Map{{"customActionKey", "rotate_1"}, {"enFlagID", 1}}})}}});
    // Tapped without settling, so that the flash can be seen on the way: at 0.05 seconds it is
    // fully shown, and at 0.15 it is transparent though its node is still held here.
    tapButton(0);
    wait(0.05);
    const auto flash = stage->room->getChildByName("lit.png");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getOpacity(), 255);
    wait(0.1);
    EXPECT_EQ(flash->getOpacity(), 0) << "it is held for a tenth of a second";
    settle();

    press({1});
    EXPECT_EQ(SupplementsManager::getInstance().rotateSprites.at(1)->getIndex(), 0);
    EXPECT_FALSE(isSet(1));
}

TEST_F(ChainTest, ASliderOrAnInputWithoutAnAnswerEndsItsChainWhereASwitchGoesOn) {
    const List track{Map{{"x", 0.1}}, Map{{"x", 0.9}}};
    play(
        {.backs = {{"1", Map{{"sliderSprites", Map{{"sprites", List{Map{{"name", "item.png"}, {"positions", track}}}}}},
                             {"switchSprites", levers()},
                             {"useInput", Map{{"defaultAdd", 1}}}}}},
         .touches = {{"1", buttons({Map{{"customActionKey", "slider_0"}, {"enFlagID", 1}},
                                    Map{{"customActionKey", "switch_0"}, {"enFlagID", 2}},
                                    Map{{"customActionKey", "input_1"}, {"enFlagID", 3}}})}}});
    // None of the three sections has an answer. The slider still moves to its second position, but
    // of the three only the switch lets its area set the flag. The input leaves nothing in the
    // passcode either.
    press({0, 1, 2});
    EXPECT_EQ(SupplementsManager::getInstance().sliderSprites.at(0)->getPosIndex(), 1);
    EXPECT_FALSE(isSet(1));
    EXPECT_TRUE(isSet(2));
    EXPECT_FALSE(isSet(3));
    EXPECT_EQ(AnswerManager::getInstance().getPasscode(), "");
}

TEST_F(ChainTest, AnInputFlashesThePictureNamedForItsBack) {
    addBlankFrames({"sup_1_0.png", "sup_1_1.png"});
    // The sprites carry no names, so the picture's name comes from the back and the input: input 1
    // on back 1 shows sup_1_1.png. One entry cannot meet the answer 99, and the 1 stays in the
    // passcode.
    const Map section{{"sprites", List{Map{}, Map{}}}, {"answer", Map{{"answer", "99"}}}};
    play({.backs = {{"1", Map{{"useInput", section}}}}, .touches = {{"1", buttons({key("input_1")})}}});
    tapButton(0);
    wait(0.05);
    EXPECT_NE(stage->room->getChildByName("sup_1_1.png"), nullptr);
    settle();
    EXPECT_EQ(AnswerManager::getInstance().getPasscode(), "1");
}

TEST_F(ChainTest, APieceWithoutAnAnswerStaysWhereItIsDroppedAndEndsTheChain) {
    addBlankFrames({"a.png"});
    // The piece has an end area, but without an answer in its section the drop neither sends it
    // back nor lets the area set its flag.
    const Map piece{{"name", "a.png"},  {"x", 0.2},     {"y", 0.2},         {"end_x", 0.7},
                    {"end_width", 0.2}, {"end_y", 0.7}, {"end_height", 0.2}};
    play({.backs = {{"1", Map{{"dragSprites", Map{{"sprites", List{piece}}}}}}},
          .touches = {
              {"1", List{Map{{"width", 0.4}, {"height", 0.4}, {"customActionKey", "drag_0"}, {"enFlagID", 1}}}}}});
    const auto& dragged = *SupplementsManager::getInstance().dragSprites.at(0);
    drag({pointAt({0.2f, 0.2f}), pointAt({0.8f, 0.8f})});
    settle();
    EXPECT_NE(dragged.getPosition(), dragged.getDefaultPosition());
    EXPECT_FALSE(isSet(1));
}

TEST_F(ChainTest, AnInputGoesInOnceWhereItsSectionSaysSoByDefaultUnlessItsTypeSaysOtherwise) {
    // The taps of these cases cannot reach 9999, so no right answer comes between the entries.
    const auto input = [](Map section) {
        section.set("answer", Map{{"answer", "9999"}});
        return section;
    };
    // With defaultAdd 2 a repeated input is refused, and addType 1 allows it again. In the last
    // case the inputs are 1, 0, 10 and 10: the first 10 adds A, giving 10A, and the second is
    // refused because A is there. Looking for the text 10 would have refused the first one too.
    const struct {
        Map section;
        std::vector<int> taps;
        const char* entered;
    } cases[] = {
        {input({{"defaultAdd", 2}}), {0, 0}, "1"},
        {input({{"defaultAdd", 2}, {"addType", 1}}), {0, 0}, "11"},
        {input({}), {0, 0}, "11"},
        // Ten is entered as "A", and it is that letter which tells whether it is in already.
        {input({{"addType", 2}}), {0, 1, 2, 2}, "10A"},
    };
    for (const auto& [section, taps, entered] : cases) {
        SCOPED_TRACE(ValueHelper::getDumpString(section));
        play({.backs = {{"1", Map{{"useInput", section}}}},
              .touches = {{"1", buttons({key("input_1"), key("input_0"), key("input_10")})}}});
        for (const int button : taps)
            press({button});
        EXPECT_EQ(AnswerManager::getInstance().getPasscode(), entered);
    }
}

TEST_F(ChainTest, AnInputThatIsInAlreadyEndsItsChain) {
    // The first press makes the answer right, and its area goes on to flag 1. The 1 stays entered
    // after that, so the second area is stopped before it reaches flag 2.
    const Map section{{"addType", 2}, {"answer", Map{{"answer", "1"}}}};
    play({.backs = {{"1", Map{{"useInput", section}}}},
          .touches = {{"1", buttons({Map{{"customActionKey", "input_1"}, {"enFlagID", 1}},
                                     Map{{"customActionKey", "input_1"}, {"enFlagID", 2}}})}}});
    press({0, 1});
    EXPECT_TRUE(isSet(1));
    EXPECT_FALSE(isSet(2));
}

TEST_F(ChainTest, TheRoomFillsItsRectangleAndKeepsItsWidthWhenItsBackChangesInPlace) {
    play({.touches = {{"1", buttons({Map{{"warpID", 4}, {"replaceType", 0}}})}}});
    addBlankFrames({data.getBackName(4)}, {100, 100});
    // The rectangle is given by centre and size, so its left edge is 300 - 200 = 100 and its
    // bottom 400 - 150 = 250. Scales of 2 and 1 mean a picture of 200 by 300, stretched separately
    // in each direction.
    const auto room = MainSprite::create({{300, 400}, {400, 300}});
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getScaleX(), 2);
    EXPECT_EQ(room->getScaleY(), 1);
    EXPECT_EQ(room->getBoundingBox(), (Rect{{100, 250}, {400, 300}}));

    press({0});
    ASSERT_EQ(data.getNowBack(), 4);
    // The new picture is square, so the height follows from the kept width of 540 and not from the
    // room's former box.
    EXPECT_EQ(stage->room->getBoundingBox().size, (Size{540, 540}));
}

TEST_F(ChainTest, TheRoomCanHoldTouchesOffForAWhile) {
    play({});
    int calls = 0;
    // The blocker is looked for at 0.45 and 0.55 seconds, just before and just after the half
    // second, and it is gone once the callback has run.
    stage->room->delayAndCallBack(0.5f, [&calls] { ++calls; });
    wait(0.45);
    EXPECT_NE(scene().getChildByName(kTouchBlockerName), nullptr);
    EXPECT_EQ(calls, 0);
    wait(0.1);
    EXPECT_EQ(scene().getChildByName(kTouchBlockerName), nullptr);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace ombrel
