// The standard button, which grows or shrinks a little under the finger.
#include "ui/menu_item_scale.h"

#include "engine/scene/sprite.h"

namespace ombrel {
namespace {

// Adds a scale animation to the sprite button: press, release and activate pair the base class's
// step with a PressAnimation step on the button itself.
constexpr Color3 kPressedTint{105, 105, 105};

} // namespace

std::shared_ptr<MenuItemScale> MenuItemScale::create(const NodePtr& normal, const NodePtr& selected, Callback onTap) {
    return makeWith<MenuItemScale>(&MenuItemScale::initWithImage, normal, selected, std::move(onTap));
}

std::shared_ptr<MenuItemScale> MenuItemScale::create(const std::string& normalFile, const std::string& selectedFile,
                                                     Callback onTap) {
    const auto selected = Sprite::createWithFile(selectedFile.empty() ? normalFile : selectedFile);
    // Both sprites come from the same file but are separate nodes, so the tint leaves the normal
    // picture as it is.
    if (selected && selectedFile.empty())
        selected->setColor(kPressedTint);
    return create(Sprite::createWithFile(normalFile), selected, std::move(onTap));
}

bool MenuItemScale::initWithImage(const NodePtr& normal, const NodePtr& selected, Callback onTap) {
    return initWithPictures(normal, selected, nullptr, std::move(onTap));
}

void MenuItemScale::press() {
    MenuItemSprite::press();
    // A disabled button never scales, and its release then finds the animation at rest.
    if (isEnabled())
        pressAnimation.press(*this, tappedScale);
}

void MenuItemScale::release() {
    MenuItemSprite::release();
    pressAnimation.release(*this);
}

void MenuItemScale::activate() {
    if (isEnabled()) {
        // Must come before stopAllActions: with the shrinking action already gone, a released
        // button would pass for at rest and keep a half-way scale.
        pressAnimation.snapBack(*this);
        stopAllActions();
    }
    MenuItemSprite::activate();
}

} // namespace ombrel
