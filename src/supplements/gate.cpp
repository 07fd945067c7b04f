// The conditions that any picture or part may carry, and the rules for names and keys.
#include <algorithm>

#include "core/value_helper.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

// Runs through the tests in turn; the first that fails logs its reason and falls through to the
// false at the end. An empty list passes, as all_of holds when there is nothing to test.
bool passesNamedFlagGate(const VariantMap& map) {
    const auto& data = DataManager::sharedManager();
    const auto temporaryHolds = [&](const Variant& test) { return data.getEnableWithTemporaryFlagMap(test.asMap()); };
    const auto otherHolds = [&](const Variant& test) { return data.getEnableWithOtherFlagMap(test.asMap()); };

    if (map.has("needTemporaryFlag") && !temporaryHolds(map["needTemporaryFlag"]))
        OMBREL_LOG("%s　temporary flag不足", "checkAddable");
    else if (!std::ranges::all_of(map["needTemporaryFlags"].asList(), temporaryHolds))
        OMBREL_LOG("temporaryフラグス不良によるタッチ不可");
    else if (map.has("needOtherFlag") && !otherHolds(map["needOtherFlag"]))
        OMBREL_LOG("%s　other flag不足", "checkAddable");
    else if (!std::ranges::all_of(map["needOtherFlags"].asList(), otherHolds))
        OMBREL_LOG("otherフラグス不良によるタッチ不可");
    else
        return true;
    return false;
}

} // namespace

// Without an angle from the caller, the one now showing counts. The named flags are looked at only
// after the progress gate has passed.
bool SupplementsManager::checkAddable(const VariantMap& map, std::optional<int> angle) const {
    return passesProgressGate(map, angle.value_or(DataManager::sharedManager().getShowingAngle())) &&
           passesNamedFlagGate(map);
}

bool SupplementsManager::passesProgressGate(const VariantMap& map, int angle) const {
    // An ignored flag is treated as unset on both sides: it cannot satisfy a need, and it cannot
    // help to remove anything.
    const auto counts = [this](const Variant& id) { return isFlagSet(id.asFloat()) && !isIgnored(id.asFloat()); };

    for (const auto& id : ValueHelper::collect(map, "needFlagID", "needFlagIDs")) {
        if (!counts(id)) {
            OMBREL_LOG("フラグerror needflag不足 %f", id.asDouble());
            return false;
        }
    }
    if (map.has("needAngle") && map["needAngle"].asInt() != angle) {
        OMBREL_LOG("フラグerror angle不足 現在angle:%d", angle);
        return false;
    }
    const auto removers = ValueHelper::collect(map, "removeFlagID", "removeFlagIDs");
    // Removal takes all the listed flags together: with removers 3 and 5, the part stays while
    // just 3 is set. The test for an empty list is needed because all_of is true for no elements,
    // which would hide everything that has no remover.
    return removers.empty() || !std::ranges::all_of(removers, counts);
}

bool SupplementsManager::isIgnored(float flagID) const {
    return ignoreValueForSingleTag == Variant(flagID);
}

// The suffix keeps the state of photos, hints and answers apart from that of play: "lever" becomes
// "leverphoto" for a photo. Other show types use the key as it is.
std::string SupplementsManager::appendKey(const std::string& key, ShowType showType) {
    if (showType == ShowType::Photo)
        return key + "photo";
    if (DataManager::isShowTypeHint(showType))
        return key + "hint";
    if (DataManager::isShowTypeAnswer(showType))
        return key + "answer";
    return key;
}

// A section without a name is named after its view, such as "sup_12" for view 12.
std::string SupplementsManager::getSupplementHeaderName(const VariantMap& section, int viewID) {
    const auto name = section["name"].asString();
    return name.empty() ? format("sup_%d", viewID) : name;
}

} // namespace ombrel
