// The player is told, in the game's own dialog, when progress cannot be saved.
#include <cerrno>

#include "engine/io/disk.h"
#include "screens/fittings.h"
#include "screens/screens_test.h"
#include "screens/title_scene.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveWarningTest : public ScreensTest {
protected:
    // The hook is set through a free call and not held by the fixture, so without this an error
    // set by one test would still be returned in the next.
    ~SaveWarningTest() override { disk::setFaultHook({}); }

    // The hook ignores the step and the path, so each step that asks it gets the same error until
    // the hook is replaced or cleared.
    static void failWith(int error) {
        disk::setFaultHook([error](disk::Step, const std::string&) { return error; });
    }
    /// One save through the game, as each change of progress makes.
    void change() { data.setOtherFlag("changes", ++changes); }
    // Reads the file and not `data`, so a change that is only in memory does not count. A file
    // that does not parse gives 0.
    int savedChanges() const {
        const auto saved = parsePropertyList(
            readScratch(EscapeDataManager::getInstance().getTitleDataDirWithFile("otherFlagData.plist")));
        return saved ? saved->asMap()["changes"].asInt() : 0;
    }

    // Raised before each save, so every save carries a new value and an older file cannot match
    // it.
    int changes = 0;
};

TEST_F(SaveWarningTest, EachSpellOfFailureIsToldOnceWithItsReasonAndTheGameKeepsTrying) {
    start();
    const struct {
        int error;
        const char* message;
    } spells[] = {{ENOSPC, "saveFailed_noSpace"},     {EDQUOT, "saveFailed_noSpace"},
                  {EROFS, "saveFailed_noPermission"}, {EACCES, "saveFailed_noPermission"},
                  {EPERM, "saveFailed_noPermission"}, {EIO, "saveFailed"}};
    // The rounds share one game. Each ends with a save that works, which is why ENOSPC and then
    // EDQUOT, with the same message, are both told.
    for (const auto& spell : spells) {
        SCOPED_TRACE(spell.message);
        failWith(spell.error);
        change();
        play("wait 1");
        EXPECT_THAT(layers(), ElementsAre("OmbrelAlert"));
        EXPECT_TRUE(isOnScreen(getMessage(spell.message)));
        play("press OK; settle");

        change();
        change();
        play("wait 1");
        EXPECT_THAT(layers(), IsEmpty());

        disk::setFaultHook({});
        change();
        play("wait 1");
        EXPECT_THAT(layers(), IsEmpty());
        // In the first round changes 1 to 3 fail and change 4 is written, so the file must hold 4.
        EXPECT_EQ(savedChanges(), changes);
    }
}

TEST_F(SaveWarningTest, TheWarningWaitsForTheNextSceneAndForTheDialogOnShowAndBlocksNothingOnceClosed) {
    play("settle; expect scene TitleScene; press START; wait 0.2");
    // The failure has to fall within the change of scene, or the checks below would prove nothing
    // about waiting.
    ASSERT_TRUE(Director::getInstance().isChangingScene());
    failWith(ENOSPC);
    change();
    play("wait 0.3");
    EXPECT_TRUE(Director::getInstance().isChangingScene());
    EXPECT_FALSE(isOnScreen(getMessage("saveFailed_noSpace")));

    play("settle; expect scene GameScene; wait 1");
    EXPECT_THAT(layers(), ElementsAre("DescriptionLayer"));
    play("press skip; settle; wait 1");
    EXPECT_THAT(layers(), ElementsAre("OmbrelAlert"));
    EXPECT_TRUE(isOnScreen(getMessage("saveFailed_noSpace")));

    // Closed by a touch beside it, it leaves the room to the player's touches.
    play("tap 0.5 0.95; settle");
    EXPECT_THAT(layers(), IsEmpty());
    // The fault is still set here, so a save made by picking up item 1 fails too, and must bring
    // no second dialog.
    play("tap room 0.25 0.5; settle; expect item 1; back; settle; wait 1");
    EXPECT_THAT(layers(), IsEmpty());

    disk::setFaultHook({});
    change();
    play("wait 1");
    EXPECT_EQ(savedChanges(), changes);
}

TEST_F(SaveWarningTest, AWarningWhoseSceneGoesBeforeItIsClosedIsToldOnTheNext) {
    play("settle; expect scene TitleScene");
    failWith(ENOSPC);
    change();
    play("wait 1");
    EXPECT_THAT(layers(), ElementsAre("OmbrelAlert"));
    // The dialog goes with its scene without being closed, so the one found below belongs to the
    // new title scene.
    Director::getInstance().replaceScene(TitleScene::create());
    play("wait 2");
    EXPECT_THAT(layers(), ElementsAre("OmbrelAlert"));
    play("press OK; settle; wait 1");
    EXPECT_THAT(layers(), IsEmpty());
}

} // namespace
} // namespace ombrel
