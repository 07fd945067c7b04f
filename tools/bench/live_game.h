// The game as a player runs it: its own loop, in a window and in real time, with steps taken between its frames.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "app/app_delegate.h"
#include "app/launch_options.h"

namespace ombrel::bench {

/// The steps are listed first, and taken in that order by `run`.
class LiveGame {
public:
    explicit LiveGame(const LaunchOptions& options);

    void then(std::function<void()> work, double pauseAfter = 0);
    /// Asks twice a frame, for a minute at most.
    void waitUntil(std::function<bool()> condition);
    void waitForScene(const std::string& name);
    /// Waits for that button, and taps it.
    void press(const std::string& name);

    /// Launches the game, and ends it after the last step.
    void run();

    void setInBackground(bool background) { app.setInBackground(background); }
    /// Whether the game rests on that scene, with its fade over.
    static bool isOnScene(const std::string& name);
    static int getFramesDrawn();
    static const char* describeOutput();
    /// Whether each frame goes to a window, rather than only into memory.
    static bool isInWindow();

private:
    struct Step {
        std::function<bool()> attempt;
        double pauseAfter = 0;
    };

    void takeStep(double deadline);

    AppDelegate app;
    std::deque<Step> steps;
};

} // namespace ombrel::bench
