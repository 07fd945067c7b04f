// The fixture of tests that need a title.
#include "support/title_test.h"

#include <map>

#include "data/escape_data_manager.h"
#include "data/title_files.h"
#include "engine/io/disk.h"
#include "engine/io/file_system.h"
#include "engine/io/file_writer.h"
#include "engine/io/property_list.h"
#include "support/scratch.h"

namespace ombrel {

// Writes a title's property lists into a scratch folder that stands first on the search paths, and
// hands the same lists to the `DataManager`. A test begins with an empty title and may install a
// fuller one over it, which rewrites every list. `readSave` goes the other way, from the disk back
// to a value.
TitleTest::TitleTest() {
    auto& files = FileSystem::getInstance();
    auto searchPaths = files.getSearchPaths();
    searchPaths.insert(searchPaths.begin(), installDir().string() + "/");
    files.setSearchPaths(std::move(searchPaths));
    install({});
}

void TitleTest::install(const TitleFiles& title) {
    using namespace title_files;
    const std::map<std::string, VariantMap> lists{
        {kBacks, title.backs},           {kItems, title.items},
        {kFlags, title.flags},           {kTouches, title.touches},
        {kAnimations, title.animations}, {kMinigame, title.minigame},
        {kStories, title.stories},       {kSpeakers, title.speakers},
        {kPanelAds, title.panelAds},     {kOtherStrings, title.otherStrings},
    };
    // A list left empty is written too, so nothing of an earlier title shows through.
    for (const auto& [name, content] : lists)
        installFile(EscapeDataManager::getInstance().getResourceDirWithFile(name), content);
    DataManager::sharedManager().setDevelopPlistMapWithKey(lists);
}

void TitleTest::installFile(const std::string& name, const Variant& content) {
    writeScratch(installDir() / name, formatPropertyList(content));
}

std::filesystem::path TitleTest::installDir() {
    return scratchDir() / "installed";
}

Variant TitleTest::readSave(const std::string& fileName) {
    FileWriter::getInstance().flush();
    const auto bytes = disk::read(EscapeDataManager::getInstance().getTitleDataDirWithFile(fileName));
    // A missing or unreadable file ends as an empty value, not as an error.
    return parsePropertyList(bytes.value_or("")).value_or(Variant());
}

} // namespace ombrel
