// The save files: their shapes, their order, and what damage and failing storage do to them.
#include <cerrno>

#include <gmock/gmock.h>

#include "data/escape_data_manager.h"
#include "engine/io/disk.h"
#include "engine/io/file_system.h"
#include "support/scratch.h"
#include "support/title_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays one short fixed game, then looks at the files it leaves, both whole and after damage or a
// failing disk. Writes are queued, so a test that looks at the disk directly waits first, while
// loads through `data` need no wait. A second DataManager takes the part of the app started again,
// since it has only the files to go by. resetAllData(false) clears memory and keeps the files;
// resetAllData(true) also removes those of the current game.
class Saves : public TitleTest {
protected:
    Saves() { install({.flags = {{"3", VariantMap()}, {"12", VariantMap()}, {"12.5", VariantMap()}}}); }

    void play() {
        // The ids are not in numeric order, so that a file or a load that sorted them would show.
        data.separateItemWithIDs(0, {5, 2, 9});
        data.setEnableFlag(3);
        data.setEnableFlag(12.5f);
        data.setOtherFlag("dial", 7);
        data.setTemporaryFlag("drawer", 1);
        // Flags 3 and 12.5 are set, so the open step is 12 and the release is filed as "12_0".
        data.setReleasedHintIndex(0);
        data.record(RecordType::HintUsed);
        data.recordEternalData(records::kClearGame, true);
    }
    static std::string pathOf(const char* file) { return FileSystem::getInstance().getWritablePath() + "Data/" + file; }
};

TEST_F(Saves, HaveTheirDocumentedShapesAndBringTheGameBack) {
    play();
    // The temporary flag has no entry in any file, and other flags are stored as text.
    const std::pair<const char*, Variant> files[] = {
        {"itemData.plist", VariantList{5, 2, 9}},
        {"flagData.plist", VariantMap{{"3", true}, {"12.5", true}}},
        {"otherFlagData.plist", VariantMap{{"dial", "7"}}},
        {"releasedHintData.plist", VariantMap{{"12_0", 1}}},
        {"recordData.plist", VariantMap{{"recordhint", 1}}},
        {"titleRecordData.plist", VariantMap{{"cleargame", true}}},
    };
    for (const auto& [file, content] : files)
        EXPECT_EQ(readSave(file), content) << file;
    // A separate plist reader checks the files, so a mistake shared by the game's writer and
    // reader would still show. It also expects exactly six files and a true boolean, not a number.
    EXPECT_TRUE(runInScratch("cd '" + pathOf("") + R"(' && python3 -c "
import glob, plistlib
saves = {name: plistlib.load(open(name, 'rb')) for name in glob.glob('*.plist')}
assert len(saves) == 6 and saves['itemData.plist'] == [5, 2, 9] and saves['flagData.plist']['12.5'] is True
")"));

    DataManager restarted;
    // The lasting records have a load of their own, apart from loadAllData.
    restarted.loadEternalRecordData();
    restarted.loadAllData();
    // The second load must replace the items, not append them again.
    restarted.loadAllData();
    EXPECT_THAT(restarted.ownedItemIDs, ElementsAre(5, 2, 9));
    EXPECT_EQ(restarted.getFlagIDForHint(), 12);
    EXPECT_TRUE(restarted.isReleasedHint(0));
    EXPECT_EQ(restarted.getOtherFlag("dial").asInt(), 7);
    EXPECT_TRUE(restarted.getTemporaryFlag("drawer").isNull());
    EXPECT_EQ(restarted.getRecordData(RecordType::HintUsed).asInt(), 1);
    EXPECT_TRUE(restarted.isClearStage(records::kClearGame));
}

TEST_F(Saves, LoadsAndRemovalsComeAfterTheWritesStillQueued) {
    play();
    data.resetAllData(false);
    EXPECT_THAT(data.ownedItemIDs, IsEmpty());
    // There is no wait here on purpose: the load has to see writes that may not have reached the
    // disk.
    data.loadAllData();
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(5, 2, 9));

    data.resetAllData(true);
    EXPECT_FALSE(DataManager::isExistFlagData());
    data.loadAllData();
    EXPECT_THAT(data.ownedItemIDs, IsEmpty());
    wait(0.1);
    std::vector<std::string> left;
    for (const auto& file : std::filesystem::directory_iterator(pathOf("")))
        left.push_back(file.path().filename());
    // Released hints and the title's lasting records outlive even a full removal.
    EXPECT_THAT(left, testing::UnorderedElementsAre("releasedHintData.plist", "titleRecordData.plist"));
}

TEST_F(Saves, DamagedFilesLoadAsEmptyAndAreKeptAside) {
    // Three kinds of damage: a plist cut off in the middle, a sound plist with a map where the
    // items need a list, and bytes that are no plist at all.
    const std::pair<const char*, const char*> damage[] = {
        {"flagData.plist", "<plist><dict><key>3</key><tr"},
        {"itemData.plist", "<plist><dict><key>wrong</key><string>root</string></dict></plist>"},
        {"otherFlagData.plist", "\x01\xFF garbage"},
    };
    for (const auto& [file, bytes] : damage)
        FileSystem::getInstance().write(pathOf(file), bytes);
    data.loadAllData();
    // The flags loaded as empty, so the first flag of the title is open again.
    EXPECT_EQ(data.getFlagIDForHint(), 3);

    play();
    EXPECT_THAT(readSave("itemData.plist").asList(), ElementsAre(5, 2, 9));
    for (const auto& [file, bytes] : damage)
        EXPECT_EQ(disk::read(pathOf(file) + ".damaged"), bytes);
}

TEST_F(Saves, OnAFullDiskPlayGoesOnAndAnyLaterSaveCatchesUp) {
    data.addNewItem(1);
    // The first save has to be on disk before the fault starts, so that there is an old file to
    // compare with.
    wait(0.1);
    const auto before = disk::read(pathOf("itemData.plist"));
    // A nonzero result makes that step fail with this error; 0 lets it go on.
    disk::setFaultHook([](disk::Step step, const std::string&) { return step == disk::Step::Write ? ENOSPC : 0; });
    data.addNewItem(2);
    wait(0.1);
    EXPECT_EQ(disk::read(pathOf("itemData.plist")), before);
    data.resetAllData(false);
    data.loadAllData();
    // The disk still has only item 1, so the load takes item 2 from the save that could not be
    // written.
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(1, 2));

    disk::setFaultHook({});
    // This saves flags, not items, yet the item save that failed is written along with it.
    data.setEnableFlag(3);
    wait(0.1);
    EXPECT_THAT(disk::read(pathOf("itemData.plist")).value(), testing::HasSubstr("<integer>2</integer>"));
}

TEST_F(Saves, AValueThatIsNoContainerLeavesTheFileAlone) {
    data.addNewItem(1);
    EscapeDataManager::getInstance().saveData("itemData.plist", 5);
    EscapeDataManager::getInstance().saveData("itemData.plist", {});
    // Nor does a map keyed by numbers.
    EscapeDataManager::getInstance().saveData("itemData.plist", VariantIntMap{{1, 2}});
    EXPECT_THAT(readSave("itemData.plist").asList(), ElementsAre(1));
}

} // namespace
} // namespace ombrel
