// What the downloads and the unpacking tell their callers, and in which order.
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "core/build_settings.h"
#include "core/events.h"
#include "engine/io/disk.h"
#include "engine/net/http.h"
#include "platform/download_manager.h"
#include "platform/http_access_manager.h"
#include "support/engine_test.h"
#include "support/hand_packed.h"
#include "support/loopback_server.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;

/// A zip archive with no entries: only its end record.
const std::string kEmptyArchive = std::string("PK\x05\x06", 4) + std::string(18, '\0');

/// An archive of entries "0", "1", ... of `mebibytes` MiB of zeros each, with true checksums, each of which says that
/// it unpacks to 1,000 bytes.
std::string makeUnderstatedArchive(int entries, int mebibytes) {
    // Every entry shares one block of deflated zeros, whose checksum and packed size are true.
    // Only the unpacked size is wrong, so an unpacker that went by the stated 1,000 bytes would
    // misjudge the budget, while nothing else gives it a reason to refuse.
    const auto zeros = hand_packed::deflateZeros(mebibytes);
    const hand_packed::Stated stated{
        .method = 8, .crc = zeros.crc, .packedSize = static_cast<std::uint32_t>(zeros.data.size()), .size = 1000};
    std::vector<hand_packed::Entry> packed;
    for (int entry = 0; entry < entries; ++entry)
        packed.push_back({std::to_string(entry), zeros.data, stated});
    return hand_packed::pack(packed);
}

// Events and completions go into the one list `heard`, so that a test can check their order
// against each other. The `started` and `ended` counters tell when all operations have answered.
class Downloads : public EngineTest {
protected:
    Downloads() {
        scene().addEventListener(events::kUnzip, [this](const Variant& value) {
            heard.push_back(events::kUnzip);
            unzipValues.push_back(value);
        });
        scene().addEventListener(events::kDownloadProgress, [this](const Variant&) {
            // A run of progress events is kept as one, since their number depends on how the bytes
            // arrive.
            if (heard.empty() || heard.back() != events::kDownloadProgress)
                heard.emplace_back(events::kDownloadProgress);
        });
    }

    /// An archive of a folder entry img/ followed by its file img/a.png.
    static std::string makeArchive() {
        // Names img before img/a.png so that the folder has an entry of its own ahead of the file;
        // -0 stores the bytes without compression. The echo adds a newline, which the tests expect
        // to read back.
        EXPECT_TRUE(runInScratch("rm -rf packing && mkdir -p packing/img && cd packing && echo a >img/a.png && "
                                 "zip -q -0 made.zip img img/a.png"));
        return readScratch("packing/made.zip");
    }

    /// Starts the operation with a completion that notes its result among the events.
    HttpAccessManager::Completion note() {
        // Counted when the completion is made, before the operation can begin, so that awaitEnd
        // cannot find the counts equal too early.
        ++started;
        return [this](bool succeeded) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard.push_back(succeeded ? "done" : "failed");
            ++ended;
        };
    }

    /// Until each operation started so far has ended, and a little beyond, so that a second answer would be seen.
    bool awaitEnd() {
        const bool all = waitForNetwork(*this, [&] { return ended == started; });
        // Compared again after the pause: with one operation started, a second answer makes
        // `ended` 2 and the result false.
        wait(0.1);
        return all && ended == started;
    }

    LoopbackServer server;
    const fs::path output = scratchDir() / "unpacked/";
    std::vector<std::string> heard;
    std::vector<Variant> unzipValues;
    int started = 0;
    int ended = 0;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(Downloads, NotificationsCarryTheirValueOrNone) {
    std::vector<Variant> values;
    scene().addEventListener("custom", [&](const Variant& value) { values.push_back(value); });
    HttpAccessManager::postNotification("custom");
    HttpAccessManager::postNotification("custom", 25.f);
    HttpAccessManager::postNotification("custom", Variant());
    // Without a value the listener gets an empty string, whereas an explicit null stays null.
    ASSERT_THAT(values, ElementsAre(Variant(""), Variant(25.f), Variant()));
    EXPECT_EQ(values[0].getKind(), Variant::Kind::String);
    EXPECT_TRUE(values[2].isNull());
}

TEST_F(Downloads, BytesInMemoryAreUnpackedFolderFirstAndToldOnceAfterTheLastFile) {
    const std::string archive = makeArchive();
    // The unary plus turns each lambda into a plain function pointer, which gives both the one
    // type that the list needs. One hands over the bytes as a response, the other as a bare
    // vector.
    const auto unpackers = {
        +[](HttpAccessManager::Completion done, const std::string& folder, const std::string& bytes) {
            HttpAccessManager::pushToUnzip(
                std::move(done), folder,
                HttpResponse{.succeeded = true, .status = 200, .body = bytes, .size = bytes.size()});
        },
        +[](HttpAccessManager::Completion done, const std::string& folder, const std::string& bytes) {
            HttpAccessManager::pushToUnzip(std::move(done), folder,
                                           std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        },
    };
    for (const auto unpack : unpackers) {
        fs::remove_all(output);
        heard.clear();
        unzipValues.clear();
        unpack(note(), output, archive);
        // Told at once, before the work that it announces.
        EXPECT_THAT(heard, ElementsAre(events::kUnzip));
        ASSERT_TRUE(awaitEnd());
        EXPECT_THAT(heard, ElementsAre(events::kUnzip, "done"));
        EXPECT_THAT(unzipValues, ElementsAre(Variant("")));
        EXPECT_TRUE(fs::is_directory(output / "img"));
        EXPECT_EQ(disk::read(output / "img/a.png"), "a\n");

        heard.clear();
        // Bytes that are no archive are still announced, since the event goes out before the work
        // starts.
        unpack(note(), output, "no archive");
        ASSERT_TRUE(awaitEnd());
        EXPECT_THAT(heard, ElementsAre(events::kUnzip, "failed"));
    }
}

// The longer text comes first, so a second write that did not truncate the file would leave
// "shortonger one".
TEST_F(Downloads, OfTwoEntriesOfOneNameTheLaterIsWhatIsLeft) {
    ASSERT_TRUE(runInScratch("python3 -W ignore -c \"import zipfile; z = zipfile.ZipFile('twice.zip', 'w'); "
                             "z.writestr('a', 'the longer one'); z.writestr('a', 'short'); z.close()\""));
    const std::string archive = readScratch("twice.zip");
    HttpAccessManager::pushToUnzip(note(), output, std::vector<std::uint8_t>(archive.begin(), archive.end()));
    ASSERT_TRUE(awaitEnd());
    EXPECT_EQ(disk::read(output / "a"), "short");
}

TEST_F(Downloads, AnEmptyArchiveEndsInSuccessOnEveryRoad) {
    const std::string url = server.serve("/empty.zip", {kEmptyArchive});
    HttpAccessManager::downloadZip(url, output, note());
    ASSERT_TRUE(awaitEnd());
    HttpAccessManager::downloadZipp(url, output, note());
    ASSERT_TRUE(awaitEnd());
    writeScratch(output / "empty.zip", kEmptyArchive);
    // A string names an archive that already lies in the folder, where the vector overload takes
    // the bytes themselves. The archive is removed once unpacked, as the last expectation checks.
    HttpAccessManager::pushToUnzip(note(), output, std::string("empty.zip"));
    ASSERT_TRUE(awaitEnd());
    HttpAccessManager::pushToUnzip(note(), output,
                                   std::vector<std::uint8_t>(kEmptyArchive.begin(), kEmptyArchive.end()));
    ASSERT_TRUE(awaitEnd());
    EXPECT_EQ(std::ranges::count(heard, "done"), 4) << testing::PrintToString(heard);
    EXPECT_EQ(std::ranges::count(heard, events::kUnzip), 4);
    EXPECT_FALSE(fs::exists(output / "empty.zip"));
}

TEST_F(Downloads, ADownloaderReportsProgressThenUnpackingThenTheEnd) {
    const std::string archive = makeArchive();
    HttpAccessManager::downloadZipp(server.serve("/a.zip", {archive}), output, note());
    ASSERT_TRUE(awaitEnd());
    EXPECT_THAT(heard, ElementsAre(events::kDownloadProgress, events::kUnzip, "done"));
    EXPECT_EQ(disk::read(output / "img/a.png"), "a\n");

    // A plain request tells no progress; one that is not found tells nothing but its failure.
    heard.clear();
    HttpAccessManager::downloadZip(server.serve("/b.zip", {archive}), output, note());
    ASSERT_TRUE(awaitEnd());
    HttpAccessManager::downloadZip(server.getUrl("/none"), output, note());
    ASSERT_TRUE(awaitEnd());
    // An empty body fails before any unpacking is announced, although the request itself is
    // answered.
    HttpAccessManager::downloadZip(server.serve("/void", {""}), output, note());
    ASSERT_TRUE(awaitEnd());
    EXPECT_THAT(heard, ElementsAre(events::kUnzip, "done", "failed", "failed"));
}

// A file named taken stands where a folder is needed, so taken/unpacked cannot be created. Neither
// an unpacking nor a progress event is heard, though the server has both archives. Both operations
// end in the same word, so it does not matter which ends first.
TEST_F(Downloads, AFolderThatCannotBeMadeFailsOnEitherRoad) {
    const std::string archive = makeArchive();
    const fs::path blocked = scratchDir() / "taken";
    writeScratch("taken", "a file where the folder's parent should be");
    HttpAccessManager::downloadZip(server.serve("/a.zip", {archive}), blocked / "unpacked/", note());
    HttpAccessManager::downloadZipp(server.serve("/b.zip", {archive}), blocked / "unpacked/", note());
    ASSERT_TRUE(awaitEnd());
    EXPECT_THAT(heard, ElementsAre("failed", "failed"));
}

TEST_F(Downloads, WhatEachEntryUnpacksIsTakenFromTheBudgetOfTheNext) {
    // Each entry alone is within the budget; the second outgrows what the first has left of it.
    const int half = static_cast<int>(settings::kArchiveBudget >> 21) + 1;
    // Shifting by 21 gives half the budget in MiB, and one more puts it just over half. A budget
    // of 100 MiB, for example, would give 51: one entry fits, while two come to 102. The stated
    // sizes add up to no more than 2,000 bytes, so the second archive can fail on the budget only
    // if real output is counted.
    const std::vector<std::string> archives = {makeUnderstatedArchive(1, half), makeUnderstatedArchive(2, half)};
    for (const auto& archive : archives) {
        fs::remove_all(output);
        HttpAccessManager::pushToUnzip(note(), output, std::vector<std::uint8_t>(archive.begin(), archive.end()));
        ASSERT_TRUE(awaitEnd());
    }
    EXPECT_THAT(heard, ElementsAre(events::kUnzip, "done", events::kUnzip, "failed"));
    // The first entry fitted, yet after the failure its file is not left behind.
    EXPECT_FALSE(fs::exists(output / "0"));
}

TEST_F(Downloads, ACallerMayLeaveTheCompletionEmpty) {
    const std::string url = server.serve("/a.zip", {makeArchive()});
    // Each way of downloading meets both an archive and a missing address, so success and failure
    // alike run into an empty completion.
    for (const auto start : {HttpAccessManager::downloadZip, HttpAccessManager::downloadZipp})
        for (const auto& address : {url, server.getUrl("/none")})
            start(address, output, {});
    HttpAccessManager::pushToUnzip({}, output, std::vector<std::uint8_t>(kEmptyArchive.begin(), kEmptyArchive.end()));
    ASSERT_TRUE(waitForNetwork(*this, [&] { return std::ranges::count(heard, events::kUnzip) == 2; }));
    // A download started after them has ended, and so have they.
    HttpAccessManager::downloadZip(server.getUrl("/none"), output, note());
    ASSERT_TRUE(awaitEnd());
    EXPECT_EQ(disk::read(output / "img/a.png"), "a\n");
}

TEST_F(Downloads, WritesOnThePoolLandInTheOrderAskedAndTellWhetherTheyLanded) {
    const std::string path = output / "a/file";
    std::vector<std::string> told;
    // `bytes` is captured by value because the completions may run after the loop has moved on;
    // the rest outlives them and is taken by reference. A bool becomes 1 or 0 in the text, so
    // first1 means that the write landed.
    for (const char* bytes : {"first", "second"})
        HttpAccessManager::pushToWriteFile(
            [&, bytes](bool written) { told.push_back(bytes + std::to_string(written)); }, path, bytes);
    HttpAccessManager::pushToWriteFile([&](bool written) { told.push_back("below a file" + std::to_string(written)); },
                                       path + "/below", "x");
    HttpAccessManager::pushToWriteFile({}, path + ".quiet", "quiet");
    // Three and not four: the quiet write has no completion to tell of it, hence the extra wait
    // before it is read.
    ASSERT_TRUE(waitUntil([&] { return told.size() == 3; }, 5));
    EXPECT_THAT(told, ElementsAre("first1", "second1", "below a file0"));
    EXPECT_EQ(disk::read(path), "second");
    wait(0.1);
    EXPECT_EQ(disk::read(path + ".quiet"), "quiet");

    // Writes before it returns, so the file can be read with no wait.
    EXPECT_TRUE(HttpAccessManager::writeFile(path, "at once"));
    EXPECT_EQ(disk::read(path), "at once");
}

TEST_F(Downloads, OneDownloadAtATimeAndNoneAfterItIsEnded) {
    auto& manager = DownloadManager::getInstance();
    manager.cancelDownload();
    EXPECT_FALSE(manager.isDownloading());

    const std::string url = server.serve("/a", {"body"});
    int callbacks = 0;
    const auto count = [&](auto&&...) { ++callbacks; };
    // Both ways of ending are tried, and the second round also shows that a new download can start
    // after a cancel.
    for (const auto end :
         {+[](DownloadManager& ended) { ended.cancelDownload(); }, +[](DownloadManager& ended) { ended.init(); }}) {
        manager.startDownload(url, scratchDir() / "body", count, count, count);
        EXPECT_TRUE(manager.isDownloading());
        end(manager);
        EXPECT_FALSE(manager.isDownloading());
    }
    // A request sent after them has answered, and so would they have.
    bool answered = false;
    httpGet(url, [&](const HttpResponse&) { answered = true; });
    ASSERT_TRUE(waitForNetwork(*this, [&] { return answered; }));
    wait(0.1);
    EXPECT_EQ(callbacks, 0);
}

} // namespace
} // namespace ombrel
