// Carries input and custom events to their listeners.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/variant.h"
#include "engine/input/listeners.h"

namespace ombrel {

class Node;

/// Events go first to the dispatcher's own listeners, oldest first, and then to those of the running scene's nodes,
/// in reverse drawing order and whether visible or not. A listener added during a delivery hears the next one.
class EventDispatcher {
public:
    static EventDispatcher& getInstance();

    /// Adds a listener that belongs to no node and stays until it is removed.
    std::shared_ptr<Listener> addListener(Listener listener);
    std::shared_ptr<Listener> addEventListener(std::string name, std::function<void(const Variant&)> onEvent);
    void removeListener(const std::shared_ptr<Listener>& listener);

    /// Every listener has run when this returns.
    void postEvent(std::string_view name, const Variant& userData = {});

    // Input, as the window or a test feeds it.

    void beginTouch(int id, Vec2 location);
    void moveTouch(int id, Vec2 location);
    void endTouch(int id, Vec2 location);
    void cancelTouches();
    void releaseKey(Key key);
    void typeText(const std::string& text);
    void accelerate(const Acceleration& sample);
    /// The samples of one hard shake, for a device that has no accelerometer.
    void shake();

    /// Samples are dropped until this is switched on.
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled = enabled; }
    /// While this is off, a finger that comes down beside another is not heard.
    void setMultiTouchEnabled(bool enabled) { multiTouchEnabled = enabled; }
    /// Switches touches, keys and text. Switching off cancels the touches that are down.
    void setInputEnabled(bool enabled);

private:
    /// A listener with the node that it is bound to, if any.
    struct Recipient {
        std::weak_ptr<Listener> listener;
        std::optional<std::weak_ptr<Node>> node;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<Recipient> claimants;
    };
    using Filter = std::function<bool(const Listener&)>;
    using TouchHandler = std::function<void(const Touch&)> Listener::*;

    std::vector<Recipient> findRecipients(const Filter& wants) const;
    static void collect(Node& node, const Filter& wants, std::vector<Recipient>& recipients);
    template <class Handler, class Event>
    void broadcast(Handler Listener::*handler, const Event& event) const;
    /// Runs `deliver` unless the listener has been removed or switched off, or its node has left the scene.
    void notify(const Recipient& recipient, const std::function<void(const Listener&)>& deliver) const;
    /// Takes a copy, because a handler may end the touch.
    void notifyClaimants(ActiveTouch active, TouchHandler handler) const;

    std::vector<std::shared_ptr<Listener>> listeners;
    std::map<int, ActiveTouch> touches;
    bool inputEnabled = true;
    bool multiTouchEnabled = true;
    bool accelerometerEnabled = false;
};

} // namespace ombrel
