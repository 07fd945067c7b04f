// A scene with a background colour, a stack of modal layers and the back key.
#include "ui/base_scene.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "ui/base_layer.h"
#include "ui/listeners.h"

namespace ombrel {

// Offers the back key to the modal layer pushed last. If that layer has its key turned off, the
// press does nothing, and the scene is popped only when the stack is empty.
bool BaseScene::initWithColor(Color4 background) {
    addChild(ColorLayer::create(background));
    addListener(backKeyListener([this] { onAndroidBackKeyPressed(); }));
    return true;
}

void BaseScene::onAndroidBackKeyPressed() {
    if (layerStack.empty()) {
        if (androidBackKeyEnabled)
            Director::getInstance().popScene();
    } else if (const auto top = layerStack.back(); top->isAndroidBackKeyEnabled()) {
        // `top` is its own shared pointer, so the layer outlives a handler that pops it off the
        // stack.
        top->onAndroidBackKeyPressed();
    }
}

void BaseScene::popLayer(const BaseLayer& layer) {
    const auto found = std::ranges::find_if(layerStack, [&](const auto& entry) { return entry.get() == &layer; });
    if (found != layerStack.end())
        layerStack.erase(found);
}

} // namespace ombrel
