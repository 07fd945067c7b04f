// The title's and the app's texts, and the names of their sounds and colours.
#include <algorithm>

#include "core/common.h"
#include "core/placeholder.h"
#include "core/user_data_manager.h"
#include "data/data_manager.h"
#include "data/title_files.h"
#include "engine/base/format.h"
#include "engine/io/property_list.h"

namespace ombrel {
namespace {

// Looks up texts, sound names and colour codes in property lists. Title files come through
// getPlistMapWithKey, whose cache resetAllData empties, while the three app-wide lists are read at
// their first use into function-local statics and stay until the process ends. Most lookups just
// read, but getTalkMessage also moves a stored index on, so two calls in a row can give different
// texts.
constexpr float kSecondStageFlag = 26;
constexpr float kThirdStageFlag = 52;

constexpr char kTalkIndexKey[] = "pigtalkindex";
constexpr int kDebugTalkIndex = 16;

std::string getStageBgmName(int stage) {
    return format("opening_%d.mp3", stage);
}

// A title without the entry gets the fixed name. If the entry exists but has no text for the
// current language, the "en" text stands in.
std::string getNotificationName(const Variant& names) {
    if (names.isNull())
        return "Ombrel";
    const std::string name = Common::getLocalizeText(names.asMap());
    return name.empty() ? names["en"].asString() : name;
}

} // namespace

VariantList DataManager::getStoryData(std::string_view name) const {
    return getPlistMapWithKey(title_files::kStories)[name]["messages"].asList();
}

VariantMap DataManager::getSpeakerData(std::string_view name) const {
    return getPlistMapWithKey(title_files::kSpeakers)[name].asMap();
}

Variant DataManager::getOtherString(std::string_view name) const {
    return getPlistMapWithKey(title_files::kOtherStrings)[name];
}

std::string DataManager::getColorCodeData(std::string_view name) const {
    static const Variant codes = readPropertyList("color.plist", /*essential=*/true);
    return codes[name].asString();
}

std::string DataManager::getImageColorCode() const {
    const Variant code = getOtherString("imageColorCode");
    // Only a missing entry takes the default code; one that is present but empty is returned as it
    // stands.
    return code.isNull() ? "B89C51" : code.asString();
}

VariantMap DataManager::getAppTextMap(std::string_view key) const {
    static const Variant texts = readPropertyList("app_text.plist", /*essential=*/true);
    return texts[key].asMap();
}

std::string DataManager::getSystemMessage(std::string_view key) const {
    return Common::getLocalizeText(getAppTextMap(key));
}

std::string DataManager::getNotificationString() const {
    const std::string name = getNotificationName(getOtherString("Notification"));
    const std::string message = fillPlaceholder(getSystemMessage("localPush_stage"), name);
    const std::string label = Common::localize("Progress", "クリア率", "进展", "進展", "진행");
    // The full-width percent sign is not a conversion character, so it needs no doubling. The
    // number is rounded to a whole one: 41.6 shows as 42.
    return format("[%s:%.0f％] %s", label.c_str(), getProgress().percent, message.c_str());
}

// Tries each talk at most once, starting at the stored index, and stops at the first that has
// text. An empty list ends the loop before the remainder by zero is taken, and the answer is then
// an empty string, as it is when no talk tried has text.
std::string DataManager::getTalkMessage() {
    static const VariantList talks = readPropertyList("talk_text.plist", /*essential=*/true).asList();
    const int count = static_cast<int>(talks.size());
    auto& userData = UserDataManager::getInstance();
    std::string text;
    for (int tried = 0; tried < count && text.empty(); ++tried) {
        // A negative stored value is raised to 0 first, since its remainder would be negative too.
        // The stored value may equal the count: with 20 talks, index 19 stores 20, and the next
        // call gets 20 % 20 = 0.
        int index = std::max(userData.getValue(kTalkIndexKey).asInt(), 0) % count;
        Common::performProcessForDebug([&] { index = kDebugTalkIndex; }, {});
        // Stored before the text is checked, so that the next try moves past a talk without text.
        userData.setValue(kTalkIndexKey, index + 1);
        text = Common::getLocalizeText(talks[index].asMap());
    }
    return text;
}

std::string DataManager::getShareMessage(std::string_view key) const {
    return Common::getLocalizeText(getOtherString("shareTexts")[key].asMap());
}

std::string DataManager::getTitleSE() const {
    return getOtherString("title_se").asString();
}

std::string DataManager::getBgmName(bool ending) const {
    if (ending)
        return getOtherString("bgm_ending").asString();
    // The later stage is asked first: with both flags set, the third stage's music has to win.
    for (const float flagID : {kThirdStageFlag, kSecondStageFlag})
        if (getEnableFlagWithFlagID(flagID))
            return getOpeningBgmName(flagID);
    return getStageBgmName(1);
}

std::string DataManager::getOpeningBgmName(float flagID) {
    // Comparing floats with == is exact here, because both constants are whole numbers that a
    // float holds precisely. Any other ID gives the first stage's music.
    return getStageBgmName(flagID == kThirdStageFlag ? 3 : flagID == kSecondStageFlag ? 2 : 1);
}

} // namespace ombrel
