// What the save journal keeps when a group fails part of the way, and where it lies.
#include <cerrno>
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/disk.h"
#include "engine/io/file_system.h"
#include "engine/io/file_writer.h"
#include "engine/io/folder_update.h"
#include "engine/io/property_list.h"
#include "support/engine_test.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;

// The tests save short lists of numbers through the file writer and then look at what lies on
// disk, while the disk's fault hook makes chosen steps fail or kills a forked child. A frame or a
// flush lets waiting saves land, and setting the writable folder again plays a new start, which
// lands what a journal left behind. The hook, the file system and the writer are shared by the
// whole process, so the fixture clears the hook and puts the first folder back after each test.
class Journal : public EngineTest {
protected:
    // Cannot be mistaken for a saved number, since no test here saves a negative one.
    static constexpr int kNoFile = -1;

    // The hook goes first, so that it cannot fail a disk step taken while the folder is put back.
    ~Journal() override {
        disk::setFaultHook({});
        files.setWritablePath(writable, {});
    }

    std::string pathOf(const std::string& name) const { return files.getWritablePath() + "Data/" + name; }
    void save(const std::string& name, int number, FileWriter::Completion completion = {}) {
        writer.write(pathOf(name), VariantList{number}, std::move(completion));
    }
    // Looks at the disk itself, because a read through the file system also answers with saves
    // that still wait.
    int onDisk(const std::string& name) const {
        if (!fs::exists(pathOf(name)))
            return kNoFile;
        return parsePropertyList(readScratch(pathOf(name))).value().asList()[0].asInt();
    }
    /// As a new start in the folder would.
    void restart(const std::string& folder) { files.setWritablePath(folder, {"Data/flags", "Data/items"}); }

    FileSystem& files = FileSystem::getInstance();
    FileWriter& writer = FileWriter::getInstance();
    // Taken before a test can call restart, and declared after the file system that it is read
    // from.
    const std::string writable = files.getWritablePath();
};

TEST_F(Journal, AGroupThatFailsPartOfTheWayTellsEachFileAndTheNextStartLandsTheRest) {
    save("flags", 1);
    save("items", 1);
    frame();
    const auto failItems = [this] {
        // Only the move onto this one path fails, so the other file of the same group still lands.
        disk::setFaultHook([this](disk::Step step, const std::string& path) {
            return step == disk::Step::Rename && path == pathOf("items") ? EIO : 0;
        });
    };
    // In a copy of this process that is killed before it can try again.
    if (const pid_t child = fork(); child == 0) {
        failItems();
        save("flags", 2);
        save("items", 2);
        writer.flush();
        // The exit status carries the check to the parent: 0 only if the first file moved and the
        // second still holds 1. _exit also skips the destructors and exit handlers that the child
        // copied from the parent.
        _exit(onDisk("flags") == 2 && onDisk("items") == 1 ? 0 : 1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, 0);
    }
    // The parent's memory knows nothing of the child's saves, and its hook is unset, so a 2 can
    // only come from what the child left on disk.
    restart(files.getWritablePath());
    EXPECT_EQ(onDisk("flags"), 2);
    EXPECT_EQ(onDisk("items"), 2);
    EXPECT_FALSE(fs::exists(files.getWritablePath() + "journal.plist"));

    failItems();
    std::vector<std::string> told;
    save("flags", 3, [&](bool landed) { told.push_back("flags " + std::to_string(landed)); });
    save("items", 3, [&](bool landed) { told.push_back("items " + std::to_string(landed)); });
    wait(0.1);
    EXPECT_THAT(told, testing::UnorderedElementsAre("flags 1", "items 0"));
}

TEST_F(Journal, AChangeMadeAtOnceLandsAfterTheSavesAskedBeforeIt) {
    save("flags", 1);
    ASSERT_TRUE(files.write(pathOf("flags"), formatPropertyList(VariantList{2})));
    // Gives the earlier save its chance to land, which would bring back the 1 if it were still
    // waiting.
    frame();
    EXPECT_EQ(onDisk("flags"), 2);
    save("flags", 1);
    ASSERT_TRUE(writer.writeNow(pathOf("flags"), VariantList{2}));
    frame();
    EXPECT_EQ(onDisk("flags"), 2);

    // However a caller spells the path, it is one file.
    const std::string spelled = files.getWritablePath() + "Data/./x/../flags";
    writer.write(spelled, VariantList{3});
    // Read before the next frame, so a waiting save has to be found under the other spelling too.
    // Nothing here makes a folder x, so the path has to be reduced as text.
    EXPECT_EQ(files.read(pathOf("flags")), formatPropertyList(VariantList{3}));
    writer.write(pathOf("flags"), VariantList{4});
    EXPECT_EQ(files.read(spelled), formatPropertyList(VariantList{4}));
    frame();
    EXPECT_EQ(onDisk("flags"), 4);
}

TEST_F(Journal, AWriteCutShortLeavesNothingInTheNextWriteOfTheFile) {
    // Far longer than the list of one number saved later, so leftover bytes from the killed write
    // would show up behind it.
    VariantList many;
    for (int number = 0; number < 1000; ++number)
        many.push_back(number);
    if (const pid_t child = fork(); child == 0) {
        disk::setFaultHook(
            [](disk::Step step, const std::string&) { return step == disk::Step::Rename ? raise(SIGKILL) : 0; });
        writer.writeNow(pathOf("flags"), many);
        _exit(0);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(onDisk("flags"), kNoFile);
    save("flags", 7);
    frame();
    EXPECT_EQ(onDisk("flags"), 7);
}

TEST_F(Journal, AFolderThatIsRemovedTakesTheSavesAskedBeforeWithIt) {
    const std::string folder = files.getWritablePath() + "Data/";
    save("flags", 1);
    ASSERT_TRUE(files.removeDirectory(folder));
    // A save still waiting would make the folder anew here.
    frame();
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(Journal, ADamagedFileThatCannotBeKeptAsideIsNotToldAsReplaced) {
    disk::setFaultHook([](disk::Step step, const std::string&) { return step == disk::Step::Rename ? EIO : 0; });
    writeScratch(pathOf("flags"), "garbled");
    // The garbled file reads as an empty list, but with renames failing it cannot be moved aside
    // and stays where it is.
    EXPECT_TRUE(readSaveFile(pathOf("flags"), Variant::Kind::List).asList().empty());
    std::vector<bool> told;
    save("flags", 1, [&](bool landed) { told.push_back(landed); });
    wait(0.1);
    EXPECT_THAT(told, ElementsAre(false));
    EXPECT_EQ(readScratch(pathOf("flags")), "garbled");

    disk::setFaultHook({});
    // Saving another file is enough to have the refused save tried again: flags lands as 1, and
    // the garbled bytes move to flags.damaged.
    save("items", 1);
    frame();
    EXPECT_EQ(onDisk("flags"), 1);
    EXPECT_EQ(readScratch(pathOf("flags.damaged")), "garbled");
    // Once kept aside, the file is the game's own again.
    save("flags", 2);
    frame();
    EXPECT_EQ(onDisk("flags"), 2);
    EXPECT_FALSE(fs::exists(pathOf("flags.damaged2")));
}

TEST_F(Journal, AFailedWriteLeavesOnlyTheOldFileAndAFileTooLargeIsNotRead) {
    save("flags", 1);
    frame();
    for (const disk::Step step : {disk::Step::Write, disk::Step::Sync, disk::Step::Rename}) {
        disk::setFaultHook([step](disk::Step taken, const std::string&) { return taken == step ? EIO : 0; });
        save("flags", 2);
        frame();
        disk::setFaultHook({});
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(pathOf("")))
            names.push_back(entry.path().filename());
        // A draft left behind by the failed step would be listed as a second name.
        EXPECT_THAT(names, ElementsAre("flags")) << static_cast<int>(step);
        EXPECT_EQ(onDisk("flags"), 1);
        // The failed 2 may still be waiting for another try, so a 1 takes its place and the next
        // round starts from the same state.
        save("flags", 1);
        writer.flush();
    }

    // Sparse, so that it takes no room.
    const std::string large = pathOf("large");
    ASSERT_TRUE(runInScratch("truncate -s 257M '" + large + "'"));
    EXPECT_FALSE(files.read(large));
    EXPECT_EQ(disk::getLastFailure().error, EFBIG);
}

TEST_F(Journal, ARelativeFolderIsKeptAbsoluteAndItsJournalLands) {
    const fs::path before = fs::current_path();
    ASSERT_EQ(chdir(scratchDir().c_str()), 0);
    // A list in the journal is content to land and false is a removal: flags comes to hold 5, and
    // items, which holds 4 beforehand, goes.
    writeScratch("relative/data/journal.plist",
                 formatPropertyList(VariantMap{{"Data/flags", VariantList{5}}, {"Data/items", false}}));
    writeScratch("relative/data/Data/items", formatPropertyList(VariantList{4}));
    restart("relative/data");
    const std::string folder = files.getWritablePath();
    // Back before the checks and the later saves, which would miss the folder if it had been kept
    // as a relative path.
    EXPECT_EQ(chdir(before.c_str()), 0);

    EXPECT_EQ(folder, (scratchDir() / "relative/data/").string());
    EXPECT_EQ(onDisk("flags"), 5);
    EXPECT_EQ(onDisk("items"), kNoFile);
    EXPECT_FALSE(fs::exists(folder + "journal.plist"));
    // Saves go on into it wherever the process now stands.
    save("flags", 6);
    save("items", 6);
    frame();
    EXPECT_EQ(onDisk("flags"), 6);
    EXPECT_EQ(onDisk("items"), 6);
}

TEST_F(Journal, TheNextStartAlsoFinishesAFolderThatWasKilledWhileItsFilesMovedIn) {
    const std::string icons = files.getWritablePath() + "icons/";
    fs::create_directories(icons);
    const pid_t child = fork();
    if (child == 0) {
        const auto update = FolderUpdate::begin(icons);
        for (const char* name : {"a", "b"})
            disk::replace(update->getDraftPath(name), name);
        int moves = 0;
        // Set only after the drafts are filled, so that just the steps of the commit count. The
        // first move goes through and the kill comes before the second, which leaves a in place
        // and b still in the draft.
        disk::setFaultHook([&](disk::Step step, const std::string&) {
            if (step == disk::Step::Rename && ++moves == 2)
                raise(SIGKILL);
            return 0;
        });
        update->commit();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_FALSE(fs::exists(icons + "b"));

    // The names given to restart do not include this folder, and it must be finished all the same.
    restart(files.getWritablePath());
    EXPECT_EQ(readScratch(icons + "a"), "a");
    EXPECT_EQ(readScratch(icons + "b"), "b");
}

} // namespace
} // namespace ombrel
