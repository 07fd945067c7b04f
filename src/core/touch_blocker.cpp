// Keeps the player's touches from the game while something plays out.
#include "core/touch_blocker.h"

#include <utility>

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace ombrel {
namespace {

/// A callback that is owed exactly one call.
class OwedCall {
public:
    explicit OwedCall(CompletionCallback callback) : callback(std::move(callback)) {}
    OwedCall(const OwedCall&) = delete;
    OwedCall& operator=(const OwedCall&) = delete;
    ~OwedCall() {
        // Not at once: whoever drops the last reference is busy taking a tree apart.
        if (callback)
            Scheduler::getInstance().performInMainThread([owed = std::move(callback)] { owed(false); });
    }

    void operator()(bool finished) {
        if (const auto owed = std::exchange(callback, nullptr))
            owed(finished);
    }

private:
    CompletionCallback callback;
};

} // namespace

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
    return guarded(*blocker, [layer = blocker.get()] { layer->removeFromParent(); });
}

std::function<void()> blockTouches() {
    if (const auto& scene = Director::getInstance().getRunningScene())
        return blockTouches(*scene);
    return [] {};
}

CompletionCallback blockTouchesUntil(CompletionCallback done, Node* parent) {
    const auto owed = std::make_shared<OwedCall>(
        [unblock = parent != nullptr ? blockTouches(*parent) : blockTouches(), done = std::move(done)](bool finished) {
            unblock();
            if (done)
                done(finished);
        });
    return [owed](bool finished) { (*owed)(finished); };
}

} // namespace ombrel
