// The bridge to the rewarded video.
#include "platform/admob_reward_bridge.h"

#include <atomic>

#include "core/build_settings.h"
#include "engine/base/log.h"
#include "engine/host/host.h"

namespace ombrel {
namespace {

// Passes requests for the rewarded video to the Java side and its answers back to one delegate. A
// video is loaded, checked with isReady and shown; when it closes, the delegate hears first and
// the next one is then loaded.
constexpr HostClass kHost("AdmobRewardBridge");

// Atomic because the callbacks read it on platform threads. It is not owned, and null means that
// nobody listens.
std::atomic<AdmobRewardBridgeDelegate*> delegate = nullptr;

} // namespace

void AdmobRewardBridge::setDelegate(AdmobRewardBridgeDelegate* value) {
    delegate = value;
}

void AdmobRewardBridge::loadingAdmobReward() {
    kHost.call("loadRewardAd", "(Ljava/lang/String;)V", {settings::kRewardAdUnitId});
}

bool AdmobRewardBridge::isReady() {
    const bool ready = kHost.call("isReady", "()Z").asBool();
    OMBREL_LOG("動画広告の準備状況%d", ready);
    return ready;
}

void AdmobRewardBridge::show() {
    kHost.call("show");
}

void AdmobRewardBridge::didStart() {
    // Loaded once, so the null check and the call use the same pointer.
    if (auto* current = delegate.load())
        current->didStart();
    OMBREL_LOG("Admobの開始しいm最多");
}

void AdmobRewardBridge::didClose(bool rewarded) {
    OMBREL_LOG("Admobのとじました1");
    if (auto* current = delegate.load())
        current->didClose(rewarded);
    OMBREL_LOG("Admobのとじました2");
    // Runs without a delegate too, so loading goes on when nobody listens.
    loadingAdmobReward();
    OMBREL_LOG("Admobのとじました3");
}

void AdmobRewardBridge::didFail(int code) {
    if (auto* current = delegate.load())
        current->didFailReward(code);
    OMBREL_LOG("Admobの読み込みに失敗したいまし");
}

} // namespace ombrel
