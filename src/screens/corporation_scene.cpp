// The splash: the maker's logo on white.
#include "screens/corporation_scene.h"

#include <algorithm>

#include "core/layout.h"
#include "engine/scene/sprite.h"
#include "ui/ks_indicator.h"

namespace ombrel {

std::shared_ptr<Scene> CorporationScene::createScene() {
    auto scene = Scene::create();
    scene->addChild(make<CorporationScene>());
    return scene;
}

bool CorporationScene::init() {
    initWithColor({255, 255, 255, 255});
    createLogo();
    createIndicator();
    return true;
}

void CorporationScene::createLogo() {
    const auto logo = Sprite::createWithSpriteFrameName("logo.png");
    if (!logo)
        return;
    scaleToWidth(*logo, getContentSize().width);
    logo->setPosition(getContentSize().at({0.5f, 0.5f}));
    addChild(logo);
}

void CorporationScene::createIndicator() {
    const auto indicator = KSIndicator::create();
    if (!indicator)
        return;
    const Size window = getContentSize();
    const Size size = indicator->getContentSize();
    scaleToWidth(*indicator, std::min(0.08f * window.width, size.width));
    indicator->setPosition(window.width - 0.7f * size.width, window.height - 0.7f * size.height);
    addChild(indicator);
}

} // namespace ombrel
