// A callback of the game that the platform side sets off from a thread of its own.
#pragma once

#include <functional>

#include "engine/scene/scheduler.h"

namespace ombrel {

/// Only the main thread touches the stored callback, so it needs no lock. A slot lasts as long as the process.
template <class... Arguments>
class CallbackSlot {
public:
    /// Main thread only. The callback stays until the next one is stored.
    void store(std::function<void(Arguments...)> value) { callback = std::move(value); }

    /// Has the main thread run the callback, if there is one. Safe on any thread.
    void answer(Arguments... arguments) {
        Scheduler::getInstance().performInMainThread([this, arguments...] {
            // A copy, because the callback may store its successor.
            if (const auto current = callback)
                current(arguments...);
        });
    }

private:
    std::function<void(Arguments...)> callback;
};

} // namespace ombrel
