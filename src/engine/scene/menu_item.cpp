// The buttons that a menu holds.
#include "engine/scene/menu_item.h"

#include "engine/action/actions.h"

namespace ombrel {
namespace {

constexpr int kZoomTag = 0x5a4f4f4d;
constexpr float kZoomTime = 0.1f;
constexpr float kZoomFactor = 1.2f;

void pinToCorner(Node& node) {
    node.setAnchorPoint({});
    node.setPosition({});
}

} // namespace

std::shared_ptr<MenuItem> MenuItem::create(Callback callback) {
    auto item = std::make_shared<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::activate() {
    if (!enabled || !callback)
        return;
    const auto lineage = holdLineage();
    const Callback held = callback; // it may replace itself
    held(*this);
}

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(const NodePtr& normal, const NodePtr& selected,
                                                       Callback callback) {
    return makeWith<MenuItemSprite>(&MenuItemSprite::initWithPictures, normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::initWithPictures(const NodePtr& normal, const NodePtr& selected, const NodePtr& disabled,
                                      Callback callback) {
    setCallback(std::move(callback));
    // The normal picture goes first, because replaceImage compares the other two with it.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(const NodePtr& image) {
    replaceImage(normalImage, image);
    // The size follows the normal picture alone, so the area that takes touches stays the same
    // when another is shown. Setting the same picture again still takes over its current size.
    setContentSize(normalImage ? normalImage->getContentSize() : Size());
}

void MenuItemSprite::replaceImage(NodePtr& slot, const NodePtr& image) {
    if (image == slot)
        return;
    removeChild(slot);
    // A selected or disabled picture that is the normal node leaves its slot null, and
    // showCurrentImage falls back to the normal one. For the normal slot itself the test always
    // passes, as an equal image has returned above.
    slot = image != normalImage ? image : nullptr;
    if (slot) {
        slot->setAnchorPoint({});
        addChild(slot);
    }
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool value) {
    MenuItem::setEnabled(value);
    showCurrentImage();
}

void MenuItemSprite::press() {
    MenuItem::press();
    showCurrentImage();
}

void MenuItemSprite::release() {
    MenuItem::release();
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage() {
    // Being disabled outranks being pressed: a pressed item that is disabled shows the disabled
    // picture, or the normal one if there is none, but not the selected one.
    NodePtr current = normalImage;
    if (!isEnabled() && disabledImage)
        current = disabledImage;
    else if (isEnabled() && isPressed() && selectedImage)
        current = selectedImage;
    for (const auto& image : {normalImage, selectedImage, disabledImage})
        if (image)
            image->setVisible(image == current);
}

std::shared_ptr<MenuItemLabel> MenuItemLabel::create(const NodePtr& label, Callback callback) {
    return make<MenuItemLabel>(label, std::move(callback));
}

bool MenuItemLabel::init(const NodePtr& label, Callback callback) {
    setCallback(std::move(callback));
    if (label) {
        pinToCorner(*label);
        addChild(label);
        setContentSize(label->getContentSize());
    }
    return true;
}

void MenuItemLabel::press() {
    MenuItem::press();
    // During a zoom the current scale is a passing value. With a rest scale of 1, a press at 1.1
    // on the way back still aims for 1.2; taking 1.1 as the rest would aim for 1.32 and leave the
    // label larger after each such press.
    if (!isRunningAction(kZoomTag))
        restScale = getScale();
    zoomTo(restScale * kZoomFactor);
}

void MenuItemLabel::release() {
    MenuItem::release();
    zoomTo(restScale);
}

void MenuItemLabel::activate() {
    // The menu releases an item just before activating it, so the zoom back has only begun. Ending
    // it here lets the callback find the label at its resting scale.
    if (isRunningAction(kZoomTag)) {
        stopActionByTag(kZoomTag);
        setScale(restScale);
    }
    MenuItem::activate();
}

void MenuItemLabel::zoomTo(float scale) {
    stopActionByTag(kZoomTag);
    runAction(act::scaleTo(kZoomTime, scale), kZoomTag);
}

std::shared_ptr<MenuItemToggle> MenuItemToggle::create(std::vector<MenuItemPtr> states, Callback callback) {
    return make<MenuItemToggle>(std::move(states), std::move(callback));
}

bool MenuItemToggle::init(std::vector<MenuItemPtr> items, Callback callback) {
    states = std::move(items);
    std::erase(states, nullptr);
    setCallback(std::move(callback));
    setSelectedIndex(0);
    // An empty list fails, because press, release and activate index the states without a check.
    return !states.empty();
}

void MenuItemToggle::setSelectedIndex(std::size_t index) {
    if (index >= states.size())
        return;
    // On the first call the state is not a child yet, and this does nothing. Later it also stops
    // the actions of the state that leaves.
    removeChild(states[selectedIndex]);
    selectedIndex = index;
    pinToCorner(*states[index]);
    addChild(states[index], -1); // below whatever the owner adds
    setContentSize(states[index]->getContentSize());
}

void MenuItemToggle::press() {
    MenuItem::press();
    states[selectedIndex]->press();
}

void MenuItemToggle::release() {
    MenuItem::release();
    states[selectedIndex]->release();
}

void MenuItemToggle::activate() {
    if (isEnabled()) {
        states[selectedIndex]->activate(); // leaving stops its actions, so it has to come to rest now
        // Wraps round: with three states, index 2 goes to (2 + 1) % 3 = 0. The toggle's own
        // callback runs after this and so reads the new index, while the old state's callback has
        // run before it.
        setSelectedIndex((selectedIndex + 1) % states.size());
    }
    MenuItem::activate();
}

} // namespace ombrel
