// The bridge to the device's utilities: links, sharing, facts about the device, vibration and the clipboard.
#pragma once

#include <functional>
#include <string>

namespace ombrel {

enum class ShareType { Generic = 0, Twitter = 1, Facebook = 2, Line = 3 };

class NativeBridge {
public:
    // Links and sharing.

    static void openUrl(const std::string& url);
    static void openShareMenu(const std::string& text);
    static void openShareMenu(const std::string& text, const std::string& imagePath);
    static void openShareMenu(ShareType type, const std::string& text, const std::string& imagePath);
    static void openWithLINEText(const std::string& text);
    static void copyToClipBoard(const std::string& text);
    static void requestReview();
    static void createPlusOneButton(float x, float y, float width, float height);
    static void removePlusOneButton();

    // The device.

    /// A language tag, or "error" when the platform side cannot be asked.
    static std::string getCurrentLanguage();
    /// Like `isOnline`, true when the platform side cannot be asked.
    static bool isTablet();
    static bool isOnline();
    static std::string judgeID(const std::string& phoneValue, const std::string& tabletValue);
    static std::string getOSVersion();
    static std::string getDeviceName();
    static std::string getDeviceModel();
    static std::string getDeviceOSVersion();
    static int storageAvailableMb();
    static std::string createUUID();
    /// Vibrates, unless the player has switched that off.
    static void vibration();
    /// The light pulse, which this platform lacks. Answers whether the player has switched vibration off.
    static bool vibration3D();

    // A single notification. The game's reminders go through NotificationBridge.

    static void fireLocalNotification(int seconds, const std::string& text);
    static void cancelAllLocalNotification();

    // Texts.

    /// The number with thousands separators.
    static std::string transformThreeComma(float value);
    static std::string url_encode(const std::string& text);

    // What only other platforms have.

    /// Calls `done` at once.
    static void showRequestTrackingAuthorizationAlert(const std::function<void()>& done);
    static void openWithTwitter(const std::string& /*text*/, const std::string& /*imagePath*/) {}
    static void openWithFaceBook(const std::string& /*text*/, const std::string& /*imagePath*/) {}
    static void openWithLINE(const std::string& /*imagePath*/) {}
    static void openMyAppSetting() {}
    static void registerNotificationSetteing() {}
};

} // namespace ombrel
