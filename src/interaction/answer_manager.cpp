// The answer manager's gate, passcodes and queues.
#include "interaction/answer_manager.h"

#include <algorithm>
#include <utility>

#include "core/debug_manager.h"
#include "data/data_manager.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace ombrel {

namespace {

/// The first number whose symbol is a letter.
constexpr int kFirstLetter = 10;

} // namespace

AnswerManager& AnswerManager::getInstance() {
    return immortal<AnswerManager>();
}

bool AnswerManager::checkCustomActionAnswerable(const VariantMap& record) const {
    const auto& data = DataManager::sharedManager();
    if (!DebugManager::getInstance().ignoreAnswerNeedFlagID()) {
        if (!data.getEnableFlagWithFlagIDs(record["needFlagIDs"].asList()))
            return false;
        if (record.has("needFlagID") && !data.getEnableFlagWithFlagID(record["needFlagID"].asFloat())) {
            OMBREL_LOG("フラグ不足 %f", record["needFlagID"].asDouble());
            return false;
        }
    }
    if (data.getEnableFlagWithFlagID(record["disableFlagID"].asFloat())) {
        OMBREL_LOG("disableフラグがたっています");
        return false;
    }
    return true;
}

VariantList AnswerManager::manageTemporaryFlags(const VariantList& settings) {
    auto& data = DataManager::sharedManager();
    VariantList replaced;
    for (const auto& setting : settings) {
        const auto key = setting["key"].asString();
        replaced.push_back(VariantMap{{"key", key}, {"value", data.getTemporaryFlag(key)}});
        if (setting["value"].isNull())
            data.eraseTemporaryFlag(key);
        else
            data.setTemporaryFlag(key, setting["value"].asInt());
    }
    return replaced;
}

std::string AnswerManager::getPasscode(bool onItem) const {
    const auto& buffer = onItem ? passcodeOnPopUp : passcode;
    OMBREL_LOG("入力中パス %s onItem ? %d", buffer.c_str(), onItem);
    return buffer;
}

std::string AnswerManager::getPasscode() const {
    return getPasscode(DataManager::sharedManager().getShowingItemID() > 0);
}

std::vector<std::string> AnswerManager::getStringsForTransform() {
    return {"a", "b", "c", "d", "e", "f", "g", "h"};
}

std::string AnswerManager::transformNumberToString(int number) {
    if (number < kFirstLetter)
        return std::to_string(number);
    const auto letters = getStringsForTransform();
    const auto position = static_cast<std::size_t>(number - kFirstLetter);
    return position < letters.size() ? letters[position] : std::string();
}

int AnswerManager::transformStringToNumber(const std::string& symbol) {
    const auto letters = getStringsForTransform();
    const auto letter = std::ranges::find(letters, symbol);
    return letter != letters.end() ? kFirstLetter + static_cast<int>(letter - letters.begin())
                                   : Variant(symbol).asInt();
}

void AnswerManager::clear() {
    queuedFlagIDs.clear();
    queuedItemIDs.clear();
    queuedAnimationIDs.clear();
    queuedRemoveItemIDs.clear();
    queuedTemporaryFlags.clear();
}

} // namespace ombrel
