// What the record of a back or an item says to draw and to accept.
#include <algorithm>

#include "core/value_helper.h"
#include "data/data_manager.h"
#include "data/title_files.h"
#include "engine/base/log.h"

namespace ombrel {
namespace {

// Reads from the records of backs and items what to draw, touch and accept. Methods that are given
// a number fetch the record through getEntry, getBackData or getItemData, and those that are given
// a record just pick a section from it. Flags then decide which supplements are removed, whether a
// custom action can be touched and whether an answer counts as secure. The lookups depend on
// nowBack and showingItemID where no number or record is passed.
constexpr int kCoverZOrder = 1;

// Shared by backs and items, whose records nest the text in the same way: the section, then
// "answer" twice.
std::string getAnswerText(const VariantMap& record, std::string_view section) {
    return record[section]["answer"]["answer"].asString();
}

} // namespace

VariantList DataManager::getTouchDataArray() const {
    return getEntry(title_files::kTouches, nowBack).asList();
}

Variant DataManager::getAnimationData(int id) const {
    return getEntry(title_files::kAnimations, id);
}

VariantMap DataManager::getPanelData(int back) const {
    return getEntry(title_files::kPanelAds, back).asMap();
}

VariantList DataManager::getParticleVector(bool onItem, int id) const {
    // The same number can mean an item or a back; onItem says which list it belongs to.
    return (onItem ? getItemData(id) : getBackData(id))["particles"].asList();
}

VariantMap DataManager::getSupplementsMap(const VariantMap& record) {
    return record["supplements"].asMap();
}

VariantList DataManager::getTemporarySupplementsVec(const VariantMap& record) {
    return record["supplements_temporary"].asList();
}

VariantList DataManager::getOtherFlagSupplementsVec(const VariantMap& record) {
    return record["supplements_other"].asList();
}

VariantMap DataManager::getCustomSupplementsMap(std::string_view name, const VariantMap& record) {
    return record[name].asMap();
}

VariantMap DataManager::getCustomSupplementsMap(std::string_view name) const {
    // An item number of 0 means that no item is showing, and the current back is used. While an
    // item is showing, only its record is asked, even if it lacks the section.
    return getCustomSupplementsMap(name, showingItemID != 0 ? getItemData(showingItemID) : getBackData());
}

VariantList DataManager::getCustomSupplementsVector(std::string_view name, const VariantMap& record) {
    return record[name].asList();
}

// Gathers the names listed under every flag that is set. A name listed under two such flags
// appears twice in the answer.
std::vector<std::string> DataManager::getRemoveSupplementsNames(const VariantMap& record) const {
    std::vector<std::string> removed;
    // The flag IDs are the keys of this map and therefore text, so each is turned into a number
    // before the check: "12.5" becomes 12.5.
    for (const auto& [flagKey, names] : record["supplements_remove"].asMap())
        if (getEnableFlagWithFlagID(Variant(flagKey).asFloat()))
            for (const auto& name : names.asList())
                removed.push_back(name.asString());
    return removed;
}

// An explicit entry in "zOrders" comes first, then membership in "coverNames", then the caller's
// default. A name found in both lists gets the order from "zOrders", and of two entries with the
// same key the first counts.
int DataManager::getZorderBySupName(std::string_view name, int defaultOrder, int back) const {
    const VariantMap record = getBackData(back);
    for (const auto& entry : record["zOrders"].asList())
        if (entry["key"].asString() == name)
            return entry["value"].asInt();
    return ValueHelper::isContainsValue(record["coverNames"].asList(), name) ? kCoverZOrder : defaultOrder;
}

bool DataManager::checkCustomActionTouchable(const VariantMap& section) const {
    // The flag closes the section, so the check is turned round: touches are accepted until it is
    // set.
    return !getEnableFlagWithFlagID(section["disableFlagID"].asFloat());
}

std::string DataManager::getAnswerString(int back, std::string_view section) const {
    return getAnswerText(getBackData(back), section);
}

std::string DataManager::getAnswerStringOnItem(int item, std::string_view section) const {
    return getAnswerText(getItemData(item), section);
}

// Turns the answer into positions in labels: with the labels A, B, C, the answer "CAB" becomes
// "201". Symbols without a label are left out, which makes the result shorter. The answer is
// walked byte by byte, so a label has to be a single one-byte character to match.
std::string DataManager::getAnswerStringForLabel(int back, const std::vector<std::string>& labels) const {
    std::string indexes;
    for (const char symbol : getAnswerString(back, "labelSupplements"))
        if (const auto label = std::ranges::find(labels, std::string(1, symbol)); label != labels.end())
            indexes += std::to_string(label - labels.begin());
    OMBREL_LOG("解答のナンバーストリングは%s", indexes.c_str());
    return indexes;
}

bool DataManager::getIsSecureAnswer(const Variant& answer) const {
    // Both conditions are needed. The flag is not looked up at all unless the answer is marked
    // "secure".
    return answer["secure"].asBool() && getEnableFlagWithFlagID(answer["enFlagID"].asFloat());
}

} // namespace ombrel
