// Decides when a full-screen ad may appear.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/base/immortal.h"

namespace ombrel {

class InterstitialManager {
public:
    static InterstitialManager& getInstance() { return immortal<InterstitialManager>(); }

    /// Within a minute of the last one, shows nothing and answers false at once.
    void showInterstitial(const std::string& id, std::function<void(bool)> onClosed = {});

    // The app-open ad.

    void allowShowAOA() { canShowAOA = true; }
    void disableAOA() { canShowAOA = false; }
    void loadAOA();
    /// While that is allowed, shows the loaded ad if it is still fresh, and otherwise loads another.
    void showAOA();
    bool wasLoadTimeLessThanNHoursAgo() const;

private:
    std::chrono::sys_seconds lastShowTime;
    bool canShowAOA = false;
    std::chrono::sys_seconds loadTime;
};

} // namespace ombrel
