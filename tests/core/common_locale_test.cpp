// Which text and font each language gets.
#include <gtest/gtest.h>

#include "core/common.h"
#include "core/theme.h"
#include "engine/application.h"
#include "support/host_recorder.h"

namespace ombrel {
namespace {

// For Chinese the script or the region decides between the two texts, and zh_HK matches neither
// and gets English. Links know fewer variants: Japanese keeps the plain one, Korean has its own,
// and all others share the English one.
TEST(CommonLocale, ThePlatformsTagPicksOneOfFiveTexts) {
    const struct {
        const char *tag, *code, *url;
    } cases[] = {
        {"ja-JP", "ja", "u"},    {"zh-Hans-CN", "ch", "u-en"}, {"zh_CN", "ch", "u-en"}, {"zh-Hant-TW", "tw", "u-en"},
        {"zh_TW", "tw", "u-en"}, {"zh_HK", "en", "u-en"},      {"fr", "en", "u-en"},    {"ko-KR", "ko", "u-ko"},
    };
    HostRecorder host;
    for (const auto& [tag, code, url] : cases) {
        host.answer("NativeBridge.getCurrentLanguage", tag);
        EXPECT_EQ(Common::getLocalizeCode(), code) << tag;
        EXPECT_EQ(Common::localizeURL("u"), url) << tag;
    }
    // The last tag of the loop was Korean. A table without that language gives an empty text, even
    // though it has an English one.
    EXPECT_EQ(Common::getLocalizeText({{"en", "no fall-back"}}), "");
}

TEST(CommonLocale, TheEnginesLanguagePicksKeysAndFonts) {
    const struct {
        Language language;
        const char *ofTwo, *ofThree, *key, *font;
    } cases[] = {
        {Language::English, "en", "en", "k_en", fonts::kText}, {Language::Japanese, "ja", "ja", "k", fonts::kText},
        {Language::Chinese, "en", "zh", "k_ch", fonts::kCjk},  {Language::Korean, "en", "en", "k_ko", fonts::kCjk},
        {Language::Other, "en", "en", "k_en", fonts::kCjk},
    };
    for (const auto& [language, ofTwo, ofThree, key, font] : cases) {
        Application::getDevice().language = language;
        // With no Chinese text on offer, Chinese falls back to the English one.
        EXPECT_EQ(Common::localize("en", "ja"), ofTwo);
        EXPECT_EQ(Common::localize("en", "ja", "zh"), ofThree);
        EXPECT_EQ(Common::getLocalizeKey("k"), key);
        EXPECT_EQ(Common::getUsableFontPath(fonts::kText), font);
    }
}

TEST(CommonLocale, DensityRoundsToTheNearestBucket) {
    // The density is dpi / 160, rounded with halves going up: 213 gives 1.33 and so 1, 240 gives
    // 1.5 and so 2, 560 gives 3.5 and so 4.
    for (const auto& [dpi, density] : {std::pair{213, 1}, {240, 2}, {420, 3}, {560, 4}}) {
        Application::getDevice().dpi = dpi;
        EXPECT_EQ(Common::getDensity(), density) << dpi;
    }
}

} // namespace
} // namespace ombrel
