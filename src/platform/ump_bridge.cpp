// The bridge to the ad service's consent form.
#include "platform/ump_bridge.h"

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "platform/callback_slot.h"

namespace ombrel {
namespace {

// Asks the Java side for the consent form and hands the player's answer back. Both requests share
// one slot, filled before the host call so that an early answer finds the right callback, and
// `formCallback` answers it.
constexpr HostClass kHost("UMPBridge");

CallbackSlot<bool> consentCallback;

void awaitConsent(std::function<void(bool)> done) {
    // The wrapper gives the slot something to call even when `done` is empty; the answer then ends
    // here.
    consentCallback.store([done = std::move(done)](bool consented) {
        if (!done)
            return;
        OMBREL_LOG("UMP::コールバックを返す%d", consented);
        done(consented);
    });
}

} // namespace

void UMPBridge::requestConsentForm(std::function<void(bool)> done) {
    awaitConsent(std::move(done));
    kHost.call("requestConsentForm");
}

void UMPBridge::showConsentForm(std::function<void(bool)> done) {
    awaitConsent(std::move(done));
    kHost.call("loadForm", "(Z)V", {true});
}

bool UMPBridge::isAvailableForm() {
    const bool available = kHost.call("isAvailableForm", "()Z").asBool();
    OMBREL_LOG("firebaseの接続状況%d", available);
    return available;
}

void UMPBridge::formCallback(bool consented) {
    OMBREL_LOG("UMP::コールバック%d", consented);
    consentCallback.answer(consented);
}

} // namespace ombrel
