/*
 * Starts the app through its delegate and its command line, and checks what the shared services,
 * the host and the disk show afterwards. Tests fill the fixture's options, by hand or through
 * parse(), and then call setUp(), which builds the device from them; the tests of the launch
 * itself call didFinishLaunching() on a view without a renderer instead. HostRecorder lists the
 * calls that reach the platform, and the scratch folder stands in for the player's data. The
 * director and the file system are single instances, so a test sets the state it depends on before
 * it starts the app.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "app/app_delegate.h"
#include "app/launch.h"
#include "core/common.h"
#include "core/events.h"
#include "engine/base/format.h"
#include "engine/io/file_system.h"
#include "engine/io/property_list.h"
#include "engine/scene/director.h"
#include "platform/interstitial_manager.h"
#include "platform/native_bridge.h"
#include "platform/reward_movie_manager.h"
#include "screens/corporation_scene.h"
#include "support/engine_test.h"
#include "support/host_recorder.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LaunchTest : public EngineTest {
protected:
    // Puts the program's name in front, as argv[0], and lets the parser fill the fixture's
    // options, which keep their values from one call to the next. The result is nullopt when the
    // program may go on, or else its exit code, such as 2 for a bad option.
    std::optional<int> parse(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "ombrel");
        CLI::App command;
        return parseCommandLine(command, options, static_cast<int>(arguments.size()), arguments.data());
    }

    // Reads the options at the moment of the call, so they must be complete before it.
    void setUp() { setUpDevice(options, std::make_shared<DesktopHost>(getHostOptions(options))); }

    LaunchOptions options{.resources = resourcesDir()};
    Director& director = Director::getInstance();
    AppDelegate app{kWindow};
};

TEST_F(LaunchTest, WithoutAnyResourcesItStillStartsTheServicesAndReachesTheSplash) {
    HostRecorder host;
    FileSystem::getInstance().setResourceRoot(scratchDir());
    const auto view = View::openWithoutRenderer({300, 500});
    director.setView(view);
    ASSERT_TRUE(app.didFinishLaunching());
    EXPECT_EQ(director.getView(), view);
    EXPECT_EQ(director.getWinSize(), (Size{300, 500}));

    auto calls = host.getCallNames();
    // Looked for in the whole list, before the next line cuts it down to the first five calls,
    // whose order matters.
    EXPECT_THAT(calls, testing::Contains("FireBaseBridge.setUserID"));
    calls.resize(5);
    EXPECT_THAT(calls, ElementsAre("NotificationBridge.cancelAllLocalNotification", "FireBaseBridge.setUpFirebase",
                                   "FireBaseBridge.initRemoteConfig", "FireBaseBridge.checkConnected",
                                   "FireBaseBridge.loadingTimestamp"));
    frame();
    EXPECT_TRUE(std::dynamic_pointer_cast<CorporationScene>(scene().getChildren().at(0)));
}

TEST_F(LaunchTest, TheSoundsOfTheAppAndOfTheTitleAreFoundByTheirBareNames) {
    // Emptied first, so that the bare names can be found only through the paths that the launch
    // itself adds.
    FileSystem::getInstance().setSearchPaths({});
    HostRecorder host;
    director.setView(View::openWithoutRenderer(kWindow));
    ASSERT_TRUE(app.didFinishLaunching());
    EXPECT_TRUE(FileSystem::getInstance().isFileExist("tap.mp3"));
    EXPECT_TRUE(FileSystem::getInstance().isFileExist("bell_3.mp3"));
}

TEST_F(LaunchTest, TheBackgroundStopsTheFramesAndTheForegroundOffersTheAd) {
    HostRecorder host;
    std::vector<std::string> heard;
    for (const std::string name : {events::kDidEnterBackground, events::kWillEnterForeground})
        scene().addEventListener(name, [&, name](const Variant&) {
            // Notes the state of the loop at the moment of the event: it has already stopped when
            // the first is heard, and runs again by the second.
            heard.push_back(name + (director.isFrameLoopStopped() ? " stopped" : " running"));
        });
    InterstitialManager::getInstance().allowShowAOA();
    app.didEnterBackground();
    app.willEnterForeground();
    frame();
    EXPECT_THAT(heard, ElementsAre("didenterforeground stopped", "willenterforeground running"));
    EXPECT_THAT(host.getCallNames(), ElementsAre("InterstitialBridge.loadAppOpen"));
}

TEST_F(LaunchTest, AVideoThatEndsInTheBackgroundRewardsButWakesNothing) {
    options.dataDir = scratchDir() / "data";
    setUp();
    bool rewarded = false;
    auto& video = RewardMovieManager::sharedManager();
    video.loading();
    video.play([&](bool earned) { rewarded = earned; });
    frame();
    app.setInBackground(true);
    // Twice the video's length, so it ends while the app is still in the background. The reward
    // must come then, but the frame loop has to stay stopped until the app returns.
    wait(2 * DesktopHost::kVideoTime);
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(director.isFrameLoopStopped());

    app.setInBackground(false);
    EXPECT_FALSE(director.isFrameLoopStopped() || director.isPaused());
}

TEST_F(LaunchTest, TheOptionsMakeTheDevice) {
    // No --data-dir is given below, so the folder comes from this variable, with ombrel/ appended.
    setenv("XDG_DATA_HOME", (scratchDir() / "home").c_str(), 1);
    ASSERT_EQ(parse({"--lang", "zh-TW", "--size", "768x1024", "--tablet"}), std::nullopt);
    setUp();
    EXPECT_EQ(options.size, (Size{768, 1024}));
    EXPECT_TRUE(NativeBridge::isTablet());
    EXPECT_EQ(Application::getCurrentLanguage(), Language::Chinese);
    // The language alone is plain Chinese; this code is what keeps the region of zh-TW.
    EXPECT_EQ(Common::getLocalizeCode(), "tw");
    EXPECT_EQ(FileSystem::getInstance().getWritablePath(), scratchDir() / "home/ombrel/");
}

TEST_F(LaunchTest, AJournalThatTheLastRunLeftLandsTheSaveFiles) {
    options.dataDir = scratchDir() / "data";
    VariantMap journal;
    // The journal maps each path below the data folder to that file's contents. Each file holds
    // its own name, so contents landing in the wrong file would show.
    for (const std::string name :
         {"Data/itemData.plist", "Data/flagData.plist", "Data/otherFlagData.plist", "Data/releasedHintData.plist",
          "Data/recordData.plist", "Data/titleRecordData.plist", "DataLists/userData.plist"})
        journal.set(name, VariantMap{{"saved", name}});
    writeScratch("data/journal.plist", formatPropertyList(journal));
    setUp();
    for (const auto& [name, value] : journal)
        EXPECT_EQ(parsePropertyList(readScratch("data/" + name)), value) << name;
    // Once its files have landed the journal is gone, so the next start has nothing to land over
    // newer progress.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "journal.plist"));
}

TEST_F(LaunchTest, ABadOptionEndsTheProgramWithOneLine) {
    const std::vector<std::vector<const char*>> cases{
        {"--size", "540"}, {"--size", "0x0"}, {"--size", "540x99999"}, {"--size", "540x1080x"}, {"--lang", "%s"},
        {"--lang", "fr"},  {"--fast"},        {"--data-dir"}};
    // Hyphen or underscore, a region, a script or an encoding after the language are all accepted.
    for (const char* language : {"en", "ja-JP", "ko_KR.UTF-8", "zh-Hans", "zh_TW"})
        EXPECT_EQ(parse({"--lang", language}), std::nullopt) << language;
    for (const auto& arguments : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(arguments), 2);
        // The pattern must match the entire output, so exactly one line is allowed, and it has to
        // name the option at fault, such as --size for "540".
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex(format("[^\n]*%s[^\n]*\n", arguments[0])));
    }
}

TEST_F(LaunchTest, AnUnusableFolderIsNamedBeforeAnythingStarts) {
    // /dev/null is not a directory, so no folder can be made below it.
    options.dataDir = "/dev/null/data";
    EXPECT_THAT([this] { setUp(); }, ThrowsMessage<std::runtime_error>(HasSubstr("/dev/null/data")));
    // The data folder is still the unusable one, yet the message must name the resources, so a
    // missing resource folder is reported ahead of it.
    options.resources = scratchDir() / "nowhere";
    EXPECT_THAT([this] { setUp(); }, ThrowsMessage<std::runtime_error>(HasSubstr("nowhere")));
    // This folder exists but has no game files in it, which gets a message of its own.
    options.resources = scratchDir();
    EXPECT_THAT([this] { setUp(); },
                ThrowsMessage<std::runtime_error>(HasSubstr(scratchDir().string() + " holds none of the game's")));
}

} // namespace
} // namespace ombrel
