// The bridge to the banner at the edge of the screen, and to panel, rectangle and native ads.
#include "platform/banner_bridge.h"

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/scene/director.h"
#include "platform/callback_slot.h"

namespace ombrel {
namespace {

// Forwards ad requests to the Java side, with the types of the arguments spelled out in each
// call's signature. Nearly all methods pass their values straight through; createBanner first
// converts its position, for which it asks the platform for the banner's size. The one answer that
// comes back is the end of the set-up, which reaches the game through configureCallback.
constexpr HostClass kHost("BannerBridge");

CallbackSlot<> configureCallback;

// Falls back to the window's height while no scene is running.
float getSceneHeight() {
    const auto& director = Director::getInstance();
    const auto& scene = director.getRunningScene();
    return (scene ? scene->getContentSize() : director.getWinSize()).height;
}

} // namespace

void BannerBridge::configure(std::function<void()> done) {
    // Stored before the call, so an early answer already finds it. The slot may be written on the
    // main thread only, which makes that a rule for callers of configure too.
    configureCallback.store(std::move(done));
    kHost.call("configure");
}

// The size is read before the banner is created. If it comes back as 0, the centre itself is used
// as the corner.
void BannerBridge::createBanner(const std::string& id, Vec2 center, int kind) {
    // The platform side places a banner by its top-left corner, and measures down from the top.
    const float left = center.x - getBannerWidth() / 2;
    // The scene measures up from the bottom, hence the subtraction. In a scene 1000 high, a banner
    // 100 high centred at y 50 gets top 900 and ends exactly at the lower edge.
    const float top = getSceneHeight() - (center.y + getBannerHeight() / 2);
    kHost.call("createBanner", "(Ljava/lang/String;FFI)V", {id, left, top, kind});
}

float BannerBridge::getBannerWidth() {
    return kHost.call("getBannerWidth", "()F").asFloat();
}

float BannerBridge::getBannerHeight() {
    return kHost.call("getBannerHeight", "()F").asFloat();
}

void BannerBridge::hideBanner(const std::string& id) {
    OMBREL_LOG("バナー広告を隠します__Test_Banner");
    kHost.call("hideBanner", "(Ljava/lang/String;)V", {id});
}

void BannerBridge::removeBanner(const std::string& id) {
    kHost.call("removeBanner", "(Ljava/lang/String;)V", {id});
}

void BannerBridge::removeAllBanner() {
    kHost.call("removeAllBanner");
}

float BannerBridge::getRectangleHeight() {
    return kHost.call("getRectangleHeight", "()F").asFloat();
}

// Unlike createBanner, this passes the point on as given, with no change of corner or axis.
void BannerBridge::createRectangle(const std::string& id, Vec2 point) {
    kHost.call("createRectangle", "(Ljava/lang/String;FF)V", {id, point.x, point.y});
}

void BannerBridge::createNativeAd(const std::string& id, Vec2 point, Size size) {
    kHost.call("createNativeAd", "(Ljava/lang/String;FFFF)V", {id, point.x, point.y, size.width, size.height});
}

void BannerBridge::showPanelAd(const std::string& id) {
    kHost.call("showPanelAd", "(Ljava/lang/String;)V", {id});
}

void BannerBridge::hidePanelAd(const std::string& id) {
    kHost.call("hidePanelAd", "(Ljava/lang/String;)V", {id});
}

void BannerBridge::hideAllPanelAd() {
    kHost.call("hideAllPanelAd");
}

void BannerBridge::removeAllPanelAd() {
    kHost.call("removeAllPanelAd");
}

void BannerBridge::callbackConfigure() {
    // Only queues the callback for the main thread and leaves it stored, so a later report runs it
    // again.
    configureCallback.answer();
}

} // namespace ombrel
