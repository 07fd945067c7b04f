/*
 * Plays the main scene by scripted presses, posted events and direct changes to the shared game
 * data, then checks the node tree, the data, the sounds and the calls made to the host. Most tests
 * begin in a play scene that the fixture has already started, while the last fixture begins at the
 * launch to hear the scene come in. Layout follows the host's answers, so those are set before a
 * scene is created. Time is moved on by the player: animations need frames or waits, and long
 * pauses are made by advancing its clock.
 */
#include "core/common.h"
#include "core/events.h"
#include "core/setting_data_manager.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/listeners.h"
#include "engine/render/sprite_frame_cache.h"
#include "interaction/pop_up_layer.h"
#include "screens/description_layer.h"
#include "screens/fittings.h"
#include "screens/game_scene.h"
#include "screens/ombrel_alert.h"
#include "screens/screens_test.h"
#include "screens/side_bar_layer.h"
#include "screens/top_menu_sprite.h"
#include "screens/under_menu_sprite.h"
#include "supplements/supplements_manager.h"
#include "support/host_recorder.h"
#include "support/sound_recorder.h"
#include "ui/ks_slider.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlaySceneTest : public ScreensTest {
protected:
    // The tests count on start() leaving the play scene at back 1 with no layer open.
    void SetUp() override { start(); }

    // A bounding box is given in the parent's space, so the parent converts it. Both corners are
    // converted, because a scaled parent changes the size as well as the place. The node must have
    // a parent.
    static Rect worldBoxOf(const Node& node) {
        const Rect box = node.getBoundingBox();
        const Node& parent = *node.getParent();
        return Rect::between(parent.convertToWorldSpace(box.origin),
                             parent.convertToWorldSpace(box.origin + box.size.at(1, 1)));
    }

    // Counts direct children of the scene. While one back gives way to another there are two room
    // views, and at rest there must be one.
    static auto countRoomViews() {
        return std::ranges::count_if(scene().getChildren(),
                                     [](const NodePtr& child) { return dynamic_cast<MainSprite*>(child.get()); });
    }
};

TEST_F(PlaySceneTest, RebuildingTheItemStripLetsGoOfTheOldBoxes) {
    data.addNewItem(1);
    // Weak pointers, since a shared one held by the test would itself keep the old box alive. The
    // pointer that findButton returns is gone at the end of the statement.
    const std::weak_ptr<Node> box = screen::findButton("itemBox_1");
    ASSERT_FALSE(box.expired()) << "no box for item 1";
    ASSERT_FALSE(box.lock()->getChildren().empty()) << "the box of item 1 is empty";
    // The picture is watched apart from its box, as something else could still hold it after the
    // box is gone.
    const std::weak_ptr<Node> image = box.lock()->getChildren().front();
    // A new item rebuilds the whole strip, item 1's box included; the last check finds the box
    // that took its place.
    data.addNewItem(2);
    EXPECT_TRUE(box.expired());
    EXPECT_TRUE(image.expired());
    EXPECT_TRUE(screen::findButton("itemBox_1"));
}

TEST_F(PlaySceneTest, OneItemIsSelectedAtATimeAndNoneWhileTheSideBarIsOpen) {
    for (const int item : {1, 77, 2}) // the title lacks 77
        data.addNewItem(item);
    // Item 1 is tapped twice but not twice in a row. A second tap on the selected item would open
    // its close-up, and here no layer may open.
    play("select 1; select 2; select 1");
    EXPECT_EQ(data.getSelectedItemID(), 1);
    EXPECT_THAT(layers(), IsEmpty());
    SoundRecorder sounds;
    play("press setting_title.png; settle");
    // Throws away the sounds of the bar's opening, so that the check at the end hears just the
    // taps that follow.
    sounds.take();
    play("select 2");
    EXPECT_EQ(data.getSelectedItemID(), 1);
    // The tapped box must also look unselected, for a toggle that had flipped by itself would
    // disagree with the data.
    EXPECT_EQ(std::dynamic_pointer_cast<MenuItemToggle>(screen::findButton("itemBox_2"))->getSelectedIndex(), 0U);
    // Item 1 is still selected, so without the open bar this tap would show its close-up.
    play("select 1");
    EXPECT_EQ(data.getSelectedItemID(), 1);
    EXPECT_THAT(layers(), IsEmpty());
    EXPECT_THAT(sounds.take(), IsEmpty());
}

TEST_F(PlaySceneTest, AnItemWithoutAPictureHasABlankBoxThatWorksLikeAnyOther) {
    // Item 3 is received first and its box must stand further left: the strip follows the order of
    // receiving, not the numbers.
    for (const int item : {3, 1})
        data.addNewItem(item);
    ASSERT_TRUE(screen::findButton("itemBox_3"));
    EXPECT_LT(screen::findButton("itemBox_3")->getPosition().x, screen::findButton("itemBox_1")->getPosition().x);
    play("select 3");
    EXPECT_EQ(data.getSelectedItemID(), 3);
    // Selecting 1 in between makes the next tap on 3 a plain selection, and the tap after that the
    // one that opens the close-up.
    play("select 1; select 3; select 3; settle");
    EXPECT_THAT(layers(), ElementsAre("PopUpLayer"));
    EXPECT_EQ(data.getShowingItemID(), 3);
}

TEST_F(PlaySceneTest, ABackShownWithoutATransitionPlaysItsSound) {
    SoundRecorder sounds;
    // Replaces the title's backs for this test, so that back 2 has a sound to play as it is shown.
    data.setDevelopPlistMapWithKey({{title_files::kBacks, {{"1", Map{}}, {"2", Map{{"playSE", "camera.mp3"}}}}}});
    data.setNowBack(2, ReplaceType::None);
    EXPECT_THAT(sounds.take(), testing::Contains("camera.mp3"));
}

TEST_F(PlaySceneTest, TheRoomFeelsAShakeOnlyWhileThePlaySceneLives) {
    data.setDevelopPlistMapWithKey(
        {{title_files::kBacks, {{"1", Map{{"shakeMap", Map{{"warpID", 2}}}}}, {"2", Map{}}}}});
    // Back 1 is set again after its data was replaced, so that the room shown is one with a shake
    // to answer.
    data.setNowBack(1, ReplaceType::None);
    play("shake; settle; expect back 2");
    play("press setting_title.png; settle; press home.png; settle; press YES; settle; expect scene TitleScene");
    int samples = 0;
    // The title scene gets a listener of its own. That it hears nothing shows that the samples
    // themselves have stopped, not merely that the room's listener went away with its scene.
    scene().addListener({.onAcceleration = [&](const Acceleration&) { ++samples; }});
    EventDispatcher::getInstance().shake();
    EXPECT_EQ(samples, 0);
}

TEST_F(PlaySceneTest, AnArrowThatLeadsToNoBackDoesNothing) {
    play("press arrow_left; settle; expect back 1");
    EXPECT_FALSE(screen::findButton("arrow_center"));
    // A press that leads nowhere must leave no trace in the flags either. The press on the right
    // arrow afterwards shows that the bar still works.
    EXPECT_EQ(data.getTemporaryFlag("left").asInt(), 0);
    play("press arrow_right; settle; expect back 2");
}

// An arrow plays its own sound when it has one, and the bar's otherwise, once it has moved.
TEST_F(PlaySceneTest, AnArrowPlaysItsOwnSoundOrElseTheBars) {
    SoundRecorder sounds;
    // take() empties the recorder, so each call reports what was heard since the last one. Sounds
    // other than the two in question are dropped, and the order is kept.
    const auto arrowSounds = [&] {
        std::vector<std::string> heard;
        for (auto& sound : sounds.take())
            if (sound == "cha.mp3" || sound == "camera.mp3")
                heard.push_back(std::move(sound));
        return heard;
    };
    play("press arrow_right; settle; expect back 2");
    EXPECT_THAT(arrowSounds(), ElementsAre("cha.mp3"));
    data.setDevelopPlistMapWithKey(
        {{title_files::kBacks,
          {{"1", Map{}}, {"2", Map{{"arrow_center", Map{{"warpID", 1}, {"playSE", "camera.mp3"}}}}}}}});
    // The bar has already read its arrows for back 2, so it must load again to learn of the new
    // sound.
    screen::findTopmost<UnderMenuSprite>()->loadData();
    play("press arrow_center; settle; expect back 1");
    EXPECT_THAT(arrowSounds(), ElementsAre("camera.mp3"));
}

// Without its own buttons the bar has nothing to point at but its centre arrow.
TEST_F(PlaySceneTest, PointingAtALowerButtonThatIsNotThereDoesNothing) {
    for (const int index : {0, 1})
        EventDispatcher::getInstance().postEvent(events::kPointAtUnderBar, index);
    // Two seconds give a pointer time to appear. The single child left in the bar shows that
    // neither event added one.
    player->wait(2);
    EXPECT_EQ(screen::findTopmost<UnderMenuSprite>()->getChildren().size(), 1U);
}

TEST_F(PlaySceneTest, APlayerWhoIsStuckIsOfferedTheHintsOnceInsteadOfAMove) {
    // Just over five minutes without progress, by which time the offer is due.
    player->getClock().advance(301);
    // The press is used up by the offer, so the room stays at back 1. After the layer is closed
    // the same press moves on, as the offer is not made again.
    play("press arrow_right; settle; expect back 1");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    play("back; settle; press arrow_right; settle; expect back 2");
}

TEST_F(PlaySceneTest, ChangesOfBackThatOverlapLeaveOneRoomViewInItsPlace) {
    ASSERT_TRUE(GameScene::findMainSprite()) << "no room view";
    const Vec2 place = GameScene::findMainSprite()->getPosition();
    using enum ReplaceType;
    // The second change comes 0.05 seconds into the first, well inside even the shortest fade of
    // 0.15. The last pair cuts a running fade short with a change that takes no time.
    for (const auto& [first, second] : {std::pair{SlowFade, Fade}, {SlideFromLeft, SlideFromRight}, {Fade, None}}) {
        data.setNowBack(2, first);
        player->wait(0.05);
        data.setNowBack(1, second);
        player->settle();
        EXPECT_EQ(countRoomViews(), 1);
        ASSERT_TRUE(GameScene::findMainSprite()) << "no room view";
        // A slide that was broken off could leave the view beside its place, and a fade could
        // leave it half transparent, so both are checked along with the number of views.
        EXPECT_NEAR((GameScene::findMainSprite()->getPosition() - place).length(), 0, 0.01);
        EXPECT_EQ(GameScene::findMainSprite()->getOpacity(), 255);
    }
}

TEST_F(PlaySceneTest, EachChangeOfBackFadesOrSlidesTheViewsItsOwnWayAndForItsOwnTime) {
    ASSERT_TRUE(GameScene::findMainSprite()) << "no room view";
    const Vec2 place = GameScene::findMainSprite()->getPosition();
    const float width = scene().getContentSize().width;
    using enum ReplaceType;
    const struct {
        ReplaceType type;
        // In seconds. The test samples at half of it and again 0.01 past its end.
        double duration;
        /// Halfway through, in widths from the view's place.
        float newShift;
        // A slide from the left has the new view half a width to the left at halftime, and the old
        // one pushed half a width to the right.
        float oldShift;
        int newOpacity;
    } cases[] = {
        {Fade, 0.15, 0, 0, 128},
        {SlowFade, 0.5, 0, 0, 128},
        {SlideFromLeft, 0.2, -0.5f, 0.5f, 255},
        {SlideFromRight, 0.2, 0.5f, -0.5f, 255},
    };
    int back = 1;
    for (const auto& [type, duration, newShift, oldShift, newOpacity] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // Held as a shared pointer, so the old view can still be asked for its parent once the
        // scene has dropped it.
        const auto oldView = GameScene::findMainSprite();
        // 3 - back swaps 1 and 2, so each case really changes the back: 2, 1, 2, 1.
        data.setNowBack(back = 3 - back, type);
        const auto newView = GameScene::findMainSprite();
        ASSERT_TRUE(newView) << "no room view";
        ASSERT_NE(newView, oldView);
        player->frame(0); // an action starts on the frame after it is run
        player->frame(duration / 2);
        EXPECT_NEAR(newView->getPosition().x - place.x, newShift * width, 1);
        EXPECT_NEAR(oldView->getPosition().x - place.x, oldShift * width, 1);
        EXPECT_NEAR(newView->getOpacity(), newOpacity, 3);
        // The old view stays opaque under the one that fades in; if both faded, the background
        // would shine through halfway.
        EXPECT_EQ(oldView->getOpacity(), 255);
        EXPECT_TRUE(oldView->getParent());
        // The extra 0.01 carries the action past its end despite rounding, so the old view must be
        // gone and the new one exactly in place.
        player->frame(duration / 2 + 0.01);
        EXPECT_FALSE(oldView->getParent());
        EXPECT_EQ(newView->getPosition(), place);
        EXPECT_EQ(newView->getOpacity(), 255);
    }
}

TEST_F(PlaySceneTest, AskingForTheSideBarWhileItIsOpenClosesItWhicheverSideIsAskedFor) {
    // One event serves for opening and closing: what it does depends on whether a bar is open when
    // it arrives.
    const auto post = [](SideBarType type) {
        EventDispatcher::getInstance().postEvent(events::kShowSideBar, static_cast<int>(type));
    };
    post(SideBarType::Right);
    player->settle();
    const auto bar = screen::findTopmost<SideBarLayer>();
    ASSERT_TRUE(bar) << "no side bar opened";
    EXPECT_EQ(bar->getSideBarType(), SideBarType::Right);
    EXPECT_TRUE(data.getIsShowingSideBar());
    // Over the room view, under the top bar.
    ASSERT_TRUE(GameScene::findMainSprite() && screen::findTopmost<TopMenuSprite>()) << "no room view or top bar";
    EXPECT_GT(bar->getLocalZOrder(), GameScene::findMainSprite()->getLocalZOrder());
    EXPECT_LT(bar->getLocalZOrder(), screen::findTopmost<TopMenuSprite>()->getLocalZOrder());

    // The right bar is open at first. Asking for the left closes it, asking again opens the left
    // one, and asking for the right closes that. Both closings thus name the other side.
    for (const auto type : {SideBarType::Left, SideBarType::Right}) {
        post(type);
        player->settle();
        EXPECT_FALSE(data.getIsShowingSideBar());
        EXPECT_FALSE(screen::findTopmost<SideBarLayer>());
        post(SideBarType::Left);
        player->settle();
        EXPECT_TRUE(data.getIsShowingSideBar());
    }
}

TEST_F(PlaySceneTest, TheBarsTakeATenthOfTheHeightBetweenTheBannersOnAPhoneAndMoreOnATablet) {
    HostRecorder host; // its banner is 75 points high, and so is the strip kept for it below
    const Size window = scene().getContentSize();
    // A window 1000 high leaves 850 between the two strips, which makes the bars 85 high on a
    // phone and 102 on a tablet.
    const float between = window.height - 2 * 75;
    for (const auto& [tablet, share] : {std::pair{false, 0.1f}, {true, 0.12f}}) {
        SCOPED_TRACE(tablet);
        host.answer("NativeBridge.isTablet", tablet);
        // A new scene for each answer, since the bars are measured as the scene is created.
        // Creating it also renews the rectangles in the shared data that are read below.
        const auto play = GameScene::create();
        const float height = share * between;
        const auto top = std::ranges::find_if(play->getChildren(), [](const NodePtr& child) {
            return dynamic_cast<TopMenuSprite*>(child.get()) != nullptr;
        });
        ASSERT_NE(top, play->getChildren().end());
        EXPECT_NEAR((*top)->getContentSize().height, height, 0.01);
        EXPECT_NEAR((*top)->getPosition().y, window.height - height / 2, 0.01);
        EXPECT_EQ(data.getUnderSpriteRect(), (Rect{{0, 75}, {window.width, height}}));
        const float roomHeight = 1.5f * window.width; // centred between the banners
        // With equal strips above and below, the middle between them is the window's own: 75 +
        // (height - 150) / 2 = height / 2.
        EXPECT_EQ(data.getMainSpriteRect(), (Rect{{0, 75 + (between - roomHeight) / 2}, {window.width, roomHeight}}));
    }
}

TEST_F(PlaySceneTest, TheCameraTakesNoPhotoWhileTheSideBarSlidesInOrSwapsItsPanels) {
    SoundRecorder sounds;
    // take() empties the recorder, so each count covers the time since the count before.
    const auto countShots = [&] { return std::ranges::count(sounds.take(), "camera.mp3"); };
    // After 0.03 seconds the bar is still sliding in. The press must make neither a sound nor a
    // photo.
    play("press setting_title.png; wait 0.03; press camera.png");
    EXPECT_EQ(countShots(), 0);
    EXPECT_THAT(data.getShowingPhotoIDs(), IsEmpty());

    play("settle; press camera.png");
    EXPECT_EQ(countShots(), 1);
    EXPECT_THAT(data.getShowingPhotoIDs(), ElementsAre(1));
    // The shot swaps the panel for a new one, which takes half a second.
    play("wait 0.4; press camera.png");
    // At 0.4 seconds after the shot the panels are still changing, so the press is refused. A
    // tenth later the half second is over and the next one counts.
    EXPECT_EQ(countShots(), 0);
    play("wait 0.1; press camera.png");
    EXPECT_EQ(countShots(), 1);
}

TEST_F(PlaySceneTest, AShotGoesIntoTheCameraAlbumAlsoWhenTheOtherAlbumWasShown) {
    // With a photo in the secondary album and none in the camera's, the bar opens on the secondary
    // one. The shot then has to change the album as well as add to it.
    data.addPhotoID(2, PhotoType::Secondary);
    play("press setting_title.png; settle");
    EXPECT_EQ(data.getPhotoType(), PhotoType::Secondary);
    EXPECT_THAT(data.getShowingPhotoIDs(), ElementsAre(2));
    play("press camera.png; settle");
    EXPECT_EQ(data.getPhotoType(), PhotoType::Camera);
    EXPECT_THAT(data.getShowingPhotoIDs(), ElementsAre(1));
    // The other album keeps just its own photo: the shot was not put into both.
    EXPECT_THAT(data.getPhotoIDs(PhotoType::Secondary), ElementsAre(2));
}

TEST_F(PlaySceneTest, PlayTimeCountsOnlyWhileTheGameIsInTheForeground) {
    const auto playTime = [&] { return data.getRecordData(RecordType::StopTiming).asInt(); };
    // Going to the background brings the recorded time up to date, so this first time gives the
    // value to count from.
    play("background");
    const int before = playTime();
    player->getClock().advance(50);
    play("foreground");
    player->getClock().advance(100);
    play("background");
    // The 50 seconds in the background are left out: from 10 recorded seconds the result must be
    // 110, not 160.
    EXPECT_NEAR(playTime(), before + 100, 1);
}

TEST_F(PlaySceneTest, ASideBarThatIsClosedTwiceCallsBackOnce) {
    int closings = 0;
    const auto bar = SideBarLayer::create(SideBarType::Left, [&] { ++closings; });
    scene().addChild(bar, 1);
    // Lets the bar finish sliding in, so that the closing starts from rest.
    player->wait(0.5);
    bar->close();
    // The tap and the second close() come before the bar has been given time to leave, so they
    // meet a closing that is already under way.
    player->tap(Vec2{400, 100});
    bar->close();
    player->wait(0.5);
    EXPECT_EQ(closings, 1);
    // The test still holds the bar, so its removal shows in the missing parent and not in the
    // pointer.
    EXPECT_FALSE(bar->getParent());
}

TEST_F(PlaySceneTest, PanelsSwappedInAHurryComeToRestAndTheHiddenOneTakesNoTouches) {
    play("press setting_title.png; settle; press gear.png; settle");
    const auto slider = screen::findTopmost<KSSlider>();
    ASSERT_TRUE(slider && !slider->getChildren().empty()) << "no volume slider with a thumb";
    // The thumb is the slider's last child. Its place is noted while the settings panel is at
    // rest, because both drags below aim at this spot.
    const Vec2 thumb = slider->convertToWorldSpace(slider->getChildren().back()->getPosition());
    // Dragging 500 to the left takes the thumb past the slider's low end, so a slider that feels
    // the drag ends at volume 0.
    const std::vector<Vec2> turnDown{thumb, thumb - Vec2{500, 0}};

    play("press photo.png; wait 0.05; press gear.png; wait 0.2; press photo.png; settle");
    player->drag(turnDown);
    // The photo panel was asked for last, so the slider is hidden and the drag over its old place
    // must leave the volume alone.
    EXPECT_EQ(SettingDataManager::getInstance().getSeVolume(), 1);
    play("settle; press setting_title.png; settle; press gear.png; wait 0.25; press photo.png; press gear.png; "
         "settle");
    player->drag(turnDown);
    // This time the settings were asked for last, and the same drag must work. It also proves that
    // the drag before was aimed at the right spot.
    EXPECT_EQ(SettingDataManager::getInstance().getSeVolume(), 0);
}

TEST_F(PlaySceneTest, ThePanelAdStepsAsideForWhatCoversTheRoomAndComesBackAfter) {
    // A reference, so each look at it sees the panels shown at that moment.
    const auto& shown = SupplementsManager::getInstance().shownPanelIDs;
    data.addNewItem(1);
    const struct {
        const char* name;
        // A function rather than a script, because the close-up is also examined while it is open
        // and the hints need the clock moved first.
        std::function<void()> open;
        const char* close;
    } cases[] = {
        {"side bar", [&] { play("press setting_title.png; settle"); }, "press setting_title.png; settle"},
        {"close-up",
         [&] {
             play("select 1; select 1; settle");
             // It knows where the room view lies.
             const auto closeUp = screen::findTopmost<PopUpLayer>();
             const auto room = GameScene::findMainSprite();
             ASSERT_TRUE(closeUp && room);
             // The view's position serves directly as the corner of the rectangle, together with
             // its size as scaled on the screen.
             EXPECT_EQ(closeUp->getMainRect(), (Rect{room->getPosition(), room->getBoundingBox().size}));
         },
         "back; settle"},
        {"offered hints", [&] { player->getClock().advance(301), play("press arrow_right; settle"); }, "back; settle"},
    };
    for (const auto& [name, open, close] : cases) {
        SCOPED_TRACE(name);
        // Each case puts the ad up itself, so that it begins with exactly one whatever the case
        // before has done.
        SupplementsManager::getInstance().showPanel(*GameScene::findMainSprite());
        ASSERT_EQ(shown.size(), 1U);
        open();
        EXPECT_THAT(shown, IsEmpty());
        play(close);
        EXPECT_EQ(shown.size(), 1U);
        EXPECT_THAT(layers(), IsEmpty());
        EXPECT_FALSE(data.getIsShowingSideBar());
    }
}

TEST_F(PlaySceneTest, TheArrowsStandAtTheEndsAndInTheMiddleOfTheBottomBar) {
    std::map<std::string, Rect> arrows;
    Common::recursive(scene(), [&](Node& node) {
        // Arrows are collected by their names in the tree, not as buttons: the centre one is
        // counted too, although at back 1 findButton does not offer it.
        if (node.getName().starts_with("arrow_")) {
            const Rect box = node.getBoundingBox();
            const Vec2 low = node.getParent()->convertToWorldSpace(box.origin);
            arrows[node.getName()] =
                Rect::between(low, node.getParent()->convertToWorldSpace(box.origin + box.size.at(1, 1)));
        }
    });
    // Checked first, because reading a missing name from the map below would quietly add an empty
    // rectangle.
    ASSERT_EQ(arrows.size(), 3U);
    const Rect bar = data.getUnderSpriteRect();
    EXPECT_NEAR(arrows["arrow_left"].minX(), bar.minX(), 0.5);
    EXPECT_NEAR(arrows["arrow_center"].center().x, bar.center().x, 0.5);
    EXPECT_NEAR(arrows["arrow_right"].maxX(), bar.maxX(), 0.5);
    for (const auto& [name, box] : arrows)
        EXPECT_NEAR(box.center().y, bar.center().y, 0.5) << name;
    // Over every room view, also one that comes after it.
    data.setNowBack(2, ReplaceType::None);
    const auto under = screen::findTopmost<UnderMenuSprite>();
    ASSERT_TRUE(under && GameScene::findMainSprite()) << "no bottom bar or no room view";
    // Strictly greater, for with equal orders the view that was added later would be drawn over
    // the bar.
    EXPECT_GT(under->getLocalZOrder(), GameScene::findMainSprite()->getLocalZOrder());
}

TEST_F(PlaySceneTest, TheSettingsAboutButtonShowsTheLinksAndEachOpensItsPage) {
    HostRecorder host;
    play("press setting_title.png; settle; press gear.png; settle; press logo_icon.png; settle");
    EXPECT_TRUE(isOnScreen("INFORMATION"));
    play("press link_photos.png; settle");
    // Exactly one call with one argument, whatever the address may be.
    EXPECT_THAT(host.getArguments("NativeBridge.openUrl"), ElementsAre(testing::_));
}

TEST_F(PlaySceneTest, TheButtonsOfTheTopBarAndOfTheSettingsKeepToTheirPlaces) {
    const auto top = screen::findTopmost<TopMenuSprite>();
    ASSERT_TRUE(top) << "no top bar";
    // Bar and buttons have different parents, so their boxes can be compared just in world
    // coordinates.
    const Rect bar = worldBoxOf(*top);
    for (const char* picture : {"setting_title.png", "hint_icon.png"}) {
        SCOPED_TRACE(picture);
        const auto button = screen::findButton(picture);
        ASSERT_TRUE(button) << "no such button";
        const Rect box = worldBoxOf(*button);
        // Half a point of slack absorbs rounding in the conversion.
        EXPECT_GE(box.minY(), bar.minY() - 0.5f);
        EXPECT_LE(box.maxY(), bar.maxY() + 0.5f);
        EXPECT_GT(box.size.height, bar.size.height / 2);
    }

    // Each button of the settings has its name under it.
    play("press setting_title.png; settle; press gear.png; settle");
    for (const auto& [picture, key] :
         {std::pair{"support.png", "support"}, {"share.png", "share"}, {"logo_icon.png", "about"}}) {
        SCOPED_TRACE(picture);
        const auto button = screen::findButton(picture);
        // The name is looked for by its text over the whole scene, since a caption need not be a
        // child of its button.
        const auto name = screen::findTopmost([text = getMessage(key)](const Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            return label != nullptr && label->getString() == text;
        });
        ASSERT_TRUE(button && name) << "no such button, or no name";
        const Rect box = worldBoxOf(*button);
        const Rect caption = worldBoxOf(*name);
        EXPECT_NEAR(caption.center().x, box.center().x, 0.5);
        EXPECT_LE(caption.maxY(), box.minY() + 0.5f);
        // Together with the line above this bounds the gap: the caption begins below the button,
        // but less than its own height below.
        EXPECT_GT(caption.maxY(), box.minY() - caption.size.height);
        // A name, not a heading: well under half the height of its button.
        EXPECT_LT(caption.size.height, 0.45f * box.size.height);
        // The cast to a reference cannot fail here, as the search above accepted nothing but
        // labels.
        EXPECT_EQ(dynamic_cast<const Label&>(*name).getTextColor(), withAlpha(colors::kGold));
    }
}

TEST_F(PlaySceneTest, AnInterstitialIsAskedForAtMostOnceAMinute) {
    HostRecorder host;
    // The first 61 seconds make an earlier request irrelevant, so the first call asks. One second
    // later nothing is asked, and after 61 more it is asked again: two requests for three calls.
    for (const double pause : {61, 1, 61}) {
        player->getClock().advance(pause);
        GameScene::showIS();
    }
    EXPECT_EQ(host.getArguments("InterstitialBridge.showIS").size(), 2U);
}

TEST_F(PlaySceneTest, AFingerThatRestsWhileTheQuitQuestionOpensActsOnNothingBeneathIt) {
    data.addNewItem(1);
    play("select 1"); // so that its box, tapped again, opens the close-up
    // Places are looked up before any question covers the screen. A missing button gives an empty
    // value, which fails its own case in the loop instead of crashing here.
    const auto middleOf = [](const char* name) {
        const auto button = screen::findButton(name);
        return button ? std::optional(screen::centerOf(*button)) : std::nullopt;
    };
    const struct {
        const char* what;
        std::optional<Vec2> place;
    } cases[] = {
        {"the menu button", middleOf("setting_title.png")},
        {"an item box", middleOf("itemBox_1")},
        {"the room's first item", player->locate(Player::Area::Room, {0.25f, 0.5f})},
    };
    auto& events = EventDispatcher::getInstance();
    for (const auto& [what, place] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(place) << "not on the screen";
        // The finger goes down on the button, the question opens while it rests there, and it is
        // lifted 0.05 seconds later. That release must not count as a tap on what lies beneath.
        events.beginTouch(1, *place);
        player->frame();
        play("back; wait 0.05");
        events.endTouch(1, *place);
        play("settle");
        // The question alone, on top of everything, and the next tap is its own.
        EXPECT_THAT(layers(), ElementsAre("OmbrelAlert"));
        // layers() does not list the side bar, so it has to be looked for separately.
        EXPECT_FALSE(screen::findTopmost<SideBarLayer>());
        EXPECT_FALSE(data.getIsShowingSideBar());
        EXPECT_EQ(data.getShowingItemID(), 0);
        // Both kinds are searched together, so that the one on top is found even if a side bar had
        // opened over the question.
        const auto topLayer = screen::findTopmost([](const Node& node) {
            return dynamic_cast<const BaseLayer*>(&node) || dynamic_cast<const SideBarLayer*>(&node);
        });
        EXPECT_TRUE(topLayer && dynamic_cast<const OmbrelAlert*>(topLayer.get()));
        // One tap must be enough to close the question, and it must not reach the room or the bars
        // behind it.
        play("tap 0.5 0.9; settle");
        EXPECT_THAT(layers(), IsEmpty());
        EXPECT_FALSE(screen::findTopmost<SideBarLayer>());
        for (int tries = 0; tries < 3 && (!layers().empty() || screen::findTopmost<SideBarLayer>()); ++tries)
            play("back; settle"); // so that one case's leftovers do not decide the next
    }
}

/// Runs from the launch, so that it hears what the play scene does as it comes in.
class PlaySceneEntryTest : public ScreensTest {
protected:
    // As a member it is already recording before the test body makes its first press.
    SoundRecorder sounds;
};

TEST_F(PlaySceneEntryTest, TheRoomsMusicStartsAsThePlaySceneComesInAndTheHowToPlayLiesAboveEverything) {
    // The music file is put where the data manager will look for it, before the scene comes in.
    // Any playable file will do, because the recorder tells sounds by name.
    const auto music =
        scratchDir() / "resources" / EscapeDataManager::getInstance().getSoundResourceDirWithFile("opening_1.mp3");
    std::filesystem::copy(resourcesDir() / "sounds/tap.mp3", music);
    play("settle; press START; settle");
    EXPECT_THAT(sounds.take(), testing::Contains("opening_1.mp3"));
    const auto pages = screen::findTopmost<DescriptionLayer>();
    ASSERT_TRUE(pages) << "no how-to-play on the first play";
    EXPECT_EQ(pages->getLocalZOrder(), 999);
    // Equal is allowed, since the pages are themselves among the scene's children.
    for (const auto& child : scene().getChildren())
        EXPECT_LE(child->getLocalZOrder(), 999);
}

TEST_F(PlaySceneTest, ARetriedGameWaitsAfreshBeforeItOffersTheHints) {
    // Enough to make the offer due in the game that is about to be dropped.
    player->getClock().advance(301);
    play("press setting_title.png; settle; press retry.png; settle; press YES");
    reach("EscapeLoadingScene");
    // The new game opens the how-to-play again, so it is skipped first. Reaching back 2 with the
    // first press shows that the waiting time began anew.
    play("settle; expect scene GameScene; press skip; settle; press arrow_right; settle; expect back 2");
    EXPECT_THAT(layers(), IsEmpty());
}

TEST_F(PlaySceneTest, FourBoardsOfWoodLieAlongTheUpperAndLowerEdgesOfTheRoomView) {
    const Size window = scene().getContentSize();
    // The room view is as wide as the window and its height follows from the aspect ratio; its
    // edges lie half of that above and below the middle.
    const float room = window.width * SupplementsManager::getAspectRatio();
    const auto wood = SpriteFrameCache::getInstance().getSpriteFrameByName("wood_back.png");
    std::vector<Vec2> places;
    for (const auto& child : scene().getChildren())
        if (const auto* board = dynamic_cast<const Sprite*>(child.get()); board && board->getSpriteFrame() == wood) {
            // Turned by 90 degrees, a board's length runs across the window, which is why the
            // width is taken from the bounding box and not from the content size.
            EXPECT_EQ(board->getRotation(), 90);
            EXPECT_NEAR(board->getBoundingBox().size.width, window.width / 2, 0.01) << "turned, it is half as wide";
            places.push_back(board->getPosition());
        }
    const float middle = window.height / 2;
    // Two boards, each half the window wide, cover an edge without a gap. In a window of 1000 by
    // 2000 with a ratio of 1.5 they are centred at x 250 and 750, and at y 1750 and 250.
    EXPECT_THAT(places, testing::UnorderedElementsAre(
                            Vec2{window.width / 4, middle + room / 2}, Vec2{3 * window.width / 4, middle + room / 2},
                            Vec2{window.width / 4, middle - room / 2}, Vec2{3 * window.width / 4, middle - room / 2}));
}

TEST_F(PlaySceneTest, AReplacedRoomViewBringsItsPanelAdBackOnceItHasComeIn) {
    const auto& shown = SupplementsManager::getInstance().shownPanelIDs;
    play("press arrow_right; settle; expect back 2; press arrow_center; settle; expect back 1");
    // Exactly one: none would mean that the ad was not brought back, and two that a replaced view
    // had left its own behind.
    EXPECT_EQ(shown.size(), 1U);
}

} // namespace
} // namespace ombrel
