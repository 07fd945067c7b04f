// Folder updates that are cut short by a kill at each step that changes the disk.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/disk.h"
#include "engine/io/folder_update.h"
#include "support/paths.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

using Listing = std::map<std::string, std::string>;

class FolderUpdateTest : public testing::Test {
protected:
    /// In memory where that can be had, since a few hundred processes that sync what they write would take long.
    static fs::path makeBase() {
        std::string pattern = "/dev/shm/ombrel-XXXXXX";
        return fs::is_directory("/dev/shm") && mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : scratchDir();
    }

    ~FolderUpdateTest() override {
        if (base != scratchDir())
            fs::remove_all(base);
    }

    /// Each file below the target with its bytes, and each folder with a slash.
    Listing listTarget() const {
        Listing listing;
        for (const auto& entry : fs::recursive_directory_iterator(target)) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            listing[entry.path().lexically_relative(target)] = entry.is_directory() ? "/" : bytes.str();
        }
        return listing;
    }

    /// The drafts that lie beside the target.
    int countDrafts() const {
        int drafts = 0;
        for (const auto& entry : fs::directory_iterator(base))
            drafts += entry.path().filename().string().starts_with(".target.draft-");
        return drafts;
    }

    void writeTarget(const Listing& listing) const {
        fs::remove_all(target);
        fs::create_directories(target);
        write(target, listing);
    }

    static void write(const fs::path& folder, const Listing& listing) {
        for (const auto& [name, bytes] : listing) {
            if (bytes == "/")
                fs::create_directories(folder / name);
            else {
                fs::create_directories((folder / name).parent_path());
                std::ofstream(folder / name, std::ios::binary) << bytes;
            }
        }
    }

    /// Runs `work` in a child process that is killed before the disk's `kill`th step, and gives whether it was.
    static bool killAt(int kill, const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            int steps = 0;
            disk::setFaultHook([&](disk::Step, const std::string&) {
                if (++steps == kill)
                    raise(SIGKILL);
                return 0;
            });
            work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        return WIFSIGNALED(status);
    }

    /// Drafts the new files into the target, and commits them, failing the disk's `failure`th step, if any.
    void update(int failure = 0) const {
        auto update = FolderUpdate::begin(target);
        ASSERT_TRUE(update);
        write(fs::path(update->getDraftPath("")), added);
        int steps = 0;
        if (failure > 0)
            disk::setFaultHook([&](disk::Step, const std::string&) { return ++steps == failure ? EIO : 0; });
        const bool committed = update->commit();
        EXPECT_EQ(committed, failure == 0 || steps < failure);
        disk::setFaultHook({});
    }

    const fs::path base = makeBase();
    const fs::path target = base / "target";
    const Listing old = {{"kept", "kept"}, {"a", "old a"}, {"sub/", "/"}, {"sub/b", "old b"}, {"sub/c", "old c"}};
    const Listing added = {{"a", "new a"},   {"sub/b", "new b"}, {"sub/d", "new d"},
                           {"fresh/x", "x"}, {"void/", "/"},     {"z", "new z"}};
    const Listing expected = {{"kept", "kept"},   {"a", "new a"},     {"sub", "/"},   {"sub/b", "new b"},
                              {"sub/c", "old c"}, {"sub/d", "new d"}, {"fresh", "/"}, {"fresh/x", "x"},
                              {"void", "/"},      {"z", "new z"}};
    const Listing before = {{"kept", "kept"}, {"a", "old a"}, {"sub", "/"}, {"sub/b", "old b"}, {"sub/c", "old c"}};
};

TEST_F(FolderUpdateTest, AKilledCommitLeavesTheOldFolderOrTheNewOneAfterTheNextStart) {
    int landed = 0;
    int finished = 0;
    for (int kill = 1;; ++kill) {
        // Killed in the commit, and maybe again in the recovery of the next start, then started once more.
        writeTarget(old);
        if (!killAt(kill, [&] { update(); }))
            break;
        for (int again = 1;; ++again) {
            if (again > 1) {
                writeTarget(old);
                killAt(kill, [&] { update(); });
            }
            const bool killedAgain = killAt(again, [&] { FolderUpdate::recover(target); });
            FolderUpdate::recover(target);
            const Listing listing = listTarget();
            ++landed;
            finished += listing == expected;
            ASSERT_TRUE(listing == before || listing == expected) << "killed at " << kill << ", then " << again;
            ASSERT_EQ(countDrafts(), 0) << "killed at " << kill << ", then " << again;
            if (!killedAgain)
                break;
        }
    }
    EXPECT_GT(landed, 50);
    EXPECT_GT(finished, 10);
    EXPECT_LT(finished, landed);
}

TEST_F(FolderUpdateTest, AFailedMoveIsTakenBackEvenWhenAKillCutsThatShort) {
    for (int failure = 1;; ++failure) {
        writeTarget(old);
        update(failure);
        const bool failed = listTarget() == before;
        if (!failed) {
            EXPECT_EQ(listTarget(), expected);
            break;
        }
        for (int kill = failure + 1; kill < failure + 8; ++kill) {
            writeTarget(old);
            killAt(kill, [&] {
                // Failed by the parent's hook, then killed by the child's own.
                auto update = FolderUpdate::begin(target);
                write(fs::path(update->getDraftPath("")), added);
                int steps = 0;
                disk::setFaultHook([&](disk::Step, const std::string&) {
                    if (++steps == kill)
                        raise(SIGKILL);
                    return steps == failure ? EIO : 0;
                });
                update->commit();
            });
            FolderUpdate::recover(target);
            const Listing listing = listTarget();
            EXPECT_TRUE(listing == before || listing == expected) << "failed at " << failure << ", killed at " << kill;
            EXPECT_EQ(countDrafts(), 0);
        }
    }
}

TEST_F(FolderUpdateTest, StaleDraftsGoAndThoseInUseStay) {
    writeTarget(old);
    const auto inUse = FolderUpdate::begin(target);
    write(fs::path(inUse->getDraftPath("")), added);
    // Killed while it fills its draft, and so before its commit.
    ASSERT_TRUE(killAt(1, [&] {
        auto update = FolderUpdate::begin(target);
        disk::replace(update->getDraftPath("a"), "never");
    }));
    ASSERT_EQ(countDrafts(), 2);
    FolderUpdate::recover(base);
    EXPECT_EQ(countDrafts(), 1);
    EXPECT_EQ(listTarget(), before);
    EXPECT_TRUE(inUse->commit());
    EXPECT_EQ(listTarget(), expected);
}

} // namespace
} // namespace ombrel
