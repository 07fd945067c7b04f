/*
 * Checks which analytics events the host is asked to send, and under which names, as the build
 * environment and the stored user data vary. `send` empties the recorder, passes keys to the
 * manager and reads the names back from the recorded calls. Marks and counts outlast a single
 * `send`, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "core/debug_manager.h"
#include "core/user_data_manager.h"
#include "platform/analytics_manager.h"
#include "support/engine_test.h"
#include "support/host_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AnalyticsKeyType;

class AnalyticsManagerTest : public EngineTest {
protected:
    AnalyticsManagerTest() { DebugManager::getInstance().init({.environment = BuildEnvironment::Release}); }

    /// The names that these keys are sent under.
    std::vector<std::string> send(std::initializer_list<AnalyticsKeyType> keys) {
        host.clear();
        for (const auto key : keys)
            analytics.sendAnalytics(key);
        std::vector<std::string> names;
        for (const auto& arguments : host.getArguments("FireBaseBridge.analyticsWithName"))
            names.push_back(arguments[0].asString());
        return names;
    }

    HostRecorder host;
    AnalyticsManager& analytics = AnalyticsManager::getInstance();
};

TEST_F(AnalyticsManagerTest, OnceOnlyEventsAreMarkedInEveryEnvironment) {
    // FirstStageClear goes out once and leaves its mark in the user data; GetHintByMovie goes out
    // each time.
    EXPECT_THAT(send({FirstStageClear, GetHintByMovie, FirstStageClear, GetHintByMovie}),
                ElementsAre("FirstStage_Clear", "GetHint_ByMovie", "GetHint_ByMovie"));
    EXPECT_TRUE(UserDataManager::getInstance().getValue("SendClearFirstStage").asBool());

    DebugManager::getInstance().init({.environment = BuildEnvironment::Development});
    EXPECT_THAT(send({FirstStageStart, FirstStageStart}), ElementsAre("Debug_FirstStage_Start"));

    DebugManager::getInstance().init({.environment = BuildEnvironment::Debug});
    // This key has not been sent before, so it is the environment that silences it and not a mark.
    EXPECT_THAT(send({FirstStageChoose}), IsEmpty());
    EXPECT_FALSE(analytics.canSendAnalytics(FirstStageChoose));
}

TEST_F(AnalyticsManagerTest, AutoPromotionsAreCountedInTheirNames) {
    // Only AutoPromoteShow raises the count, and before its name is built: 0 for the first hint,
    // then 1, 1 and 2.
    EXPECT_THAT(send({AutoPromoteGotHint, AutoPromoteShow, AutoPromoteGotHint, AutoPromoteShow}),
                ElementsAre("AutoPromoteGotHint_300_0", "AutoPromoteShow_300_1", "AutoPromoteGotHint_300_1",
                            "AutoPromoteShow_300_2"));
}

TEST_F(AnalyticsManagerTest, KeysWithoutANameTakeTheInstallVersion) {
    EXPECT_TRUE(analytics.isNewUser());
    // Major and minor make the name, as 5.3.1 gives 5_3; 3.9 and beta both give 4_0.
    for (const auto& [version, name] : {std::pair{"5.3.1", "5_3"}, {"3.9", "4_0"}, {"beta", "4_0"}}) {
        UserDataManager::getInstance().setValue("InstallVersion", version);
        EXPECT_THAT(send({AnalyticsKeyType{10}, AnalyticsKeyType{99}}), ElementsAre(name, name));
        EXPECT_FALSE(analytics.isNewUser());
    }
}

} // namespace
} // namespace ombrel
