// The window on the desktop, and how a mouse and a keyboard stand in for a phone's senses.
#include <cmath>
#include <string_view>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/window/gl_view.h"

namespace ombrel {
namespace {

// Shows the game in an SDL window and turns SDL events into the engine's touches, keys and text.
// waitForEvents sleeps inside SDL, then drains the queue through handle, which passes input to the
// EventDispatcher and returns only what was done to the window itself. Mouse and finger positions
// both become fractions of the window before convertToDesignSpace maps them to the design area.
// The view also swaps the buffers and tells, through BackBuffer, how old the picture in the next
// buffer is.
constexpr int kMouseTouch = -1;

/// What the surface holds once a frame has been shown.
class BackBuffer {
public:
    /// For the GL context that is current.
    BackBuffer() : display(eglGetCurrentDisplay()), surface(eglGetCurrentSurface(EGL_DRAW)) {
        // With no EGL surface current, kind stays Unknown and getAge answers 0, so nothing is
        // assumed of the old pixels.
        if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE)
            return;
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        // The surface is asked to preserve its pixels only when the age extension is missing. It
        // may refuse, and then kind stays Unknown.
        if (extensions != nullptr && hasWord(extensions, "EGL_EXT_buffer_age"))
            kind = Kind::Aged;
        else if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE)
            kind = Kind::Kept;
    }

    // The age can differ from frame to frame, so it is queried each time. EGL also uses 0 for a
    // buffer whose contents are undefined, and a failed query ends in 0 as well.
    int getAge() const {
        EGLint age = 0;
        if (kind == Kind::Aged && eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE)
            return age;
        return kind == Kind::Kept ? 1 : 0;
    }

private:
    /// Unknown: as after a swap under GLX, or through a driver that tells nothing.
    enum class Kind { Unknown, Aged, Kept };

    // Matches whole words only, since one extension's name may begin another's. With the list "A_B
    // A" and the word "A", the hit at 0 is followed by "_" and passed over, and the one at 4 ends
    // the list and counts.
    static bool hasWord(std::string_view list, std::string_view word) {
        for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1))
            if ((at == 0 || list[at - 1] == ' ') && (at + word.size() == list.size() || list[at + word.size()] == ' '))
                return true;
        return false;
    }

    EGLDisplay display;
    EGLSurface surface;
    Kind kind = Kind::Unknown;
};

class WindowView final : public GlView {
public:
    WindowView(const std::string& title, Size size, const SurfaceAttributes& surface)
        : GlView(Output::Display, title, size, surface) {
        SDL_GL_SetSwapInterval(1);
        // SDL can start with text input on, which would keep S from shaking.
        SDL_StopTextInput();
    }

    Event waitForEvents(double seconds) override {
        SDL_Event event;
        // SDL counts in whole milliseconds and takes -1 as no limit. Rounding up keeps the wait
        // from ending before its time: 0.0101 seconds gives 11 ms, not 10. A negative time becomes
        // 0, which only polls.
        const int timeout = std::isinf(seconds) ? -1 : saturate<int>(std::ceil(std::max(0.0, seconds) * 1000));
        // Only the first call may sleep; the later ones empty the queue. A window event ends the
        // loop at once, and whatever is behind it stays queued for the next call.
        for (int found = SDL_WaitEventTimeout(&event, timeout); found != 0; found = SDL_PollEvent(&event))
            if (const Event result = handle(event); result != Event::None)
                return result;
        return Event::None;
    }

    // SDL lets any thread push events. This one falls to the default case of handle, so all it
    // does is end the sleep.
    void wake() override {
        SDL_Event event{.type = SDL_USEREVENT};
        SDL_PushEvent(&event);
    }

    void setTextInputActive(bool active) override { (active ? SDL_StartTextInput : SDL_StopTextInput)(); }

    int getBufferAge() override { return backBuffer.getAge(); }

private:
    // Members are built after the base class, so the GlView constructor must leave its context
    // current for this to find the surface.
    BackBuffer backBuffer;

    void present() override { SDL_GL_SwapWindow(getWindow()); }

    Event handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: // also what SIGTERM and SIGINT become
            return Event::Closed;
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. Those carry SDL_TOUCH_MOUSEID and are
            // dropped, because the finger events already report the same touch.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                EventDispatcher::getInstance().moveTouch(kMouseTouch, locateMouse(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            EventDispatcher::getInstance().typeText(event.text.text);
            break;
        default:
            break;
        }
        return Event::None;
    }

    static Event handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return Event::Minimized;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return Event::Restored;
        // The picture on the screen is stale or has the wrong size, so the scene is marked for
        // drawing; the event loop itself need not stop.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Director::getInstance().invalidate();
            return Event::None;
        default:
            return Event::None;
        }
    }

    // The left button plays a finger with the id kMouseTouch. A press must land in the design
    // area, but a release is passed on from anywhere, so a touch dragged onto the black bars still
    // ends.
    void handleButton(const SDL_MouseButtonEvent& event) const {
        if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
            return;
        if (event.state == SDL_PRESSED)
            beginTouch(kMouseTouch, locateMouse(event.x, event.y));
        else
            EventDispatcher::getInstance().endTouch(kMouseTouch, locateMouse(event.x, event.y));
    }

    void handleFinger(const SDL_TouchFingerEvent& event) const {
        const auto id = static_cast<int>(event.fingerId);
        // SDL gives finger positions as fractions of the window already, so they need no division
        // as in locateMouse.
        const Vec2 location = convertToDesignSpace({event.x, event.y});
        if (event.type == SDL_FINGERDOWN)
            beginTouch(id, location);
        else if (event.type == SDL_FINGERMOTION)
            EventDispatcher::getInstance().moveTouch(id, location);
        else
            EventDispatcher::getInstance().endTouch(id, location);
    }

    static void handleKey(const SDL_KeyboardEvent& event) {
        auto& events = EventDispatcher::getInstance();
        const SDL_Keycode key = event.keysym.sym;
        // Back and Enter act when the key comes up, so holding one acts once. Shaking ignores key
        // repeats for the same reason.
        if (event.state == SDL_PRESSED) {
            if (key == SDLK_BACKSPACE) // on the way down, so that holding it goes on deleting
                events.releaseKey(Key::Backspace);
            else if (key == SDLK_s && event.repeat == 0 && SDL_IsTextInputActive() == SDL_FALSE)
                events.shake();
        } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            events.releaseKey(Key::Back);
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            events.releaseKey(Key::Enter);
        }
    }

    /// Buttons that wait off the screen must not be within reach from the letter-box.
    static void beginTouch(int id, Vec2 location) {
        if (Rect{{}, Director::getInstance().getWinSize()}.contains(location))
            EventDispatcher::getInstance().beginTouch(id, location);
    }

    /// The mouse counts in the window's units, which on a dense display are not pixels.
    Vec2 locateMouse(int x, int y) const {
        // SDL_GetWindowSize answers in the same units as the mouse, so the fraction holds at any
        // pixel density: x = 400 in a window 800 wide is 0.5, whether the surface has 800 or 1600
        // pixels across.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(getWindow(), &width, &height);
        const auto fraction = [](int part, int whole) {
            return divide(static_cast<float>(part), static_cast<float>(whole));
        };
        return convertToDesignSpace({fraction(x, width), fraction(y, height)});
    }
};

} // namespace

// WindowView is local to this source, so callers hold it only as a View.
std::shared_ptr<View> View::openWindow(const std::string& title, Size size, const SurfaceAttributes& surface) {
    return std::make_shared<WindowView>(title, size, surface);
}

} // namespace ombrel
