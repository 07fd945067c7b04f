// A menu for buttons inside a scroll view.
#include "ui/menu_for_scroll.h"

#include "engine/widget/scroll_view.h"
#include "ui/tap_slop.h"

namespace ombrel {

bool MenuForScroll::initWithArray(const std::vector<MenuItemPtr>& items) {
    setContentSize({}); // a menu starts at the centre of its own size
    return Menu::init(items);
}

void MenuForScroll::setScrollView(ScrollView& view) {
    scrollView = share(view);
    setSwallowsTouches(false);
    view.setEventCallback(guarded(*this, [this, &view](ScrollView::Event event) {
        const Vec2 reached = view.getInnerContainerPosition();
        if (event == ScrollView::Event::ScrollingBegan)
            scrollStartPoint = reached;
        else if (event == ScrollView::Event::Scrolling && exceedsTapSlop(scrollStartPoint, reached))
            cancelTouch();
    }));
}

bool MenuForScroll::onTouchBegan(const Touch& touch) {
    const auto view = scrollView.lock();
    return (!view || view->containsWorldPoint(touch.location)) && Menu::onTouchBegan(touch);
}

} // namespace ombrel
