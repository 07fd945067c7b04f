// The hint list, its videos and its gauge.
#include "platform/admob_reward_bridge.h"
#include "screens/escape_loading_scene.h"
#include "screens/promote_hint_layer.h"
#include "screens/screens_test.h"
#include "support/host_recorder.h"
#include "ui/gauge_sprite.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HintListTest : public ScreensTest {
protected:
    void SetUp() override {
        start();
        play("press hint_icon.png; settle");
    }
};

TEST_F(HintListTest, AVideoEarnsItsHintEvenIfTheListIsClosedMeanwhileAndACommentaryShowsAsWritten) {
    play("press hintCard_1; settle; press YES");
    ASSERT_TRUE(player->waitUntil([] { return layers().size() == 1; }));
    play("back; settle");
    EXPECT_THAT(data.getReleaseHintVector(), ElementsAre(1));
    EXPECT_THAT(layers(), IsEmpty());

    play("press hint_icon.png; settle; press hintCard_1; settle");
    EXPECT_TRUE(isOnScreen("100% sure %s"));
}

TEST_F(HintListTest, AVideoThatIsMissingOrCutShortEarnsNothingAndSaysSo) {
    HostRecorder host;
    for (const auto& [isReady, message] : {std::pair{false, "no_video"}, {true, "video_error_not_end"}}) {
        SCOPED_TRACE(message);
        host.answer("AdmobRewardBridge.isReady", isReady);
        play("press hintCard_0; settle; press YES; wait 0.5");
        if (isReady) {
            AdmobRewardBridge::didStart();
            AdmobRewardBridge::didClose(/*rewarded=*/false);
        }
        play("settle");
        EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "OmbrelAlert"));
        EXPECT_TRUE(isOnScreen(data.getSystemMessage(message)));
        EXPECT_THAT(data.getReleaseHintVector(), IsEmpty());
        play("tap 0.5 0.5; settle");
        EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    }
}

TEST_F(HintListTest, TwoCardsTappedAtOnceOpenOneDialog) {
    play("press hintCard_0; press hintCard_2; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "OmbrelAlert"));
}

// A second finger can open it while the ending plays.
TEST_F(HintListTest, AListThatGoesWithItsSceneLeavesTheNextGamesButtonsWorking) {
    EscapeLoadingScene::open(LoadingType::ToTitle);
    start();
    play("press hint_icon.png; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
}

TEST_F(HintListTest, TheGaugeHasItsCaptionAtOneEndAndTheProgressAtTheOther) {
    data.setDevelopPlistMapWithKey({{title_files::kMinigame, {{"startFlagID", 2}}}});
    data.setEnableFlag(1);
    screen::findTopmost<PromoteHintLayer>()->createProgressBar();
    const auto gauge = screen::findTopmost<GaugeSprite>();
    EXPECT_EQ(gauge->getDisplayLabel()->getString(), "50");
    EXPECT_LT(gauge->getTitleLabel()->getBoundingBox().maxX(), gauge->getDisplayLabel()->getBoundingBox().minX());
}

} // namespace
} // namespace ombrel
