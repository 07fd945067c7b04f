// A scene with a background colour, a stack of modal layers and the back key.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/layer.h"

namespace ombrel {

class BaseLayer;

class BaseScene : public Scene {
public:
    static std::shared_ptr<BaseScene> create(Color4 background) {
        return makeWith<BaseScene>(&BaseScene::initWithColor, background);
    }

    bool initWithColor(Color4 background);

    /// Whether the back key leaves the scene while no modal layer is shown.
    void setAndroidBackKeyEnabled(bool enabled) { androidBackKeyEnabled = enabled; }
    /// Gives the key to the top modal layer, and to the scene only when there is none.
    virtual void onAndroidBackKeyPressed();

    void pushLayer(std::shared_ptr<BaseLayer> layer) { layerStack.push_back(std::move(layer)); }
    void popLayer(const BaseLayer& layer);
    /// The modal layers on show, the top one last.
    const std::vector<std::shared_ptr<BaseLayer>>& getLayerStack() const { return layerStack; }

private:
    std::vector<std::shared_ptr<BaseLayer>> layerStack;
    bool androidBackKeyEnabled = true;
};

} // namespace ombrel
