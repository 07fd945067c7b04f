// Carries input and custom events to their listeners.
#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/immortal.h"
#include "engine/scene/director.h"

namespace ombrel {

// Delivers an event in two steps: it gathers the listeners that have a fitting handler, then
// notifies them one by one, checking before each that the listener is still registered and enabled
// and its node still running. Handlers may therefore add or remove listeners and nodes during a
// delivery. A touch is stored with the listeners that claimed it at its beginning, and its moves,
// end and cancellation go to these without a new search.
EventDispatcher& EventDispatcher::getInstance() {
    return immortal<EventDispatcher>();
}

std::shared_ptr<Listener> EventDispatcher::addListener(Listener listener) {
    return listeners.emplace_back(std::make_shared<Listener>(std::move(listener)));
}

std::shared_ptr<Listener> EventDispatcher::addEventListener(std::string name,
                                                            std::function<void(const Variant&)> onEvent) {
    return addListener({.eventName = std::move(name), .onEvent = std::move(onEvent)});
}

void EventDispatcher::removeListener(const std::shared_ptr<Listener>& listener) {
    std::erase(listeners, listener);
}

void EventDispatcher::postEvent(std::string_view name, const Variant& userData) {
    const auto waitsForIt = [name](const Listener& listener) { return listener.onEvent && listener.eventName == name; };
    for (const auto& recipient : findRecipients(waitsForIt))
        notify(recipient, [&](const Listener& listener) { listener.onEvent(userData); });
}

void EventDispatcher::beginTouch(int id, Vec2 location) {
    // A finger refused here gets no entry, so its later moves and its end are ignored as well.
    if (!inputEnabled || touches.contains(id) || (!multiTouchEnabled && !touches.empty()))
        return;
    ActiveTouch active{.touch = {id, location, location, location}};
    bool swallowed = false;
    for (const auto& recipient : findRecipients([](const Listener& l) { return l.onTouchBegan != nullptr; })) {
        notify(recipient, [&](const Listener& listener) {
            if (listener.onTouchBegan(active.touch)) {
                active.claimants.push_back(recipient);
                swallowed = listener.swallowsTouches;
            }
        });
        if (swallowed || !inputEnabled)
            break;
    }
    // Stored even when nobody claimed it, because it still counts as a finger that is down when
    // multi-touch is off.
    touches.emplace(id, std::move(active));
    // A handler that switched input off ran before this touch was stored, so the cancellation in
    // setInputEnabled() missed it.
    if (!inputEnabled)
        cancelTouches();
}

void EventDispatcher::moveTouch(int id, Vec2 location) {
    const auto found = touches.find(id);
    if (found == touches.end())
        return;
    Touch& touch = found->second.touch;
    // The old location becomes the previous one: a move from (10, 10) to (14, 10) gives a delta of
    // (4, 0).
    touch.previousLocation = std::exchange(touch.location, location);
    notifyClaimants(found->second, &Listener::onTouchMoved);
}

void EventDispatcher::endTouch(int id, Vec2 location) {
    // The entry leaves the map before the handlers run, so one that cancels all touches does not
    // have this touch reported twice.
    auto entry = touches.extract(id);
    if (!entry)
        return;
    Touch& touch = entry.mapped().touch;
    touch.previousLocation = std::exchange(touch.location, location);
    notifyClaimants(std::move(entry.mapped()), &Listener::onTouchEnded);
}

void EventDispatcher::cancelTouches() {
    for (auto& [id, active] : std::exchange(touches, {}))
        notifyClaimants(std::move(active), &Listener::onTouchCancelled);
}

void EventDispatcher::releaseKey(Key key) {
    if (inputEnabled)
        broadcast(&Listener::onKeyReleased, key);
}

void EventDispatcher::typeText(const std::string& text) {
    if (inputEnabled)
        broadcast(&Listener::onText, text);
}

void EventDispatcher::accelerate(const Acceleration& sample) {
    if (accelerometerEnabled)
        broadcast(&Listener::onAcceleration, sample);
}

void EventDispatcher::shake() {
    constexpr double kStrength = 4;
    const double now = Clock::getCurrent().getSeconds();
    // A jolt along x and the return to rest, both with the same timestamp. Like other samples,
    // they are dropped while the accelerometer is off.
    accelerate({.x = kStrength, .z = -1, .timestamp = now});
    accelerate({.z = -1, .timestamp = now});
}

void EventDispatcher::setInputEnabled(bool enabled) {
    // The flag changes first, so that a cancellation handler cannot begin a new touch.
    inputEnabled = enabled;
    if (!enabled)
        cancelTouches();
}

std::vector<EventDispatcher::Recipient> EventDispatcher::findRecipients(const Filter& wants) const {
    std::vector<Recipient> recipients;
    for (const auto& listener : listeners)
        if (wants(*listener))
            recipients.push_back({listener, std::nullopt});
    if (const auto& scene = Director::getInstance().getRunningScene())
        collect(*scene, wants, recipients);
    return recipients;
}

// Visits children from last to first and the node itself between those with a z-order of 0 or more
// and those below 0. Children with orders -1, 0 and 2 give 2, 0, the node, -1. This relies on
// getChildren() being sorted by that order.
void EventDispatcher::collect(Node& node, const Filter& wants, std::vector<Recipient>& recipients) {
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child)
        collect(**child, wants, recipients);
    for (const auto& listener : node.getListeners())
        if (wants(*listener))
            recipients.push_back({listener, node.weak_from_this()});
    for (; child != children.rend(); ++child)
        collect(**child, wants, recipients);
}

void EventDispatcher::notify(const Recipient& recipient, const std::function<void(const Listener&)>& deliver) const {
    const auto listener = recipient.listener.lock();
    const auto node = recipient.node ? recipient.node->lock() : nullptr;
    // A recipient without a node belongs to the dispatcher, while one whose node pointer has
    // expired was bound to a node that is gone, and is skipped.
    if (!listener || !listener->enabled || (recipient.node && !(node && node->isRunning())))
        return;
    const auto& registered = node ? node->getListeners() : listeners;
    // A removed listener may still be alive because its creator holds the pointer, so being alive
    // does not prove that it is registered.
    if (std::ranges::find(registered, listener) == registered.end())
        return;
    // Never read, but it keeps the nodes alive while the handler runs, which may detach them.
    const auto lineage = node ? node->holdLineage() : std::vector<NodePtr>();
    deliver(*listener);
}

template <class Handler, class Event>
void EventDispatcher::broadcast(Handler Listener::*handler, const Event& event) const {
    for (const auto& recipient : findRecipients([handler](const Listener& l) { return l.*handler != nullptr; }))
        notify(recipient, [&](const Listener& listener) { (listener.*handler)(event); });
}

void EventDispatcher::notifyClaimants(ActiveTouch active, TouchHandler handler) const {
    for (const auto& claimant : active.claimants)
        notify(claimant, [&](const Listener& listener) {
            // Claiming takes only onTouchBegan, so a claimant may lack this handler.
            if (listener.*handler)
                (listener.*handler)(active.touch);
        });
}

} // namespace ombrel
