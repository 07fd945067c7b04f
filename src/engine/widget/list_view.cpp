// A scrolling column of items.
#include "engine/widget/list_view.h"

#include <algorithm>

namespace ombrel {

// Lays the items in a column and gives each one the touches that begin on it. Adding, clearing and
// resizing all end in layOutItems, which sizes the inner container before it places anything. A
// touch goes to the scroll view first, and passOn then reports it under the index found when it
// began.
bool ListView::init(Size size) {
    if (!ScrollView::init(size))
        return false;
    seeTouchesBeforeContent();
    return true;
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    layOutItems();
}

void ListView::pushBackItem(const NodePtr& item) {
    if (!item)
        return;
    items.push_back(item);
    getInnerContainer().addChild(item);
    layOutItems();
}

void ListView::removeAllItems() {
    for (const auto& item : items)
        item->removeFromParent();
    items.clear();
    selectedIndex.reset();
    layOutItems();
}

void ListView::layOutItems() {
    float height = 0;
    for (const auto& item : items)
        height += item->getBoundingBox().size.height;
    setInnerContainerSize({0, height});

    // The container is never lower than the view, so a short list still starts at the top: in a
    // view 300 high, items of 50 and 70 get their lower edges at 250 and 180.
    float bottom = getInnerContainerSize().height;
    for (const auto& item : items) {
        const Rect box = item->getBoundingBox();
        bottom -= box.size.height;
        // Moves the item by its bounding box, so its own anchor point does not matter.
        item->setPosition(item->getPosition() + Vec2{0, bottom} - box.origin);
    }
}

bool ListView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch))
        return false;
    const auto item =
        std::ranges::find_if(items, [&](const NodePtr& n) { return n->containsWorldPoint(touch.location); });
    // Cleared only once the touch is accepted, so a refused second finger leaves the first one's
    // item alone.
    touchedIndex.reset();
    if (item != items.end())
        touchedIndex = static_cast<std::size_t>(item - items.begin());
    passOn(TouchPhase::Began);
    return true;
}

void ListView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    passOn(TouchPhase::Moved);
}

void ListView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    passOn(TouchPhase::Ended);
}

void ListView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    passOn(TouchPhase::Cancelled);
}

void ListView::passOn(TouchPhase phase) {
    if (touchedIndex)
        interceptTouchEvent(phase, *touchedIndex);
}

} // namespace ombrel
