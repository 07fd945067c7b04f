// The callbacks of requests that wait for an answer from another thread.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/base/synchronized.h"

namespace ombrel {

/// Safe on any thread. No callback runs or is destroyed under the lock, so it may start a request under its own key.
template <class Callback>
class CallbackMap {
public:
    /// Replaces what was stored under the key.
    void store(const std::string& key, Callback callback) { std::swap((*entries.lock())[key], callback); }

    /// A copy of the callback; an empty one for an unknown key.
    Callback find(const std::string& key) {
        const auto locked = entries.lock();
        const auto entry = locked->find(key);
        return entry != locked->end() ? entry->second : Callback();
    }

    /// Removes the callback and hands it over; an empty one for an unknown key.
    Callback take(const std::string& key) {
        auto entry = entries.lock()->extract(key);
        return entry ? std::move(entry.mapped()) : Callback();
    }

    /// Removes the callback and runs it, if there is one.
    void answer(const std::string& key, const auto&... arguments) {
        if (const Callback callback = take(key))
            callback(arguments...);
    }

private:
    Synchronized<std::map<std::string, Callback>> entries;
};

} // namespace ombrel
