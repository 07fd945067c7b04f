// Makes sure that whoever waits for a step hears of its end.
#include "core/completion.h"

#include <memory>
#include <utility>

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

CompletionCallback exactlyOnce(CompletionCallback done) {
    return [owed = std::make_shared<OwedCall>(std::move(done))](bool finished) { (*owed)(finished); };
}

} // namespace ombrel
