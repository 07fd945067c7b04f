// The arbiter that the room view and the close-up share: which touch area a touch belongs to, and what its keys do.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/types.h"
#include "engine/base/geometry.h"
#include "engine/base/variant.h"

namespace ombrel {

class Layer;
class Node;
struct Touch;

/// Whether a view goes on to its next touch area.
enum class AreaSearch { Stop = 1, Continue = 2 };

class TouchManager {
public:
    static TouchManager& getInstance();

    // Touch areas (touch_areas.cpp).

    /// The point is measured from the lower-left corner of the view as it is displayed.
    bool isContained(Node& view, const VariantMap& area, Vec2 point) const;
    /// Whether the area's conditions hold now. Some of them play its refusal sound when they do not.
    bool checkTouchEnable(const VariantMap& area) const;
    /// Plays the refusal sound.
    void disableAction(const VariantMap& area) const;

    // The touch that is under way (touch_manager.cpp).

    /// Forgets the previous touch.
    void resetTouchInfo();
    /// Adopts the area or its priority warp, if either accepts the touch. A shake has no touch.
    AreaSearch manageTouchStart(const VariantMap& area, const Touch* touch, Node& view, bool onPopUp);
    /// Hands a touch of the adopted area to a drag piece, the pattern lock or the title's script.
    void dragAction(bool began, const Touch* touch, Node& view, bool onPopUp);
    /// True once for each touch, so that a finger that was left on the view does not repeat what a second one, or a
    /// shake, has just set off.
    bool finishTouch() { return !std::exchange(isTouchFinished, true); }

    /// Empty when there is none, like the priority warp.
    const VariantMap& getAdoptedArea() const { return adoptedArea; }
    void setAdoptedArea(VariantMap area) { adoptedArea = std::move(area); }
    const VariantMap& getAdoptedPriorityWarp() const { return adoptedPriorityWarp; }
    void setTouchStartPoint(Vec2 point) { touchStartPoint = point; }
    /// Whether a touch's chain is running on a view that reacts to shakes, which no blocker keeps out.
    bool getIsManagingTouch() const { return isManagingTouch; }
    void setIsManagingTouch(bool managing) { isManagingTouch = managing; }

    std::shared_ptr<Layer> createDisableLayer();
    void showSideBar(SideBarType type);

    // Action keys (part_actions.cpp).

    /// Operates the puzzle part that the key names and checks the answer, or else plays the title's script of that
    /// key. With `onItem` the view is the close-up. Reports once, but for a reel: that reports false when it has
    /// stopped, and then the verdict.
    void customAction(const std::string& name, Node& view, bool onItem, const CompletionCallback& done);

private:
    Vec2 touchStartPoint;
    VariantMap adoptedArea;
    VariantMap adoptedPriorityWarp;
    bool isTouchFinished = false;
    bool isManagingTouch = false;
};

} // namespace ombrel
