// A list that reports the touches on its items, and lets go of their buttons once it scrolls.
#include "ui/ks_list_view.h"

#include <utility>

#include "core/common.h"
#include "engine/base/log.h"
#include "engine/scene/menu.h"
#include "ui/tap_slop.h"

namespace ombrel {

void KSListView::reset() {
    removeAllItems();
    menus.clear();
}

void KSListView::recursiveMenu(Node& node) const {
    const auto selected = getCurSelectedIndex();
    Common::recursive(node, [index = selected ? static_cast<int>(*selected) : -1](Node& each) {
        OMBREL_LOG("めにゅうううううううスタート%d::::%d", index, static_cast<int>(each.getChildren().size()));
    });
}

void KSListView::interceptTouchEvent(TouchPhase phase, std::size_t index) {
    switch (phase) {
    case TouchPhase::Began:
        setCurSelectedIndex(index);
        pressPosition = getInnerContainerPosition();
        pressReported = listener != nullptr;
        notify(EventType::Pressed);
        break;
    case TouchPhase::Moved:
        if (exceedsTapSlop(pressPosition, getInnerContainerPosition())) {
            for (const auto& menu : menus)
                menu->cancelTouch();
            endPress(EventType::Cancelled);
        }
        break;
    case TouchPhase::Ended:
        endPress(EventType::Tapped);
        break;
    case TouchPhase::Cancelled:
        endPress(EventType::Cancelled);
        break;
    }
}

void KSListView::endPress(EventType outcome) {
    if (!std::exchange(pressReported, false))
        return;
    notify(EventType::Released);
    notify(outcome);
}

void KSListView::notify(EventType type) {
    if (listener)
        listener(*this, type);
}

} // namespace ombrel
