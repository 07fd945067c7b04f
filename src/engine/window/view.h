// Where the director's scenes are shown and the player's input comes from.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace ombrel {

class Renderer;

/// What is asked of the GL surface.
struct SurfaceAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
    int samples = 0;
};

/// This class itself is the view without a renderer, which shows nothing. Main thread only, one at a time.
class View {
public:
    /// What the player has done to the window, as opposed to in it.
    enum class Event { None, Minimized, Restored, Closed };

    /// A resizable window, shrunk to fit the display. Like `openOffscreen`, throws std::runtime_error with one sentence
    /// for the player when there is no display or no GL.
    static std::shared_ptr<View> openWindow(const std::string& title, Size size, const SurfaceAttributes& surface = {});
    /// Draws as a window does, and needs no display.
    static std::shared_ptr<View> openOffscreen(Size size);
    static std::shared_ptr<View> openWithoutRenderer(Size size) { return std::make_shared<View>(size); }

    explicit View(Size size) : requestedSize(size) {}
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    /// The size that the view was opened with.
    Size getRequestedSize() const { return requestedSize; }
    /// The surface as it is now, in pixels.
    virtual Size getFrameSize() const { return requestedSize; }
    /// Sets the director's window size. All of it is shown, scaled evenly and centred between black bars.
    void setDesignResolution(Size size);
    /// Where the design area lies on the surface, in pixels from the lower left.
    Rect getViewport() const;
    /// The point of the design area under these fractions of the surface, counted from its upper left.
    Vec2 convertToDesignSpace(Vec2 fractions) const;

    virtual Renderer* getRenderer() { return nullptr; }
    /// Draws the director's scene and shows it, painting only what has changed where the surface keeps its pixels.
    void drawFrame();
    int getFramesDrawn() const { return framesDrawn; }
    /// How many frames ago the picture that the next frame is drawn over was drawn: 1 for a surface that keeps its
    /// pixels, and 0 when nobody can tell.
    virtual int getBufferAge() { return 0; }

    /// Sleeps until there is input, `wake` is called or the time (which may be infinite) is up. Hands touches, keys and
    /// text to the event dispatcher, and returns early with anything else.
    virtual Event waitForEvents(double /*seconds*/) { return Event::Closed; }
    /// Safe on any thread.
    virtual void wake() {}
    /// While this is on, keys type text and S does not shake.
    virtual void setTextInputActive(bool /*active*/) {}

protected:
    virtual void present() {}

private:
    /// As many frames as a driver usually keeps buffers for.
    static constexpr std::size_t kRememberedFrames = 3;

    /// The part of the world that the frame must paint, or all of it when absent.
    std::optional<Rect> chooseRepaint(const Rect& viewport, std::optional<Rect> changed);

    Size requestedSize;
    int framesDrawn = 0;
    /// What changed in each of the last frames, the latest first; absent where anything may have.
    std::array<std::optional<Rect>, kRememberedFrames> recentChanges{};
    Rect lastViewport;
};

} // namespace ombrel
