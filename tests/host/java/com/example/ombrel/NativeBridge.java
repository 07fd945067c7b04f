// A device with fixed facts. It throws when asked to format a negative number.
package com.example.ombrel;

final class NativeBridge {
    static void openUrl(String url) { Calls.note("openUrl", url); }
    static void postTweet(String text) { Calls.note("postTweet", text); }
    static void postTweet(String text, String picture) { Calls.note("postTweet", text, picture); }
    static void share(String app, String text, String picture) { Calls.note("share", app, text, picture); }
    static String getCurrentLanguage() { Calls.note("getCurrentLanguage"); return "ko-KR"; }
    static boolean isTablet() { Calls.note("isTablet"); return false; }
    static String getOSVersion() { Calls.note("getOSVersion"); return "14"; }
    static int availableStorageMB() { Calls.note("availableStorageMB"); return 512; }
    static boolean isOnline() { Calls.note("isOnline"); return false; }
    static void requestReview() { Calls.note("requestReview"); }
    static String transformThreeComma(float value) {
        Calls.note("transformThreeComma", value);
        return "1".repeat((int) value);
    }
    static String createUUID() { Calls.note("createUUID"); return "uuid"; }
    static String getDeviceName() { Calls.note("getDeviceName"); return "鍵🔑"; }
    static String getDeviceModel() { Calls.note("getDeviceModel"); return "model"; }
    static String getDeviceOSVersion() { Calls.note("getDeviceOSVersion"); return null; }
    static void copyToClip(String text) { Calls.note("copyToClip", text); }
    static void showLocalNotification(String text, int seconds, int id) {
        Calls.note("showLocalNotification", text, seconds, id);
    }
    static void cancelAllLocalNotification() { Calls.note("cancelAllLocalNotification"); }
    static void createPlusOneButton(float x, float y, float width, float height) {
        Calls.note("createPlusOneButton", x, y, width, height);
    }
    static void removePlusOneButton() { Calls.note("removePlusOneButton"); }
    static void vibration() { Calls.note("vibration"); }
}
