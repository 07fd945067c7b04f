#include "core/setting_data_manager.h"
#include "core/user_data_manager.h"
#include "engine/application.h"
#include "screens/escape_loading_scene.h"
#include "screens/screens_test.h"
#include "support/host_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FlowTest = ScreensTest;

TEST_F(FlowTest, APlayerGoesFromTheLaunchThroughEveryScreenAndBackToTheTitle) {
    reach("EscapeLoadingScene");
    play("settle; expect scene TitleScene");

    play("press START; settle; expect scene GameScene; tap 0.5 0.5; press next; settle; press next; settle");
    EXPECT_THAT(layers(), ElementsAre("DescriptionLayer"));
    play("press next; settle; tap 0.5 0.5; settle");
    EXPECT_THAT(layers(), IsEmpty());

    // A hint is released by its video, and then shown enlarged.
    play("press hint_icon.png; settle");
    play("press hintCard_0; settle; press NO; settle");
    EXPECT_FALSE(data.isReleasedHint(0));
    play("press hintCard_0; settle; press YES; settle");
    EXPECT_THAT(data.getReleaseHintVector(), ElementsAre(0));
    play("press hintCard_0; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "HintExpansionPopup"));
    play("tap 0.5 0.5; settle; back; settle");

    // An item opens its close-up when it is found, and again when its selected box is tapped.
    play("tap room 0.25 0.5; settle; expect item 1; back; settle; select 1");
    EXPECT_EQ(data.getSelectedItemID(), 1);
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
    play("tap 0.5 0.5");
    EXPECT_THAT(layers(), IsEmpty());
    play("settle; tap 0.5 0.5; settle; press HOME; settle; expect scene TitleScene");
}

TEST_F(FlowTest, TheBackKeyClosesWhatIsOnTopAndOnlyThenAsksToQuit) {
    reach("EscapeLoadingScene");
    play("wait 0.5; back");
    EXPECT_THAT(layers(), IsEmpty());
    start();
    play("press setting_title.png; settle; press home.png; settle; back; settle");
    EXPECT_TRUE(data.getIsShowingSideBar());
    play("back; settle");
    EXPECT_FALSE(data.getIsShowingSideBar());
    play("back; settle; back; settle");
    EXPECT_FALSE(Director::getInstance().hasEnded());
    play("back; settle; press OK");
    player->wait(0.5);
    EXPECT_TRUE(Director::getInstance().hasEnded());
}

TEST_F(FlowTest, OffAndroidTheTrackingPageWaitsForATapThatComesAfterItsOpening) {
    Application::getDevice().platform = TargetPlatform::Ios;
    reach("RequestScene");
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

    for (const auto& [type, end] :
         {std::pair{LoadingType::ToMinigame, "GameScene"}, {LoadingType{7}, "EscapeLoadingScene"}}) {
        EscapeLoadingScene::open(type);
        player->wait(5);
        EXPECT_EQ(screen::getSceneName(), end);
    }
}

TEST_F(FlowTest, LeavingPlayForTheBackgroundSchedulesFiveReminders) {
    start();
    HostRecorder host;
    play("background");
    EXPECT_THAT(host.getArguments("NotificationBridge.cancelLocalNotification"),
                ElementsAre(List{4}, List{5}, List{6}, List{7}, List{8}));
    EXPECT_EQ(host.getArguments("NotificationBridge.fireLocalNotification").size(), 5u);
}

} // namespace
} // namespace ombrel
