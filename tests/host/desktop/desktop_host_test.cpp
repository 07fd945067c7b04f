/*
 * Installs a DesktopHost with various options and checks what the platform bridges then do without
 * a phone behind them. A bridge call goes to the current host, and most answers come back only
 * when a later frame runs, so the tests step frames or the clock before they look at what was
 * heard. Links, copied texts and alerts go on to a Desktop, which one test replaces by a recorder
 * and another exercises for real with a script in place of the system's opener. Each test has to
 * install its host before it uses a bridge.
 */
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/io/disk.h"
#include "engine/io/task_pool.h"
#include "engine/scene/director.h"
#include "host/desktop/desktop_host.h"
#include "platform/alert_bridge.h"
#include "platform/banner_bridge.h"
#include "platform/firebase_bridge.h"
#include "platform/native_bridge.h"
#include "platform/reward_movie_manager.h"
#include "platform/ump_bridge.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/paths.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each request in order instead of carrying it out. A message box is answered at once
// with index 1, the second button, and is noted with the label of its last button.
struct NotingDesktop : Desktop, native_plugin::AlertBridgeDelegate {
    void openLink(const std::string& url) override { notes.push_back("open " + url); }
    void copyToClipboard(const std::string& text) override { notes.push_back("copy " + text); }
    int showMessageBox(const std::string&, const std::string& message,
                       const std::vector<std::string>& buttons) override {
        notes.push_back(message + " " + buttons.back());
        return 1;
    }
    void alertClosed(int tag, int buttonIndex) override { notes.push_back(format("closed %d %d", tag, buttonIndex)); }

    std::vector<std::string> notes;
};

class DesktopHostTest : public EngineTest {
protected:
    // Replaces the current host, so a test may call this again to go on with other options.
    static void install(DesktopHost::Options options) {
        Host::setCurrent(std::make_shared<DesktopHost>(std::move(options)));
    }

    // Keeps the success flag and ignores whatever follows it, so one callback fits requests that
    // answer with different values.
    auto hear() {
        return [this](bool answer, const auto&...) { answers.push_back(answer); };
    }

    std::vector<bool> answers;
};

// The request is observed at once, but its answer waits for the first frame. That answer calls
// configure, whose own answer needs a second frame, hence the check in between.
TEST_F(DesktopHostTest, StartUpQuestionsAreAnsweredAFrameLater) {
    std::vector<std::string> calls;
    install({.observer = [&](const std::string& method) { calls.push_back(method); }});
    bool configured = false;
    UMPBridge::requestConsentForm([&](bool) { BannerBridge::configure([&] { configured = true; }); });
    EXPECT_THAT(calls, ElementsAre("UMPBridge.requestConsentForm"));
    frame();
    EXPECT_FALSE(configured);
    frame();
    EXPECT_TRUE(configured);
}

TEST_F(DesktopHostTest, TheVideoHoldsTheGameForAMomentAndRewards) {
    install({});
    auto& video = RewardMovieManager::sharedManager();
    video.loading();
    video.play(hear());
    // After half the video's time the game is still held. The second wait brings the total to one
    // and a half times, well past the end.
    wait(DesktopHost::kVideoTime / 2);
    EXPECT_TRUE(Director::getInstance().isPaused());
    wait(DesktopHost::kVideoTime);
    EXPECT_FALSE(Director::getInstance().isPaused());
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(DesktopHostTest, EveryCloudRequestFails) {
    install({});
    auto& cloud = FireBaseBridge::getInstance();
    cloud.fetchAndActivate(hear());
    cloud.loadingValue("p", hear());
    cloud.setValue("p", Variant(1), hear());
    cloud.setValue("p", std::map<std::string, int>(), hear());
    cloud.removeValue("p", hear());
    cloud.transactionPost("p", {"a"}, {}, hear());
    cloud.setValueToFireStore("c", "d", 1, hear());
    cloud.getOrderedValueFromFireStore("c", "f", true, 1, hear());
    cloud.deleteDocument("c", "d", hear());
    cloud.getURL("p", hear());
    cloud.downloadFile("p", "text", {}, hear());
    // No callback may run inside the call that was given it, so nothing has been heard before the
    // frame.
    EXPECT_THAT(answers, IsEmpty());
    frame();
    TaskPool::getInstance().waitUntilIdle();
    // One false for each of the eleven requests above.
    EXPECT_EQ(answers, std::vector(11, false));
}

TEST_F(DesktopHostTest, ItDescribesTheDevice) {
    install({});
    EXPECT_FLOAT_EQ(BannerBridge::getBannerHeight(), 75);
    // A random UUID has 4 as its version digit, and its fourth group begins with 8, 9, a or b.
    EXPECT_THAT(NativeBridge::createUUID(), testing::MatchesRegex("[0-9a-f]{8}-.{4}-4.{3}-[89ab].{3}-[0-9a-f]{12}"));
    EXPECT_NE(NativeBridge::createUUID(), NativeBridge::createUUID());
    EXPECT_GT(NativeBridge::storageAvailableMb(), 0);
    getClock().setWallTime(WallTime(std::chrono::milliseconds(1'700'000'000'900)));
    // Milliseconds are cut down to whole seconds: the 900 left over do not round the result up.
    EXPECT_EQ(FireBaseBridge::getInstance().getServerTimestamp(), 1'700'000'000);
    // The sign must not count as a digit, or -999 would become "-,999".
    for (const auto& [number, text] : {std::pair{-999.f, "-999"}, {1000.f, "1,000"}, {-1234567.f, "-1,234,567"}})
        EXPECT_EQ(NativeBridge::transformThreeComma(number), text);

    install({.tablet = true});
    // The height now follows the width of the screen: 540 * 90 / 768 is 63.28125.
    EXPECT_FLOAT_EQ(BannerBridge::getBannerHeight(), 540 * 90 / 768.f);
}

// A script that is named outright wins over the region, so zh-Hans-HK stays zh-Hans while zh_HK
// becomes zh-Hant. The C locale falls back to English.
TEST_F(DesktopHostTest, LocalesBecomeThePhonesLanguageTags) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ja_JP.UTF-8", "ja-JP"}, {"C.UTF-8", "en"},    {"zh", "zh-Hans"},      {"zh_CN.UTF-8", "zh-Hans"},
        {"zh-TW", "zh-Hant"},     {"zh_HK", "zh-Hant"}, {"zh-hant", "zh-Hant"}, {"zh-Hans-HK", "zh-Hans"}};
    for (const auto& [locale, tag] : cases) {
        install({.language = locale});
        EXPECT_EQ(NativeBridge::getCurrentLanguage(), tag) << locale;
    }
}

TEST_F(DesktopHostTest, OnlyWebAndMailLinksTextsAndAlertsReachTheDesktop) {
    const auto desktop = std::make_shared<NotingDesktop>();
    install({.desktop = desktop});
    // The scheme is compared whole and without regard to case: HTTPS passes and httpx does not.
    // Paths, options and the empty text leave no note.
    for (const char* url : {"HTTPS://a", "mailto:b", "file:///etc/passwd", "--help", "/bin/sh", "httpx://c", ""})
        NativeBridge::openUrl(url);
    NativeBridge::openShareMenu("text");
    NativeBridge::openShareMenu(ShareType::Line, "caption", "picture.png");
    native_plugin::AlertBridge::showAlert(desktop, 7, "title", "Sure?", {"No", "Yes"});
    // The box has been answered, but the delegate is told only in the next frame.
    frame();
    EXPECT_THAT(desktop->notes,
                ElementsAre("open HTTPS://a", "open mailto:b", "copy text", "copy caption", "Sure? Yes", "closed 7 1"));
}

TEST_F(DesktopHostTest, TheOpenerGetsALinkAsOneUntouchedArgument) {
    const auto opener = scratchDir() / "xdg-open";
    const std::string link = "https://example.com/a b;$(echo c)'";
    // The script writes each argument followed by a bar. A link split at its space would give two
    // bars, and one read by a shell would lose its quote and run the echo.
    disk::replace(opener, "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.out\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Only the scratch directory is searched now, so the script is found instead of a real opener.
    setenv("PATH", scratchDir().c_str(), 1);
    SystemDesktop().openLink(link);
    // The opener runs on its own, so its output is polled for until it is complete.
    EXPECT_TRUE(waitForNetwork(*this, [&] { return disk::read(opener.string() + ".out") == link + "|"; }));
}

} // namespace
} // namespace ombrel
