// A layer of buttons that follows one finger at a time.
#include "engine/scene/menu.h"

namespace ombrel {

bool Menu::init(const std::vector<MenuItemPtr>& items) {
    // Placed by its corner, the menu has its origin in the middle of the window, so an item at (0,
    // 0) shows there.
    setPosition(getContentSize().center());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (int zOrder = 0; const auto& item : items)
        addChild(item, zOrder++);

    listener = addListener({
        .onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
        .onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); },
        .onTouchCancelled = [this](const Touch&) { onTouchCancelled(); },
        .swallowsTouches = true,
    });
    return true;
}

void Menu::alignItemsHorizontally(float padding) {
    const auto widthOf = [](const Node& item) { return item.getContentSize().width * item.getScaleX(); };
    // Starting one padding short leaves gaps only between items. Widths 100 and 60 with padding 20
    // give a length of 180, a first edge of -90 and centres at -40 and 60.
    float length = -padding;
    for (const auto& item : getChildren())
        length += widthOf(*item) + padding;

    float edge = -length / 2;
    for (const auto& item : getChildren()) {
        item->setPosition(edge + widthOf(*item) / 2, 0);
        edge += widthOf(*item) + padding;
    }
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracking || !isShown())
        return false;
    const auto item = findItemAt(touch.location);
    tracking = item != nullptr;
    select(item);
    return tracking;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (tracking)
        select(findItemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    const auto item = selectedItem.lock();
    // This clears the selection, hence the copy above, and releases the item before its callback
    // runs. The item may have left the menu during the touch, so its parent is checked.
    Menu::onTouchCancelled();
    if (item && item->getParent() == this)
        item->activate();
}

void Menu::onTouchCancelled() {
    tracking = false;
    select(nullptr);
}

void Menu::onExit() {
    // Outside the running scene the menu hears no touches, so it would miss the end of this one,
    // and tracking left on would refuse later touches.
    Menu::onTouchCancelled();
}

MenuItemPtr Menu::findItemAt(Vec2 location) const {
    for (const auto& child : getChildren()) {
        auto item = std::dynamic_pointer_cast<MenuItem>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location))
            return item;
    }
    return nullptr;
}

void Menu::select(const MenuItemPtr& item) {
    const auto previous = selectedItem.lock();
    // Moves within one item end here, so it is not pressed again.
    if (item == previous)
        return;
    selectedItem = item;
    if (previous)
        previous->release();
    if (item)
        item->press();
}

} // namespace ombrel
