// The hints of the player's present step, and which of them have been released.
#include "core/common.h"
#include "core/value_helper.h"
#include "data/data_manager.h"
#include "engine/base/log.h"

namespace ombrel {
namespace {

// Finds the hints for the step in hintFlagID and remembers which the player has opened. A step's
// record comes from the flag file in one of two forms, a "hintArray" with typed entries or the
// older separate fields, and getHintArray turns both into one list. Releases are stored by step
// and index in releasedHintMap and saved at once. Apart from that, the time since enFlagTime
// decides when a hint is offered unasked.
constexpr std::int64_t kStuckSeconds = 300;

// Step 2.5 with index 1 gives "2.5_1". Changing this form would make releases that are already
// saved unreadable.
std::string getReleaseKey(float flagID, int index) {
    return format("%s_%d", DataManager::getFlagIDKey(flagID).c_str(), index);
}

bool isAnswer(const Variant& entry) {
    return DataManager::getHintType(entry.asMap()) == HintType::Answer;
}

} // namespace

VariantMap DataManager::getFlagMapForFlag(float id) const {
    return getFlagFileData()[getFlagIDKey(id)].asMap();
}

bool DataManager::isHintArrayGrammerForFlag() const {
    return getFlagMapForFlag(hintFlagID).has("hintArray");
}

std::string DataManager::getHintTitle() const {
    const Variant place = getFlagMapForFlag(hintFlagID)["place"];
    if (place.isNull())
        return "HINT";
    // A place without text in the current language falls through to its English name, while a step
    // with no place at all has already returned the fixed title.
    if (std::string title = Common::getLocalizeText(place.asMap()); !title.empty())
        return title;
    OMBREL_LOG("ヒントtitleが空なので英語版を入れます");
    return place["en"].asString();
}

VariantList DataManager::getHintArray(bool withAnswer) const {
    const VariantMap step = getFlagMapForFlag(hintFlagID);
    VariantList hints;
    if (step.has("hintArray")) {
        // With two hints and an answer in the array, the caller gets three entries with withAnswer
        // and two without.
        for (const auto& entry : step["hintArray"].asList())
            if (withAnswer || !isAnswer(entry))
                hints.push_back(entry);
    } else {
        // In the older form the answer stands apart, and all steps show the same entry for it.
        hints = step[step.has("hintImage") ? "hintImage" : "hint"].asList();
        // The shared answer entry is added only if this step has an answer image to show.
        if (withAnswer && !step["useImage"].asMap().empty())
            hints.push_back(getAppTextMap("answerImage"));
    }
    return hints;
}

// The fields are tried in a fixed order: a numeric "hintType" wins over the two booleans, and the
// "type" text is read last. An entry with none of them is HintType::None.
HintType DataManager::getHintType(const VariantMap& entry) {
    if (entry.has("hintType")) {
        const int type = entry["hintType"].asInt();
        OMBREL_LOG("ヒントタイプを表示します%d", type);
        return HintType{type};
    }
    if (entry["isAnswer"].asBool())
        return HintType::Answer;
    if (entry["isCommentary"].asBool())
        return HintType::Commentary;
    const std::string type = entry["type"].asString();
    return type == "answer" ? HintType::Answer : type == "commentary" ? HintType::Commentary : HintType::None;
}

// In the array form the first answer entry of the present step is used, whatever record was passed
// in. flagRecord matters for the older form, or when the array has no answer.
VariantMap DataManager::getUseImageInAnswerValueMap(const VariantMap& flagRecord) const {
    if (isHintArrayGrammerForFlag())
        for (const auto& entry : getHintArray(true))
            if (isAnswer(entry))
                return entry.asMap();
    return flagRecord["useImage"].asMap();
}

void DataManager::setReleasedHintIndex(int index) {
    const std::string key = getReleaseKey(hintFlagID, index);
    releasedHintMap.set(key, 1);
    OMBREL_LOG("フラグ%.1fのヒント%d番目を解放しました[%s]", hintFlagID, index, key.c_str());
    saveReleasedHintData();
}

bool DataManager::isReleasedHint(int index, float flagID) const {
    return releasedHintMap[getReleaseKey(flagID, index)].asBool();
}

// Gives the index of the last hint in the unbroken run from 0, not a count. With 0, 1 and 3
// released it returns 1, and with none released -1.
int DataManager::getReleasedHintNum(float flagID, int count) const {
    int released = 0;
    while (released < count && isReleasedHint(released, flagID))
        ++released;
    return released - 1;
}

// Unlike getReleasedHintNum, this looks past gaps: with 0, 1 and 3 released it lists all three.
VariantList DataManager::getReleaseHintVector() const {
    VariantList indexes;
    for (int index = 0, count = getHintCount(); index < count; ++index)
        if (isReleasedHint(index))
            indexes.push_back(index);
    ValueHelper::dumpValue("ヒントベクターの中身を表示します", releasedHintMap);
    return indexes;
}

// Answers true once, on the call that first finds the time exceeded, and then false until
// isPromoteHint is cleared, as loadAllData does. An elapsed time of 300 is not enough, but 301 is.
bool DataManager::checkAutoPromoteHint() {
    if (isPromoteHint)
        return false;
    const std::int64_t elapsed = Common::getCurrentTimeStamp() - enFlagTime;
    OMBREL_LOG("%s 経過時間 %ld", __func__, static_cast<long>(elapsed));
    isPromoteHint = elapsed > kStuckSeconds;
    return isPromoteHint;
}

} // namespace ombrel
