// The bridge to local notifications and push topics.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ombrel {

class NotificationBridge {
public:
    /// The range of ids that callers choose from.
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 30;

    static void fireLocalNotification(int delaySeconds, const std::string& text, int id);
    static void cancelLocalNotification(int id);
    static void cancelAllLocalNotification();
    /// Tells `done` at once whether notifications are allowed; never, when the platform side cannot be asked.
    static void isRegistNotification(const std::function<void(bool)>& done);
    static void registerNotificationSetting(const std::vector<std::string>& topics);
    static void subscribeToTopic(const std::string& topic);
    static void logAllNotification() {}
};

} // namespace ombrel
