// Where the title's files and the save files lie, and when a save file exists.
#include <filesystem>

#include <gmock/gmock.h>

#include "data/escape_data_manager.h"
#include "engine/io/file_system.h"
#include "support/scratch.h"
#include "support/title_test.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

// Checks where files lie, how folders come and go, and which actions bring a save file into being.
// The title's own files have relative paths under its resource folder, while the save files lie in
// Data under the writable path. That path ends in a slash, so names are simply appended to it.
// Whether a save exists is asked through static calls on DataManager, so it depends on the files
// and not on the state of `data`.
class SaveFiles : public TitleTest {
protected:
    SaveFiles() { install({.flags = {{"3", VariantMap()}, {"12", VariantMap()}}}); }

    EscapeDataManager& service = EscapeDataManager::getInstance();
    const std::string writable = FileSystem::getInstance().getWritablePath();
};

TEST_F(SaveFiles, ThePathsOfTheTitleAndOfThePlayer) {
    const std::pair<std::string, std::string> paths[] = {
        {service.getTitleName(), "ombrel"},
        {service.getTitleLocalizeName(), "ombrel"},
        {service.getResourceDir(), "Titles/ombrel_resource/"},
        {service.getResourceDirWithFile("back.plist"), "Titles/ombrel_resource/back.plist"},
        {service.getSoundResourceDirWithFile("clap.mp3"), "Titles/ombrel_resource/sounds/clap.mp3"},
        {service.getWritableFileDir("notes"), writable + "notes"},
    };
    for (const auto& [path, expected] : paths)
        EXPECT_EQ(path, expected);
    // Asking for an ordinary writable path creates nothing, unlike the path of a save file below.
    EXPECT_FALSE(fs::exists(writable + "notes"));

    // The save folder comes back whenever a save file's path is asked for.
    fs::remove_all(writable + "Data");
    EXPECT_EQ(service.getTitleDataDirWithFile("flagData.plist"), writable + "Data/flagData.plist");
    EXPECT_TRUE(fs::is_directory(writable + "Data"));
}

TEST_F(SaveFiles, FoldersAreMadeAtOnceAndRemovedInTheBackground) {
    const std::string folder = writable + "icons/a/";
    service.createDirectory(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    writeScratch(folder + "icon.png", "png");
    // Making a folder that exists already must leave its contents alone.
    service.createDirectory(folder);
    EXPECT_EQ(readScratch(folder + "icon.png"), "png");

    service.removeDirectory(writable + "icons/");
    // Removing a folder that does not exist is harmless and does not create it.
    service.removeDirectory(writable + "none/");
    // The removal runs in the background, so the test polls for it with a limit instead of looking
    // once.
    ASSERT_TRUE(waitUntil([&] { return !fs::exists(writable + "icons"); }, 5));
    EXPECT_FALSE(fs::exists(writable + "none"));
}

TEST_F(SaveFiles, TheFlagFileMarksAGameThatHasSetAFlag) {
    EXPECT_FALSE(DataManager::isExistFlagData());
    EXPECT_FALSE(DataManager::isExistItemData());
    data.setEnableFlag(3);
    EXPECT_TRUE(DataManager::isExistFlagData());
    EXPECT_FALSE(DataManager::isExistItemData());
    data.setDisableFlag(3);
    data.addNewItem(4);
    EXPECT_TRUE(DataManager::isExistItemData());

    data.resetAllData(true);
    EXPECT_FALSE(DataManager::isExistFlagData() || DataManager::isExistItemData());
    // Flags kept under text keys have a file of their own, so they do not make the game look
    // started.
    data.setOtherFlag("dial", 1);
    EXPECT_FALSE(DataManager::isExistFlagData());
    data.setEnableFlag(12);
    EXPECT_TRUE(DataManager::isExistFlagData());
}

TEST_F(SaveFiles, LoadingRestartsTheHintTimerAndForgetsTheOffer) {
    data.setEnableFlag(3);
    const std::int64_t setAt = data.getEnFlagTime();
    data.setIsPromoteHint(true);
    getClock().advance(100);
    data.loadAllData();
    // The timer takes the time of the load, not the time when flag 3 was set.
    EXPECT_EQ(data.getEnFlagTime(), setAt + 100);
    EXPECT_FALSE(data.getIsPromoteHint());
}

} // namespace
} // namespace ombrel
