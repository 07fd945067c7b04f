// A modal layer: it covers a scene and takes the back key while it is on top.
#include "ui/base_layer.h"

#include "engine/scene/director.h"
#include "ui/base_scene.h"

namespace ombrel {

void BaseLayer::show(Scene* scene) {
    if (!scene)
        scene = Director::getInstance().getRunningScene().get();
    if (!scene)
        return;
    scene->addChild(share(*this));
    if (const int highest = scene->getChildren().back()->getLocalZOrder(); highest > 0)
        setLocalZOrder(highest);
    if (auto* baseScene = dynamic_cast<BaseScene*>(scene))
        baseScene->pushLayer(share(*this));
}

void BaseLayer::dismiss() {
    auto* scene = dynamic_cast<BaseScene*>(Director::getInstance().getRunningScene().get());
    if (!scene)
        scene = dynamic_cast<BaseScene*>(getParent());
    if (!scene)
        return removeFromParent();
    const auto self = share(*this);
    scene->popLayer(*this);
    scene->removeChild(self);
}

} // namespace ombrel
