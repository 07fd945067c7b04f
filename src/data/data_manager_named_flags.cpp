// Temporary and other flags: named integers, and the settings and conditions that the title's data gives for them.
#include <algorithm>

#include "core/value_helper.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

// Handles flags that have a name and an integer value, stored as text. Temporary flags are only
// changed in memory here, while other flags are saved on each change. The title's data gives
// changes as maps with "key" and "value", singly or in a list, and getSettings returns the list
// alone when its key is present. Conditions are compared with the live maps or, for
// ShowType::Photo, with the snapshot of the photo on show.
VariantList DataManager::getSettings(const VariantMap& data, std::string_view oneKey, std::string_view listKey) {
    return data.has(listKey) ? data[listKey].asList() : ValueHelper::collect(data, oneKey, listKey);
}

void DataManager::setTemporaryFlag(const std::string& name, int value) {
    temporaryFlagMap.set(name, std::to_string(value));
    OMBREL_LOG("一時的なフラグ key:%s value:%d", name.c_str(), value);
}

// The secondary map is asked only when the name is absent from the first. A flag stored as 0 is
// present, so it hides a secondary value.
Variant DataManager::getTemporaryFlag(std::string_view name) const {
    return temporaryFlagMap.has(name) ? temporaryFlagMap[name] : secondaryTemporaryFlagMap[name];
}

Variant DataManager::getTemporaryFlag(std::string_view name, ShowType showType) const {
    // A photo is answered from its snapshot alone, so later changes to the live flags do not alter
    // how it is drawn.
    return showType == ShowType::Photo ? getShowingSnapshot().temporaryFlags[name] : getTemporaryFlag(name);
}

void DataManager::setTemporaryFlagWithMap(const VariantMap& data) {
    for (const auto& setting : getSettings(data, "setTemporaryFlag", "setTemporaryFlags"))
        setTemporaryFlag(setting["key"].asString(), setting["value"].asInt());
}

// The flags from the data are set first, and then "closeSwitches" may move the switches.
void DataManager::setTemporaryFlagForArrowCenterWithMap(const VariantMap& data) {
    setTemporaryFlagWithMap(data);
    if (!data["closeSwitches"].asBool())
        return;
    for (const auto& part : SupplementsManager::getInstance().switchSprites)
        if (part->getIndex() > part->getMinIndex())
            part->setIndexSave(part->getMinIndex());
}

bool DataManager::getEnableWithTemporaryFlagMap(const VariantMap& condition, ShowType showType) const {
    const bool onPhoto = showType == ShowType::Photo;
    // The live check reads temporaryFlagMap directly, without the fallback to the secondary map
    // that getTemporaryFlag has.
    return getEnableWithMap(condition, onPhoto ? getShowingSnapshot().temporaryFlags : temporaryFlagMap);
}

void DataManager::setOtherFlag(const std::string& name, int value) {
    otherFlagMap.set(name, std::to_string(value));
    OMBREL_LOG("その他フラグ key:%s value:%d", name.c_str(), value);
    // Each call writes the file, so a list of three settings saves three times.
    saveOtherFlagData();
}

void DataManager::setOtherFlagWithMap(const VariantMap& data) {
    for (const auto& setting : getSettings(data, "setOtherFlag", "setOtherFlags"))
        setOtherFlag(setting["key"].asString(), setting["value"].asInt());
}

bool DataManager::getEnableWithOtherFlagMap(const VariantMap& condition, ShowType showType) const {
    if (showType != ShowType::Photo)
        return getEnableWithMap(condition, otherFlagMap);
    ValueHelper::dumpValue("アザーフラグをチャックします", getOtherFlagMapOnCameraShot());
    return getEnableWithMap(condition, getShowingSnapshot().otherFlags);
}

// True if the flag equals one of the accepted values: with "values" 1 and 2, a current value of 2
// passes and 3 fails. Without accepted values the result is false.
bool DataManager::getEnableWithMap(const VariantMap& condition, const VariantMap& flags) {
    const int current = flags[condition["key"].asString()].asInt();
    const VariantList accepted = ValueHelper::collect(condition, "value", "values");
    return std::ranges::any_of(accepted, [current](const Variant& value) { return value.asInt() == current; });
}

} // namespace ombrel
