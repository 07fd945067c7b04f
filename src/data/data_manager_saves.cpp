// The six save files. Writes, removals and loads take effect in the order in which they are asked for.
#include "core/user_data_manager.h"
#include "core/value_helper.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/io/file_writer.h"
#include "engine/io/property_list.h"

namespace ombrel {
namespace {

// Moves the player's state between memory and property list files in the title's data folder. Each
// kind of data has its own load and save method, built on the shared helpers load and save, so a
// change to one kind rewrites only its file. loadAllData restores a game and then rebuilds what
// depends on it, while the eternal records are loaded separately.
constexpr char kItemFile[] = "itemData.plist";
constexpr char kFlagFile[] = "flagData.plist";
constexpr char kOtherFlagFile[] = "otherFlagData.plist";
constexpr char kReleasedHintFile[] = "releasedHintData.plist";
constexpr char kRecordFile[] = "recordData.plist";
constexpr char kEternalRecordFile[] = "titleRecordData.plist";

std::string pathOf(const std::string& file) {
    return EscapeDataManager::getInstance().getTitleDataDirWithFile(file);
}

Variant load(const std::string& file, Variant::Kind kind) {
    Variant content = readSaveFile(pathOf(file), kind);
    ValueHelper::dumpValue(file, content);
    return content;
}

VariantMap loadMap(const std::string& file) {
    return load(file, Variant::Kind::Map).asMap();
}

// Takes the bare file name, whereas loading and removing go through pathOf first.
void save(const std::string& file, const Variant& content) {
    EscapeDataManager::getInstance().saveData(file, content);
}

} // namespace

void DataManager::loadAllData() {
    loadItemData();
    loadFlagData();
    loadOtherFlagData();
    loadReleasedHintData();
    loadRecordData();
    // The mystery index is not saved but built again from the title's data.
    loadMysteryMap();
    // Starts the wait for an automatic hint afresh, so time before the load does not count towards
    // it.
    restartHintTimer();
    isPromoteHint = false;
}

void DataManager::loadItemData() {
    // Without this, loading a second time would add the saved items to those already in the list.
    ownedItemIDs.clear();
    for (const auto& id : load(kItemFile, Variant::Kind::List).asList())
        ownedItemIDs.push_back(id.asInt());
}

void DataManager::loadFlagData() {
    flagMap = loadMap(kFlagFile);
    // Needs the loaded flagMap, because the search for the hint step passes over flags that are
    // set.
    setFlagIDForHint();
}

void DataManager::loadOtherFlagData() {
    otherFlagMap = loadMap(kOtherFlagFile);
}

void DataManager::loadReleasedHintData() {
    releasedHintMap = loadMap(kReleasedHintFile);
}

void DataManager::loadRecordData() {
    recordMap = loadMap(kRecordFile);
    dropOpenTiming(); // The app was killed in play, and the time since then is no play time.
}

void DataManager::loadEternalRecordData() {
    eternalRecordMap = loadMap(kEternalRecordFile);
}

// The ids are written in carrying order, so the items come back in the same order after a load.
void DataManager::saveItemData() const {
    VariantList ids;
    for (const int id : ownedItemIDs)
        ids.push_back(id);
    save(kItemFile, ids);
}

void DataManager::saveFlagData() const {
    save(kFlagFile, flagMap);
}

void DataManager::saveOtherFlagData() const {
    save(kOtherFlagFile, otherFlagMap);
}

void DataManager::saveReleasedHintData() const {
    OMBREL_LOG("解放ヒントのデータを書き出します");
    save(kReleasedHintFile, releasedHintMap);
}

void DataManager::saveRecordData() const {
    save(kRecordFile, recordMap);
}

void DataManager::saveEternalRecordData() const {
    save(kEternalRecordFile, eternalRecordMap);
}

// Released hints and eternal records are left out, so both outlast the removed game. Only files
// are removed: the maps in memory keep their contents until they are loaded or cleared.
void DataManager::removeSavedGame() {
    for (const char* file : {kFlagFile, kItemFile, kOtherFlagFile, kRecordFile})
        FileWriter::getInstance().remove(pathOf(file));
}

std::set<std::string> DataManager::getSavedFiles() {
    // The user data file is listed under its own name, while the others get the save folder in
    // front. These are not the full paths that pathOf gives.
    std::set<std::string> files{UserDataManager::kFileName};
    for (const char* file : {kItemFile, kFlagFile, kOtherFlagFile, kReleasedHintFile, kRecordFile, kEternalRecordFile})
        files.insert(EscapeDataManager::kSaveFolder + std::string(file));
    return files;
}

// Looks for the file and not at flagMap, so it can be asked before anything is loaded.
bool DataManager::isExistFlagData() {
    return FileSystem::getInstance().isFileExist(pathOf(kFlagFile));
}

bool DataManager::isExistItemData() {
    return FileSystem::getInstance().isFileExist(pathOf(kItemFile));
}

} // namespace ombrel
