// Decides when a full-screen ad may appear.
#include "platform/interstitial_manager.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "platform/interstitial_bridge.h"

namespace ombrel {
namespace {

using Seconds = std::chrono::duration<double>;
using Hours = std::chrono::duration<double, std::chrono::hours::period>;

// Rations full-screen ads by wall-clock time, in whole seconds: interstitials by the time since
// the last one was requested, the app-open ad by the age of its last load answer. Both times start
// at the epoch, so the first interstitial passes and the first `showAOA` loads an ad instead of
// showing one.
constexpr Seconds kInterstitialInterval(60);
constexpr Hours kAppOpenAdLifetime(4);

std::chrono::sys_seconds now() {
    return std::chrono::floor<std::chrono::seconds>(Clock::getCurrent().getWallTime());
}

} // namespace

void InterstitialManager::showInterstitial(const std::string& id, std::function<void(bool)> onClosed) {
    const Seconds sinceLast = now() - lastShowTime;
    // After a request at 12:00:00, one at 12:00:59 is refused and one at 12:01:00 goes through.
    if (sinceLast >= kInterstitialInterval) {
        InterstitialBridge::showIS(id, std::move(onClosed));
        lastShowTime = now();
        return;
    }
    OMBREL_LOG("前回インステが表示されてから、%f秒しか経っていない。広告表示を拒否します。", sinceLast.count());
    if (onClosed)
        onClosed(false);
}

void InterstitialManager::loadAOA() {
    InterstitialBridge::loadAOA([this](bool) { loadTime = now(); });
}

void InterstitialManager::showAOA() {
    if (!canShowAOA)
        return;
    Scheduler::getInstance().performInMainThread([this] {
        if (!wasLoadTimeLessThanNHoursAgo()) {
            loadAOA();
            return;
        }
        InterstitialBridge::showAOA([this](bool shown) {
            if (shown)
                loadAOA();
        });
    });
}

bool InterstitialManager::wasLoadTimeLessThanNHoursAgo() const {
    const Seconds age = now() - loadTime;
    OMBREL_LOG("インターバルは%f時間:::%f秒", Hours(age).count(), age.count());
    // An age of exactly four hours already counts as stale.
    return age < kAppOpenAdLifetime;
}

} // namespace ombrel
