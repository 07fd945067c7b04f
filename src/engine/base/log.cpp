// The engine log.
#include "engine/base/log.h"

#include <atomic>
#include <iostream>
#include <mutex>
#include <set>
#include <string>

#include "engine/base/immortal.h"
#include "engine/base/synchronized.h"

namespace ombrel::logging {
namespace {

using CurrentSink = Synchronized<Sink>;

// Kept beside the sink so that `isEnabled` can be asked for each log line without taking the lock.
std::atomic<bool> enabled = false;

struct Notices {
    Sink sink = [](std::string_view line) { std::cerr << "ombrel: " << line << '\n'; };
    // Whole lines are compared, so a notice with another number in it is told again.
    std::set<std::string, std::less<>> told;
};

} // namespace

void setSink(Sink sink) {
    const auto current = immortal<CurrentSink>().lock();
    // Read before the sink is moved from, and set under the lock so that flag and sink change
    // together.
    enabled = static_cast<bool>(sink);
    *current = std::move(sink);
}

bool isEnabled() {
    return enabled.load(std::memory_order_relaxed);
}

void write(std::string_view line) {
    // Tests the sink again, as it may have been emptied since the caller asked `isEnabled`. The
    // lock lasts through the call, which keeps lines apart.
    if (const auto sink = immortal<CurrentSink>().lock(); *sink)
        (*sink)(line);
}

void setNoticeSink(Sink sink) {
    immortal<Synchronized<Notices>>().lock()->sink = std::move(sink);
}

void notice(std::string_view line) {
    Sink sink;
    {
        const auto notices = immortal<Synchronized<Notices>>().lock();
        // The line counts as told from here on, even if the sink turns out to be empty.
        if (!notices->told.emplace(line).second)
            return;
        // Copied so that the sink runs after the lock on the notices is released.
        sink = notices->sink;
    }
    if (isEnabled()) {
        write(line);
    } else if (sink) {
        // One at a time: pictures are decoded on several threads, whose notices would otherwise run into each other.
        static std::mutex telling;
        const std::lock_guard lock(telling);
        sink(line);
    }
}

void forgetNotices() {
    immortal<Synchronized<Notices>>().lock()->told.clear();
}

} // namespace ombrel::logging
