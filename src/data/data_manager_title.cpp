// The title's files and backs, and starting over.
#include "core/common.h"
#include "core/events.h"
#include "core/user_data_manager.h"
#include "core/value_helper.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "data/title_files.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/input/event_dispatcher.h"
#include "engine/io/file_system.h"
#include "engine/io/property_list.h"
#include "interaction/answer_manager.h"
#include "interaction/warp_manager.h"
#include "platform/firebase_bridge.h"

namespace ombrel {

// Serves the title's property lists from titleFileCache, which is filled file by file on first
// request, and works out from them which picture a back shows. getEntry, getBackData and
// getBackName build on one another and end in getPlistMapWithKey. Maps given to
// setDevelopPlistMapWithKey go into the same cache and so take the place of the files.
// resetAllData empties the cache together with the state of the game, so the next lookup reads
// from the title's folder again.
DataManager& DataManager::sharedManager() {
    return immortal<DataManager>();
}

// Assigns the back directly instead of through setNowBack, so no event goes out.
void DataManager::init() {
    nowBack = kFirstBack;
    maxPhotoCount = kDefaultPhotoCount;
}

// The key is the bare file name, while the path also depends on the title's name. Content cached
// under one title would therefore answer for another until the cache is cleared.
VariantMap DataManager::getPlistMapWithKey(const std::string& fileName) const {
    // One call both looks up and reserves the entry. The file is read only when the entry is new,
    // and whatever the read gives is kept, even an empty map.
    const auto [file, isNew] = titleFileCache.try_emplace(fileName);
    if (isNew) {
        const std::string path = EscapeDataManager::getInstance().getResourceDirWithFile(fileName);
        OMBREL_LOG("%s exists: %d", path.c_str(), FileSystem::getInstance().isFileExist(path));
        file->second = readPropertyList(path, /*essential=*/true).asMap();
        ValueHelper::dumpValue(path, file->second);
    }
    return file->second;
}

void DataManager::setDevelopPlistMapWithKey(const std::map<std::string, VariantMap>& files) {
    for (const auto& [name, content] : files) {
        OMBREL_LOG("%s: %zu", name.c_str(), content.size());
        if (name == title_files::kFlags)
            ValueHelper::dumpValue(content);
        // Plain assignment, so a map that is already cached is replaced as a whole. Files not
        // named in the argument keep their cached content.
        titleFileCache[name] = content;
    }
}

Variant DataManager::getEntry(const std::string& fileName, int number) const {
    // The lists are keyed by text, so number 7 is looked up as "7".
    return getPlistMapWithKey(fileName)[std::to_string(number)];
}

VariantMap DataManager::getBackData(int back) const {
    return getEntry(title_files::kBacks, back).asMap();
}

// Handles three kinds of record: one rule, a list of rules, or a plain file name. When a record
// has rules and none gives a name, its "fileName" is not consulted: back 7 becomes "back_7.png".
std::string DataManager::getBackName(int back) const {
    const VariantMap record = getBackData(back);
    std::string name;
    if (record.has("fileNameWithFlag")) {
        name = applyFileNameRule(record["fileNameWithFlag"].asMap());
    } else if (record.has("fileNameWithFlags")) {
        // Later rules are about later progress, so the last that holds wins.
        const VariantList rules = record["fileNameWithFlags"].asList();
        // Counts down from the size and subtracts one inside, because an unsigned index cannot
        // drop below zero to end the loop. Three rules are tried as 2, 1, 0. A rule that holds but
        // has an empty name does not end the search.
        for (std::size_t left = rules.size(); left > 0 && name.empty(); --left)
            name = applyFileNameRule(rules[left - 1].asMap());
    } else {
        name = record["fileName"].asString();
    }
    return name.empty() ? format("back_%d.png", back) : name;
}

// The first of the four keys that is present decides alone: a rule with both "flag" and
// "otherFlag" is judged by "flag". A rule with none of them does not hold. The empty answer tells
// getBackName to go on or fall back.
std::string DataManager::applyFileNameRule(const VariantMap& rule) const {
    bool holds = false;
    if (rule.has("flag"))
        holds = getEnableFlagWithFlagID(rule["flag"].asFloat());
    else if (rule.has("flags"))
        holds = getEnableFlagWithFlagIDs(rule["flags"].asList());
    else if (rule.has("otherFlag"))
        holds = getEnableWithOtherFlagMap(rule["otherFlag"].asMap());
    else if (rule.has("temporaryFlag"))
        holds = getEnableWithTemporaryFlagMap(rule["temporaryFlag"].asMap());
    return holds ? rule["name"].asString() : "";
}

void DataManager::setNowBack(int back, ReplaceType type) {
    // Set before the event is posted, so that a listener asking for the current back gets the new
    // one.
    nowBack = back;
    OMBREL_LOG("Back : %d", back);
    EventDispatcher::getInstance().postEvent(events::kWillChangeBack, static_cast<int>(type));
}

void DataManager::resetAllData(bool removeFiles) {
    // When the files stay, a running timing is stopped first, ahead of the clearing of recordMap
    // below.
    if (!removeFiles && isTiming())
        record(RecordType::StopTiming);

    auto& answers = AnswerManager::getInstance();
    answers.resetPasscode(false);
    answers.resetPasscode(true);
    answers.clear();
    WarpManager::getInstance().clear();

    // This posts the change of back while the items, flags and cached files below still hold their
    // old content.
    setNowBack(kFirstBack, ReplaceType::None);
    setSelectedItemID(0);
    showingItemID = 0;
    showingAngle = 0;
    resetCamera();
    isShowingSideBar = false;
    isShowingPromoteHint = false;

    // The released hints stay, as their file does: a new game loads nothing, and its first release rewrites that file.
    ownedItemIDs.clear();
    itemSets.clear();
    flagMap.clear();
    temporaryFlagMap.clear();
    otherFlagMap.clear();
    recordMap.clear();
    mysteryIDsByBack.clear();
    mysteryIDsByItem.clear();
    // Maps set by setDevelopPlistMapWithKey go as well and have to be set again if they are still
    // wanted.
    titleFileCache.clear();
    hintFlagID = 0;

    if (removeFiles)
        removeSavedGame();
}

// Compares day values rather than elapsed seconds, and takes the present from the server's clock.
// A server time of 0 answers false, as does a saved day equal to or later than the present one.
bool DataManager::isSavedDateNew(const std::string& key) const {
    // saveDate stores the timestamp as a double, so it is read as one and then brought back to a
    // whole number.
    const auto saved = saturate<std::int64_t>(UserDataManager::getInstance().getValue(key).asDouble());
    const std::int64_t now = FireBaseBridge::getInstance().getServerTimestamp();
    return now != 0 && Common::dateWithTimeStamp(TimeUnit::Day, saved) < Common::dateWithTimeStamp(TimeUnit::Day, now);
}

void DataManager::saveDate(const std::string& key) {
    const auto now = static_cast<double>(FireBaseBridge::getInstance().getServerTimestamp());
    UserDataManager::getInstance().setValue(key, now);
    OMBREL_LOG("%s,受け取り サーバーdateを保存します%f", __func__, now);
}

} // namespace ombrel
