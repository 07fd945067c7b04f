// Turns the accelerometer's samples into one event at the end of each shake.
#include "platform/shake_gesture_manager.h"

#include "core/common.h"
#include "core/events.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/node.h"
#include "platform/accelerometer_filter.h"
#include "platform/native_bridge.h"

namespace ombrel {
namespace {

// Detects shakes in the accelerometer's samples. The constructor registers the listeners, but
// samples are asked for only once `startShakeGesture` switches the sensor on. In the foreground
// each sample is filtered and passed to `analyzeShake`, which remembers between samples whether a
// shake is under way. When one ends, `events::kShake` is posted, and the callbacks added with
// `addShakeGesture` listen for it.
constexpr double kSampleRate = 10;
constexpr double kCutoff = 5;

/// A shake begins above `high` and ends below `low`.
struct Thresholds {
    // `high` must stay above `low`: the gap keeps a magnitude that wavers around one value from
    // starting and ending shakes over and over.
    double high;
    double low;
};

Thresholds getThresholds() {
    // `isTablet` is also true when the platform side cannot be asked, so the lower tablet
    // thresholds, which a gentler movement reaches, apply then too.
    if (!NativeBridge::isTablet())
        return {1.0, 0.9};
    return Common::isAndroid() ? Thresholds{0.55, 0.45} : Thresholds{0.62, 0.52};
}

} // namespace

ShakeGestureManager& ShakeGestureManager::getInstance() {
    return immortal<ShakeGestureManager>();
}

ShakeGestureManager::~ShakeGestureManager() {
    OMBREL_LOG("ShakeGestureManagerの解放。呼ばれたらおかしい。");
}

void ShakeGestureManager::init() {
    OMBREL_LOG("ShakeGestureManagerを初期化");
    addNotification();
}

void ShakeGestureManager::startShakeGesture() {
    EventDispatcher::getInstance().setAccelerometerEnabled(true);
}

void ShakeGestureManager::stopShakeGesture() {
    EventDispatcher::getInstance().setAccelerometerEnabled(false);
}

void ShakeGestureManager::addShakeGesture(Node& node, std::function<void()> callback) {
    // An empty callback is not registered, since calling it at a shake would throw.
    if (callback)
        node.addEventListener(events::kShake, [callback = std::move(callback)](const Variant&) { callback(); });
}

bool ShakeGestureManager::analyzeShake(double x, double y, double z) {
    const auto [high, low] = getThresholds();
    const double magnitude = AccelerometerFilter::norm(x, y, z);
    // With 1.0 and 0.9, the magnitudes 0.5, 1.2, 0.95, 0.8 begin a shake at 1.2, keep it going at
    // 0.95 and return true at 0.8. Another 0.8 returns false, as the flag is cleared.
    if (isShaking && magnitude < low) {
        isShaking = false;
        return true;
    }
    if (magnitude > high)
        isShaking = true;
    return false;
}

void ShakeGestureManager::addNotification() {
    auto& dispatcher = EventDispatcher::getInstance();
    dispatcher.addEventListener(events::kWillEnterForeground, [this](const Variant&) {
        isBackground = false;
        OMBREL_LOG("バックグラウンドから復帰した。ShakeGestureManager");
    });
    dispatcher.addEventListener(events::kDidEnterBackground, [this](const Variant&) {
        OMBREL_LOG("バックグラウンドに入った。ShakeGestureManager");
        isBackground = true;
    });
    // The listeners capture `this` and are not removed in this class, so the manager has to live
    // as long as they do.
    dispatcher.addListener({.onAcceleration = [this](const Acceleration& sample) { onAcceleration(sample); }});
}

void ShakeGestureManager::onAcceleration(const Acceleration& sample) {
    if (isBackground)
        return;
    // The thresholds are tuned to a filter that starts from rest at every sample.
    LowpassFilter filter(kSampleRate, kCutoff);
    filter.addAcceleration(sample);
    if (analyzeShake(filter.x, filter.y, filter.z)) {
        OMBREL_LOG("シェイク機能を検知しました。");
        EventDispatcher::getInstance().postEvent(events::kShake);
    }
}

} // namespace ombrel
