// Opens the video system, a surface and its GL context.
#include "engine/window/gl_view.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/render/renderer.h"

namespace ombrel {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
/// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.92f;

/// Left to itself, the library falls back on drivers that show nothing.
bool hasFallenBack() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == kOffscreenDriver || driver == "dummy") && (requested == nullptr || driver != requested);
}

/// It then runs until the process ends.
void startVideo(GlView::Output output) {
    if (output == GlView::Output::Memory) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        // Nobody would read the event that the library turns a signal into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        // There can be no Wayland, and looking for it would put its complaint on the terminal.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // Where there is no driver EGL says so, while GLX ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (!hasFallenBack())
            return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error(output == GlView::Output::Display ? "There is no display to open a window on."
                                                               : "This system cannot draw without a display.");
}

Size shrinkToDisplay(Size size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return size;
    return size * std::min({1.0f, divide(static_cast<float>(room.w), size.width),
                            divide(static_cast<float>(room.h) * kLargestShareOfDisplay, size.height)});
}

void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, surface.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);
}

SDL_Window* createWindow(GlView::Output output, const std::string& title, Size size, const SurfaceAttributes& surface) {
    startVideo(output);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (output == GlView::Output::Display) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        size = shrinkToDisplay(size);
    }
    requestSurface(surface);
    // Never given back: an unloaded driver leaves memory behind that nothing can tell from a leak of ours.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        return nullptr;
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, saturate<int>(size.width),
                            saturate<int>(size.height), flags);
}

} // namespace

GlView::GlView(Output output, const std::string& title, Size size, const SurfaceAttributes& surface)
    : View(size), window(createWindow(output, title, size, surface), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context)
        throw std::runtime_error(format("OpenGL ES 2 is not available (%s).", SDL_GetError()));
    renderer = std::make_unique<Renderer>();
}

GlView::~GlView() = default;

Size GlView::getFrameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void GlView::present() {
    // Without a display nothing else waits for the driver, and a frame would only seem to be done.
    glFinish();
}

std::shared_ptr<View> View::openOffscreen(Size size) {
    return std::make_shared<GlView>(GlView::Output::Memory, "", size, SurfaceAttributes());
}

} // namespace ombrel
