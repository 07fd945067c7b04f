// A window on content that is larger than itself, which the finger drags along one axis.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/node.h"

namespace ombrel {

class Sprite;

/// Placed by its lower-left corner. Content goes into `getInnerContainer()` and shows only inside the view, which
/// swallows the touches that its content lets through. A view at rest asks for no frames.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal };
    enum class Event {
        /// The content is about to leave its resting place.
        ScrollingBegan,
        /// One step between the beginning and the end.
        Scrolling,
        ScrollingEnded,
        /// The content has moved, for whatever reason.
        ContainerMoved,
    };
    using EventCallback = std::function<void(Event)>;

    static std::shared_ptr<ScrollView> create(Size size, Direction direction = Direction::Vertical) {
        return make<ScrollView>(size, direction);
    }

    bool init(Size size, Direction scrollDirection = Direction::Vertical);

    void setContentSize(Size size) override;
    void setScrollBarEnabled(bool enabled);
    void setScrollBarOpacity(std::uint8_t value) { scrollBarOpacity = value; }
    /// Replaces any earlier callback.
    void setEventCallback(EventCallback callback) { eventCallback = std::move(callback); }

    Node& getInnerContainer() const { return *container; }
    Size getInnerContainerSize() const { return container->getContentSize(); }
    /// Never smaller than the view. What shows in the view's upper-left corner stays there if it can.
    void setInnerContainerSize(Size size);
    /// Zero when the content's lower-left corner is in view, and negative otherwise.
    Vec2 getInnerContainerPosition() const { return container->getPosition(); }
    /// Jumps there, as far as the content reaches.
    void setInnerContainerPosition(Vec2 target);
    bool isScrolling() const { return scrolling; }

protected:
    /// Follows one finger at a time, and only one that lands inside the view while it is shown.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Hears each event before the event callback does.
    virtual void onScrollEvent(Event /*event*/) {}
    void onExit() override;

    /// Makes the view follow even those touches that a button in its content swallows.
    void seeTouchesBeforeContent();
    /// The part of the content that shows, in the inner container's space.
    Rect getVisibleRect() const;

private:
    /// Where the content stood at some moment of a drag.
    struct Sample {
        double time = 0;
        float offset = 0;
    };

    void addTouchListeners();
    bool isUnder(const Touch& touch) const { return isShown() && containsWorldPoint(touch.location); }
    void resize(Size viewSize);
    void moveContainer(Vec2 target);
    /// The component on the scrolling axis. An offset is that component of the container's position.
    float along(Vec2 vector) const { return direction == Direction::Vertical ? vector.y : vector.x; }
    Vec2 clampPosition(Vec2 target) const;
    Vec2 positionAt(float offset) const;
    float clampOffset(float offset) const { return along(clampPosition(positionAt(offset))); }
    float getOffset() const { return along(getInnerContainerPosition()); }

    void recordSample();
    float getFlickSpeed() const;
    void letGo(float speed);
    void scrollStep(float offset);
    void stopScrolling();
    void report(Event event);
    void showScrollBar();

    Direction direction = Direction::Vertical;
    std::shared_ptr<Sprite> stencil;
    NodePtr container;
    std::shared_ptr<Sprite> scrollBar;
    std::shared_ptr<Listener> touchListener;
    EventCallback eventCallback;
    Size wantedInnerSize;
    std::deque<Sample> samples;
    std::uint8_t scrollBarOpacity = 102;
    bool dragging = false;
    bool scrolling = false;
};

} // namespace ombrel
