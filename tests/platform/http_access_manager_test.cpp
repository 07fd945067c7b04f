/*
 * Zip archives are made with the zip command or packed by hand, offered by a loopback server or
 * laid in the output folder, and then judged by what unpacking leaves on the disk and tells its
 * completion. `download` and `unpack` both rest on `await`, which lets the network run until the
 * completion has been told. `UnpackingTest` repeats its tests for each `Road`, so its rules hold
 * whichever way an archive comes in. Refusals are mostly checked by comparing `listFolders` before
 * and after. Notice sinks and fault hooks refer to locals, so a test clears them before it ends.
 */
#include <atomic>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "core/build_settings.h"
#include "core/events.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/io/disk.h"
#include "engine/io/file_system.h"
#include "platform/download_manager.h"
#include "platform/http_access_manager.h"
#include "support/engine_test.h"
#include "support/hand_packed.h"
#include "support/loopback_server.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

// The ways an archive can come in: `Request` goes through `downloadZip`, `Downloader` through
// `downloadZipp`, and `Disk` hands `pushToUnzip` an archive that already lies in the output
// folder.
enum class Road { Request, Downloader, Disk };

/// An archive of one entry "bomb", which says that it unpacks to 1,000 bytes and unpacks to `mebibytes` MiB of zeros.
std::string makeBomb(int mebibytes) {
    const auto zeros = hand_packed::deflateZeros(mebibytes);
    // The packed size is true and only the unpacked size is false, so the lie cannot be seen from
    // the length of the data. Method 8 is deflate in the zip format.
    const auto packed = static_cast<std::uint32_t>(zeros.data.size());
    return hand_packed::pack({{"bomb", zeros.data, {.method = 8, .packedSize = packed, .size = 1000}}});
}

/// Forgets the most memory that the process has held so far.
void resetPeakMemory() {
    // On Linux, writing 5 here sets the peak, VmHWM, back to what the process holds now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The most memory that the process has held since `resetPeakMemory`, in bytes.
std::uint64_t getPeakMemory() {
    std::ifstream status("/proc/self/status");
    // The kernel gives the value in units of 1,024 bytes, hence the shift: "VmHWM: 2048 kB"
    // becomes 2,097,152. `substr(6)` skips the label, and `stoull` skips the blanks and stops at
    // the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoull(line.substr(6)) << 10;
    return 0;
}

/// What the process holds beyond what it held before, at most: far less than any of the large things below.
constexpr std::uint64_t kLittleMemory = 64 << 20;

class HttpAccessManagerTest : public EngineTest {
protected:
    HttpAccessManagerTest() {
        scene().addEventListener(events::kUnzip, [this](const Variant&) { ++unzipEvents; });
        scene().addEventListener(events::kDownloadProgress,
                                 [this](const Variant& percent) { percents.push_back(percent.asFloat()); });
    }

    /// Runs the commands in an empty folder, and has zip pack what `members` names, by default without compressing.
    static std::string zip(const std::string& commands, const std::string& members, const std::string& level = "-0") {
        const fs::path folder = scratchDir() / "packing";
        fs::remove_all(folder);
        fs::create_directories(folder / "in");
        // The -y option stores a symbolic link as a link instead of the file it points to, which
        // the test with `ln -s` needs. The archive is made beside `in`, so that a member pattern
        // such as `*` does not pick it up.
        const std::string script = "cd '" + (folder / "in").string() + "' && " + commands + " && zip -q -y " + level +
                                   " ../made.zip " + members;
        EXPECT_EQ(std::system(script.c_str()), 0);
        return disk::read(folder / "made.zip").value_or("");
    }

    /// What the operation tells its completion.
    bool await(const std::function<void(HttpAccessManager::Completion)>& operation) {
        std::vector<bool> results;
        operation([&](bool succeeded) { results.push_back(succeeded); });
        EXPECT_TRUE(waitForNetwork(*this, [&] { return !results.empty(); }));
        // Waiting a little longer gives a second, wrong call of the completion time to arrive, so
        // that the count below can catch it.
        wait(0.1);
        EXPECT_EQ(results.size(), 1u);
        return results.at(0);
    }

    bool download(Road road, const std::string& url) {
        const auto start = road == Road::Request ? HttpAccessManager::downloadZip : HttpAccessManager::downloadZipp;
        return await([&](auto done) { start(url, output.string(), done); });
    }

    LoopbackServer server;
    // Because of the slash at the end, `parent_path()` is the folder "unpacked" itself, not the
    // scratch folder around it. `listFolders` relies on this.
    const fs::path output = scratchDir() / "unpacked/";
    int unzipEvents = 0;
    std::vector<float> percents;
};

class UnpackingTest : public HttpAccessManagerTest, public testing::WithParamInterface<Road> {
protected:
    /// Short enough to be shown.
    static std::string describe(const std::string& bytes) {
        return bytes.size() <= 64 ? bytes : format("%zu bytes", bytes.size());
    }

    /// Each file of the output folder with its bytes, each folder with a slash, and what lies beside the folder.
    std::map<std::string, std::string> listFolders() const {
        std::map<std::string, std::string> listing;
        if (fs::exists(output))
            for (const auto& entry : fs::recursive_directory_iterator(output))
                if (entry.path().filename() != "a.zip")
                    listing[entry.path()] = entry.is_directory() ? "/" : describe(readScratch(entry.path()));
        // Whatever appears next to the output folder, such as a forgotten draft, changes the
        // listing and so fails a comparison.
        for (const auto& entry : fs::directory_iterator(scratchDir()))
            if (entry.path() != output.parent_path())
                listing.emplace(entry.path(), "beside");
        return listing;
    }

    bool unpack(const std::string& archive) {
        if (GetParam() != Road::Disk)
            return download(GetParam(), server.serve("/a.zip", {archive}));
        FileSystem::getInstance().write(output / "a.zip", archive);
        const bool unpacked = await([&](auto done) { HttpAccessManager::pushToUnzip(done, output, "a.zip"); });
        // An archive on the disk is used up by a success and stays in place after a failure.
        EXPECT_EQ(fs::exists(output / "a.zip"), !unpacked);
        return unpacked;
    }
};

TEST_P(UnpackingTest, EveryEntryArrivesWhole) {
    const std::string longName(150, 'n');
    // The list of members leaves out the folder `un/listed`, so unpacking has to create it for its
    // file. The name `b..c` contains two dots without being a step upwards and must be accepted.
    ASSERT_TRUE(unpack(zip("mkdir -p img void un/listed && echo a >img/a.png && echo b >un/listed/b..c && : >empty && "
                           "echo c >" +
                               longName,
                           "img img/a.png void un/listed/b..c empty " + longName)));
    EXPECT_EQ(disk::read(output / "img/a.png"), "a\n");
    EXPECT_EQ(disk::read(output / "un/listed/b..c"), "b\n");
    EXPECT_EQ(disk::read(output / longName), "c\n");
    EXPECT_EQ(disk::read(output / "empty"), "");
    EXPECT_TRUE(fs::is_directory(output / "void"));
    EXPECT_EQ(unzipEvents, 1);
}

TEST_P(UnpackingTest, AnArchiveThatReachesOutsideIsRefusedWhole) {
    // The zip command drops a leading slash, so the absolute name is written in afterwards.
    // `_evil` and `/evil` both have five characters, which keeps the lengths and offsets in the
    // archive valid.
    const std::string absolute =
        std::regex_replace(zip("echo >ok && echo >_evil", "ok _evil"), std::regex("_evil"), "/evil");
    // The ways out are an absolute name, a step upwards and a link to the parent folder. In each
    // archive the harmless `ok` comes first, and it must not be left behind either.
    for (const auto& archive :
         {absolute, zip("echo >ok && echo >../evil", "ok ../evil"), zip("echo >ok && ln -s .. up", "ok up")}) {
        EXPECT_FALSE(unpack(archive));
        EXPECT_FALSE(fs::exists(output / "ok") || fs::exists(scratchDir() / "evil"));
    }
}

TEST_P(UnpackingTest, DamageAndFailedWritesAreReportedAndLeaveTheFolderAsItWas) {
    writeScratch(output / "first", "old\n");
    writeScratch(output / "kept/file", "kept\n");
    fs::create_directories(output / "last/in the way");
    const std::string archive =
        zip("mkdir kept && echo new >first && echo content >kept/file && echo >last", "first kept/file last");
    // Zip adds to an archive that exists, so this one holds `a` as a file and then `a/b.txt`,
    // which needs `a` to be a folder. The two cannot both be put in place.
    const std::string fileThenFolder =
        zip("echo >a && zip -q ../made.zip a && rm a && mkdir a && echo >a/b.txt", "a/b.txt");
    const auto before = listFolders();
    // The half archive has lost the directory at its end. "damaged" is as long as "content", which
    // is stored uncompressed, so only the checksum gives it away. The whole archive fails because
    // `last` is a folder that is not empty, and by then `first` and `kept/file` must not have
    // changed.
    for (const auto& failing :
         {archive.substr(0, archive.size() / 2), std::regex_replace(archive, std::regex("content"), "damaged"), archive,
          fileThenFolder}) {
        EXPECT_FALSE(unpack(failing));
        EXPECT_EQ(listFolders(), before);
    }
}

TEST_P(UnpackingTest, AnArchiveOverItsBudgetIsRefusedBeforeAnythingIsWritten) {
    // Eight entries of this size just exceed the budget, though each alone is far below it: a
    // budget of 800 would give 101 each and 808 together. The hard links spare the disk, while zip
    // stores each name as a file of its own.
    const auto share = settings::kArchiveBudget / 8 + 1;
    const std::string archive =
        zip(format("head -c %llu /dev/zero >0 && for n in $(seq 7); do ln 0 $n; done", share), "$(seq 0 7)", "-1");
    const auto before = listFolders();
    std::atomic<int> writes = 0;
    // The hook counts writes and returns 0 to let them go ahead. Writes to `a.zip` are left out,
    // as the archive itself may reach the disk before it is examined.
    disk::setFaultHook([&](disk::Step step, const std::string& path) {
        writes += step == disk::Step::Write && !path.ends_with("a.zip");
        return 0;
    });
    EXPECT_FALSE(unpack(archive));
    disk::setFaultHook({});
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(listFolders(), before);
}

TEST_P(UnpackingTest, AnEntryThatOutgrowsWhatItStatesIsRefusedOnceWithoutBeingHeld) {
    std::vector<std::string> notices;
    logging::setNoticeSink([&](std::string_view line) { notices.emplace_back(line); });
    // The shift turns the budget from bytes into MiB, and 16 more take the zeros past it, although
    // the entry states only 1,000 bytes.
    const std::string archive = makeBomb(static_cast<int>(settings::kArchiveBudget >> 20) + 16);
    const auto before = listFolders();
    resetPeakMemory();
    // Right after the reset the peak equals what is held now, so the later difference is what
    // unpacking added.
    const std::uint64_t held = getPeakMemory();
    EXPECT_FALSE(unpack(archive));
    EXPECT_LT(getPeakMemory() - held, kLittleMemory);
    EXPECT_EQ(listFolders(), before);
    EXPECT_THAT(notices, testing::ElementsAre(testing::HasSubstr("bomb")));
    logging::setNoticeSink({});
}

TEST_P(UnpackingTest, AnArchiveThatCannotBePutInPlaceIsRefusedOnceWithItsReason) {
    writeScratch(output / "kept", "kept\n");
    // One byte more than a file name may have. `deepName` instead keeps each part within the limit
    // and lets the whole path grow too long: with 255 and 4,096 as the limits, 16 parts of 256
    // bytes with their slashes reach it.
    const std::string longName(NAME_MAX + 1, 'n');
    std::string deepName;
    while (deepName.size() < PATH_MAX)
        deepName += std::string(NAME_MAX, 'd') + "/";
    const struct {
        std::string archive;
        std::string reason;
    } refused[] = {
        {hand_packed::packStored(longName, "a\n"), "the name or path of " + longName + " is too long"},
        {hand_packed::packStored(deepName + "a", "a\n"), "is too long"},
        {zip("mkdir kept && echo >kept/file", "kept/file"), "kept is a file where kept/file needs a folder"},
        {zip("echo >a && zip -q ../made.zip a && rm a && mkdir a && echo >a/b.txt", "a/b.txt"),
         "a is a file where a/b.txt needs a folder"},
    };
    const auto before = listFolders();
    for (const auto& [archive, reason] : refused) {
        std::vector<std::string> notices;
        logging::setNoticeSink([&](std::string_view line) { notices.emplace_back(line); });
        logging::forgetNotices();
        EXPECT_FALSE(unpack(archive));
        // Exactly one notice is allowed, and it must name both the output folder and the reason.
        EXPECT_THAT(notices, testing::ElementsAre(
                                 testing::AllOf(testing::HasSubstr(output.string()), testing::HasSubstr(reason))))
            << reason;
        EXPECT_EQ(listFolders(), before);
    }
    logging::setNoticeSink({});
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, UnpackingTest, testing::Values(Road::Request, Road::Downloader, Road::Disk));

TEST_F(HttpAccessManagerTest, AFailedDownloadUnpacksNothing) {
    const std::string archive = zip("echo >a", "a");
    // The addresses stand for an answer without a file, a body that breaks off, and a scheme other
    // than HTTP. The last one points to the intact archive that `zip` has just left on the disk,
    // so it is the scheme that must be refused.
    for (const Road road : {Road::Request, Road::Downloader})
        for (const auto& url : {server.getUrl("/none"), server.serve("/cut", {.body = archive, .breaksOff = true}),
                                "file://" + (scratchDir() / "packing/made.zip").string()})
            EXPECT_FALSE(download(road, url)) << url;
    EXPECT_EQ(unzipEvents, 0);
}

TEST_F(HttpAccessManagerTest, DownloadsMayUnpackIntoOneFolderAtOnce) {
    const std::string url = server.serve("/a.zip", {zip("for name in $(seq 20); do seq 5000 >$name; done", "*")});
    std::vector<bool> results;
    const auto note = [&](bool succeeded) { results.push_back(succeeded); };
    // Only one of the three uses `downloadZipp`, since a second one to the same folder would
    // replace the first and tell it `false`.
    for (const auto start :
         {HttpAccessManager::downloadZip, HttpAccessManager::downloadZipp, HttpAccessManager::downloadZip})
        start(url, output.string(), note);
    ASSERT_TRUE(waitForNetwork(*this, [&] { return results.size() == 3; }));
    EXPECT_THAT(results, testing::Each(true));
    EXPECT_EQ(disk::read(output / "20"), disk::read(scratchDir() / "packing/in/20"));
}

TEST_F(HttpAccessManagerTest, ALargeBodyGoesToTheDiskNotIntoMemory) {
    // The body of 1 MiB is sent 300 times, so holding it whole would exceed `kLittleMemory`, which
    // is 64 MiB, several times over.
    const std::string url = server.serve("/large", {.body = std::string(1 << 20, 'j'), .repeats = 300});
    std::vector<std::string> notices;
    logging::setNoticeSink([&](std::string_view line) { notices.emplace_back(line); });
    for (const Road road : {Road::Request, Road::Downloader}) {
        resetPeakMemory();
        const std::uint64_t held = getPeakMemory();
        EXPECT_FALSE(download(road, url));
        EXPECT_LT(getPeakMemory() - held, kLittleMemory);
    }
    // Both roads fail on the same body, yet the notice is given once.
    EXPECT_THAT(notices, testing::ElementsAre(testing::HasSubstr("no zip archive")));
    for (const auto& entry : fs::directory_iterator(scratchDir()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".unpacked.draft-")) << entry.path();
    logging::setNoticeSink({});
}

TEST_F(HttpAccessManagerTest, ADownloadThatIsReplacedIsToldSoOnce) {
    const std::string url = server.serve("/a.zip", {zip("echo >a", "a")});
    std::vector<bool> first;
    std::vector<bool> second;
    HttpAccessManager::downloadZipp(url, output.string(), [&](bool succeeded) { first.push_back(succeeded); });
    HttpAccessManager::downloadZipp(url, output.string(), [&](bool succeeded) { second.push_back(succeeded); });
    ASSERT_TRUE(waitForNetwork(*this, [&] { return !second.empty(); }));
    // The pause leaves time for a late second answer to the replaced download, which would show up
    // in `first`.
    wait(0.1);
    EXPECT_THAT(first, testing::ElementsAre(false));
    EXPECT_THAT(second, testing::ElementsAre(true));
    EXPECT_EQ(unzipEvents, 1);
}

TEST_F(HttpAccessManagerTest, ProgressIsAPercentageEvenWithoutALength) {
    const std::string archive = zip("seq 100000 >a", "a");
    ASSERT_TRUE(download(Road::Downloader, server.serve("/told", {archive})));
    ASSERT_FALSE(percents.empty());
    EXPECT_FLOAT_EQ(percents.back(), 100);
    EXPECT_FALSE(DownloadManager::getInstance().isDownloading());

    ASSERT_TRUE(download(Road::Downloader, server.serve("/untold", {.body = archive, .tellsLength = false})));
    // `percents` still holds the values of the first download, so this checks both. Without a
    // length there is no total to divide by, and the values must stay within 0 and 100 even so.
    EXPECT_THAT(percents, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(100))));
}

} // namespace
} // namespace ombrel
