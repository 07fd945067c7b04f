// Drawing nodes off the screen, and capturing the screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/render/render_target.h"
#include "engine/scene/node.h"

namespace ombrel {

/// A picture that nodes are drawn into, one pixel for each point. Without a renderer it stays transparent.
class RenderTexture {
public:
    RenderTexture(int width, int height) : target({width, height}) {}

    /// Clears the picture and draws the nodes now, each with its own transform and none of its ancestors'. A node's
    /// `draw` can read what lies below it through `Renderer::readPixel`.
    void render(std::initializer_list<std::reference_wrapper<Node>> nodes, Color4 background = colors::kClear);
    const TexturePtr& getTexture() const { return target.getTexture(); }

private:
    RenderTarget target;
};

/// The running scene as it stands, at the screen's resolution and without the letter-box. Empty without a renderer.
Image captureScreen();

/// Saves `captureScreen` as a PNG or JPEG file, by the name's ending; a relative name lies in the writable folder.
/// `done` runs later, on the main thread.
void captureScreenToFile(const std::string& file, std::function<void(bool succeeded, const std::string& path)> done);

} // namespace ombrel
