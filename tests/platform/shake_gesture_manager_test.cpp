/*
 * Samples are sent through the event dispatcher, as the device would send them, and `feed` turns
 * the reports into a string with one mark per sample. The constructor registers the callbacks
 * before listening starts. The filters at the end are tested alone, without a scene.
 */
#include "core/events.h"
#include "engine/input/event_dispatcher.h"
#include "platform/accelerometer_filter.h"
#include "platform/shake_gesture_manager.h"
#include "support/engine_test.h"
#include "support/host_recorder.h"

namespace ombrel {
namespace {

class ShakeGestureManagerTest : public EngineTest {
protected:
    ShakeGestureManagerTest() {
        shake.addShakeGesture(*node, [this] { shaken = true; });
        // An empty callback must do no harm when a shake is reported.
        shake.addShakeGesture(*node, {});
        shake.startShakeGesture();
    }

    /// A mark for each sample: "!" where a shake was reported.
    std::string feed(const std::vector<double>& samples) {
        std::string marks;
        for (const double x : samples) {
            dispatcher.accelerate({.x = x});
            // Reading the flag also clears it, so a mark belongs to its own sample alone.
            marks += std::exchange(shaken, false) ? '!' : '.';
        }
        return marks;
    }

    HostRecorder host;
    ShakeGestureManager& shake = ShakeGestureManager::getInstance();
    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    NodePtr node = add(Node::create());
    bool shaken = false;
};

TEST_F(ShakeGestureManagerTest, AShakeIsReportedOnceWhenItEnds) {
    EXPECT_EQ(feed({1, 3.3, 3.3, 2.4, 1}), "...!.");
    EXPECT_EQ(feed({3, 1}), "..");
    // The direction does not matter, and 2.7 still counts as shaking while 2.69 ends it. On a
    // tablet, below, 1.8 is already enough.
    EXPECT_EQ(feed({-3.3, 2.7, 2.69}), "..!");
    host.answer("NativeBridge.isTablet", true);
    EXPECT_EQ(feed({1, 1.8, 1.4, 1.2}), "...!");
}

TEST_F(ShakeGestureManagerTest, NothingIsHeardInTheBackgroundWhenStoppedOrOutsideTheScene) {
    // The 4 begins a shake. The 1 sent in the background goes unheard, so the shake is still open
    // afterwards and the next 1 ends it.
    feed({4});
    dispatcher.postEvent(events::kDidEnterBackground);
    EXPECT_EQ(feed({1}), ".");
    dispatcher.postEvent(events::kWillEnterForeground);
    EXPECT_EQ(feed({1}), "!");

    shake.stopShakeGesture();
    EXPECT_EQ(feed({4, 1}), "..");
    shake.startShakeGesture();
    node->removeFromParent();
    EXPECT_EQ(feed({4, 1}), "..");
}

TEST(AccelerometerFilterTest, AdaptiveFiltersTreatNoiseAndMovesDifferently) {
    // `unit` is a copy, so each call starts from an unused filter.
    const auto filter = [](auto unit, bool adaptive, const std::vector<double>& samples) {
        unit.isAdaptive = adaptive;
        for (const double y : samples)
            unit.addAcceleration({.y = y});
        return unit.y;
    };
    const LowpassFilter low(10, 5);
    const HighpassFilter high(10, 5);
    // The results fit a weight of 1/3 for a new sample: 9 gives 3, and the second 9 gives 3 + 2/3
    // * 3 - 3 + 3 - 0 = 5 when written as 9/3 + 3 * 2/3.
    EXPECT_NEAR(filter(low, false, {9, 9}), 5, 1e-9);
    EXPECT_NEAR(filter(low, true, {9}), 3, 1e-9);
    EXPECT_NEAR(filter(low, true, {0.009}), 0.001, 1e-9);
    EXPECT_NEAR(filter(high, false, {9, 9}), 4, 1e-9);
    EXPECT_NEAR(filter(high, true, {9}), 2, 1e-9);
    EXPECT_NEAR(filter(high, true, {0.009}), 0.006, 1e-9);
}

} // namespace
} // namespace ombrel
