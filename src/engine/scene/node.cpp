// A node's tree, its life in the running scene, and its actions and listeners.
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace ombrel {
namespace {

/// As `holdLineage` does, but without a list, which would cost an allocation for every moving node in every frame.
void whileHolding(Node* lineage, const std::invocable auto& work) {
    if (lineage == nullptr)
        return work();
    const NodePtr held = lineage->shared_from_this();
    whileHolding(lineage->getParent(), work);
}

} // namespace

Node::~Node() {
    for (const auto& child : children)
        child->parent = nullptr;
}

void Node::addChild(const NodePtr& child) {
    if (child)
        addChild(child, child->localZOrder);
}

void Node::addChild(const NodePtr& child, int zOrder) {
    if (!child)
        return;
    const auto held = share(*child); // the argument may be an element of the list that it is about to leave
    held->detach();
    held->parent = this;
    held->localZOrder = zOrder;
    insertChild(held);
    if (!running)
        return;
    const auto self = shared_from_this(); // the child's hooks may remove this node
    held->enter();
    if (entranceFinished)
        held->finishEntrance();
}

void Node::insertChild(NodePtr child) {
    const auto place = std::ranges::upper_bound(children, child->localZOrder, {}, &Node::localZOrder);
    // What the child showed before it showed elsewhere, or where it stands already, and leaving counted that.
    child->drawnArea = {};
    child->changed = true;
    children.insert(place, std::move(child));
    if (running && isShown())
        Director::getInstance().invalidate(Rect());
}

void Node::removeFromParent() {
    const auto self = shared_from_this();
    stopSubtree();
    detach();
}

void Node::detach() {
    if (parent == nullptr)
        return;
    const auto self = shared_from_this();
    const Node* former = parent;
    invalidate();
    exit();
    if (parent == former) // unless an exit hook has taken the node out already, or moved it
        std::erase(std::exchange(parent, nullptr)->children, self);
}

void Node::removeChild(const NodePtr& child) {
    if (child && child->parent == this)
        child->removeFromParent();
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(children))
        removeChild(child);
}

NodePtr Node::findChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Node::name);
    return !childName.empty() && found != children.end() ? *found : nullptr;
}

NodePtr Node::findChild(int childTag) const {
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return childTag != kNoTag && found != children.end() ? *found : nullptr;
}

std::vector<NodePtr> Node::holdLineage() {
    std::vector<NodePtr> lineage;
    for (Node* node = this; node != nullptr; node = node->parent)
        lineage.push_back(node->shared_from_this());
    return lineage;
}

void Node::setLocalZOrder(int zOrder) {
    localZOrder = zOrder;
    if (parent == nullptr)
        return;
    auto self = shared_from_this();
    std::erase(parent->children, self);
    parent->insertChild(std::move(self));
}

// The hooks may change the tree, so each walk takes a copy of the children and checks that it still applies.

void Node::enter() {
    if (running)
        return;
    running = true;
    enteredFrame = Scheduler::getInstance().getFrame();
    schedule();
    onEnter();
    for (const auto& child : std::vector(children))
        if (running && child->parent == this)
            child->enter();
}

void Node::finishEntrance() {
    if (!running || entranceFinished)
        return;
    entranceFinished = true;
    onEnterTransitionDidFinish();
    for (const auto& child : std::vector(children))
        child->finishEntrance();
}

void Node::exit() {
    if (!running)
        return;
    running = false;
    entranceFinished = false;
    for (const auto& child : std::vector(children))
        if (child->parent == this)
            child->exit();
    onExit();
}

void Node::stopSubtree() {
    actions.stopAll(); // drops their callbacks, and what those hold may change the tree as it goes
    for (const auto& child : std::vector(children))
        child->stopSubtree();
}

void Node::runAction(ActionPtr action, int actionTag) {
    if (!action)
        return;
    actions.add(std::move(action), actionTag, Scheduler::getInstance().getFrame());
    schedule();
}

void Node::setUpdating(bool value) {
    if (value && !updating)
        updatingFrame = Scheduler::getInstance().getFrame();
    updating = value;
    schedule();
}

void Node::schedule() {
    if (needsFrames() && !std::exchange(scheduled, true))
        Scheduler::getInstance().add(weak_from_this());
}

void Node::advance(double seconds, std::uint64_t frame) {
    if (frame <= enteredFrame)
        return;
    whileHolding(parent, [&] { // the scheduler holds the node itself
        actions.advance(weak_from_this(), frame > enteredFrame + 1 ? seconds : 0, frame);
        if (running && updating && frame > updatingFrame)
            update(frame > std::max(enteredFrame, updatingFrame) + 1 ? static_cast<float>(seconds) : 0);
    });
}

std::shared_ptr<Listener> Node::addListener(Listener listener) {
    return listeners.emplace_back(std::make_shared<Listener>(std::move(listener)));
}

std::shared_ptr<Listener> Node::addEventListener(std::string eventName, std::function<void(const Variant&)> onEvent) {
    return addListener({.eventName = std::move(eventName), .onEvent = std::move(onEvent)});
}

void Node::removeListener(const std::shared_ptr<Listener>& listener) {
    std::erase(listeners, listener);
}

void Node::invalidate() const {
    if (!running || !isShown())
        return;
    changed = true;
    Director::getInstance().invalidate(drawnArea);
}

} // namespace ombrel
