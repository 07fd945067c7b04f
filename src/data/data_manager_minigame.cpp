// The spot-the-difference game that follows the story: starting it, resetting it, and its mysteries.
#include <algorithm>

#include "core/value_helper.h"
#include "data/data_manager.h"
#include "data/title_files.h"
#include "engine/base/log.h"

namespace ombrel {

// Drives the game from the title's minigame map. Starting it applies the listed item, flag and
// named-flag changes through the same methods that story play uses, so they are saved and
// announced in the same way. Resetting takes back the flags beyond the start flag and empties the
// items. The mysteries are indexed by the view they appear on, with one index for backs and one
// for items.
VariantMap DataManager::getMiniGameData() const {
    return getPlistMapWithKey(title_files::kMinigame);
}

// Marks the listed story flags before the start flag as set, as if the story had been played. The
// start flag itself is set at the end of startMinigameData.
void DataManager::setToMinigameData() {
    const float start = getMinigameStartFlag();
    for (const float id : getFlagIDs())
        if (id < start)
            setEnableFlag(id);
    startMinigameData();
}

void DataManager::startMinigameData() {
    loadMysteryMap(); // A new game empties the index, and loads nothing.
    const VariantMap game = getMiniGameData();
    // Removal comes before adding because addNewItem ignores an item that is still carried. An id
    // in both lists therefore ends up owned, at the end of the list.
    for (const auto& id : ValueHelper::collect(game, "removeItemID", "removeItemIDs"))
        removeItemWithID(id.asInt());
    for (const auto& id : ValueHelper::collect(game, "getItemID", "getItemIDs"))
        addNewItem(id.asInt());
    for (const auto& id : ValueHelper::collect(game, "enFlagID", "enFlagIDs"))
        setEnableFlag(id.asFloat());
    for (const auto& setting : ValueHelper::collect(game, "setOtherFlag", "setOtherFlags"))
        setOtherFlag(setting["key"].asString(), setting["value"].asInt());
    setEnableFlag(getMinigameStartFlag());
}

void DataManager::resetMinigameData() {
    // Only a flag's whole part counts, so the half steps of the start flag stay with it.
    const float start = getMinigameStartFlag();
    // Loops over a copy, since erasing from flagMap while walking through it would break the loop.
    // With a start flag of 20, 20.5 stays and 21 goes.
    for (const auto& [key, value] : VariantMap(flagMap))
        if (static_cast<float>(Variant(key).asInt()) > start)
            flagMap.erase(key);
    if (const Variant setting = getMiniGameData()["setOtherFlag"]; !setting.isNull()) {
        OMBREL_LOG("指定のotherFlagをたてる");
        setOtherFlag(setting["key"].asString(), setting["value"].asInt());
    }
    saveFlagData();
    ownedItemIDs.clear();
    saveItemData();
}

// Clears both indexes and fills them again from the game's data, so repeated calls do not double
// the entries. A mystery 3 with supplements for views 5 and 6 is listed under both "5" and "6".
void DataManager::loadMysteryMap() {
    mysteryIDsByBack.clear();
    mysteryIDsByItem.clear();
    for (const auto& [mysteryKey, mystery] : getMiniGameData()["mystery"].asMap()) {
        VariantMap& index = mystery["onItem"].asBool() ? mysteryIDsByItem : mysteryIDsByBack;
        for (const auto& [viewKey, pictures] : mystery["supplements"].asMap()) {
            const std::string view = std::to_string(Variant(viewKey).asInt());
            VariantList ids = index[view].asList();
            ids.push_back(Variant(mysteryKey).asInt());
            // ids is a separate list, so it has to be put back for the new mystery to show in the
            // index.
            index.set(view, ids);
        }
    }
}

VariantMap DataManager::getMysteryMap(int mysteryID) const {
    return getMiniGameData()["mystery"][std::to_string(mysteryID)].asMap();
}

// A mystery counts as found when its own flag is set. One whose enFlagID is 0 is not counted, as
// getEnableFlagWithFlagID rejects 0.
int DataManager::getFoundMysteryCount() const {
    const VariantMap mysteries = getMiniGameData()["mystery"].asMap();
    return static_cast<int>(std::ranges::count_if(
        mysteries, [this](const auto& entry) { return getEnableFlagWithFlagID(entry.second["enFlagID"].asFloat()); }));
}

std::string DataManager::getMysteryCorrectSupName(int mysteryID) const {
    return getMysteryMap(mysteryID)["supName_correct"][std::to_string(nowBack)].asString();
}

} // namespace ombrel
