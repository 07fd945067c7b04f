// Drawing nodes off the screen, and capturing the screen.
#include "engine/scene/render_texture.h"

#include <filesystem>
#include <utility>

#include "engine/base/numeric.h"
#include "engine/io/file_system.h"
#include "engine/io/task_pool.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/window/view.h"

namespace ombrel {

// Draws nodes into a texture at once, and captures the running scene as an image or a file. Both
// kinds of drawing hand `drawInto` a callback that does the work while the target is in use.
// Afterwards both invalidate the director, so that the screen is drawn again. Saving builds on the
// capture and leaves the encoding and writing to the task pool.
void RenderTexture::render(std::initializer_list<std::reference_wrapper<Node>> nodes, Color4 background) {
    Renderer* renderer = Renderer::getCurrent();
    if (renderer == nullptr)
        return;
    const auto drawNodes = [&] {
        for (Node& node : nodes)
            node.visit(*renderer, {});
    };
    renderer->drawInto(target, {{}, getTexture()->getSize()}, drawNodes, background);
    Director::getInstance().invalidate(); // a sprite may be showing the texture
}

Image captureScreen() {
    auto& director = Director::getInstance();
    Renderer* renderer = director.getView() ? director.getView()->getRenderer() : nullptr;
    if (renderer == nullptr)
        return {};

    // The target is measured in the view's pixels but the scene is laid out in the director's
    // points, so a window of 960 points on a viewport of 1920 pixels gets two pixels for each
    // point.
    const Size pixels = director.getView()->getViewport().size;
    RenderTarget target({saturate<int>(pixels.width), saturate<int>(pixels.height)});
    Image image;
    const auto drawAndRead = [&] {
        director.draw(*renderer);
        image = renderer->readPixels();
    };
    renderer->drawInto(target, {{}, director.getWinSize()}, drawAndRead, withAlpha(colors::kBlack));
    director.invalidate(); // the director takes the screen to be up to date now
    return image;
}

void captureScreenToFile(const std::string& file, std::function<void(bool succeeded, const std::string& path)> done) {
    const std::string path = std::filesystem::path(FileSystem::getInstance().getWritablePath()) / file;
    // The ending is matched in lower case only; any other name gives a PNG.
    const auto format = path.ends_with(".jpg") || path.ends_with(".jpeg") ? Image::Format::Jpeg : Image::Format::Png;
    const auto succeeded = std::make_shared<bool>(false);
    // The screen is captured while the first closure is being built, so on the calling thread and
    // before the task is queued. The task itself only encodes and writes, and leaves its result in
    // the shared flag for `done`.
    TaskPool::getInstance().enqueue(
        TaskPool::Queue::Other,
        [image = captureScreen(), format, path, succeeded] {
            const std::string bytes = image.encode(format);
            *succeeded = !bytes.empty() && FileSystem::getInstance().write(path, bytes);
        },
        [done = std::move(done), path, succeeded] {
            if (done)
                done(*succeeded, path);
        });
}

} // namespace ombrel
