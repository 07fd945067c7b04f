// A player who looks at the screen, and times the game's part of every frame.
#pragma once

#include <functional>

#include "bench/measures.h"
#include "engine/render/renderer.h"
#include "replay/script.h"

namespace ombrel::bench {

class TimedPlayer final : public Player {
public:
    /// In milliseconds. The input that led to the frame counts with it.
    struct Frame {
        /// Until the game has done all but the drawing.
        double logic = 0;
        /// Until the last pixel is drawn.
        double whole = 0;
        /// The main thread's processor time, less the graphics driver's share of it.
        double own = 0;
        Renderer::Statistics drawing;
    };

    /// Launches the game with graphics and sound.
    explicit TimedPlayer(const Setup& setup);
    ~TimedPlayer() override;

    /// The walkthrough; only its beginning for a quick run.
    void playThrough();
    /// Follows the walkthrough until the first room lies open.
    void enterRoom();

    /// Drawn or not.
    const Frame& getLastFrame() const { return last; }

    /// Hears of every frame that is drawn.
    std::function<void(const Frame&)> onFrame;
    /// Only one in so many of the frames that change the screen is drawn.
    int drawingInterval = 1;

private:
    void runGame(const std::function<void()>& work) override;
    void showFrame() override;

    ReplayScript walkthrough;
    bool quick;
    Frame current;
    Frame last;
    int changes = 0;
};

} // namespace ombrel::bench
