// The engine log.
#include "engine/base/log.h"

#include <atomic>
#include <mutex>

#include "engine/base/immortal.h"

namespace ombrel::logging {
namespace {

struct Log {
    std::mutex mutex;
    Sink sink;
};

std::atomic<bool> enabled = false;

} // namespace

void setSink(Sink sink) {
    auto& log = immortal<Log>();
    const std::scoped_lock lock(log.mutex);
    enabled = static_cast<bool>(sink);
    log.sink = std::move(sink);
}

bool isEnabled() {
    return enabled.load(std::memory_order_relaxed);
}

void write(std::string_view line) {
    auto& log = immortal<Log>();
    const std::scoped_lock lock(log.mutex);
    if (log.sink)
        log.sink(line);
}

} // namespace ombrel::logging
