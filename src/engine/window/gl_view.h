// A view with a GL surface and a renderer; private to this folder.
#pragma once

#include <memory>
#include <string>

#include "engine/window/view.h"

struct SDL_Window;

namespace ombrel {

/// By itself, the view that needs no display. Throws std::runtime_error when there is nothing to draw with.
class GlView : public View {
public:
    enum class Output { Display, Memory };

    GlView(Output output, const std::string& title, Size size, const SurfaceAttributes& surface);
    ~GlView() override;

    Size getFrameSize() const override;
    Renderer* getRenderer() override { return renderer.get(); }
    /// Drawn in memory, the surface keeps its pixels.
    int getBufferAge() override { return 1; }

protected:
    SDL_Window* getWindow() const { return window.get(); }
    void present() override;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<Renderer> renderer;
};

} // namespace ombrel
