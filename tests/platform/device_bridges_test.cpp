/*
 * Checks what the device bridges answer when no host is there, what they pass on to one, and whom
 * they report back to. The fixture is the bare engine one, so a test that needs a host sets up its
 * own recorder or device hook.
 */
#include <gmock/gmock.h>

#include "core/build_settings.h"
#include "core/setting_data_manager.h"
#include "engine/application.h"
#include "engine/io/file_system.h"
#include "engine/io/property_list.h"
#include "platform/achievement_manager.h"
#include "platform/alert_bridge.h"
#include "platform/banner_bridge.h"
#include "platform/firebase_bridge.h"
#include "platform/native_bridge.h"
#include "platform/notification_bridge.h"
#include "support/engine_test.h"
#include "support/host_recorder.h"
#include "support/paths.h"

namespace ombrel {
namespace {

using native_plugin::AlertBridge;
using testing::ElementsAre;
using testing::IsEmpty;
using DeviceBridgesTest = EngineTest;

TEST_F(DeviceBridgesTest, WithoutAHostEveryAnswerIsTheNeutralOne) {
    EXPECT_EQ(NativeBridge::getCurrentLanguage(), "error");
    EXPECT_EQ(NativeBridge::judgeID("phone", "tablet"), "tablet");
    EXPECT_TRUE(NativeBridge::isOnline());
    EXPECT_EQ(NativeBridge::createUUID(), "");
    EXPECT_EQ(BannerBridge::getBannerHeight(), 0);
    EXPECT_EQ(FireBaseBridge::getInstance().fetchRemoteConfig("key"), Variant(0));
    EXPECT_EQ(FireBaseBridge::getInstance().getServerTimestamp(), 0);
    // With no host the callback is not called at all, not even with false.
    NotificationBridge::isRegistNotification([](bool) { ADD_FAILURE(); });
}

TEST_F(DeviceBridgesTest, VibrationObeysThePlayersSwitch) {
    HostRecorder host;
    for (const bool stopped : {false, true}) {
        SettingDataManager::getInstance().setStopVibe(stopped);
        NativeBridge::vibration();
        EXPECT_EQ(NativeBridge::vibration3D(), stopped);
        // The recorder is not cleared between rounds: the single call is that of the first round,
        // and the second adds none.
        EXPECT_EQ(host.getArguments("NativeBridge.vibration").size(), 1u);
    }
}

TEST_F(DeviceBridgesTest, AMessageIsPercentEncodedIntoItsLink) {
    std::string opened;
    Application::getDevice().openUrl = [&](const std::string& url) { return !(opened = url).empty(); };
    NativeBridge::openWithLINEText("a b/é~");
    // Each UTF-8 byte is encoded by itself, so é becomes %c3%a9; the tilde is unreserved and
    // stays.
    EXPECT_EQ(opened, settings::kMessageLink + std::string("a%20b%2f%c3%a9~"));
}

TEST_F(DeviceBridgesTest, AnAlertReportsToTheLatestDelegateWhileThatExists) {
    struct Delegate : native_plugin::AlertBridgeDelegate {
        void alertClosed(int tag, int /*buttonIndex*/) override { tags.push_back(tag); }
        std::vector<int> tags;
    };
    const auto first = std::make_shared<Delegate>();
    auto second = std::make_shared<Delegate>();
    AlertBridge::showAlert(first, 1, "title", "message", {"OK"});
    AlertBridge::showAlert(second, 2, "title", "message", {"OK"});
    // Tag 1 was shown for `first`, but the later showAlert has replaced the delegate for both.
    AlertBridge::alertClosedCPP(1, 0);
    AlertBridge::alertClosedCPP(2, 0);
    EXPECT_THAT(second->tags, ElementsAre(1, 2));

    second.reset();
    // With the latest delegate gone the report is dropped; it does not fall back to `first`.
    AlertBridge::alertClosedCPP(3, 0);
    EXPECT_THAT(first->tags, IsEmpty());
}

TEST_F(DeviceBridgesTest, TheAchievementsAreReadOnce) {
    auto& files = FileSystem::getInstance();
    files.addSearchPath(scratchDir());
    for (const char* entry : {"first", "second"}) {
        files.write(scratchDir() / "achievement.plist", formatPropertyList(VariantList{entry}));
        // The second round finds a changed file but still gets the list kept from the first.
        EXPECT_EQ(AchievementManager::getInstance().loadingAchievementPlist(), VariantList{"first"});
    }
}

} // namespace
} // namespace ombrel
