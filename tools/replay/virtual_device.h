// A phone in virtual time: its clock, its frames and a player's finger.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"

namespace ombrel {

class Node;

/// While it exists, time passes only through it and chance is seeded.
class VirtualDevice {
public:
    static constexpr double kFrameTime = 1.0 / 60;

    VirtualDevice();
    virtual ~VirtualDevice() = default;

    VirtualClock& getClock() { return clock; }

    /// One frame of that length.
    void frame(double seconds = kFrameTime);
    /// As many frames as it takes for that time to pass.
    void wait(double seconds);
    /// Runs frames until the condition holds; false if it still does not after `limit` seconds.
    bool waitUntil(const std::function<bool()>& condition, double limit = 60);

    /// Presses, lifts a frame later, and runs one more frame.
    void tap(Vec2 location) { drag({location}); }
    /// Taps the node at these fractions of its content.
    void tap(const Node& node, Vec2 fractions = {0.5f, 0.5f});
    /// Presses at the first point, moves to each further one a frame apart, and lifts.
    void drag(const std::vector<Vec2>& path);
    void pressBackKey();

protected:
    /// The game's own work, be it an input or a frame, passes through here.
    virtual void runGame(const std::function<void()>& work) { work(); }
    /// Ends every frame. Nothing is drawn unless this does it.
    virtual void showFrame() {}

private:
    VirtualClock clock;
};

} // namespace ombrel
