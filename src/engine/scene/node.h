// The scene graph's node: a place in its parent, with children, running actions and listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/action_runner.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/make.h"
#include "engine/input/listeners.h"

namespace ombrel {

class Node;
class Renderer;
using NodePtr = std::shared_ptr<Node>;

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    static NodePtr create() { return std::make_shared<Node>(); }

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree.

    /// Does nothing for null. A child that has another parent is moved, with its actions.
    void addChild(const NodePtr& child);
    void addChild(const NodePtr& child, int zOrder);
    /// Stops the actions of the whole subtree. May destroy the node, unless one of its callbacks is running.
    void removeFromParent();
    /// Takes the node out of its parent and leaves its actions waiting.
    void detach();
    /// Does nothing for null, or for a node that is not a child.
    void removeChild(const NodePtr& child);
    void removeChildByName(std::string_view childName) { removeChild(getChildByName(childName)); }
    void removeAllChildren();

    Node* getParent() const { return parent; }
    /// In drawing order. Copy the list to add or remove children while walking it.
    const std::vector<NodePtr>& getChildren() const { return children; }
    /// The first child of that name, if it is a `T`. The empty name finds nothing.
    template <class T = Node>
    std::shared_ptr<T> getChildByName(std::string_view childName) const {
        return std::dynamic_pointer_cast<T>(findChild(childName));
    }
    template <class T = Node>
    std::shared_ptr<T> getChildByTag(int childTag) const {
        return std::dynamic_pointer_cast<T>(findChild(childTag));
    }
    /// The node and its ancestors. Whoever runs a node's callback holds them, because the callback may remove any.
    std::vector<NodePtr> holdLineage();
    /// Whether the node is part of the running scene.
    bool isRunning() const { return running; }

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }
    int getLocalZOrder() const { return localZOrder; }
    /// Counts as arriving again: the node goes above its siblings of that order.
    void setLocalZOrder(int zOrder);

    // Placement, measured from the parent's lower-left corner.

    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { place(position, value); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition(x, position.y); }
    void setPositionY(float y) { setPosition(position.x, y); }
    /// The point, in fractions of the content size, that sits at the position and that the node scales and turns about.
    Vec2 getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(Vec2 value) { place(anchorPoint, value); }
    /// Places the node by its lower-left corner, whatever its anchor.
    void setPlacedByCorner(bool value) { place(placedByCorner, value); }
    /// Virtual for nodes that lay themselves out only when asked.
    virtual Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size value) { place(contentSize, value); }

    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float value) { setScale(value, value); }
    void setScale(float x, float y) { place(scale, Vec2{x, y}); }
    void setScaleX(float x) { setScale(x, scale.y); }
    void setScaleY(float y) { setScale(scale.x, y); }
    /// Clockwise degrees.
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { place(rotation, degrees); }
    Vec2 getSkew() const { return skew; }
    void setSkew(Vec2 degrees) { place(skew, degrees); }
    /// The turn about the node's upright axis, which narrows it as seen from the front.
    void setYaw(float degrees) { place(yaw, degrees); }

    /// The upright rectangle around the content, in the parent's space.
    virtual Rect getBoundingBox() const;
    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    /// Whether a point of the window lies on the content.
    bool containsWorldPoint(Vec2 world) const;

    // Appearance.

    bool isVisible() const { return visible; }
    void setVisible(bool value);
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    std::uint8_t getOpacity() const { return opacity; }
    void setOpacity(std::uint8_t value) { change(opacity, value); }
    Color3 getColor() const { return color; }
    void setColor(Color3 value) { change(color, value); }
    void setCascadeOpacityEnabled(bool enabled) { change(cascadeOpacity, enabled); }
    void setCascadeColorEnabled(bool enabled) { change(cascadeColor, enabled); }
    /// Colour and opacity as drawn, after what the ancestors pass down.
    Color4 getDisplayedColor() const;

    /// Draws the subtree: children below z 0, the node, then the other children. On the screen, it also notes
    /// where the subtree was drawn, so that a change can repaint only that part of it.
    void visit(Renderer& renderer, const Affine& parentToWorld);

    // Actions.

    /// Starts on the next frame, and waits while the node is outside the running scene. Does nothing for null.
    void runAction(ActionPtr action, int actionTag = kNoTag);
    void stopActionByTag(int actionTag) { actions.stop(actionTag); }
    void stopAllActions() { actions.stopAll(); }
    bool isRunningAction(int actionTag) const { return actions.contains(actionTag); }
    std::size_t getNumberOfRunningActions() const { return actions.size(); }

    // Listeners, which hear only while the node is in the running scene.

    std::shared_ptr<Listener> addListener(Listener listener);
    std::shared_ptr<Listener> addEventListener(std::string eventName, std::function<void(const Variant&)> onEvent);
    void removeListener(const std::shared_ptr<Listener>& listener);
    void removeAllListeners() { listeners.clear(); }
    const std::vector<std::shared_ptr<Listener>>& getListeners() const { return listeners; }

protected:
    // Hooks. The engine walks the tree itself, so an override has nothing of this class to call.

    /// The node has become part of the running scene; its children follow.
    virtual void onEnter() {}
    /// The scene's transition is over, or was over already when the node entered.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}
    /// Runs every frame while `setUpdating` is on, which keeps the frame loop awake.
    virtual void update(float /*seconds*/) {}
    virtual void draw(Renderer& /*renderer*/, const Affine& /*nodeToWorld*/) {}
    /// What `visit` draws, for a node that draws its subtree in a way of its own.
    virtual void drawSubtree(Renderer& renderer, const Affine& parentToWorld);

    void setUpdating(bool value);
    /// Tells the director that the subtree has to be drawn again, where it was and where it will be, if it is shown.
    void invalidate() const;
    /// For a node whose `getContentSize` has come to answer something else.
    void invalidateTransform();

    /// Stores a value that shows on the screen.
    template <class T>
    void change(T& field, const T& value) {
        if (field != value) {
            field = value;
            invalidate();
        }
    }

private:
    friend class ClippingNode;
    friend class Director;
    friend class Scheduler;

    template <class T>
    void place(T& field, const T& value) {
        if (field != value) {
            field = value;
            invalidateTransform();
        }
    }

    NodePtr findChild(std::string_view childName) const;
    NodePtr findChild(int childTag) const;
    void insertChild(NodePtr child);
    void enter();
    void finishEntrance();
    void exit();
    void stopSubtree();
    void schedule();
    bool needsFrames() const { return running && (updating || actions.size() > 0); }
    void advance(double seconds, std::uint64_t frame);

    Node* parent = nullptr;
    std::vector<NodePtr> children;
    std::string name;
    int tag = kNoTag;
    int localZOrder = 0;

    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    Vec2 scale{1, 1};
    Vec2 skew;
    float rotation = 0;
    float yaw = 0;
    bool placedByCorner = false;
    mutable bool transformStale = true;
    mutable Affine transform;

    Color3 color;
    std::uint8_t opacity = 255;
    bool visible = true;
    bool cascadeOpacity = false;
    bool cascadeColor = false;

    bool running = false;
    bool entranceFinished = false;
    bool scheduled = false;
    bool updating = false;
    /// The frames in which the node last entered and began updating; the time before is not its own.
    std::uint64_t enteredFrame = 0;
    std::uint64_t updatingFrame = 0;
    ActionRunner actions;
    std::vector<std::shared_ptr<Listener>> listeners;

    /// Where the subtree was last drawn on the screen, in the world's points.
    Rect drawnArea;
    /// The renderer's frame in which that was; a stencil that is also a child is drawn twice in one.
    std::uint64_t drawnFrame = 0;
    /// Since it was last drawn.
    mutable bool changed = false;
    /// Whether the frame that is being drawn repaints where the subtree is.
    bool changedInFrame = false;
};

/// The owning pointer of a node, with its own type.
template <std::derived_from<Node> T>
std::shared_ptr<T> share(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

/// Wraps a callback that can outlive `node`: it runs only while the node exists, and keeps it alive meanwhile.
template <class Function>
auto guarded(Node& node, Function function) {
    return [ weak = node.weak_from_this(), function = std::move(function) ](
        auto&&... arguments) requires std::invocable<const Function&, decltype(arguments)...> {
        if (const auto alive = weak.lock())
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace ombrel
