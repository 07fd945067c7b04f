// The numbered flags that make the player's progress.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/common.h"
#include "core/value_helper.h"
#include "data/data_manager.h"
#include "data/title_files.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"

namespace ombrel {
namespace {

// Keeps the story's progress as numbered flags. flagMap holds which flags are set, under text keys
// made by getFlagIDKey, while the title's flag file lists the ids that ranges, counts and the hint
// step are worked out from. Setting a flag updates the map, then moves hintFlagID forward, then
// saves. The hint timer restarts when a new flag is reached or the game scene opens.
constexpr float kAboveEveryFlag = std::numeric_limits<float>::infinity();

// Keys are turned into numbers before sorting, since as text "10" would come before "9".
std::vector<float> getSortedIDs(const VariantMap& byFlagKey) {
    std::vector<float> ids;
    ids.reserve(byFlagKey.size());
    for (const auto& [key, value] : byFlagKey)
        ids.push_back(Variant(key).asFloat());
    return ValueHelper::sort(std::move(ids), true);
}

// Both ends belong to the range: 2 to 3 keeps 2, 2.5 and 3.
std::vector<float> within(std::vector<float> ids, double from, double to) {
    std::erase_if(ids, [=](float id) { return id < from || id > to; });
    return ids;
}

void logFlags(const VariantMap& flags) {
    for (const float id : getSortedIDs(flags)) {
        const std::string key = DataManager::getFlagIDKey(id);
        OMBREL_LOG("%s:%d", key.c_str(), flags[key].asBool());
    }
}

} // namespace

// Whole ids lose their decimals and others keep one, so 12 gives "12" and 12.5 gives "12.5". Ids
// finer than a tenth fall together: 3.1 and 3.14 share "3.1".
std::string DataManager::getFlagIDKey(float id) {
    return id == std::floor(id) ? std::to_string(saturate<int>(id)) : format("%.1f", id);
}

void DataManager::setEnableFlag(float id) {
    if (id == 0)
        return;
    // Must come before the map is changed, or the flag would already read as set and the timer
    // would not restart. Setting a flag again leaves the timer running.
    if (!getEnableFlagWithFlagID(id))
        restartHintTimer();
    const std::string key = getFlagIDKey(id);
    OMBREL_LOG("フラグたてまっせ%s", key.c_str());
    flagMap.set(key, true);
    Common::performProcessForDebug([this] { logFlags(flagMap); });
    // The search skips flags that are set, so it has to run after the new flag is in the map.
    setFlagIDForHint();
    saveFlagData();
}

void DataManager::setDisableFlag(float id) {
    if (id == 0)
        return;
    if (!getEnableFlagWithFlagID(id))
        restartHintTimer();
    flagMap.set(getFlagIDKey(id), false);
    saveFlagData();
}

// Only ids listed in the flag file are set, and each one saves the flags again.
void DataManager::setEnableFlags(double from, double to) {
    for (const float id : within(getFlagIDs(), from, to))
        setEnableFlag(id);
}

bool DataManager::getEnableFlagWithFlagID(float id) const {
    const bool isSet = id > 0 && flagMap[getFlagIDKey(id)].asBool();
    OMBREL_LOG("Flag %g: %d", id, isSet);
    return isSet;
}

// An empty list counts as fulfilled. The check stops at the first flag that is not set.
bool DataManager::getEnableFlagWithFlagIDs(const VariantList& ids) const {
    for (const auto& id : ids) {
        if (!getEnableFlagWithFlagID(id.asFloat())) {
            OMBREL_LOG("フラグ不足 %d", id.asInt());
            return false;
        }
    }
    return true;
}

int DataManager::getFlagCount(float from, float to) const {
    return static_cast<int>(within(getFlagIDs(), from, to).size());
}

int DataManager::getEnableFlagCount(float from, float to) const {
    return getEnableFlagCount(within(getFlagIDs(), from, to));
}

int DataManager::getEnableFlagCount(const std::vector<float>& ids) const {
    return static_cast<int>(std::ranges::count_if(ids, [this](float id) { return getEnableFlagWithFlagID(id); }));
}

VariantMap DataManager::getFlagFileData() const {
    return getPlistMapWithKey(title_files::kFlags);
}

std::vector<float> DataManager::getFlagIDs() const {
    return getSortedIDs(getFlagFileData());
}

void DataManager::setFlagIDForHint() {
    for (const float id : getFlagIDs()) {
        // The step never moves back: with hintFlagID 3 and flags 3 and 4 set, it becomes 5. When
        // no later flag is open, it keeps its value.
        if (id >= hintFlagID && !getEnableFlagWithFlagID(id)) {
            hintFlagID = id;
            return;
        }
    }
}

void DataManager::restartHintTimer() {
    enFlagTime = Common::getCurrentTimeStamp();
}

void DataManager::onReplaceToGameScene() {
    restartHintTimer();
    if (hintFlagID == 0)
        setFlagIDForHint();
}

ProgressInfo DataManager::getProgress() const {
    // The mini game's start flag counts as the last step of the story.
    const float start = getMinigameStartFlag();
    // With flags 1 to 10 and a start flag of 8, three flags lie from 8 up. Taking off the start
    // flag leaves 2 game steps and 8 story steps, so 4 set story flags make 50 percent.
    const int minigameSteps = getFlagCount(start, kAboveEveryFlag) - 1;
    const int storySteps = static_cast<int>(getFlagFileData().size()) - minigameSteps;
    const bool inMinigame = isPlayingMinigame();
    const int done = inMinigame ? getEnableFlagCount(start + 1, kAboveEveryFlag) : getEnableFlagCount(0, start);
    const auto total = static_cast<float>(inMinigame ? minigameSteps : storySteps);
    return {total > 0 ? static_cast<float>(done) * 100 / total : 0, total};
}

} // namespace ombrel
