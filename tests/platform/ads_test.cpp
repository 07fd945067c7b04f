/*
 * Drives the consent, interstitial, app-open and reward-video code against a recorded host. The
 * tests play the platform's part by calling the bridges' static callbacks, some of them from
 * another thread, and the recorder notes what the game asks of the host. An answer that comes in
 * through a bridge is heard when a frame runs on the main thread, hence the recurring order of
 * callback, frame, expectation.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/director.h"
#include "platform/interstitial_bridge.h"
#include "platform/interstitial_manager.h"
#include "platform/reward_movie_manager.h"
#include "platform/ump_bridge.h"
#include "support/engine_test.h"
#include "support/host_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        // Notes only touches that get down to the scene; a layer above that swallows them leaves
        // `touched` false.
        scene().addListener({.onTouchBegan = [this](const Touch&) { return touched = true; }});
        video.loading();
        host.answer("AdmobRewardBridge.isReady", true);
        host.clear();
    }

    static void onPlatformThread(const std::function<void()>& callback) { std::thread(callback).join(); }

    std::function<void(bool)> hear() {
        return [this](bool answer) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answers.push_back(answer);
        };
    }

    bool takesTouches() {
        touched = false;
        tap(kWindow.at({0.5f, 0.5f}));
        return touched;
    }

    /// The calls that the next frame leaves the host with.
    std::vector<std::string> takeCalls() {
        // The frame runs first so that calls it causes are counted; clearing afterwards confines
        // each list to what came since the last.
        frame(0);
        auto names = host.getCallNames();
        host.clear();
        return names;
    }

    HostRecorder host;
    InterstitialManager& ads = InterstitialManager::getInstance();
    RewardMovieManager& video = RewardMovieManager::sharedManager();
    Director& director = Director::getInstance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<bool> answers;
    bool touched = false;
};

TEST_F(AdsTest, ASlotAnswersOnTheMainThreadUntilItIsReplaced) {
    UMPBridge::requestConsentForm(hear());
    onPlatformThread([] {
        UMPBridge::formCallback(true);
        UMPBridge::formCallback(false);
    });
    frame();
    UMPBridge::requestConsentForm({});
    UMPBridge::formCallback(true);
    frame();
    EXPECT_THAT(answers, ElementsAre(true, false));
}

// Which of the equal callbacks takes an answer is left open; only the total of 500 is fixed.
TEST_F(AdsTest, NoAnswerIsLostWhileTheMainThreadReplacesTheSlot) {
    constexpr std::size_t kAnswers = 500;
    std::jthread platform([] {
        for (std::size_t count = 0; count < kAnswers; ++count)
            InterstitialBridge::didClose(true);
    });
    for (std::size_t count = 0; count < kAnswers; ++count) {
        InterstitialBridge::showIS("unit", hear());
        frame();
    }
    // The thread must have posted its last answer before the last frame; the jthread's own join
    // would come after the expectation.
    platform.join();
    frame();
    EXPECT_EQ(answers.size(), kAnswers);
}

TEST_F(AdsTest, InterstitialsKeepAMinuteApart) {
    ads.showInterstitial("first");
    getClock().advance(59);
    // 59 seconds after the first, this one is refused with false and does not get to the host. The
    // refusal does not restart the minute: one second later, 60 after the first, the next is
    // shown.
    ads.showInterstitial("early", hear());
    getClock().advance(1);
    ads.showInterstitial("second", hear());
    InterstitialBridge::didClose(true);
    frame();
    EXPECT_THAT(host.getArguments("InterstitialBridge.showIS"),
                ElementsAre(VariantList{"first"}, VariantList{"second"}));
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdsTest, TheAppOpenAdIsShownOnlyWhileAllowedAndFresh) {
    const auto loads = ElementsAre("InterstitialBridge.loadAppOpen");
    ads.showAOA();
    EXPECT_THAT(takeCalls(), IsEmpty());
    ads.allowShowAOA();
    ads.showAOA();
    EXPECT_THAT(takeCalls(), loads);

    InterstitialBridge::didLoadedAppOpen(false);
    // Handles the load report before the clock moves, so that the 14,399 seconds count from the
    // load.
    frame(0);
    getClock().advance(4 * 3600 - 1);
    ads.showAOA();
    EXPECT_THAT(takeCalls(), ElementsAre("InterstitialBridge.showAppOpen"));
    InterstitialBridge::didCloseAppOpen(false);
    EXPECT_THAT(takeCalls(), IsEmpty());
    InterstitialBridge::didCloseAppOpen(true);
    EXPECT_THAT(takeCalls(), loads);

    // Now 14,400 seconds have passed since the only load report, and the request loads instead of
    // showing.
    getClock().advance(1);
    ads.showAOA();
    EXPECT_THAT(takeCalls(), loads);
    ads.disableAOA();
    ads.showAOA();
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(AdsTest, AVideoHoldsTheGameFromTheMainThreadAndThenDeliversOnce) {
    video.play(hear());
    EXPECT_EQ(scene().getChildByName("swallowtouchlayer")->getOpacity(), 50);
    EXPECT_FALSE(takesTouches());

    onPlatformThread(AdmobRewardBridge::didStart);
    EXPECT_FALSE(director.isPaused());
    frame();
    EXPECT_TRUE(director.isPaused() && director.isFrameLoopStopped());

    onPlatformThread([] { AdmobRewardBridge::didClose(true); });
    EXPECT_TRUE(director.isPaused());
    EXPECT_THAT(takeCalls(),
                ElementsAre("AdmobRewardBridge.isReady", "AdmobRewardBridge.show", "AdmobRewardBridge.loadRewardAd"));
    EXPECT_FALSE(director.isPaused() || director.isFrameLoopStopped());
    AdmobRewardBridge::didClose(true);
    EXPECT_TRUE(waitUntil([this] { return takesTouches(); }, 0.1));
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, NeitherAMissingVideoNorASecondPlayLeavesTheSceneBlocked) {
    video.play([](bool) { ADD_FAILURE(); });
    video.play(hear());
    AdmobRewardBridge::didClose(true);
    frame();
    EXPECT_TRUE(takesTouches());

    host.answer("AdmobRewardBridge.isReady", false);
    video.play(hear());
    // No frame has run since the play: an unready video answers false on the spot.
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_TRUE(takesTouches());
}

TEST_F(AdsTest, AVideosCallbackMayPlayTheNextAndWithoutOneTheDelegateHears) {
    struct Delegate : RewardMovieManagerDelegate {
        void didCloseRewardMovie(bool rewarded) override { heard.push_back(rewarded); }
        std::vector<bool> heard;
    };
    const auto delegate = std::make_shared<Delegate>();
    video.setDelegate(delegate);
    // Close by close: true runs this callback, which plays again; false goes to the new one; the
    // last true finds none and goes to the delegate. The slot must be emptied before its callback
    // runs, or the play inside it would be wiped.
    video.play([this](bool) { video.play(hear()); });
    for (const bool rewarded : {true, false, true}) {
        AdmobRewardBridge::didClose(rewarded);
        frame();
    }
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(delegate->heard, ElementsAre(true));
}

} // namespace
} // namespace ombrel
