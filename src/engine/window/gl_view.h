// A view with a GL surface and a renderer; private to this folder.
#pragma once

#include <memory>
#include <string>

#include <SDL_video.h>

#include "engine/base/c_handle.h"
#include "engine/window/view.h"

namespace ombrel {

/// By itself, the view that needs no display. Throws std::runtime_error when there is nothing to draw with.
class GlView : public View {
public:
    enum class Output { Display, Memory };

    GlView(Output output, const std::string& title, Size size, const SurfaceAttributes& surface);
    ~GlView() override;

    Size getFrameSize() const override;
    Renderer* getRenderer() override { return renderer.get(); }

protected:
    SDL_Window* getWindow() const { return window.get(); }
    void present() override;

private:
    CHandle<SDL_Window, SDL_DestroyWindow> window;
    CHandle<void, SDL_GL_DeleteContext> context;
    std::unique_ptr<Renderer> renderer;
};

} // namespace ombrel
