// A layer of buttons that follows one finger at a time.
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"

namespace ombrel {

/// A new menu sits at the window's centre and swallows the touches that hit one of its items.
class Menu : public Layer {
public:
    static std::shared_ptr<Menu> create(const std::vector<MenuItemPtr>& items = {}) { return make<Menu>(items); }

    /// Adds the items in ascending z-order.
    bool init(const std::vector<MenuItemPtr>& items);

    /// Gives up the touch that is being tracked, if any: the pressed item lets go without firing.
    void cancelTouch() { onTouchCancelled(); }

    /// Centres a row of the items, by their scaled widths, on the menu's position.
    void alignItemsHorizontally(float padding);

protected:
    virtual bool onTouchBegan(const Touch& touch);
    /// These three do nothing unless a touch is being tracked.
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled();
    void onExit() override;

    /// The item under the finger, or null.
    MenuItemPtr getSelectedItem() const { return selectedItem.lock(); }
    void setSwallowsTouches(bool swallows) { listener->swallowsTouches = swallows; }

private:
    MenuItemPtr findItemAt(Vec2 location) const;
    void select(const MenuItemPtr& item);

    std::shared_ptr<Listener> listener;
    std::weak_ptr<MenuItem> selectedItem;
    bool tracking = false;
};

} // namespace ombrel
