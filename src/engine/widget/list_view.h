// A scrolling column of items.
#pragma once

#include <optional>
#include <vector>

#include "engine/widget/scroll_view.h"

namespace ombrel {

/// Stacks its items from the top by their bounding boxes. A drag scrolls it even when it begins on an item's button.
class ListView : public ScrollView {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    bool init(Size size);
    void setContentSize(Size size) override;

    void pushBackItem(const NodePtr& item);
    void removeAllItems();
    std::optional<std::size_t> getCurSelectedIndex() const { return selectedIndex; }
    void setCurSelectedIndex(std::size_t index) { selectedIndex = index; }

protected:
    /// Each step of a touch that began on an item, after the list has scrolled with it.
    virtual void interceptTouchEvent(TouchPhase /*phase*/, std::size_t /*index*/) {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void layOutItems();
    void passOn(TouchPhase phase);

    std::vector<NodePtr> items;
    std::optional<std::size_t> selectedIndex;
    std::optional<std::size_t> touchedIndex;
};

} // namespace ombrel
