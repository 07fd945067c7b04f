// The launch object, through which the engine hands control to the game.
#pragma once

#include "engine/application.h"

namespace ombrel {

class AppDelegate final : public Application {
public:
    /// The launch opens a window of that size, unless the director has a view already.
    explicit AppDelegate(Size size) : windowSize(size) {}

    SurfaceAttributes getSurfaceAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    Size windowSize;
};

} // namespace ombrel
