// The bridge to the device's utilities.
#include "platform/native_bridge.h"

#include "core/build_settings.h"
#include "core/common.h"
#include "core/setting_data_manager.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/host/host.h"

namespace ombrel {
namespace {

// Carries the game's requests for device features to the Java side through `kHost`, each call
// naming a Java method and, where it takes or returns something, its JNI signature. Queries turn
// the returned `Variant` into a C++ value, and some choose a fallback when it is null. A few
// methods do their work in C++ instead, through `Application`, `Common` or the player's settings.
constexpr HostClass kHost("NativeBridge");
// Each notification from `fireLocalNotification` goes out under this one id, so the id cannot tell
// two of them apart.
constexpr int kSingleNotificationId = 1;

std::string askText(std::string_view method) {
    return kHost.call(method, "()Ljava/lang/String;").asString();
}

bool askAssumingTrue(std::string_view method) {
    const Variant answer = kHost.call(method, "()Z");
    // Null means that no answer came. It is tested before `asBool`, so that a real false stays
    // false and only a missing answer becomes true.
    return answer.isNull() || answer.asBool();
}

const char* getPackageId(ShareType type) {
    switch (type) {
    case ShareType::Facebook:
        return "com.facebook.katana";
    case ShareType::Line:
        return "jp.naver.line.android";
    // Twitter has no case of its own and lands here, as would a new `ShareType` added without one.
    default:
        return "com.twitter.android";
    }
}

} // namespace

void NativeBridge::openUrl(const std::string& url) {
    kHost.call("openUrl", "(Ljava/lang/String;)V", {url});
}

void NativeBridge::openShareMenu(const std::string& text) {
    kHost.call("postTweet", "(Ljava/lang/String;)V", {text});
}

void NativeBridge::openShareMenu(const std::string& text, const std::string& imagePath) {
    // The same Java name as the text-only overload; the signature selects the version that also
    // takes an image path.
    kHost.call("postTweet", "(Ljava/lang/String;Ljava/lang/String;)V", {text, imagePath});
}

void NativeBridge::openShareMenu(ShareType type, const std::string& text, const std::string& imagePath) {
    // Generic names no app, so it goes to the overload without a package id. The other types send
    // theirs as the first argument.
    if (type == ShareType::Generic)
        openShareMenu(text, imagePath);
    else
        kHost.call("share", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                   {getPackageId(type), text, imagePath});
}

void NativeBridge::openWithLINEText(const std::string& text) {
    // The text becomes part of a link, so it is encoded first; a raw `&` or `#` could otherwise be
    // read as link syntax and cut the message short.
    Application::openUrl(settings::kMessageLink + url_encode(text));
}

void NativeBridge::copyToClipBoard(const std::string& text) {
    kHost.call("copyToClip", "(Ljava/lang/String;)V", {text});
}

void NativeBridge::requestReview() {
    kHost.call("requestReview");
}

void NativeBridge::createPlusOneButton(float x, float y, float width, float height) {
    kHost.call("createPlusOneButton", "(FFFF)V", {x, y, width, height});
}

void NativeBridge::removePlusOneButton() {
    kHost.call("removePlusOneButton");
}

std::string NativeBridge::getCurrentLanguage() {
    const Variant tag = kHost.call("getCurrentLanguage", "()Ljava/lang/String;");
    return tag.isNull() ? "error" : tag.asString();
}

bool NativeBridge::isTablet() {
    return askAssumingTrue("isTablet");
}

bool NativeBridge::isOnline() {
    return askAssumingTrue("isOnline");
}

std::string NativeBridge::judgeID(const std::string& phoneValue, const std::string& tabletValue) {
    // When the platform side gives no answer, `isTablet` is true and the tablet value is chosen.
    return isTablet() ? tabletValue : phoneValue;
}

std::string NativeBridge::getOSVersion() {
    return askText("getOSVersion");
}

std::string NativeBridge::getDeviceName() {
    return askText("getDeviceName");
}

std::string NativeBridge::getDeviceModel() {
    return askText("getDeviceModel");
}

std::string NativeBridge::getDeviceOSVersion() {
    return askText("getDeviceOSVersion");
}

int NativeBridge::storageAvailableMb() {
    OMBREL_LOG("これからストレージの容量");
    return kHost.call("availableStorageMB", "()I").asInt();
}

std::string NativeBridge::createUUID() {
    return askText("createUUID");
}

void NativeBridge::vibration() {
    // The setting is a stop flag, so the device vibrates while it is false.
    if (!SettingDataManager::getInstance().getStopVibe())
        kHost.call("vibration");
}

bool NativeBridge::vibration3D() {
    return SettingDataManager::getInstance().getStopVibe();
}

void NativeBridge::fireLocalNotification(int seconds, const std::string& text) {
    OMBREL_LOG("%d秒後に通知発行", seconds);
    // The arguments follow the Java signature, text first, and not this method's own order: 60 and
    // "Hi" are sent as "Hi", 60, 1.
    kHost.call("showLocalNotification", "(Ljava/lang/String;II)V", {text, seconds, kSingleNotificationId});
}

void NativeBridge::cancelAllLocalNotification() {
    OMBREL_LOG("通知をキャンセル");
    kHost.call("cancelAllLocalNotification");
}

std::string NativeBridge::transformThreeComma(float value) {
    OMBREL_LOG("これから3点カンマをつける");
    // A float holds every whole number only up to 16,777,216, so a larger value may be rounded
    // before the separators go in.
    const Variant text = kHost.call("transformThreeComma", "(F)Ljava/lang/String;", {value});
    if (text.isNull())
        OMBREL_LOG("これないぜ");
    return text.asString();
}

std::string NativeBridge::url_encode(const std::string& text) {
    return Common::urlEncode(text);
}

void NativeBridge::showRequestTrackingAuthorizationAlert(const std::function<void()>& done) {
    if (done)
        done();
}

} // namespace ombrel
