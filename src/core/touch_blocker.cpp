// Keeps the player's touches from the game while something plays out.
#include "core/touch_blocker.h"

#include <utility>

#include "core/completion.h"
#include "engine/action/actions.h"
#include "engine/scene/director.h"

namespace ombrel {

// Covers a node or the running scene with a layer that swallows touches, and takes it off through
// a returned function, a completion callback or the end of an action. blockTouchesUntil combines
// blockTouches with exactlyOnce, whereas runBlocked lets the blocker carry the action and its own
// removal.
std::shared_ptr<Layer> createTouchBlocker() {
    auto blocker = Layer::create();
    blocker->setName(kTouchBlockerName);
    blocker->setLocalZOrder(kTouchBlockerZOrder);
    blocker->addListener({.onTouchBegan = [](const Touch&) { return true; }, .swallowsTouches = true});
    return blocker;
}

std::function<void()> blockTouches(Node& parent) {
    const auto blocker = createTouchBlocker();
    parent.addChild(blocker);
    // The closure holds a plain pointer and so does not keep the layer alive; the guard is there
    // for calls that come after the layer has gone.
    return guarded(*blocker, [layer = blocker.get()] { layer->removeFromParent(); });
}

std::function<void()> blockTouches() {
    if (const auto& scene = Director::getInstance().getRunningScene())
        return blockTouches(*scene);
    // Not an empty function, so callers can call the result without a check.
    return [] {};
}

CompletionCallback blockTouchesUntil(CompletionCallback done, Node* parent) {
    return exactlyOnce(
        [unblock = parent != nullptr ? blockTouches(*parent) : blockTouches(), done = std::move(done)](bool finished) {
            // Comes first, so that `done` may put up a blocker of its own.
            unblock();
            if (done)
                done(finished);
        });
}

void runBlocked(const ActionPtr& action, std::function<void()> done, Node* parent) {
    const auto blocker = createTouchBlocker();
    const auto finish = [done = std::move(done)](Node& self) {
        self.removeFromParent();
        if (done)
            done();
    };
    blocker->runAction(act::sequence({action, act::withTarget(finish)}));
    if (Node* host = parent != nullptr ? parent : Director::getInstance().getRunningScene().get())
        host->addChild(blocker);
    else
        finish(*blocker);
}

} // namespace ombrel
