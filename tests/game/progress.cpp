// How far a player has come.
#include "game/progress.h"

#include <ostream>

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "engine/io/disk.h"
#include "engine/io/file_system.h"
#include "engine/io/property_list.h"
#include "game/process.h"
#include "support/scratch.h"

namespace ombrel {

namespace fs = std::filesystem;

Progress Progress::ofTheGame() {
    const auto& data = DataManager::sharedManager();
    Progress progress{.flags = data.getFlagMap(), .otherFlags = data.getOtherFlagMap()};
    for (const int id : data.ownedItemIDs)
        progress.items.push_back(id);
    return progress;
}

Progress Progress::savedIn(const fs::path& dataDir) {
    // Checked here and not in the child below, whose failed expectations would be lost with its
    // process.
    for (const auto& file : fs::recursive_directory_iterator(dataDir)) {
        if (file.path().extension() == ".plist") {
            EXPECT_TRUE(parsePropertyList(disk::read(file.path()).value_or(""))) << file.path() << " is damaged";
        }
    }
    const fs::path copy = newDataDir();
    fs::copy(dataDir, copy, fs::copy_options::recursive);
    // Loading fills the shared DataManager, so it is done in a fork, and the caller's own game
    // state stays as it was.
    const Ending reader = runApart([&] {
        FileSystem::getInstance().setWritablePath(copy, DataManager::getSavedFiles());
        auto& data = DataManager::sharedManager();
        data.loadFlagData();
        data.loadItemData();
        data.loadOtherFlagData();
        // Must come before the kill, as the message file is all that outlives the child. The kill
        // then skips whatever an ordinary exit would run, and leaves `succeeded` false even when
        // all went well.
        tellParent(ofTheGame().toVariant());
        pullThePlug();
    });
    fs::remove_all(copy);
    return fromVariant(reader.message);
}

Progress Progress::fromVariant(const Variant& value) {
    // Filled by position, in the order the fields are declared. Two of them are maps, so swapping
    // those would still compile. The keys must match the ones in toVariant.
    return {value["flags"].asMap(), value["items"].asList(), value["otherFlags"].asMap()};
}

Variant Progress::toVariant() const {
    return VariantMap{{"flags", flags}, {"items", items}, {"otherFlags", otherFlags}};
}

void Progress::saveIn(const fs::path& dataDir) const {
    writeScratch(dataDir / "Data/flagData.plist", formatPropertyList(flags));
    writeScratch(dataDir / "Data/itemData.plist", formatPropertyList(items));
    writeScratch(dataDir / "Data/otherFlagData.plist", formatPropertyList(otherFlags));
}

// Lets a failed comparison print readable text. Flag 1 set, flag 11 cleared and item 6 held give
// "flags 1 not 11; items 6".
std::ostream& operator<<(std::ostream& stream, const Progress& progress) {
    stream << "flags";
    for (const auto& [key, isSet] : progress.flags)
        stream << (isSet.asBool() ? " " : " not ") << key;
    stream << "; items";
    for (const auto& id : progress.items)
        stream << ' ' << id.asInt();
    for (const auto& [name, value] : progress.otherFlags)
        stream << "; " << name << " = " << value.asString();
    return stream;
}

} // namespace ombrel
