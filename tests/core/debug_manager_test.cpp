// What each of the three build environments lets through.
#include <gmock/gmock.h>

#include "core/common.h"
#include "core/debug_manager.h"
#include "support/log_recorder.h"
#include "support/title_test.h"

namespace ombrel {
namespace {

using enum BuildEnvironment;
using testing::ElementsAre;

class DebugManagerTest : public TitleTest {
protected:
    DebugManager& debug = DebugManager::getInstance();
};

TEST_F(DebugManagerTest, GatesAndSwitchesFollowTheEnvironment) {
    const struct {
        BuildEnvironment environment;
        // The names of the callbacks that ran, in the order of the calls below.
        const char* steps;
        LocalMode localMode;
        int openHints;
    } cases[] = {
        {Release, "other release ", LocalMode::Atlas, 0},
        {Development, "other developer first ", LocalMode::LooseFiles, 0},
        {Debug, "debug developer ", LocalMode::LooseFiles, 4},
    };
    for (const auto& [environment, steps, localMode, openHints] : cases) {
        // Each case passes the same wishes, so any difference in the results comes from the
        // environment alone. Release, for one, gives the atlas although loose files were asked
        // for.
        debug.init({.environment = environment, .localMode = LocalMode::LooseFiles, .silenced = true});
        std::string ran;
        // The form with two callbacks runs the first in Debug and the second elsewhere. The form
        // with one runs in both Debug and Development, and the variant ending in _1 in Development
        // only.
        Common::performProcessForDebug([&] { ran += "debug "; }, [&] { ran += "other "; });
        Common::performProcessForDebug([&] { ran += "developer "; });
        Common::performProcessForDebug_1([&] { ran += "first "; });
        Common::performProcessOnlyRelease([&] { ran += "release "; });
        // Empty callbacks must be accepted in each environment.
        Common::performProcessForDebug({}, {});
        EXPECT_EQ(ran, steps);
        EXPECT_EQ(debug.getLocalMode(), localMode);
        EXPECT_EQ(debug.getDefaultOpenHintNum(), openHints);
        EXPECT_EQ(debug.isSilenced(), environment == Debug);
        EXPECT_EQ(debug.showDebugSprite(), environment == Debug);
    }
}

TEST_F(DebugManagerTest, TimersMeasureFromTheLastStartAndOnlyWhenDebugging) {
    LogRecorder log;
    debug.init({.environment = Development});
    Common::startTimeForDebug("t");
    Common::stopTimeForDebug("t");
    EXPECT_THAT(log.take(), testing::IsEmpty());

    debug.init({.environment = Debug});
    Common::startTimeForDebug("t");
    // The clock moves one second per round. The second round reads 2 because the first did not
    // restart the timer; it restarts it itself, so the third reads 1 again.
    for (const auto& [restart, seconds] :
         {std::pair{false, "[1.00000秒]"}, {true, "[2.00000秒]"}, {false, "[1.00000秒]"}}) {
        getClock().advance(1);
        // Drops whatever was logged before, so that the check sees only the timer's line.
        log.take();
        Common::stopTimeForDebug("t", "label", restart);
        EXPECT_THAT(log.take(), testing::Contains(testing::HasSubstr(seconds)));
    }
}

TEST_F(DebugManagerTest, ShortcutsMoveProgressOnlyWhenDebugging) {
    install({.flags = {{"1", VariantMap()}, {"2", VariantMap()}, {"80", VariantMap()}, {"90", VariantMap()}}});
    // Tries all three shortcuts under one environment and returns what setDebugNowBack reports,
    // which is 0 when it did nothing.
    const auto takeShortcuts = [&](BuildEnvironment environment) {
        debug.init({.environment = environment,
                    .proceedsToNextFlag = true,
                    .debugDisableFlags = {2},
                    .debugItemTo = 2,
                    .debugItems = {9}});
        debug.setDebugGameData();
        debug.proceedToNextFlag();
        return debug.setDebugNowBack();
    };
    EXPECT_EQ(takeShortcuts(Release), 0);
    EXPECT_EQ(takeShortcuts(Development), 0);
    EXPECT_EQ(data.getNowBack(), 1);
    // Outside Debug the shortcuts must not even create a save file.
    EXPECT_FALSE(DataManager::isExistFlagData() || DataManager::isExistItemData());

    EXPECT_EQ(takeShortcuts(Debug), 3);
    EXPECT_EQ(data.getNowBack(), 3);
    // Items 1 to 2 come from debugItemTo, and 9 from the separate list.
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(1, 2, 9));
    // Flag 2 is switched off by debugDisableFlags but still written, as false, while 90 does not
    // appear in the save at all.
    EXPECT_EQ(readSave("flagData.plist").asMap(), (VariantMap{{"1", true}, {"2", false}, {"80", true}}));
}

} // namespace
} // namespace ombrel
