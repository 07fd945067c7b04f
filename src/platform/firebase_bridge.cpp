// FireBaseBridge: set-up, analytics, crash reports, remote configuration and the server's clock.
#include "platform/firebase_bridge.h"

#include "core/debug_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/host/host.h"

namespace ombrel {
namespace {

// Passes analytics, crash-report, configuration and connection calls to the platform side by
// method name and JNI signature, whose letters must match the argument list and the type read
// back. Nearly all are one-way or return their value on the spot. Only fetchAndActivate waits for
// a later answer: it leaves its callback in fetchCallbackMap, and the platform side's call of
// completeFetchAndActivate brings the result to it.
constexpr HostClass kHost("FireBaseBridge");
// The fetch answer carries no key of its own, so one fixed key links request and answer.
constexpr const char* kFetchKey = "RemoteFetchAndActivateKey";

} // namespace

void FireBaseBridge::setUp() {
    kHost.call("setUpFirebase");
}

void FireBaseBridge::androidTestTojObject() {
    kHost.call("testObjectToValue");
}

void FireBaseBridge::analyticsWithName(const std::string& name) {
    kHost.call("analyticsWithName", "(Ljava/lang/String;)V", {name});
}

void FireBaseBridge::analyticsWithParameters(const std::string& name, const std::vector<std::string>& keys,
                                             std::vector<std::string> values) {
    // Keeps both arrays equally long: three keys with one value gain two empty strings, while one
    // key with three values loses the last two.
    values.resize(keys.size());
    kHost.call("analyticsWithParameters", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V",
               {name, toStringArray(keys), toStringArray(values)});
}

void FireBaseBridge::setUserID(const std::string& id) {
    kHost.call("setUserID", "(Ljava/lang/String;)V", {id});
}

void FireBaseBridge::setUserProperty(const std::string& name, const std::string& value) {
    kHost.call("setUserProperty", "(Ljava/lang/String;Ljava/lang/String;)V", {name, value});
}

void FireBaseBridge::setCrashlyticsUserID(const std::string& id) {
    kHost.call("setCrashlyticsUserID", "(Ljava/lang/String;)V", {id});
}

void FireBaseBridge::logForCrashlytics(const std::string& text) {
    kHost.call("logForCrashlytics", "(Ljava/lang/String;)V", {text});
}

void FireBaseBridge::initRemoteConfig() {
    // The flag is true in every environment but Release.
    kHost.call("initRemoteConfig", "(Z)V", {DebugManager::getInstance().getEnvironment() != BuildEnvironment::Release});
}

void FireBaseBridge::fetchAndActivate(Finished done) {
    // Checked before storing, or the callback would wait in the map for an answer that cannot
    // come.
    if (!kHost.has("fetchAndActivate", "()V"))
        return;
    // Stored before the call, since the answer may arrive on another thread before the call
    // returns.
    fetchCallbackMap.store(kFetchKey, std::move(done));
    kHost.call("fetchAndActivate");
}

Variant FireBaseBridge::fetchRemoteConfig(const std::string& key) {
    // The signature returns an int whatever the key, so a setting that is text or a fraction
    // cannot be read this way.
    const int value = kHost.call("fetchRemoteConfig", "(Ljava/lang/String;)I", {key}).asInt();
    OMBREL_LOG("フェッチ完了%d", value);
    return value;
}

bool FireBaseBridge::getIsConnected() {
    const bool connected = kHost.call("getIsConnected", "()Z").asBool();
    OMBREL_LOG("firebaseの接続状況%d", connected);
    return connected;
}

void FireBaseBridge::checkConnected() {
    kHost.call("checkConnected");
}

void FireBaseBridge::loadingTimestamp(bool flag) {
    kHost.call("loadingTimestamp", "(Z)V", {flag});
}

std::int64_t FireBaseBridge::getServerTimestamp() {
    // The time arrives as a double, and a plain cast of one outside the 64-bit range would be
    // undefined behaviour.
    return saturate<std::int64_t>(kHost.call("getServerTimestamp", "()D").asDouble());
}

// Only logs the state and keeps nothing; getIsConnected asks the platform side afresh.
void FireBaseBridge::gotConnected(bool connected) {
    OMBREL_LOG("firebaseの接続状態を確認 %d", connected);
}

void FireBaseBridge::completeFetchAndActivate(bool success) {
    getInstance().fetchCallbackMap.answer(kFetchKey, success);
}

} // namespace ombrel
