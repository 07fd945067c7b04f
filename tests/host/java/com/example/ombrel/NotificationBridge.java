// Notifications that are only noted.
package com.example.ombrel;

final class NotificationBridge {
    static void fireLocalNotification(String text, int seconds, int id) {
        Calls.note("fireLocalNotification", text, seconds, id);
    }
    static void cancelLocalNotification(int id) { Calls.note("cancelLocalNotification", id); }
    static void cancelAllLocalNotification(int first, int last) {
        Calls.note("cancelAllLocalNotification", first, last);
    }
    static boolean isRegistNotification() { Calls.note("isRegistNotification"); return true; }
    static void registerNotificationSetting(String[] topics) {
        Calls.note("registerNotificationSetting", (Object) topics);
    }
    static void subscribeToTopic(String topic) { Calls.note("subscribeToTopic", topic); }
}
