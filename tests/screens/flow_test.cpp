/*
 * Plays through the game's screens with short scripts of taps, presses and waits, then checks
 * which scene, layers and saved data they led to. A script usually settles after a step, so that
 * the next one meets a screen at rest; tests about what happens during an opening or a fade wait
 * for set times instead. Some tests build a scene directly and examine its nodes without running
 * it. Tests about notifications create a HostRecorder before the step that makes the calls, then
 * compare what it recorded.
 */
#include "core/common.h"
#include "core/setting_data_manager.h"
#include "core/user_data_manager.h"
#include "engine/application.h"
#include "engine/base/format.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "platform/banner_bridge.h"
#include "screens/clear_scene.h"
#include "screens/description_layer.h"
#include "screens/escape_loading_scene.h"
#include "screens/fittings.h"
#include "screens/screens_test.h"
#include "screens/title_scene.h"
#include "support/host_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FlowTest = ScreensTest;

// The sprite's frame is compared with the one the cache holds under that name, so a node matches
// by the picture it shows and not by its own name. A node that is not a sprite never matches.
bool shows(const Node& node, const std::string& picture) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite != nullptr &&
           sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName(picture);
}

// One long journey in which each step builds on what the earlier ones left behind, so a failure
// early on can bring down many later checks.
TEST_F(FlowTest, APlayerGoesFromTheLaunchThroughEveryScreenAndBackToTheTitle) {
    reach("EscapeLoadingScene");
    play("settle; expect scene TitleScene");

    // The tap in the middle does not turn the first page. Two presses lead to the third of four
    // pages, so the layer is still open; the press after that brings up the last page, where a tap
    // closes it.
    play("press START; settle; expect scene GameScene; tap 0.5 0.5; press next; settle; press next; settle");
    EXPECT_THAT(layers(), ElementsAre("DescriptionLayer"));
    play("press next; settle; tap 0.5 0.5; settle");
    EXPECT_THAT(layers(), IsEmpty());

    // A hint is released by its video, and then shown enlarged.
    play("press hint_icon.png; settle");
    // Declining the video must leave the hint locked, and the same card must then ask again.
    play("press hintCard_0; settle; press NO; settle");
    EXPECT_FALSE(data.isReleasedHint(0));
    play("press hintCard_0; settle; press YES; settle");
    EXPECT_THAT(data.getReleaseHintVector(), ElementsAre(0));
    // Now that the hint is released, the same press opens it enlarged on top of the hint list
    // instead of asking about a video.
    play("press hintCard_0; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "HintExpansionPopup"));
    // Its board holds the picture within the window.
    Rect board;
    // A bounding box is given in the space of the node's parent, so both corners are converted to
    // world space before they are compared with the window.
    Common::recursive(scene(), [&](Node& node) {
        if (shows(node, "woodboard_rectangle.png")) {
            const Rect box = node.getBoundingBox();
            board = Rect::between(node.getParent()->convertToWorldSpace(box.origin),
                                  node.getParent()->convertToWorldSpace(box.origin + box.size.at(1, 1)));
        }
    });
    EXPECT_GT(board.minX(), 0);
    EXPECT_LT(board.maxX(), scene().getContentSize().width);
    play("tap 0.5 0.5; settle; back; settle");

    // An item opens its close-up when it is found, and again when its selected box is tapped.
    play("tap room 0.25 0.5; settle; expect item 1; back; settle; select 1");
    EXPECT_EQ(data.getSelectedItemID(), 1);
    // Tapping the box that is already selected opens the close-up and clears the selection, which
    // leaves the ID at 0.
    play("select 1; settle");
    EXPECT_EQ(data.getSelectedItemID(), 0);
    EXPECT_THAT(layers(), ElementsAre("PopUpLayer"));
    play("back; settle");

    play("press arrow_right; settle; expect back 2; press setting_title.png; settle; press camera.png; settle");
    EXPECT_THAT(data.getShowingPhotoIDs(), ElementsAre(2));
    play("press gear.png; settle; press switch");
    EXPECT_TRUE(SettingDataManager::getInstance().getStopVibe());

    // Home keeps the game, and retry erases it.
    play("press home.png; settle; press YES; settle; expect scene TitleScene");
    // The flag and the item from before are still there, and the how-to-play does not open a
    // second time.
    play("press START; settle; expect flag 1; expect item 1");
    EXPECT_THAT(layers(), IsEmpty());
    play("press setting_title.png; settle; press retry.png; settle; press YES");
    reach("EscapeLoadingScene");
    play("settle; expect scene GameScene");
    EXPECT_THAT(data.ownedItemIDs, IsEmpty());
    play("press skip; settle");

    play("tap room 0.75 0.5; settle; back; settle; press arrow_right; settle; select 2; tap room 0.25 0.5");
    reach("ClearScene");
    play("wait 3"); // the rest of the fade, but not of the lettering's
    EXPECT_TRUE(data.isClearStage(records::kClearGame));
    // The 3 s cover the 2.5 s left of the scene's fade and only 0.5 s of the lettering's 1.6 s.
    // Taps do not count until the lettering is in, so this one opens nothing, while the same tap
    // after settling opens the dialog with HOME.
    play("tap 0.5 0.5");
    EXPECT_THAT(layers(), IsEmpty());
    play("settle; tap 0.5 0.5; settle; press HOME; settle; expect scene TitleScene");
}

TEST_F(FlowTest, EachPageOfTheHowToPlayShowsItsHeadingAndLinesUntilTheNextButtonTurnsIt) {
    play("settle; press START; settle; tap 0.5 0.5; settle");
    const auto layer = screen::findTopmost<DescriptionLayer>();
    ASSERT_TRUE(layer) << "the how-to-play did not open";
    // The texts of every label that no hidden page holds.
    const auto visibleTexts = [&] {
        std::vector<std::string> texts;
        // Returning at a page with opacity 0 skips everything below it, so the labels of hidden
        // pages are left out although they are still in the tree. The check on the parent limits
        // this to the pages themselves.
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (node.getOpacity() == 0 && node.getParent() == &layer->getContentsSp())
                return;
            if (const auto* label = dynamic_cast<const Label*>(&node))
                texts.push_back(label->getString());
            for (const NodePtr& child : node.getChildren())
                visit(*child);
        };
        visit(*layer);
        return texts;
    };
    // Each page's message key with its number of lines; the order is that in which the next button
    // turns the pages.
    const std::pair<const char*, int> pages[] = {
        {"description_move", 3}, {"description_item", 3}, {"description_camera", 2}, {"description_hint", 1}};
    for (const auto& [key, lines] : pages) {
        SCOPED_TRACE(key);
        // For description_move this gathers the heading and the lines description_move_1 to
        // description_move_3; description_move_4 must not show.
        std::vector<std::string> expected{getMessage(key)};
        for (int number = 1; number <= lines; ++number)
            expected.push_back(getMessage(format("%s_%d", key, number)));
        EXPECT_THAT(visibleTexts(), testing::IsSupersetOf(expected));
        EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains(getMessage(format("%s_%d", key, lines + 1)))));
        // The comparison gives 1 on the last page and 0 before it, so the last heading must show
        // exactly once there and nowhere earlier. Comparing pointers works because the key is
        // copied from this same array.
        EXPECT_EQ(std::ranges::count(visibleTexts(), getMessage("description_hint")), key == pages[3].first);
        if (key != pages[3].first)
            play("press next; settle");
    }
}

TEST_F(FlowTest, TheBackKeyClosesTheHowToPlayEvenWhileItOpens) {
    play("settle; press START");
    // Settling here would let the opening finish. Waiting only until the layer exists, and then
    // 0.1 s more, makes the back key arrive while it is still opening.
    ASSERT_TRUE(player->waitUntil([] { return screen::findTopmost<DescriptionLayer>() != nullptr; }));
    player->wait(0.1);
    player->pressBackKey();
    play("settle");
    EXPECT_THAT(layers(), IsEmpty());
}

TEST_F(FlowTest, TheHowToPlaysNextButtonTappedTwiceInAHurryTurnsOnePage) {
    play("settle; press START; settle");
    const auto layer = screen::findTopmost<DescriptionLayer>();
    const auto next = screen::findButton("next");
    ASSERT_TRUE(layer && next) << "the how-to-play did not open";
    // The place is worked out once, before the first tap, so both taps land on the same spot
    // whatever the button does in between.
    const Vec2 button = next->getParent()->convertToWorldSpace(next->getPosition());
    player->tap(button);
    player->wait(0.1);
    player->tap(button);
    player->settle();
    // The page that shows is the one whose heading no hidden page holds.
    std::vector<std::string> shown;
    // Only the labels directly on a page with some opacity are gathered.
    for (const NodePtr& page : layer->getContentsSp().getChildren())
        if (page->getOpacity() > 0)
            for (const NodePtr& child : page->getChildren())
                if (const auto* label = dynamic_cast<const Label*>(child.get()))
                    shown.push_back(label->getString());
    // One turn leads from the page on moving to the page on items; a second would have reached the
    // one on the camera.
    EXPECT_THAT(shown, testing::Contains(getMessage("description_item")));
    EXPECT_THAT(shown, testing::Not(testing::Contains(getMessage("description_camera"))));
}

TEST_F(FlowTest, TheBackKeyClosesWhatIsOnTopAndOnlyThenAsksToQuit) {
    // During loading the back key must not open anything, not even the question whether to quit.
    reach("EscapeLoadingScene");
    play("wait 0.5; back");
    EXPECT_THAT(layers(), IsEmpty());
    start();
    // The question about going home lies over the side bar, so the first back closes the question
    // alone and the next one closes the side bar.
    play("press setting_title.png; settle; press home.png; settle; back; settle");
    EXPECT_TRUE(data.getIsShowingSideBar());
    play("back; settle");
    EXPECT_FALSE(data.getIsShowingSideBar());
    // With nothing left to close, the first back asks whether to quit and the second closes that
    // question, so the game goes on. The third asks again, and OK then ends the game.
    play("back; settle; back; settle");
    EXPECT_FALSE(Director::getInstance().hasEnded());
    play("back; settle; press OK");
    player->wait(0.5);
    EXPECT_TRUE(Director::getInstance().hasEnded());
}

TEST_F(FlowTest, OffAndroidTheTrackingPageWaitsForATapThatComesAfterItsOpening) {
    // The platform has to be set before the launch is played, because it decides whether the
    // tracking page comes up.
    Application::getDevice().platform = TargetPlatform::Ios;
    reach("RequestScene");
    // At 0.4 s the page is still opening, so the tap neither leaves it nor records the request.
    // The same tap after settling does both.
    play("wait 0.4; tap 0.5 0.5; settle; expect scene RequestScene");
    EXPECT_FALSE(UserDataManager::getInstance().getValue("RequestATTVersion").asBool());
    play("tap 0.5 0.5");
    EXPECT_TRUE(UserDataManager::getInstance().getValue("RequestATTVersion").asBool());
    play("settle; expect scene TitleScene");
}

TEST_F(FlowTest, TheMiniGamesLoadingTypesLeadToPlayAndAnUnknownOneStays) {
    play("settle");
    data.setDevelopPlistMapWithKey({{title_files::kMinigame, {{"startFlagID", 2}}}});
    EscapeLoadingScene::open(LoadingType::StartMinigame);
    play("settle; expect scene GameScene");
    EXPECT_TRUE(data.isPlayingMinigame());

    // The 7 is converted straight to the enum to stand for a type the loading scene does not know.
    for (const auto& [type, end] :
         {std::pair{LoadingType::ToMinigame, "GameScene"}, {LoadingType{7}, "EscapeLoadingScene"}}) {
        // The last pass sets this and then stays on the loading scene. The offer at the end of the
        // test therefore shows that beginning the mini game again has cleared it.
        data.setIsPromoteHint(true); // the hints were offered before
        EscapeLoadingScene::open(type);
        // A fixed wait suits both types: it is long enough for the one to reach play, and it shows
        // that the other has not moved on.
        player->wait(5);
        EXPECT_EQ(screen::getSceneName(), end);
    }
    // The mini game begun again offers the hints to a player who is stuck in it.
    EscapeLoadingScene::open(LoadingType::ToMinigame);
    play("settle; press skip; settle");
    // After 301 s without progress the player counts as stuck, and pressing an arrow brings up the
    // hints.
    player->getClock().advance(301);
    play("press arrow_right; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
}

TEST_F(FlowTest, LeavingPlayForTheBackgroundSchedulesFiveReminders) {
    start();
    HostRecorder host;
    play("background");
    EXPECT_THAT(host.getArguments("NotificationBridge.cancelLocalNotification"),
                ElementsAre(List{4}, List{5}, List{6}, List{7}, List{8}));
    EXPECT_EQ(host.getArguments("NotificationBridge.fireLocalNotification").size(), 5u);
}

TEST_F(FlowTest, EachReminderIsCancelledThenSetForAnHourOrOneTwoThreeOrSevenDaysOn) {
    start();
    HostRecorder host;
    play("background");
    const std::string text = data.getNotificationString();
    std::vector<HostCall> reminders;
    // Other calls to the host are dropped, and the order of those that remain is kept, so
    // cancelling and setting can be checked as pairs.
    std::ranges::copy_if(host.getCalls(), std::back_inserter(reminders),
                         [](const HostCall& call) { return call.name.starts_with("NotificationBridge."); });
    std::vector<std::pair<std::string, VariantList>> expected;
    // The ID lives across the rounds and goes up only after the second entry, so both calls of a
    // pair share it: the first round cancels 4 and sets 4 for 3600 s, the next does the same with
    // 5 and 86400 s, up to 8 and 604800 s.
    for (int id = 4; const int delay : {3600, 86400, 172800, 259200, 604800}) {
        expected.emplace_back("NotificationBridge.cancelLocalNotification", List{id});
        expected.emplace_back("NotificationBridge.fireLocalNotification", List{text, delay, id++});
    }
    // The sizes must match before the loop, which indexes both lists by the length of the expected
    // one.
    ASSERT_EQ(reminders.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(reminders[index].name, expected[index].first) << index;
        EXPECT_EQ(reminders[index].arguments, expected[index].second) << index;
    }
}

TEST_F(FlowTest, TheClearSceneCancelsTheRemindersOfEveryIdFromOneToTwentyNine) {
    start();
    HostRecorder host;
    // Creating the scene is enough to cancel the reminders; it is never run.
    ASSERT_TRUE(ClearScene::create());
    std::vector<VariantList> ids;
    for (int id = 1; id <= 29; ++id)
        ids.push_back({id});
    // The whole list is compared, so a missing, repeated, extra or misplaced ID fails.
    EXPECT_EQ(host.getArguments("NotificationBridge.cancelLocalNotification"), ids);
}

TEST_F(FlowTest, StartLoadsTheSavedGameAndFadesIntoPlayOverOnePointTwoSeconds) {
    play("settle");
    data.setEnableFlag(1);
    // This drops the flag from memory. Finding it set again in play shows that START read it back
    // from the saved game.
    data.resetAllData(false);
    // The scenes change places halfway through the fade.
    play("press START; wait 0.5");
    EXPECT_EQ(screen::getSceneName(), "TitleScene");
    // A fade of 1.2 s changes scenes at 0.6 s: at 0.5 s the title is still there, at 0.7 s play
    // has taken over, and at 1.25 s the fade is done.
    play("wait 0.2");
    EXPECT_EQ(screen::getSceneName(), "GameScene");
    EXPECT_TRUE(data.getEnableFlagWithFlagID(1));
    EXPECT_TRUE(Director::getInstance().isChangingScene());
    play("wait 0.55");
    EXPECT_FALSE(Director::getInstance().isChangingScene());
}

TEST_F(FlowTest, TheTitlePictureFillsTheWallUnderItsPlateAsFarAsTheWidthAllows) {
    play("settle");
    const auto title = TitleScene::create();
    const Size window = title->getContentSize();
    const auto find = [&](const char* name) {
        // Only the scene's direct children are searched. A picture that is not found gives an
        // empty box, which the assertion below catches.
        const auto found =
            std::ranges::find_if(title->getChildren(), [&](const NodePtr& child) { return shows(*child, name); });
        return found != title->getChildren().end() ? (*found)->getBoundingBox() : Rect{};
    };
    const Rect picture = find("title.png");
    const Rect plate = find("wood_1.png");
    ASSERT_FALSE(picture.isEmpty() || plate.isEmpty()) << "no title picture or plate";
    EXPECT_LE(picture.size.width, 0.9f * window.width + 0.5f);
    // The picture grows until one limit stops it: either it fills the height together with the
    // plate and the banner, or it reaches 0.9 of the width, which is 540 in a window 600 wide.
    // Half a unit is allowed for rounding.
    const bool fillsHeight =
        std::abs(picture.size.height + plate.size.height + BannerBridge::getBannerHeight() - window.height) < 0.5f;
    const bool fillsWidth = std::abs(picture.size.width - 0.9f * window.width) < 0.5f;
    EXPECT_TRUE(fillsHeight || fillsWidth) << picture.size.width << " x " << picture.size.height;
    EXPECT_NEAR(picture.center().x, window.width / 2, 0.5);
    // The plate's lower edge lies in the upper half of the picture, so the plate overlaps the
    // picture's top.
    EXPECT_GT(plate.minY(), picture.center().y);
    EXPECT_LT(plate.minY(), picture.maxY());
}

TEST_F(FlowTest, OnceTheGameIsClearedTheTitlePictureHasItsLightsStarsSparksAndCover) {
    const std::vector<std::string> decorations{"title_light_0.png", "title_star_0.png",  "title_light_1.png",
                                               "title_star_1.png",  "title_light_2.png", "title_star_2.png",
                                               "title_cover.png",   "title_frame.png"};
    // The decorations are recognized by their frames, so each name needs one in the cache before a
    // title is created.
    for (const auto& name : decorations)
        addBlankFrames({name});
    // Particle systems go by their node's name, as they are not matched by a sprite frame. Any
    // other unknown child becomes "?", which makes the comparison of the lists fail.
    const auto nameOf = [&](const Node& node) -> std::string {
        if (dynamic_cast<const ParticleSystem*>(&node))
            return node.getName();
        const auto name = std::ranges::find_if(decorations, [&](const auto& picture) { return shows(node, picture); });
        return name != decorations.end() ? *name : "?";
    };
    play("settle");
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        // The record is written before the title is created, since the picture gets its
        // decorations during creation.
        data.recordEternalData(records::kClearGame, cleared);
        const auto title = TitleScene::create();
        const auto picture =
            std::ranges::find_if(title->getChildren(), [](const NodePtr& child) { return shows(*child, "title.png"); });
        ASSERT_NE(picture, title->getChildren().end()) << "no title picture";
        std::vector<std::string> names;
        for (const auto& child : (*picture)->getChildren()) {
            names.push_back(nameOf(*child));
            const bool sparks = dynamic_cast<const ParticleSystem*>(child.get()) != nullptr;
            // Children are placed in the picture's own space, so the sparks are tested against a
            // box of its size at the origin. Other children pass unchecked.
            EXPECT_TRUE(!sparks || Rect({}, (*picture)->getContentSize()).contains(child->getPosition()))
                << "the sparks rise from outside the picture";
        }
        // The order of the children counts as well: each light comes before its star, the sparks
        // follow, and the cover and the frame are last. Before a clear the frame is the only
        // child.
        if (cleared)
            EXPECT_THAT(names, ElementsAre("title_light_0.png", "title_star_0.png", "title_light_1.png",
                                           "title_star_1.png", "title_light_2.png", "title_star_2.png",
                                           "particle_star_magic.plist", "title_cover.png", "title_frame.png"));
        else
            EXPECT_THAT(names, ElementsAre("title_frame.png"));
    }
}

} // namespace
} // namespace ombrel
