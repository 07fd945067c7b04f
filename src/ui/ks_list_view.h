// A list that reports the touches on its items, and lets go of their buttons once it scrolls.
#pragma once

#include <functional>
#include <vector>

#include "engine/widget/list_view.h"

namespace ombrel {

class Menu;

class KSListView : public ListView {
public:
    /// Every `Pressed` is followed by `Released`, and that by `Tapped` or `Cancelled`.
    enum class EventType { Pressed, Released, Tapped, Cancelled };
    using TouchCallback = std::function<void(KSListView&, EventType)>;

    static std::shared_ptr<KSListView> create(Size size = {}) { return make<KSListView>(size); }

    using Node::addEventListener;
    /// Replaces any earlier listener.
    void addEventListener(TouchCallback callback) { listener = std::move(callback); }
    /// The menu's pressed button lets go, without firing, when the list scrolls.
    void addMenu(std::shared_ptr<Menu> menu) { menus.push_back(std::move(menu)); }
    /// Removes the items and forgets the menus.
    void reset();
    /// Logs the subtree.
    void recursiveMenu(Node& node) const;

protected:
    void interceptTouchEvent(TouchPhase phase, std::size_t index) override;

private:
    void endPress(EventType outcome);
    void notify(EventType type);

    TouchCallback listener;
    std::vector<std::shared_ptr<Menu>> menus;
    Vec2 pressPosition;
    bool pressReported = false;
};

} // namespace ombrel
