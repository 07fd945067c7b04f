// A phone in virtual time.
#include "replay/virtual_device.h"

#include <cmath>
#include <span>

#include "engine/base/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/io/task_pool.h"
#include "engine/scene/director.h"

namespace ombrel {
namespace {

// Press, moves and lift share this number, which makes them one touch.
constexpr int kFinger = 0;

long long framesIn(double seconds) {
    // Rounds to the nearest frame: 1 s is 60 frames, 0.02 s is 1, and less than half a frame is
    // none.
    return std::llround(seconds / VirtualDevice::kFrameTime);
}

} // namespace

// The fixed seed gives each run the same sequence of chance.
VirtualDevice::VirtualDevice() {
    seedRandom(1);
}

void VirtualDevice::frame(double seconds) {
    // Background work takes no virtual time: what was begun before a frame completes in it, on any machine.
    TaskPool::getInstance().waitUntilIdle();
    // Time moves first, so the frame already sees the new moment.
    clock.advance(seconds);
    runGame([] { Director::getInstance().runFrame(); });
    showFrame();
    TaskPool::getInstance().waitUntilIdle();
}

void VirtualDevice::wait(double seconds) {
    for (auto left = framesIn(seconds); left > 0; --left)
        frame();
}

bool VirtualDevice::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame, so one that already holds costs no time. A
    // limit of 60 s allows 3600 frames.
    for (auto left = framesIn(limit); !condition(); --left) {
        if (left <= 0)
            return false;
        frame();
    }
    return true;
}

void VirtualDevice::tap(const Node& node, Vec2 fractions) {
    tap(node.convertToWorldSpace(node.getContentSize().at(fractions)));
}

void VirtualDevice::drag(const std::vector<Vec2>& path) {
    // An empty path has no front to press.
    if (path.empty())
        return;
    auto& events = EventDispatcher::getInstance();
    runGame([&] { events.beginTouch(kFinger, path.front()); });
    frame();
    // Skips the point already pressed. A tap has no other, so it takes two frames: one after the
    // press, one after the lift.
    for (const Vec2 point : std::span(path).subspan(1)) {
        runGame([&] { events.moveTouch(kFinger, point); });
        frame();
    }
    runGame([&] { events.endTouch(kFinger, path.back()); });
    frame();
}

void VirtualDevice::pressBackKey() {
    runGame([] { EventDispatcher::getInstance().releaseKey(Key::Back); });
    frame();
}

} // namespace ombrel
