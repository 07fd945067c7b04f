// A menu for buttons inside a scroll view.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/menu.h"

namespace ombrel {

class ScrollView;

/// Has no size and starts at its parent's origin, so its items keep their own positions.
class MenuForScroll : public Menu {
public:
    static std::shared_ptr<MenuForScroll> create(const std::vector<MenuItemPtr>& items = {}) {
        return createWithArray(items);
    }
    static std::shared_ptr<MenuForScroll> createWithItems(std::initializer_list<MenuItemPtr> items) {
        return createWithArray(items);
    }
    static std::shared_ptr<MenuForScroll> createWithArray(const std::vector<MenuItemPtr>& items) {
        return makeWith<MenuForScroll>(&MenuForScroll::initWithArray, items);
    }

    bool initWithArray(const std::vector<MenuItemPtr>& items);

    /// From now on the menu takes only touches inside the view, shares them with it, and gives up a press once the
    /// view scrolls. Replaces the view's event callback.
    void setScrollView(ScrollView& view);

protected:
    bool onTouchBegan(const Touch& touch) override;

private:
    std::weak_ptr<ScrollView> scrollView;
    Vec2 scrollStartPoint;
};

} // namespace ombrel
