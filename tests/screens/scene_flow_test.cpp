// The road from the launch to the title: the splash, the tracking page, the loading scene and the base scene.
#include "core/build_settings.h"
#include "core/debug_manager.h"
#include "core/placeholder.h"
#include "core/theme.h"
#include "core/user_data_manager.h"
#include "engine/application.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/window/view.h"
#include "platform/banner_bridge.h"
#include "platform/ump_bridge.h"
#include "screens/escape_loading_scene.h"
#include "screens/fittings.h"
#include "screens/ombrel_alert.h"
#include "screens/request_scene.h"
#include "screens/screens_test.h"
#include "support/host_recorder.h"
#include "support/pixel_test.h"
#include "ui/ks_indicator.h"

namespace ombrel {
namespace {

/// Reads what the window shows.
struct Pixels : PixelTest {
    using PixelTest::pixelAt;
};

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A test that starts `host` stands behind the platform side itself, which then answers nothing by itself.
class SceneFlowTest : public ScreensTest {
protected:
    /// The names of the calls to the platform side since the last look, but for the questions that change nothing.
    std::vector<std::string> asked() {
        // Besides filtering, a look empties the recorder, arguments included. Arguments of a call
        // must therefore be read before the next `asked()`, and a bare `asked()` serves to drop
        // what came before.
        std::vector<std::string> names;
        for (const std::string& name : host->getCallNames())
            if (!name.starts_with("NativeBridge.") && !name.ends_with("Height") && !name.ends_with("Width") &&
                !name.starts_with("FireBaseBridge."))
                names.push_back(name);
        host->clear();
        return names;
    }

    // Gives the arguments of the latest call. A method that was not called gives an empty list, so
    // the comparison fails instead of `back()` being used on an empty vector.
    VariantList argumentsOf(const std::string& method) const {
        const auto all = host->getArguments(method);
        return all.empty() ? VariantList{} : all.back();
    }

    // Empty until a test emplaces it. `asked()` and `argumentsOf()` use it without a check, so
    // they are only for tests that did so.
    std::optional<HostRecorder> host;
};

TEST_F(SceneFlowTest, TheSplashWaitsThenAsksForConsentSetsUpTheAdsAndLoadsThePicturesBeforeItGivesWay) {
    host.emplace();
    // The two waits bracket the request: not yet made at 1.15 seconds, made by 1.25. The first
    // look also drops the calls of the launch, which leaves the consent request alone in the
    // second.
    player->wait(1.15);
    EXPECT_THAT(asked(), Not(Contains("UMPBridge.requestConsentForm")));
    player->wait(0.1);
    EXPECT_THAT(asked(), ElementsAre("UMPBridge.requestConsentForm"));
    EXPECT_EQ(screen::getSceneName(), "Scene") << "the splash is a plain scene";
    EXPECT_EQ(scene().getChildren().at(0)->getColor(), colors::kWhite);
    const auto logo = screen::findTopmost([](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite != nullptr &&
               sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName("logo.png");
    });
    ASSERT_TRUE(logo) << "no logo";
    EXPECT_NEAR(logo->getBoundingBox().size.width, scene().getContentSize().width, 0.01);
    const auto indicator = screen::findTopmost<KSIndicator>();
    ASSERT_TRUE(indicator) << "the splash turns no indicator";
    // The indicator stands 0.7 of its own size in from the far corner on both axes: one 100 wide
    // in a window 400 wide is at x = 330.
    EXPECT_EQ(indicator->getPosition(), scene().getContentSize().at(1, 1) - indicator->getContentSize().at(0.7f, 0.7f));

    // Whatever the player answers, the ads are set up next.
    UMPBridge::formCallback(false);
    // The test plays the platform's part, so each answer is followed by a frame in which the game
    // can act on it before the calls are read.
    player->frame();
    EXPECT_THAT(asked(), ElementsAre("BannerBridge.configure"));
    BannerBridge::callbackConfigure();
    player->frame();
    // Read ahead of the `asked()` further down, which would clear these arguments.
    EXPECT_THAT(host->getArguments("InterstitialBridge.loadingInterstitial"),
                ElementsAre(List{settings::kInterstitialAdUnitId}, List{""}));
    const Size window = scene().getContentSize();
    // The platform side takes a banner's upper left corner, measured from the top.
    const float left = (window.width - BannerBridge::getBannerWidth()) / 2;
    // With a window of 400 by 700 and a banner of 320 by 50, the banner is placed at 40 from the
    // left and 650 from the top, which puts it on the bottom edge.
    EXPECT_EQ(argumentsOf("BannerBridge.createBanner"),
              (List{settings::kBannerAdUnitId, left, window.height - BannerBridge::getBannerHeight(), 0}));
    EXPECT_THAT(asked(), ElementsAre("InterstitialBridge.loadingInterstitial", "InterstitialBridge.loadingInterstitial",
                                     "InterstitialBridge.loadAppOpen", "BannerBridge.createBanner",
                                     "AdmobRewardBridge.loadRewardAd"));
    reach("EscapeLoadingScene");
    reach("TitleScene");
    EXPECT_THAT(asked(), Contains("NotificationBridge.registerNotificationSetting")) << "the work of the first loading";
}

TEST_F(SceneFlowTest, TheTrackingPageShowsOnceOffAndroidTakesOneTapAndLeavesTheBackKeyAlone) {
    host.emplace();
    Application::getDevice().platform = TargetPlatform::Ios;
    // The back key comes at 1 second, while the splash still shows, and the look at the layers at
    // 1.3, just past the time the splash takes to move on.
    player->wait(1);
    player->pressBackKey();
    player->wait(0.3);
    EXPECT_THAT(layers(), IsEmpty()) << "the splash asks nothing";
    reach("RequestScene");
    // Drops the calls made so far, so that the look after the tap sees only what the tap caused.
    asked();
    const std::string emphasis = getMessage("request_tracking_emphasis");
    for (const std::string& text :
         {getMessage("request_tracking_message_0"), fillPlaceholder(getMessage("request_tracking_title"), emphasis),
          fillPlaceholder(getMessage("request_tracking_message_1"), emphasis), std::string("TOUCH")})
        EXPECT_TRUE(isOnScreen(text)) << text;
    // The choice is named in red in the heading.
    const std::string title = fillPlaceholder(getMessage("request_tracking_title"), emphasis);
    const auto heading = std::dynamic_pointer_cast<Label>(screen::findTopmost([&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label != nullptr && label->getString() == title;
    }));
    ASSERT_TRUE(heading);
    // The offset is counted in bytes and used as a letter index, which agrees while the text
    // before the emphasis is ASCII. The emphasis must not open the title either, since the letter
    // before it is checked too.
    const int red = static_cast<int>(title.find(emphasis));
    EXPECT_EQ(heading->getLetterColor(red), (Color3{0xB5, 0x17, 0x00}));
    EXPECT_EQ(heading->getLetterColor(red - 1), (Color3{0x38, 0x38, 0x38}));
    EXPECT_TRUE(heading->getEffects().bold);
    EXPECT_EQ(heading->getOutlineSize(), 1);
    EXPECT_EQ(heading->getEffects().outlineColor, (Color4{0xE7, 0xE7, 0xE7, 0xFF}));
    // The texts above and below the picture, each wrapped to its own width, and the prompt above the banner.
    const auto labelSaying = [](const std::string& text) {
        // Gives null when no label has exactly this text, so the result has to be checked before
        // it is used.
        return std::dynamic_pointer_cast<Label>(screen::findTopmost([&](const Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            return label != nullptr && label->getString() == text;
        }));
    };
    const Size window = scene().getContentSize();
    const float pictureWidth = 0.7f * window.width;
    const auto upper = labelSaying(getMessage("request_tracking_message_0"));
    const auto lower = labelSaying(fillPlaceholder(getMessage("request_tracking_message_1"), emphasis));
    const auto touch = labelSaying("TOUCH");
    ASSERT_TRUE(upper && lower && touch);
    // The picture is taken to be as high as it is wide. In a window of 400 by 700 it measures 280,
    // so a text 40 high is centred at 350 + 160 = 510 and its lower edge, 490, meets the picture's
    // upper edge.
    EXPECT_NEAR(upper->getPosition().y, window.height / 2 + (pictureWidth + upper->getContentSize().height) / 2, 0.01);
    // The mirror image of the line above: with the same numbers the centre is at 350 - 160 = 190.
    EXPECT_NEAR(lower->getPosition().y, window.height / 2 - (pictureWidth + lower->getContentSize().height) / 2, 0.01);
    EXPECT_NEAR(upper->getDimensions().width, 0.8f * window.width, 0.01);
    EXPECT_NEAR(lower->getDimensions().width, 0.9f * window.width, 0.01);
    EXPECT_NEAR(touch->getPosition().x, window.width / 2, 0.01);
    EXPECT_NEAR(touch->getPosition().y, BannerBridge::getBannerHeight() + touch->getContentSize().height, 0.01);
    // Its picture is narrower on a tablet.
    for (const auto& [tablet, share] : {std::pair{false, 0.7f}, {true, 0.5f}}) {
        // The answer must be in place before the page is created, because the picture already has
        // its width when `create` returns. A page 400 wide gives 280 on a phone and 200 on a
        // tablet.
        host->answer("NativeBridge.isTablet", tablet);
        const auto page = RequestScene::create(RequestType::Tracking, {});
        // This page is never made the running scene, so its picture is looked for among its own
        // children and not on the screen.
        const auto picture = std::ranges::find_if(page->getChildren(), [](const NodePtr& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite != nullptr && sprite->getSpriteFrame() ==
                                            SpriteFrameCache::getInstance().getSpriteFrameByName("tracking_pop_0.png");
        });
        ASSERT_NE(picture, page->getChildren().end()) << "no picture";
        EXPECT_NEAR((*picture)->getBoundingBox().size.width, share * page->getContentSize().width, 0.01);
    }
    // Returns to the phone's answer for the rest of the test, which goes on with the page that is
    // still running.
    host->answer("NativeBridge.isTablet", false);

    const auto prompt = scene().getChildByName("touch");
    ASSERT_TRUE(prompt) << "no prompt";
    // Counted before the tap, so that exactly one added child can be shown afterwards.
    const std::size_t children = scene().getChildren().size();
    play("wait 1; tap 0.5 0.5; wait 0.25"); // soon after its opening, while the prompt shows
    EXPECT_THAT(asked(), ElementsAre("UMPBridge.requestConsentForm"));
    // The same value that, when set before the launch, makes the splash ask for consent without
    // showing this page.
    EXPECT_TRUE(UserDataManager::getInstance().getValue("RequestATTVersion").asBool());
    // Still partly visible 0.25 seconds after the tap and gone 0.3 later: the prompt fades out and
    // is not removed at once.
    EXPECT_GT(prompt->getOpacity(), 0);
    EXPECT_EQ(scene().getChildren().size(), children + 1) << "the indicator";
    play("wait 0.3");
    EXPECT_EQ(prompt->getOpacity(), 0);
    // The wait is well beyond the half second for which a blinking prompt stays out.
    play("back; wait 1.4");
    EXPECT_EQ(prompt->getOpacity(), 0) << "the prompt blinks no more";
    EXPECT_THAT(layers(), IsEmpty()) << "the tracking page asks nothing";

    // The page stays until the chain goes on, and answers no further tap.
    play("tap 0.5 0.5; wait 1; expect scene RequestScene");
    // The second tap must not ask for consent again. No answer was given to the first request, so
    // the page is still the running scene.
    EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(SceneFlowTest, TheTrackingPagesPromptIsOutForHalfASecondAndInForHalfASecond) {
    Application::getDevice().platform = TargetPlatform::Ios;
    reach("RequestScene");
    const auto prompt = scene().getChildByName("touch");
    ASSERT_TRUE(prompt) << "no prompt";
    // The longest runs of frames in which it is gone, and fully there.
    std::map<int, int> longest;
    // Counts the frames in a row with the same opacity. The changing values of a fade keep
    // starting new runs, so only the steady phases at 0 and 255 grow long; at 60 frames a second
    // half a second would be a run of 30.
    int run = 0;
    // No opacity is -1, so the first frame starts a run of 1.
    int last = -1;
    // Watches long enough to see whole phases. Only the longest run of each opacity is kept, so
    // one cut short by the start or the end of the watch does no harm.
    for (int frame = 0; frame * Player::kFrameTime < 3.3; ++frame) {
        player->frame();
        const int opacity = prompt->getOpacity();
        run = opacity == last ? run + 1 : 1;
        last = opacity;
        longest[opacity] = std::max(longest[opacity], run);
    }
    EXPECT_NEAR(longest[0] * Player::kFrameTime, 0.5, 0.05);
    EXPECT_NEAR(longest[255] * Player::kFrameTime, 0.5, 0.05);
}

TEST_F(SceneFlowTest, OffAndroidAPageOnceTappedIsNotShownAgain) {
    host.emplace();
    Application::getDevice().platform = TargetPlatform::Ios;
    // Has to be set before the splash ends, when the choice between the page and the consent
    // request is made.
    UserDataManager::getInstance().setValue("RequestATTVersion", true);
    player->wait(1.25);
    EXPECT_THAT(asked(), ElementsAre("UMPBridge.requestConsentForm"));
    player->wait(1);
    // The host leaves the consent request unanswered, so the splash stays, and the tracking page
    // has not taken its place.
    EXPECT_EQ(screen::getSceneName(), "Scene");
}

TEST_F(SceneFlowTest, TheLoadingSceneWaitsAfterItsFadeAndFadesToTheNextThroughCreamInHalfASecond) {
    play("settle");
    Director& director = Director::getInstance();
    // The player is launched without graphics, so a view of the window's size is needed before any
    // pixel can be read.
    director.setView(View::openOffscreen(scene().getContentSize()));
    EscapeLoadingScene::open(LoadingType::ToTitle);
    player->wait(0.26); // halfway, where the veil hides everything
    EXPECT_EQ(screen::getSceneName(), "EscapeLoadingScene");
    EXPECT_THAT(Pixels::pixelAt(scene().getContentSize().center()), looksLike(colors::kCream));
    // The waits add up to 0.50 seconds, with the fade still running, and then to 0.52, when it
    // must be over. That pins its length to half a second.
    player->wait(0.24);
    EXPECT_TRUE(director.isChangingScene());
    player->wait(0.02);
    // The frames counted below start from the end of this fade, so the test stops here if it is
    // still running.
    ASSERT_FALSE(director.isChangingScene());
    EXPECT_THAT(Pixels::pixelAt(scene().getContentSize().center()), looksLike(colors::kCream)) << "the ground";
    EXPECT_TRUE(isOnScreen("Loading..."));
    const auto label = screen::findTopmost([](const Node& node) {
        const auto* text = dynamic_cast<const Label*>(&node);
        return text != nullptr && text->getString() == "Loading...";
    });
    ASSERT_TRUE(label);
    const Size text = label->getContentSize();
    EXPECT_FLOAT_EQ(dynamic_cast<const Label&>(*label).getFontSize(), 0.07f * scene().getContentSize().width);
    // In a window 400 wide, a text 100 wide is placed at x = 400 - 65 = 335.
    EXPECT_FLOAT_EQ(label->getPosition().x, scene().getContentSize().width - 0.65f * text.width);
    // A text 40 high over a banner of 50 is placed at y = 24 + 50 = 74, so the banner's height
    // keeps it clear.
    EXPECT_FLOAT_EQ(label->getPosition().y, 0.6f * text.height + UserDataManager::getInstance().getBannerHeight());

    // Then it waits, and gives way halfway through a fade as long again.
    int frames = 0;
    int fadeBegins = 0;
    // The limit of 120 frames ends the loop if the scene never gives way; the check of the scene's
    // name then fails.
    while (screen::getSceneName() == "EscapeLoadingScene" && frames < 120) {
        player->frame();
        ++frames;
        if (fadeBegins == 0 && director.isChangingScene())
            fadeBegins = frames;
    }
    EXPECT_EQ(screen::getSceneName(), "TitleScene");
    EXPECT_NEAR(fadeBegins * Player::kFrameTime, 0.8, 0.03);
    // The running scene changes at the middle of the fade, so half a second of fading shows up
    // here as 0.25.
    EXPECT_NEAR((frames - fadeBegins) * Player::kFrameTime, 0.25, 0.03);
}

TEST_F(SceneFlowTest, EachLoadingTypeDoesItsOwnWorkOnTheGameData) {
    play("settle");
    // Makes flag 2 the start of the mini game. Below, setting that flag is what puts the game data
    // into it.
    writeScratch("resources/" + EscapeDataManager::getInstance().getResourceDirWithFile(title_files::kMinigame),
                 formatPropertyList(Map{{"startFlagID", 2}}));
    // `items` is what the data holds after the work, `savedItems` what a fresh load from disk then
    // gives. ToTitle has none and {1}: it empties the memory but leaves the saved game, while
    // Retry empties both.
    const struct {
        LoadingType type;
        bool throughTheScene; // rather than through the data work alone
        bool inMinigame;
        std::vector<int> items;
        std::vector<int> savedItems;
        bool keepsOtherFlags;
        bool inMinigameAfter;
    } cases[] = {
        {LoadingType::AppStart, false, false, {1}, {1}, true, false},
        {LoadingType::ToTitle, false, false, {}, {1}, false, false},
        {LoadingType::Retry, false, false, {}, {}, false, false},
        {LoadingType::ToMinigame, false, false, {}, {}, false, true},
        {LoadingType::ToMinigame, false, true, {}, {}, true, true},
        {LoadingType::ToMinigame, true, false, {}, {}, false, true},
        {LoadingType::StartMinigame, false, false, {1}, {1}, true, true},
    };
    for (const auto& [type, throughTheScene, inMinigame, items, savedItems, keepsOtherFlags, inMinigameAfter] : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << (inMinigame ? ", in the mini game" : "")
                                        << (throughTheScene ? ", through the scene" : ""));
        // Each case starts from cleared data and builds the same state anew, so no case depends on
        // the work of the one before.
        data.resetAllData(true);
        data.addNewItem(1);
        data.setEnableFlag(1);
        if (inMinigame)
            data.setEnableFlag(2);
        data.setOtherFlag("kept", 1);
        // Written straight to the file, without telling `data`, so the record can only be seen if
        // the loading reads the file. AppStart alone does.
        writeScratch("data/Data/titleRecordData.plist", formatPropertyList(Map{{records::kClearGame, true}}));
        const auto loading = EscapeLoadingScene::create(type);
        if (throughTheScene) {
            loading->loadingTask();
        } else {
            loading->getAsyncFunction()();
        }
        EXPECT_EQ(data.isClearStage(records::kClearGame), type == LoadingType::AppStart);
        EXPECT_EQ(data.ownedItemIDs, items);
        // A flag that was dropped reads as 0 and one that was kept as 1, which is how the number
        // compares with the bool.
        EXPECT_EQ(data.getOtherFlag("kept").asInt(), keepsOtherFlags);
        EXPECT_EQ(data.isPlayingMinigame(), inMinigameAfter);
        if (inMinigameAfter) {
            EXPECT_TRUE(data.getEnableFlagWithFlagID(1)) << "the steps before the mini game are done";
        }
        // Replaces what is in memory with the saved game, so it must come after all the checks on
        // the memory.
        data.loadAllData();
        EXPECT_EQ(data.ownedItemIDs, savedItems) << "in the saved game";
        // AppStart leaves the record set in memory. It is taken back here, as the next case
        // expects to find it unset.
        data.recordEternalData(records::kClearGame, false);
    }
}

TEST_F(SceneFlowTest, TheFirstLoadingReadsTheRecordsRegistersTheTopicsOutsideDebugAndGivesPhonesAlonATopBanner) {
    play("settle");
    // Emplaced only once the title is reached, since with the host in place the platform side no
    // longer answers and the launch would stop at the consent request.
    host.emplace();
    const Size window = scene().getContentSize();
    const List topBanner{"", (window.width - BannerBridge::getBannerWidth()) / 2, 0.0f, 0};
    const struct {
        BuildEnvironment environment;
        bool tablet;
        bool registers;
    } cases[] = {{BuildEnvironment::Release, false, true},
                 {BuildEnvironment::Release, true, true},
                 {BuildEnvironment::Debug, false, false}};
    for (const auto& [environment, tablet, registers] : cases) {
        SCOPED_TRACE(testing::Message() << "tablet " << tablet << ", debug " << !registers);
        DebugManager::getInstance().init({.environment = environment});
        host->answer("NativeBridge.isTablet", tablet);
        // The record goes false, true, false over the three cases, so a value left from the case
        // before is noticed each time.
        writeScratch("data/Data/titleRecordData.plist", formatPropertyList(Map{{records::kClearGame, tablet}}));
        // Forgets the calls of the case before, so that an empty result below really means no call
        // in this one.
        host->clear();
        EscapeLoadingScene::create(LoadingType::AppStart)->loadingTask();
        EXPECT_EQ(data.isClearStage(records::kClearGame), tablet);
        // The outer vector holds the calls, the next list the arguments of one call, and the
        // innermost the topics: here a single call with the language of the launch and the
        // platform.
        EXPECT_EQ(host->getArguments("NotificationBridge.registerNotificationSetting"),
                  (registers ? std::vector{List{List{"en", "android"}}} : std::vector<List>{}));
        EXPECT_EQ(host->getArguments("BannerBridge.createBanner"),
                  (tablet ? std::vector<List>{} : std::vector{topBanner}));
    }
}

TEST_F(SceneFlowTest, TheBackKeyAsksWhetherToQuitWithOneOkAndOnlyThatButtonEndsTheApp) {
    play("settle; back; settle");
    ASSERT_THAT(layers(), ElementsAre("OmbrelAlert"));
    EXPECT_TRUE(isOnScreen("INFORMATION"));
    EXPECT_TRUE(isOnScreen(getMessage("confirmEnd")));
    const auto alert = screen::findTopmost<OmbrelAlert>();
    ASSERT_TRUE(alert);
    // An item at index 0 and none at index 1 show that the dialog has a single button.
    EXPECT_TRUE(alert->getMenuItemAtIndex(0));
    EXPECT_FALSE(alert->getMenuItemAtIndex(1));
    // With the dialog open, the back key closes it and neither opens another nor ends the app.
    play("back; settle");
    EXPECT_THAT(layers(), IsEmpty());
    EXPECT_FALSE(Director::getInstance().hasEnded());
}

} // namespace
} // namespace ombrel
