// The bridge to local notifications and push topics.
#include "platform/notification_bridge.h"

#include "engine/base/log.h"
#include "engine/host/host.h"

namespace ombrel {
namespace {

// Schedules and cancels local notifications and joins push topics through calls to the Java side.
// The id ties the calls together: the one given to `fireLocalNotification` is the one to cancel by
// later.
constexpr HostClass kHost("NotificationBridge");

} // namespace

void NotificationBridge::fireLocalNotification(int delaySeconds, const std::string& text, int id) {
    OMBREL_LOG("%d秒後に通知発行", delaySeconds);
    kHost.call("fireLocalNotification", "(Ljava/lang/String;II)V", {text, delaySeconds, id});
}

void NotificationBridge::cancelLocalNotification(int id) {
    kHost.call("cancelLocalNotification", "(I)V", {id});
}

void NotificationBridge::cancelAllLocalNotification() {
    // Only the bounds 1 and 30 are sent, so a notification fired with id 31 would lie outside the
    // range.
    kHost.call("cancelAllLocalNotification", "(II)V", {kFirstId, kLastId});
}

void NotificationBridge::isRegistNotification(const std::function<void(bool)>& done) {
    const Variant allowed = kHost.call("isRegistNotification", "()Z");
    // A missing answer is dropped here, so that it is not reported as a refusal.
    if (done && !allowed.isNull())
        done(allowed.asBool());
}

void NotificationBridge::registerNotificationSetting(const std::vector<std::string>& topics) {
    for (const auto& topic : topics)
        OMBREL_LOG("追加するトピックは%s", topic.c_str());
    // An empty list still makes the call, with an empty array.
    kHost.call("registerNotificationSetting", "([Ljava/lang/String;)V", {Variant(toStringArray(topics))});
}

void NotificationBridge::subscribeToTopic(const std::string& topic) {
    kHost.call("subscribeToTopic", "(Ljava/lang/String;)V", {topic});
}

} // namespace ombrel
