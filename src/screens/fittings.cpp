// The small parts that every screen is put together from.
#include "screens/fittings.h"

#include <algorithm>

#include "core/common.h"
#include "core/layout.h"
#include "data/data_manager.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/menu.h"
#include "platform/native_bridge.h"
#include "screens/ombrel_common.h"
#include "sprites/escape_stage_sprite.h"
#include "ui/ks_indicator.h"

namespace ombrel {
namespace {

// Makes pictures, labels, buttons and clips with the game's look already on them. Pictures fetched
// by name go through orEmpty, so callers can scale and place them without a null check. The add
// functions attach what they make to the parent they are given, while the create functions leave
// that to the caller.
constexpr Vec2 kShadowOffset{2, -4};
constexpr float kSunkenScale = 0.95f;

// Null becomes an empty sprite, and both kinds get cascading opacity, so fading the result also
// fades whatever is added to it.
SpritePtr orEmpty(const SpritePtr& picture) {
    auto sprite = picture ? picture : Sprite::create();
    sprite->setCascadeOpacityEnabled(true);
    return sprite;
}

} // namespace

std::shared_ptr<Menu> addMenu(Node& parent, const std::vector<MenuItemPtr>& items) {
    return addAt(parent, Menu::create(items), {});
}

SpritePtr createStencil(Size size, Vec2 center) {
    auto stencil = Sprite::createRectangle(size);
    stencil->setPosition(center);
    return stencil;
}

std::shared_ptr<ClippingNode> addClip(Node& parent, const NodePtr& stencil) {
    auto clip = ClippingNode::create(stencil, {.alphaThreshold = 0.0f});
    clip->setCascadeOpacityEnabled(true);
    // No position is set, so the stencil and the clip's children use the parent's coordinates.
    parent.addChild(clip);
    return clip;
}

float forDevice(float phone, float tablet) {
    return NativeBridge::isTablet() ? tablet : phone;
}

SpritePtr createPicture(std::string_view frameName) {
    return orEmpty(Sprite::createWithSpriteFrameName(frameName));
}

SpritePtr createStagePicture(const std::string& name) {
    return orEmpty(EscapeStageSprite::createWithSpriteFileName(name));
}

SpritePtr createGroup() {
    return orEmpty(nullptr);
}

void addCornerIndicator(Node& screen) {
    const auto indicator = KSIndicator::create();
    // Without an indicator the screen is left as it is.
    if (!indicator)
        return;
    const Size window = screen.getContentSize();
    const Size size = indicator->getContentSize();
    // Shrinks but never enlarges: in a window 400 wide the limit is 32, so a mark of 50 comes down
    // to 32 and one of 20 keeps its size.
    scaleToWidth(*indicator, std::min(0.08f * window.width, size.width));
    // The inset uses the size from before the scaling: a mark of 50 is centred 35 from the top and
    // right edges.
    addAt(screen, indicator, window.at(1, 1) - size.at(0.7f, 0.7f));
}

std::string getMessage(std::string_view key) {
    return DataManager::sharedManager().getSystemMessage(key);
}

std::shared_ptr<KSLabel> createCaption(const std::string& text, float fontSize, const CaptionStyle& style) {
    const std::string font = style.localFont ? OmbrelCommon::getFontNameForCooper() : fonts::kDisplay;
    auto label = KSLabel::createWithTTF(text, font, fontSize, {{}, HAlign::Center, VAlign::Center});
    // Read from the finished label, so it has to come after creation. The negative value draws
    // lines closer together: a height of 60 gives -10.
    label->setLineSpacing(-label->getContentSize().height / 6);
    label->setTextColor(colors::kGold);
    label->enableShadow(withAlpha(colors::kBlack, style.shadowOpacity), kShadowOffset, style.shadowBlur);
    // Both conditions are needed: a style that asks for thickening still gets no outline in a
    // language without a display font of its own.
    if (style.thickening > 0 && OmbrelCommon::hasLocalDisplayFont())
        label->enableOutline(withAlpha(colors::kGold), style.thickening);
    return label;
}

std::shared_ptr<KSLabel> createText(const std::string& text, float fontSize, float width, Color3 color) {
    auto label = KSLabel::createWithTTF(text, Common::getUsableFontPath(fonts::kText), fontSize,
                                        {{width, 0}, HAlign::Center, VAlign::Center});
    label->setTextColor(color);
    return label;
}

std::shared_ptr<MenuItemScale> createSinkingButton(const NodePtr& face, MenuItem::Callback onTap) {
    // The same face serves both states, so a press shows only as the shrink to 0.95.
    auto button = MenuItemScale::create(face, face, std::move(onTap));
    button->setTappedScale(kSunkenScale);
    return button;
}

MenuItem::Callback withClick(std::function<void()> action) {
    // The action is called unchecked, so it must not be empty: an empty std::function throws when
    // called.
    return [action = std::move(action)](MenuItem&) {
        Common::playClick();
        action();
    };
}

} // namespace ombrel
