// The background writer under failing storage and sudden death.
#include <csignal>
#include <system_error>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/disk.h"
#include "engine/io/file_system.h"
#include "engine/io/file_writer.h"
#include "engine/io/property_list.h"
#include "engine/scene/director.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A save can be looked at in two ways: `load` goes through the game's reader, which also sees
// changes still waiting to be written, while `onDisk` reads the file itself. Comparing them shows
// when a change has landed.
class FileWriterTest : public EngineTest {
protected:
    static constexpr int kNoFile = -1;

    // The hook outlives a test unless it is cleared, and it may refer to that test's locals; this
    // also covers a test that an assertion ended early.
    ~FileWriterTest() override { disk::setFaultHook({}); }

    std::string pathOf(const std::string& name) const { return files.getWritablePath() + "Data/" + name; }
    /// As a new start in the same folder would.
    void restart() { files.setWritablePath(files.getWritablePath(), {"Data/flags", "Data/items", "Data/record"}); }
    // The number is the only content, so it tells which save a file holds.
    void save(const std::string& name, int number, FileWriter::Completion completion = {}) {
        writer.write(pathOf(name), VariantList{number}, std::move(completion));
    }
    int load(const std::string& name) const {
        return readSaveFile(pathOf(name), Variant::Kind::List).asList()[0].asInt();
    }
    // A file that exists but cannot be parsed makes `value` throw, so damage fails the test and is
    // not taken for a missing file.
    int onDisk(const std::string& name) const {
        if (!std::filesystem::exists(pathOf(name)))
            return kNoFile;
        return parsePropertyList(readScratch(pathOf(name))).value().asList()[0].asInt();
    }
    // The hook is asked before a disk step. An error number makes the step fail with it, and 0
    // lets it go ahead.
    static void failAt(disk::Step failing) {
        disk::setFaultHook([failing](disk::Step step, const std::string&) { return step == failing ? ENOSPC : 0; });
    }

    /// Runs the work in a copy of this process, and gives its wait status.
    static int runInChild(const std::function<void()>& work) {
        // The child has its own copy of memory, so whatever it finds out must come back through a
        // file or its wait status.
        const pid_t child = fork();
        if (child == 0) {
            work();
            // This skips exit handlers and the destructors of static objects, which are left to
            // the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    FileSystem& files = FileSystem::getInstance();
    FileWriter& writer = FileWriter::getInstance();
};

TEST_F(FileWriterTest, ChangesTakeEffectInOrderAndAreSeenAtOnce) {
    std::vector<bool> outcomes;
    save("flags", 1);
    save("flags", 2, [&](bool succeeded) { outcomes.push_back(succeeded); });
    // The newest value can be read at once, before anything has been written.
    EXPECT_EQ(load("flags"), 2);
    wait(0.1);
    EXPECT_EQ(onDisk("flags"), 2);
    EXPECT_THAT(outcomes, ElementsAre(true));

    // The removal comes after the save and overrides it, though both are still waiting.
    save("flags", 3);
    writer.remove(pathOf("flags"));
    EXPECT_FALSE(files.isFileExist(pathOf("flags")));
    frame();
    EXPECT_EQ(onDisk("flags"), kNoFile);

    // Here the file is removed directly, not through the writer; the waiting save must not bring
    // it back afterwards.
    save("flags", 4);
    files.removeFile(pathOf("flags"));
    frame();
    EXPECT_EQ(onDisk("flags"), kNoFile);

    // A file that is not there is removed all the same.
    writer.remove(pathOf("flags"), [&](bool succeeded) { outcomes.push_back(succeeded); });
    wait(0.1);
    EXPECT_THAT(outcomes, ElementsAre(true, true));
}

TEST_F(FileWriterTest, AGroupWaitsForTheEndOfTheTurnWhileAnImmediateWriteDoesNot) {
    save("flags", 1);
    // The immediate write goes to disk by itself and does not take the waiting save along, which
    // lands with the frame.
    EXPECT_TRUE(writer.writeNow(pathOf("settings"), VariantList{5}));
    EXPECT_EQ(onDisk("settings"), 5);
    EXPECT_EQ(onDisk("flags"), kNoFile);
    frame();
    EXPECT_EQ(onDisk("flags"), 1);

    // It tells its caller whether the file has landed.
    failAt(disk::Step::Write);
    EXPECT_FALSE(writer.writeNow(pathOf("settings"), VariantList{6}));
    // The failed write has not harmed the older file.
    EXPECT_EQ(onDisk("settings"), 5);
}

TEST_F(FileWriterTest, AReaderOnAnotherThreadNeverSeesASaveGoBack) {
    constexpr int kSaves = 200;
    // The thread is asked to stop and joined when it goes out of scope at the end of the test, so
    // it reads during all the saves.
    const std::jthread reader([this](const std::stop_token& stop) {
        for (int last = 0; !stop.stop_requested();) {
            const int seen = load("flags");
            // The exchange remembers the new number and gives the one before it, so each reading
            // is compared with the last. Without a fall the numbers may repeat or skip.
            ASSERT_GE(seen, std::exchange(last, seen));
        }
    });
    for (int number = 1; number <= kSaves; ++number) {
        save("flags", number);
        save("items", number);
        Director::getInstance().runFrame(); // unlike `frame`, it does not wait for the writer
        // Every tenth round puts an immediate write in between, while the writer may still be busy
        // with the group.
        if (number % 10 == 0)
            writer.writeNow(pathOf("settings"), VariantList{number});
    }
    // This frame waits for the writer. As 200 is a multiple of ten, the settings have reached the
    // last number too.
    frame();
    EXPECT_THAT((std::vector{onDisk("flags"), onDisk("items"), onDisk("settings")}), testing::Each(kSaves));
}

TEST_F(FileWriterTest, AFailedSaveLeavesTheOldOneAndIsCaughtUpByTheNext) {
    using enum disk::Step;
    int saved = kNoFile;
    // Each step fails in turn, with a number of its own so that the save before it can be told
    // apart. In the first round there is no older file yet.
    for (const disk::Step step : {CreateFolder, Open, Write, Sync, Rename, SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        const int next = static_cast<int>(step) + 10;
        std::vector<bool> outcomes;
        failAt(step);
        save("flags", next, [&](bool succeeded) { outcomes.push_back(succeeded); });
        wait(0.1);
        EXPECT_THAT(outcomes, ElementsAre(false));
        // The folder is synced after the rename, so when that step fails the new file is already
        // in place, though the save is reported as failed. After a failure at an earlier step the
        // old file remains.
        EXPECT_EQ(onDisk("flags"), step == SyncFolder ? next : saved);
        // Readers get the newest value even though it has not landed.
        EXPECT_EQ(load("flags"), next);

        disk::setFaultHook({});
        // A save of another file succeeds and takes the failed one along; nobody saves "flags"
        // again.
        save("items", next);
        frame();
        saved = onDisk("flags");
        EXPECT_EQ(saved, next);
    }
}

TEST_F(FileWriterTest, ASpellOfFailureIsToldOnceWithItsCauseAndItsEndWhenASaveLands) {
    std::vector<std::string> notices;
    logging::setNoticeSink([&](std::string_view line) { notices.emplace_back(line); });
    std::vector<int> heard;
    writer.setTroubleListener([&](int error) { heard.push_back(error); });

    failAt(disk::Step::Write);
    // Three failures in a row are one spell, so the listener and the notice sink hear of them
    // once.
    for (int number = 1; number <= 3; ++number) {
        save("flags", number);
        wait(0.1);
    }
    EXPECT_THAT(heard, ElementsAre(ENOSPC));
    ASSERT_THAT(notices, ElementsAre(HasSubstr("Progress cannot be saved")));
    EXPECT_THAT(notices[0], HasSubstr(pathOf("flags") + ": " + std::generic_category().message(ENOSPC)));

    disk::setFaultHook({});
    // The 0 tells the listener that the trouble is over. The last of the failed saves, 3, lands
    // along with this one.
    save("items", 1);
    wait(0.1);
    EXPECT_THAT(heard, ElementsAre(ENOSPC, 0));
    EXPECT_EQ(onDisk("flags"), 3);

    // A spell in which the journal cannot be written, told anew with its own cause. A listener that comes during it
    // hears of it at once.
    disk::setFaultHook([](disk::Step step, const std::string&) { return step == disk::Step::Open ? EROFS : 0; });
    // Two files in one turn make a group, which goes through the journal first, so it is the
    // journal that cannot be opened and that the notice names.
    save("flags", 4);
    save("items", 4);
    wait(0.1);
    EXPECT_THAT(heard, ElementsAre(ENOSPC, 0, EROFS));
    std::vector<int> late;
    writer.setTroubleListener([&](int error) { late.push_back(error); });
    frame();
    EXPECT_THAT(late, ElementsAre(EROFS));
    ASSERT_EQ(notices.size(), 2);
    EXPECT_THAT(notices[1], HasSubstr("journal.plist: " + std::generic_category().message(EROFS)));
}

TEST_F(FileWriterTest, AJournalThatCouldNotBeRemovedUndoesNothing) {
    failAt(disk::Step::Remove);
    // Two saves need a journal. They land, but the journal stays behind and still says 1 for
    // "flags".
    save("flags", 1);
    save("items", 1);
    frame();
    // A lone save would need no journal, but the one left over would bring back 1 at the next
    // start, so it has to be brought up to date.
    save("flags", 2);
    frame();
    // Were the process killed now, the next start would land what the journal holds.
    const auto journal = parsePropertyList(readScratch(files.getWritablePath() + "journal.plist"));
    ASSERT_TRUE(journal);
    EXPECT_EQ((*journal)["Data/flags"], Variant(VariantList{2}));
    restart();
    EXPECT_EQ(onDisk("flags"), 2);
}

TEST_F(FileWriterTest, AJournalLandsOnlyOurFilesInItsFolderAndTheRestIsLeftAlone) {
    const std::string outside = scratchDir() / "outside.plist";
    const std::string absolute = writeScratch("victim.txt", "theirs");
    const std::string notOurs = writeScratch(files.getWritablePath() + "notes.txt", "theirs");
    // A list is the content to write, and false asks for a removal. Only the last two names are
    // among those given to `setWritablePath`. The others lead out of the folder, name a file that
    // is not ours, or reach one by a detour.
    const VariantMap journal{{"../outside.plist", VariantList{1}},
                             {absolute, false},
                             {"notes.txt", false},
                             {"Data/../notes.txt", VariantList{1}},
                             {"Data/flags", VariantList{7}},
                             {"Data/items", false}};
    // The file has to exist, or its removal by the journal would not show.
    save("items", 1);
    writer.flush();
    writeScratch(files.getWritablePath() + "journal.plist", formatPropertyList(journal));

    LogRecorder log;
    restart();
    const auto lines = log.take();
    EXPECT_EQ(onDisk("flags"), 7);
    EXPECT_EQ(onDisk("items"), kNoFile);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_EQ(readScratch(absolute), "theirs");
    EXPECT_EQ(readScratch(notOurs), "theirs");
    // A journal that has been dealt with is gone, even when some of its names were refused.
    EXPECT_FALSE(std::filesystem::exists(files.getWritablePath() + "journal.plist"));
    // The words around the name make the match exact: "notes.txt" is not counted in the line about
    // "Data/../notes.txt". The call of `c_str` gives the elements of the list one common type.
    for (const std::string name : {"../outside.plist", absolute.c_str(), "notes.txt", "Data/../notes.txt"})
        EXPECT_EQ(std::ranges::count_if(
                      lines, [&](const auto& line) { return line.find("names " + name + ",") != std::string::npos; }),
                  1)
            << name;
}

TEST_F(FileWriterTest, ADamagedJournalIsKeptAsideAndALoneSaveAfterItNeedsNoJournal) {
    const std::string journal = files.getWritablePath() + "journal.plist";
    writeScratch(journal, "garbled");
    restart();
    EXPECT_EQ(readScratch(journal + ".damaged"), "garbled");
    EXPECT_FALSE(std::filesystem::exists(journal));
    std::vector<std::string> changed;
    // This hook lets each step succeed and only records the paths. It is cleared before the checks
    // because it refers to a local vector.
    disk::setFaultHook([&](disk::Step, const std::string& path) { return changed.push_back(path), 0; });
    save("flags", 1);
    writer.flush();
    disk::setFaultHook({});
    EXPECT_EQ(onDisk("flags"), 1);
    // One file is replaced as a whole by its rename, so a journal would add nothing.
    EXPECT_THAT(changed, testing::Each(testing::Not(HasSubstr("journal"))));
}

TEST_F(FileWriterTest, ADamagedFileIsNotReplacedBeforeItIsKeptAside) {
    // While renaming fails, the damaged file cannot be moved aside, and reading it gives an empty
    // list, thus 0.
    failAt(disk::Step::Rename);
    writeScratch(pathOf("flags"), "garbled");
    EXPECT_EQ(load("flags"), 0);
    disk::setFaultHook({});
    // The save has to repeat the move first, or it would overwrite the only copy of the damaged
    // content.
    save("flags", 1);
    frame();
    EXPECT_EQ(onDisk("flags"), 1);
    EXPECT_EQ(readScratch(pathOf("flags.damaged")), "garbled");
}

TEST_F(FileWriterTest, AGroupLandsWholeOrNotAtAllWhereverTheProcessIsKilled) {
    std::set<std::vector<int>> statesAfterKill;
    // Each round kills the child one disk step later than the round before, until a child gets
    // through all its steps.
    for (int fatalStep = 0;; ++fatalStep) {
        // The parent puts all three files back to 1, so each round starts from the same state.
        for (const char* name : {"flags", "items", "record"})
            save(name, 1);
        writer.flush();

        const int status = runInChild([&] {
            // The counter lives in the hook. At 0 the process dies before the step is done, with
            // no chance to clean up, since this signal cannot be caught.
            disk::setFaultHook([left = fatalStep](disk::Step, const std::string&) mutable {
                return left-- == 0 ? raise(SIGKILL) : 0;
            });
            save("flags", 2);
            save("items", 2);
            writer.remove(pathOf("record"));
            writer.flush();
        });
        if (!WIFSIGNALED(status))
            break;
        // The files may be half changed at this point. The start finishes what a complete journal
        // holds, and only then is the state recorded.
        restart();
        statesAfterKill.insert({onDisk("flags"), onDisk("items"), onDisk("record")});
    }
    // Being a set, it keeps each state once: all old or all new, and both must occur.
    EXPECT_THAT(statesAfterKill, ElementsAre(ElementsAre(1, 1, 1), ElementsAre(2, 2, kNoFile)));
}

TEST_F(FileWriterTest, DrainsBeforeTheProcessEnds) {
    // The child's exit removes the scratch folder, so it answers through its status, from the writer's last step.
    const int status = runInChild([&] {
        // The hook runs before each step, so the sync of the folder after the rename is the first
        // chance to see the new file in place. Leaving there with 0 replaces the status 1 of the
        // exit below.
        disk::setFaultHook([this](disk::Step, const std::string&) {
            if (onDisk("flags") == 1)
                _exit(0);
            return 0;
        });
        save("flags", 1);
        // Nothing was flushed, so the save can land only if the exit itself drains the writer.
        std::exit(1);
    });
    EXPECT_EQ(status, 0);
}

TEST_F(FileWriterTest, AnExitWhileSavesFailEndsCleanlyAndKeepsTheLastSaveThatLanded) {
    save("flags", 1);
    writer.flush();
    // The flush at the exit runs after the main thread's own objects are gone, among them what the failures of its
    // earlier flush were kept in.
    const int status = runInChild([&] {
        failAt(disk::Step::Write);
        save("flags", 2);
        // The flush must return even though the save cannot land.
        writer.flush();
        save("items", 2);
        std::exit(0);
    });
    // The child must have ended by its own exit; a crash during it would show as a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(onDisk("flags"), 1);
    EXPECT_EQ(onDisk("items"), kNoFile);

    // A spell of failure that begins only then is told all the same, though the file is no longer known.
    const int lateStatus = runInChild([&] {
        // The child's memory is lost with it, so the notice goes into a file, where a later one
        // replaces an earlier.
        logging::setNoticeSink([](std::string_view line) { writeScratch("last notice", std::string(line)); });
        failAt(disk::Step::Write);
        save("flags", 3);
        writer.flush();
        disk::setFaultHook({});
        // With the fault gone, this flush lands 3 and ends the first spell, so the failure at the
        // exit starts a new one.
        writer.flush();
        failAt(disk::Step::Write);
        save("flags", 4);
        std::exit(0);
    });
    EXPECT_TRUE(WIFEXITED(lateStatus) && WEXITSTATUS(lateStatus) == 0) << lateStatus;
    // The sentence gives the cause without a path, unlike the notices told while the game runs.
    EXPECT_EQ(readScratch("last notice"), "Progress cannot be saved: " + std::generic_category().message(ENOSPC) + ".");
    EXPECT_EQ(onDisk("flags"), 3);
}

} // namespace
} // namespace ombrel
