// The bridge to full-screen ads: interstitials and the app-open ad.
#include "platform/interstitial_bridge.h"

#include "core/audio_manager.h"
#include "core/build_settings.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/scene/scheduler.h"
#include "platform/callback_slot.h"

namespace ombrel {
namespace {

// Passes ad requests to the Java side through `kHost` and brings its answers back. A request that
// takes a callback stores it in a slot before the host call, and the matching `did...` method
// answers that slot. The three slots are separate, so an interstitial and an app-open ad cannot
// take each other's answers.
constexpr HostClass kHost("InterstitialBridge");

CallbackSlot<bool> closeCallback;
CallbackSlot<bool> appOpenLoadCallback;
CallbackSlot<bool> appOpenCloseCallback;

} // namespace

void InterstitialBridge::loadingIS(const std::string& id) {
    kHost.call("loadingInterstitial", "(Ljava/lang/String;)V", {id});
}

bool InterstitialBridge::isReady(const std::string& id) {
    const bool ready = kHost.call("isReady", "(Ljava/lang/String;)Z", {id}).asBool();
    OMBREL_LOG("インターステイシャルの準備状況%d", ready);
    return ready;
}

void InterstitialBridge::showIS(const std::string& id, std::function<void(bool)> onClosed) {
    AudioManager::getInstance().allFreeze();
    closeCallback.store(std::move(onClosed));
    kHost.call("showIS", "(Ljava/lang/String;)V", {id});
}

void InterstitialBridge::loadAOA(std::function<void(bool)> onLoaded) {
    appOpenLoadCallback.store(std::move(onLoaded));
    kHost.call("loadAppOpen", "(Ljava/lang/String;)V", {settings::kAppOpenAdUnitId});
}

void InterstitialBridge::showAOA(std::function<void(bool)> onClosed) {
    // Unlike `showIS`, this leaves the audio alone, and `didCloseAppOpen` accordingly resumes
    // nothing.
    appOpenCloseCallback.store(std::move(onClosed));
    kHost.call("showAppOpen");
}

void InterstitialBridge::didClose(bool shown) {
    // The background check is made inside the queued task, so it sees the app's state when the
    // music would resume, not when the ad closed.
    Scheduler::getInstance().performInMainThread([] {
        if (!Application::isInBackground()) // or else the app's return resumes it
            AudioManager::getInstance().resumeBGM();
    });
    closeCallback.answer(shown);
}

void InterstitialBridge::didLoadedAppOpen(bool loaded) {
    appOpenLoadCallback.answer(loaded);
}

void InterstitialBridge::didCloseAppOpen(bool shown) {
    appOpenCloseCallback.answer(shown);
}

} // namespace ombrel
