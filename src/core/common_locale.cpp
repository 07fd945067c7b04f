// What kind of device this is, and which text and font suit its language.
#include <cmath>

#include "core/common.h"
#include "core/theme.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "platform/native_bridge.h"

namespace ombrel {

// Answers questions about the device and picks texts by its language, which it learns in two ways.
// The localize functions with two or three texts switch on the engine's Language, while the one
// with five matches the platform's tag. Language codes and URL endings build on the tag, key
// endings and fonts on the engine's value.
float Common::getDensity() {
    constexpr float kBaseDpi = 160;
    // Adding a half before the floor rounds to the nearest multiple: 240 dpi gives 2, 420 gives 3,
    // and less than 80 gives 0.
    return std::floor(static_cast<float>(Application::getDpi()) / kBaseDpi + 0.5f);
}

// The platform is tested first, so the bridge is asked only on iOS, and a tablet with another
// system answers false.
bool Common::isIPad() {
    return Application::getTargetPlatform() == TargetPlatform::Ios && NativeBridge::isTablet();
}

bool Common::isAndroid() {
    return Application::getTargetPlatform() == TargetPlatform::Android;
}

// Passes the English text for Chinese too, so every language but Japanese gets English.
std::string Common::localize(std::string_view en, std::string_view ja) {
    return localize(en, ja, en);
}

std::string Common::localize(std::string_view en, std::string_view ja, std::string_view zh) {
    switch (Application::getCurrentLanguage()) {
    case Language::Japanese:
        return std::string(ja);
    case Language::Chinese:
        return std::string(zh);
    default:
        return std::string(en);
    }
}

std::string Common::localize(std::string_view en, std::string_view ja, std::string_view zhHans, std::string_view zhHant,
                             std::string_view ko) {
    // Matched as prefixes, so that a tag with a region, such as "ja-JP" or "zh-Hans-CN", is still
    // found. A tag that starts with none of them gets English.
    const std::pair<std::string_view, std::string_view> textsByPrefix[] = {
        {"ja", ja}, {"zh-Hans", zhHans}, {"zh_CN", zhHans}, {"zh-Hant", zhHant}, {"zh_TW", zhHant}, {"ko", ko},
    };
    const std::string tag = NativeBridge::getCurrentLanguage();
    for (const auto& [prefix, text] : textsByPrefix)
        if (hasPrefix(tag, prefix))
            return std::string(text);
    return std::string(en);
}

// Passes the codes themselves as the texts, so the code is chosen by the same rule as a text.
std::string Common::getLocalizeCode() {
    return localize("en", "ja", "ch", "tw", "ko");
}

std::string Common::getLocalizeText(const VariantMap& texts) {
    return texts[getLocalizeCode()].asString();
}

// "page" stays "page" in Japanese and becomes "page-ko" in Korean; both Chinese scripts share
// "-en" with English.
std::string Common::localizeURL(const std::string& url) {
    std::string localized = url + localize("-en", "", "-en", "-en", "-ko");
    OMBREL_LOG("リターンするURLは%s", localized.c_str());
    return localized;
}

// Korean is tested first because the three-text localize has no place for it and would answer
// "_en". "title" becomes "title_ko", "title_ch" or "title_en", and stays as it is in Japanese.
std::string Common::getLocalizeKey(const std::string& key) {
    return key + (Application::getCurrentLanguage() == Language::Korean ? "_ko" : localize("_en", "", "_ch"));
}

std::string Common::getUsableFontPath(const std::string& path) {
    const Language language = Application::getCurrentLanguage();
    return language == Language::English || language == Language::Japanese ? path : fonts::kCjk;
}

// Zero and negative counts take the singular as well; the plural starts at 2.
std::string Common::transformToPlural(int count, std::string_view singular, std::string_view plural) {
    return std::string(count < 2 ? singular : plural);
}

} // namespace ombrel
