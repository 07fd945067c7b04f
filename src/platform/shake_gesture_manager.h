// Turns the accelerometer's samples into one event at the end of each shake.
#pragma once

#include <functional>

namespace ombrel {

class Node;
struct Acceleration;

class ShakeGestureManager {
public:
    static ShakeGestureManager& getInstance();

    ShakeGestureManager() { init(); }
    ~ShakeGestureManager();

    /// Switches the accelerometer on.
    void startShakeGesture();
    void stopShakeGesture();
    /// Runs `callback` at every shake while the node is in the running scene.
    void addShakeGesture(Node& node, std::function<void()> callback);
    /// Takes in one filtered sample, and answers whether it ends a shake.
    bool analyzeShake(double x, double y, double z);

private:
    void init();
    void addNotification();
    void onAcceleration(const Acceleration& sample);

    bool isShaking = false;
    bool isBackground = false;
};

} // namespace ombrel
