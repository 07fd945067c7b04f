// The arrows of the play scene's bottom bar: which take a tap, and where and how they move.
#include "core/audio_manager.h"
#include "core/common.h"
#include "core/debug_manager.h"
#include "core/events.h"
#include "engine/action/actions.h"
#include "engine/audio/audio_player.h"
#include "engine/input/event_dispatcher.h"
#include "interaction/touch_manager.h"
#include "replay/screen.h"
#include "screens/game_scene.h"
#include "screens/screens_test.h"
#include "screens/under_menu_sprite.h"
#include "support/sound_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BottomBarTest : public ScreensTest {
protected:
    void SetUp() override { start(); }

    /// Gives the backs new records and has the bar read the current one.
    void setBacks(const Map& backs) {
        data.setDevelopPlistMapWithKey({{title_files::kBacks, backs}});
        const auto bar = screen::findTopmost<UnderMenuSprite>();
        ASSERT_TRUE(bar) << "no bottom bar";
        bar->loadData();
        bar->reloadArrows();
    }

    static Node* findArrow(const std::string& name) {
        Node* found = nullptr;
        Common::recursive(scene(), [&](Node& node) {
            if (node.getName() == name)
                found = &node;
        });
        return found;
    }
};

// Back 1 has no center arrow: its place takes no tap, not even the one that would offer the hints.
TEST_F(BottomBarTest, AHiddenArrowTakesNoTap) {
    Node* const center = findArrow("arrow_center");
    ASSERT_TRUE(center) << "no center arrow";
    EXPECT_EQ(center->getOpacity(), 0);
    player->getClock().advance(301);
    player->tap(screen::centerOf(*center));
    player->settle();
    EXPECT_THAT(layers(), IsEmpty());
    play("press arrow_right; settle; expect back 1");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
}

// An arrow shows for a key of the back's record whatever it holds; the other arrows hide and take no tap.
TEST_F(BottomBarTest, AnArrowShowsForItsKeyWhateverItsValue) {
    setBacks({{"1", Map{{"arrow_left", Map{}}, {"arrow_center", true}}}, {"2", Map{}}});
    EXPECT_EQ(screen::findTopmost<UnderMenuSprite>()->getDisplayedColor().a, 0) << "the bar itself shows";
    for (const auto& [name, shown] : {std::pair{"arrow_left", true}, {"arrow_center", true}, {"arrow_right", false}}) {
        SCOPED_TRACE(name);
        const auto* arrow = dynamic_cast<MenuItem*>(findArrow(name));
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->getOpacity(), shown ? 255 : 0);
        EXPECT_EQ(arrow->isEnabled(), shown);
    }
}

TEST_F(BottomBarTest, AnArrowTappedWhileATouchIsBeingHandledIsIgnored) {
    SoundRecorder sounds;
    TouchManager::getInstance().setIsManagingTouch(true);
    play("press arrow_right");
    player->wait(1); // the game does not settle while it handles a touch
    EXPECT_EQ(data.getNowBack(), 1);
    EXPECT_THAT(sounds.take(), IsEmpty());
    TouchManager::getInstance().setIsManagingTouch(false);
    play("press arrow_right; settle; expect back 2");
}

TEST_F(BottomBarTest, EachArrowMovesItsOwnWayUnlessItsEntrySaysOtherwise) {
    std::vector<int> types;
    const auto listener = EventDispatcher::getInstance().addEventListener(
        events::kWillChangeBack, [&](const Variant& type) { types.push_back(type.asInt()); });
    const struct {
        const char* arrow;
        Map entry;
        ReplaceType type;
    } cases[] = {
        {"arrow_left", {{"warpID", 2}}, ReplaceType::SlideFromLeft},
        {"arrow_center", {{"warpID", 2}}, ReplaceType::Fade},
        {"arrow_right", {{"warpID", 2}}, ReplaceType::SlideFromRight},
        {"arrow_right", {{"warpID", 2}, {"replaceType", 4}}, ReplaceType::SlowFade},
        {"arrow_left", {{"warpID", 2}, {"replaceType", 0}}, ReplaceType::None},
    };
    for (const auto& [arrow, entry, type] : cases) {
        SCOPED_TRACE(arrow);
        data.setNowBack(1, ReplaceType::None);
        player->settle();
        setBacks({{"1", Map{{arrow, entry}}}, {"2", Map{}}});
        types.clear();
        play("press " + std::string(arrow) + "; settle; expect back 2");
        EXPECT_THAT(types, ElementsAre(static_cast<int>(type)));
    }
    EventDispatcher::getInstance().removeListener(listener);
}

// Closing the hints that were offered starts the wait for the next offer anew.
TEST_F(BottomBarTest, ClosingTheOfferedHintsRestartsTheHintTimer) {
    player->getClock().advance(301);
    play("press arrow_right; settle");
    ASSERT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    player->getClock().advance(40);
    const auto opened = data.getEnFlagTime();
    play("back; settle");
    EXPECT_GT(data.getEnFlagTime(), opened);
    EXPECT_EQ(data.getEnFlagTime(), Common::getCurrentTimeStamp());
}

// A debug build never holds a stuck player's arrow back to offer the hints.
TEST_F(BottomBarTest, ADebugBuildOffersNoHintsOnAnArrow) {
    DebugManager::getInstance().init({.environment = BuildEnvironment::Debug});
    player->getClock().advance(301);
    play("press arrow_right; settle; expect back 2");
    EXPECT_THAT(layers(), IsEmpty());
    DebugManager::getInstance().init();
}

// What an arrow stops when it has moved: the effects that sound, the actions that run on the room view.
TEST_F(BottomBarTest, AnArrowStopsTheSoundsAndTheActionsItsEntryNames) {
    const struct {
        const char* key;
        bool soundStops;
        bool actionStops;
    } cases[] = {
        {"none", false, false},
        {"stopSE", true, false},
        {"stopAction", false, true},
    };
    for (const auto& [key, soundStops, actionStops] : cases) {
        SCOPED_TRACE(key);
        data.setNowBack(1, ReplaceType::None);
        player->settle();
        setBacks({{"1", Map{{"arrow_center", Map{{"warpID", 2}, {key, true}}}}}, {"2", Map{}}});
        const int sound = AudioManager::getInstance().playSE("tap.mp3", {.loop = true});
        ASSERT_GT(sound, 0);
        bool ran = false;
        GameScene::findMainSprite()->runAction(act::sequence({act::delay(0.05f), act::call([&] { ran = true; })}));
        play("press arrow_center; settle; expect back 2");
        EXPECT_EQ(AudioPlayer::getInstance().isPlaying(sound), !soundStops);
        EXPECT_EQ(ran, !actionStops);
        AudioManager::getInstance().stopAllSE();
    }
}

TEST_F(BottomBarTest, AnArrowThatMovesSetsItsTemporaryFlags) {
    const Map flag{{"key", "door"}, {"value", 3}};
    for (const auto& entry :
         {Map{{"warpID", 2}, {"setTemporaryFlag", flag}},
          Map{{"warpID", 2}, {"setTemporaryFlags", List{flag, Map{{"key", "lamp"}, {"value", 1}}}}}}) {
        SCOPED_TRACE(entry.has("setTemporaryFlag") ? "one" : "a list");
        data.setNowBack(1, ReplaceType::None);
        data.setTemporaryFlag("door", 0);
        player->settle();
        setBacks({{"1", Map{{"arrow_right", entry}}}, {"2", Map{}}});
        play("press arrow_right; settle; expect back 2");
        EXPECT_EQ(data.getTemporaryFlag("door").asInt(), 3);
    }
    EXPECT_EQ(data.getTemporaryFlag("lamp").asInt(), 1);
}

} // namespace
} // namespace ombrel
