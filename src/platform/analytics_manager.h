// Turns moments of the game into named analytics events.
#pragma once

#include <string>

#include "engine/base/immortal.h"

namespace ombrel {

/// A value without a name here is sent under a name made from the install version.
enum class AnalyticsKeyType {
    TutorialFirstAlert = 0,
    TutorialStartOnTitleScene = 1,
    TutorialClearRoom1 = 2,
    TutorialClearRoom2 = 3,
    TutorialClearRoom3 = 4,
    TutorialCloseClearScene = 5,
    FirstStageChoose = 6,
    FirstStageStart = 7,
    FirstStageClear = 8,
    GetStamp0 = 12,
    GetStamp1 = 13,
    GetStamp2 = 14,
    GetStampByMovie = 15,
    GetHintByCoin = 16,
    GetHintByMovie = 17,
    GetMiniGameByCoin = 19,
    GetMiniGameByMovie = 20,
    GetMiniGameBonus = 21,
    LaunchCount = 22,
    AutoPromoteShow = 30,
    AutoPromoteGotHint = 31,
};

// The groups of the A/B tests. This title leaves every player in the default ones.
enum class AnalyticsShopButtonType { Default };
enum class AnalyticsSortPatternForBeginner { Default };
enum class AnalyticsHintPatternForBeginner { Default };
enum class AnalyticsHintPatternForAll { Default, Counter };
enum class AnalyticsMaxGetStampType { Default };
enum class AnalyticsShowProgressTypeForAndroid { Default };
enum class AnalyticsTutorialType { Default };
enum class AnalyticsTutorialConductorType { Default };

class AnalyticsManager {
public:
    static AnalyticsManager& getInstance() { return immortal<AnalyticsManager>(); }

    void sendAnalytics(AnalyticsKeyType key);
    /// False for an event that is sent once per installation and has been.
    bool canSendAnalytics(AnalyticsKeyType key) const;
    /// Sends in the released build only.
    void sendFirebaseAnalyticsWithName(const std::string& name);
    /// Sends in build environment 1 only, with a prefix that keeps it out of the real figures.
    void sendFirebaseAnalyticsWithNameForDebug(const std::string& name);

    /// The version that the app had when this was first asked.
    std::string getInstallVersion();
    bool isNewUser();

    AnalyticsShopButtonType getAnalyticsShopButtonType() const { return shopButtonType; }
    void setAnalyticsShopButtonType(AnalyticsShopButtonType value) { shopButtonType = value; }
    AnalyticsSortPatternForBeginner getAnalyticsSortPatternForBeginner() const { return sortPatternForBeginner; }
    void setAnalyticsSortPatternForBeginner(AnalyticsSortPatternForBeginner value) { sortPatternForBeginner = value; }
    AnalyticsHintPatternForBeginner getAnalyticsHintPatternForBeginner() const { return hintPatternForBeginner; }
    void setAnalyticsHintPatternForBeginner(AnalyticsHintPatternForBeginner value) { hintPatternForBeginner = value; }
    AnalyticsHintPatternForAll getAnalyticsHintPatternForAll() const { return hintPatternForAll; }
    void setAnalyticsHintPatternForAll(AnalyticsHintPatternForAll value) { hintPatternForAll = value; }
    AnalyticsMaxGetStampType getAnalyticsMaxGetStampType() const { return maxGetStampType; }
    void setAnalyticsMaxGetStampType(AnalyticsMaxGetStampType value) { maxGetStampType = value; }
    AnalyticsShowProgressTypeForAndroid getAnalyticsShowProgressTypeForAndroid() const { return showProgressType; }
    void setAnalyticsShowProgressTypeForAndroid(AnalyticsShowProgressTypeForAndroid value) { showProgressType = value; }
    AnalyticsTutorialType getAnalyticsTutorialType() const { return tutorialType; }
    void setAnalyticsTutorialType(AnalyticsTutorialType value) { tutorialType = value; }
    AnalyticsTutorialConductorType getAnalyticsTutorialConductorType() const { return tutorialConductorType; }
    void setAnalyticsTutorialConductorType(AnalyticsTutorialConductorType value) { tutorialConductorType = value; }

private:
    /// The event's name. Producing it marks a once-only event as sent, and counts an auto-promotion.
    std::string produceEvent(AnalyticsKeyType key);
    std::string getVersionName();

    AnalyticsShopButtonType shopButtonType{};
    AnalyticsSortPatternForBeginner sortPatternForBeginner{};
    AnalyticsHintPatternForBeginner hintPatternForBeginner{};
    AnalyticsHintPatternForAll hintPatternForAll{};
    AnalyticsMaxGetStampType maxGetStampType{};
    AnalyticsShowProgressTypeForAndroid showProgressType{};
    AnalyticsTutorialType tutorialType{};
    AnalyticsTutorialConductorType tutorialConductorType{};
};

} // namespace ombrel
