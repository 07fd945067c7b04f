#include <cstdlib>
#include <filesystem>
#include <regex>

#include <gmock/gmock.h>

#include "core/events.h"
#include "engine/io/disk.h"
#include "engine/io/file_system.h"
#include "platform/download_manager.h"
#include "platform/http_access_manager.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/paths.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

enum class Road { Request, Downloader, Disk };

class HttpAccessManagerTest : public EngineTest {
protected:
    HttpAccessManagerTest() {
        scene().addEventListener(events::kUnzip, [this](const Variant&) { ++unzipEvents; });
        scene().addEventListener(events::kDownloadProgress,
                                 [this](const Variant& percent) { percents.push_back(percent.asFloat()); });
    }

    /// Runs the commands in an empty folder, and has zip pack what `members` names.
    static std::string zip(const std::string& commands, const std::string& members) {
        const fs::path folder = scratchDir() / "packing";
        fs::remove_all(folder);
        fs::create_directories(folder / "in");
        const std::string script =
            "cd '" + (folder / "in").string() + "' && " + commands + " && zip -q -y -0 ../made.zip " + members;
        EXPECT_EQ(std::system(script.c_str()), 0);
        return disk::read(folder / "made.zip").value_or("");
    }

    /// What the operation tells its completion.
    bool await(const std::function<void(HttpAccessManager::Completion)>& operation) {
        std::vector<bool> results;
        operation([&](bool succeeded) { results.push_back(succeeded); });
        EXPECT_TRUE(waitForNetwork(*this, [&] { return !results.empty(); }));
        wait(0.1);
        EXPECT_EQ(results.size(), 1u);
        return results.at(0);
    }

    bool download(Road road, const std::string& url) {
        const auto start = road == Road::Request ? HttpAccessManager::downloadZip : HttpAccessManager::downloadZipp;
        return await([&](auto done) { start(url, output.string(), done); });
    }

    LoopbackServer server;
    const fs::path output = scratchDir() / "unpacked/";
    int unzipEvents = 0;
    std::vector<float> percents;
};

class UnpackingTest : public HttpAccessManagerTest, public testing::WithParamInterface<Road> {
protected:
    bool unpack(const std::string& archive) {
        if (GetParam() != Road::Disk)
            return download(GetParam(), server.serve("/a.zip", {archive}));
        FileSystem::getInstance().write(output / "a.zip", archive);
        const bool unpacked = await([&](auto done) { HttpAccessManager::pushToUnzip(done, output, "a.zip"); });
        EXPECT_EQ(fs::exists(output / "a.zip"), !unpacked);
        return unpacked;
    }
};

TEST_P(UnpackingTest, EveryEntryArrivesWhole) {
    const std::string longName(150, 'n');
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
    const std::string absolute =
        std::regex_replace(zip("echo >ok && echo >_evil", "ok _evil"), std::regex("_evil"), "/evil");
    for (const auto& archive :
         {absolute, zip("echo >ok && echo >../evil", "ok ../evil"), zip("echo >ok && ln -s .. up", "ok up")}) {
        EXPECT_FALSE(unpack(archive));
        EXPECT_FALSE(fs::exists(output / "ok") || fs::exists(scratchDir() / "evil"));
    }
}

TEST_P(UnpackingTest, DamageAndFailedWritesAreReported) {
    const std::string archive = zip("echo content >first && echo >last", "first last");
    EXPECT_FALSE(unpack(archive.substr(0, archive.size() / 2)));
    EXPECT_FALSE(unpack(std::regex_replace(archive, std::regex("content"), "damaged")));
    fs::create_directories(output / "first/in the way");
    EXPECT_FALSE(unpack(archive));
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, UnpackingTest, testing::Values(Road::Request, Road::Downloader, Road::Disk));

TEST_F(HttpAccessManagerTest, AFailedDownloadUnpacksNothing) {
    const std::string archive = zip("echo >a", "a");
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
    for (const auto start :
         {HttpAccessManager::downloadZip, HttpAccessManager::downloadZipp, HttpAccessManager::downloadZip})
        start(url, output.string(), note);
    ASSERT_TRUE(waitForNetwork(*this, [&] { return results.size() == 3; }));
    EXPECT_THAT(results, testing::Each(true));
    EXPECT_EQ(disk::read(output / "20"), disk::read(scratchDir() / "packing/in/20"));
}

TEST_F(HttpAccessManagerTest, ProgressIsAPercentageEvenWithoutALength) {
    const std::string archive = zip("seq 100000 >a", "a");
    ASSERT_TRUE(download(Road::Downloader, server.serve("/told", {archive})));
    ASSERT_FALSE(percents.empty());
    EXPECT_FLOAT_EQ(percents.back(), 100);
    EXPECT_FALSE(DownloadManager::getInstance().isDownloading());

    ASSERT_TRUE(download(Road::Downloader, server.serve("/untold", {.body = archive, .tellsLength = false})));
    EXPECT_THAT(percents, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(100))));
}

} // namespace
} // namespace ombrel
