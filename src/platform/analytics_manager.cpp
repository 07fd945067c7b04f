// Turns moments of the game into named analytics events.
#include "platform/analytics_manager.h"

#include <algorithm>
#include <array>

#include "core/common.h"
#include "core/user_data_manager.h"
#include "data/data_manager.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "platform/firebase_bridge.h"

namespace ombrel {
namespace {

// Turns a key into an event name and sends it through Firebase, under a debug name, a release name
// or neither, depending on the build. Most names come from a fixed table; the auto-promotion names
// carry a running count, and the rest are built from the install version. User data remembers the
// install version and which once-only events were sent, while the promotion count is a temporary
// flag.
constexpr const char* kInstallVersionKey = "InstallVersion";
constexpr const char* kAutoPromoteCountKey = "autoPromoteCount";
constexpr int kAutoPromoteSeconds = 300;
// The floor for the version in an event name; anything lower is reported as 4.0.
constexpr double kOldestNamedVersion = 4.0;

struct Event {
    AnalyticsKeyType key;
    const char* name;
    /// For an event that is sent once per installation: the user-data key that says it was, and its name in the log.
    const char* sentKey = nullptr;
    const char* logName = nullptr;
};

// Only entries with a sentKey are limited to one sending. Such an entry needs a logName as well,
// because canSendAnalytics prints it.
constexpr auto kEvents = std::to_array<Event>({
    {AnalyticsKeyType::TutorialFirstAlert, "Tutorial_FirstAlert"},
    {AnalyticsKeyType::TutorialStartOnTitleScene, "Tutorial_StartOnTitleScene"},
    {AnalyticsKeyType::TutorialClearRoom1, "Tutorial_ClearRoom_1"},
    {AnalyticsKeyType::TutorialClearRoom2, "Tutorial_ClearRoom_2"},
    {AnalyticsKeyType::TutorialClearRoom3, "Tutorial_ClearRoom_3"},
    {AnalyticsKeyType::TutorialCloseClearScene, "Tutorial_CloseClearScene"},
    {AnalyticsKeyType::FirstStageChoose, "FirstStage_Choose", "SendChooseFirstStage", "ChooseFirstStage"},
    {AnalyticsKeyType::FirstStageStart, "FirstStage_Start", "SendStartFirstStage", "StartFirstStage"},
    {AnalyticsKeyType::FirstStageClear, "FirstStage_Clear", "SendClearFirstStage", "ClearFirstStage"},
    {AnalyticsKeyType::GetStamp0, "GetStamp_0"},
    {AnalyticsKeyType::GetStamp1, "GetStamp_1"},
    {AnalyticsKeyType::GetStamp2, "GetStamp_2"},
    {AnalyticsKeyType::GetStampByMovie, "GetStamp_ByMovie"},
    {AnalyticsKeyType::GetHintByCoin, "GetHint_ByCoin"},
    {AnalyticsKeyType::GetHintByMovie, "GetHint_ByMovie"},
    {AnalyticsKeyType::GetMiniGameByCoin, "GetMiniGame_ByCoin"},
    {AnalyticsKeyType::GetMiniGameByMovie, "GetMiniGame_ByMovie"},
    {AnalyticsKeyType::GetMiniGameBonus, "GetMiniGameBonus"},
    {AnalyticsKeyType::LaunchCount, "LaunchCount"},
});

// Returns null for a key without a fixed name, such as AutoPromoteShow, which leaves the naming to
// produceEvent. The pointer leads into the constant table and stays valid.
const Event* findEvent(AnalyticsKeyType key) {
    const auto event = std::ranges::find(kEvents, key, &Event::key);
    return event != kEvents.end() ? &*event : nullptr;
}

} // namespace

void AnalyticsManager::sendAnalytics(AnalyticsKeyType key) {
    if (!canSendAnalytics(key))
        return;
    // Called once and after the check: it changes stored state, so a second call would count a
    // promotion twice, and a check made afterwards would refuse a once-only event.
    const std::string name = produceEvent(key);
    OMBREL_LOG("%s : 分析名は %s", "sendAnalytics", name.c_str());
    sendFirebaseAnalyticsWithNameForDebug(name);
    sendFirebaseAnalyticsWithName(name);
}

bool AnalyticsManager::canSendAnalytics(AnalyticsKeyType key) const {
    const Event* event = findEvent(key);
    // Three cases pass: a key outside the table, an event without a sentKey, and a once-only event
    // that is not marked yet.
    if (!event || !event->sentKey || !UserDataManager::getInstance().getValue(event->sentKey).asBool())
        return true;
    OMBREL_LOG("分析 送信済みのAnalyticsです %s", event->logName);
    return false;
}

void AnalyticsManager::sendFirebaseAnalyticsWithName(const std::string& name) {
    Common::performProcessOnlyRelease([&] { FireBaseBridge::getInstance().analyticsWithName(name); });
}

void AnalyticsManager::sendFirebaseAnalyticsWithNameForDebug(const std::string& name) {
    Common::performProcessForDebug_1([&] { FireBaseBridge::getInstance().analyticsWithName("Debug_" + name); });
}

std::string AnalyticsManager::getInstallVersion() {
    auto& userData = UserDataManager::getInstance();
    // Written only while empty, so later updates of the app leave the first saved version in
    // place.
    if (userData.getValue(kInstallVersionKey).asString().empty()) {
        userData.setValue(kInstallVersionKey, Application::getVersion());
        OMBREL_LOG("インストールしたバージョンを保存:%s", Application::getVersion().c_str());
    }
    return userData.getValue(kInstallVersionKey).asString();
}

// The first call on an installation saves the current version and so answers true. The answer
// turns false once the app's version differs from the saved one.
bool AnalyticsManager::isNewUser() {
    return getInstallVersion() == Application::getVersion();
}

std::string AnalyticsManager::produceEvent(AnalyticsKeyType key) {
    if (const Event* event = findEvent(key)) {
        if (event->sentKey)
            UserDataManager::getInstance().setValue(event->sentKey, true);
        return event->name;
    }
    auto& data = DataManager::sharedManager();
    // The number of promotions shown so far, before this one is counted.
    const int shows = data.getTemporaryFlag(kAutoPromoteCountKey).asInt();
    if (key == AnalyticsKeyType::AutoPromoteShow) {
        // With 2 shows so far, the flag becomes 3 and the name is "AutoPromoteShow_300_3".
        data.setTemporaryFlag(kAutoPromoteCountKey, shows + 1);
        return format("AutoPromoteShow_%d_%d", kAutoPromoteSeconds, shows + 1);
    }
    // Reads the count without raising it, so a hint carries the number of the show before it:
    // after that third show, "AutoPromoteGotHint_300_3".
    if (key == AnalyticsKeyType::AutoPromoteGotHint)
        return format("AutoPromoteGotHint_%d_%d", kAutoPromoteSeconds, shows);
    return getVersionName();
}

std::string AnalyticsManager::getVersionName() {
    // Kept to one decimal: 5.2 becomes "5_2" after the replacement below, and 3.2 is raised to
    // "4_0".
    std::string name = format("%.1f", std::max(kOldestNamedVersion, Variant(getInstallVersion()).asDouble()));
    std::ranges::replace(name, '.', '_');
    return name;
}

} // namespace ombrel
