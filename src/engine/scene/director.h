// Runs the current scene frame by frame, and changes from one scene to the next.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/layer.h"

namespace ombrel {

class View;

/// A change of scene through a plain colour. Each scene runs for half of the time, and input is off throughout.
struct Fade {
    float duration = 0;
    Color3 color = colors::kBlack;
};

/// Main thread only.
class Director {
public:
    static Director& getInstance();

    const std::shared_ptr<View>& getView() const { return view; }
    void setView(std::shared_ptr<View> value) { view = std::move(value); }
    /// The design resolution: the size, in points, that scenes are laid out for.
    Size getWinSize() const { return winSize; }
    void setWinSize(Size size) { winSize = size; }
    double getFrameInterval() const { return frameInterval; }
    void setFrameInterval(double seconds) { frameInterval = seconds; }

    /// Null before the first frame.
    const std::shared_ptr<Scene>& getRunningScene() const { return runningScene; }
    /// The change begins with the next frame, and supersedes one that is under way. Also runs the first scene.
    void replaceScene(std::shared_ptr<Scene> scene, Fade fade = {});
    /// Leaves the running scene. Scenes replace each other, so none lies below it and the app ends.
    void popScene() { end(); }
    bool isChangingScene() const { return change.has_value(); }

    /// Asks the loop to finish.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }
    /// Holds all actions. The time until `resume` does not count.
    void pause();
    void resume();
    bool isPaused() const { return paused; }
    /// Holds all actions and all drawing. The time until `startFrameLoop` does not count.
    void stopFrameLoop();
    void startFrameLoop();
    bool isFrameLoopStopped() const { return stopped; }

    // For the loop.

    /// One turn: runs handed-over work, then moves the scene on by the time that the clock has moved.
    void runFrame();
    /// Seconds from now until `runFrame` has anything to do; infinite when only input can change anything.
    double getIdleTime() const;
    /// All of the screen has to be drawn again.
    void invalidate() {
        screenStale = true;
        wholeChanged = true;
    }
    /// That part of the world, in points, has to be drawn again. An empty one only asks for a frame.
    void invalidate(const Rect& area) {
        screenStale = true;
        addDamage(area);
    }
    /// For the nodes that are being drawn: that part of the world has changed, and needs no further frame.
    void addDamage(const Rect& area);
    /// What has changed since the last call; absent when it may be anything.
    std::optional<Rect> takeDamage();
    /// Whether the screen has changed since the last `draw`, and may be drawn.
    bool needsDraw() const { return screenStale && !stopped; }
    void draw(Renderer& renderer);
    /// Lets go of the scenes, while the view that holds their textures still exists.
    void shutDown();

private:
    struct SceneChange {
        /// Null once the scenes have been switched.
        std::shared_ptr<Scene> incoming;
        double halfDuration = 0;
        double elapsed = 0;
        bool begun = false;
        std::shared_ptr<ColorLayer> veil;
    };

    void readClock();
    void advanceSceneChange(double seconds);
    void switchTo(std::shared_ptr<Scene> scene);

    std::shared_ptr<View> view;
    Size winSize;
    double frameInterval = 1.0 / 60;
    std::shared_ptr<Scene> runningScene;
    std::optional<SceneChange> change;
    std::optional<double> lastClockReading;
    /// Time that has passed, and counts, but has not been given to a frame yet.
    double unspentTime = 0;
    bool screenStale = true;
    bool wholeChanged = true;
    Rect damage;
    bool paused = false;
    bool stopped = false;
    bool ended = false;
};

} // namespace ombrel
