// The engine log.
#include "engine/base/log.h"

#include <atomic>

#include "engine/base/immortal.h"
#include "engine/base/synchronized.h"

namespace ombrel::logging {
namespace {

using CurrentSink = Synchronized<Sink>;

std::atomic<bool> enabled = false;

} // namespace

void setSink(Sink sink) {
    const auto current = immortal<CurrentSink>().lock();
    enabled = static_cast<bool>(sink);
    *current = std::move(sink);
}

bool isEnabled() {
    return enabled.load(std::memory_order_relaxed);
}

void write(std::string_view line) {
    if (const auto sink = immortal<CurrentSink>().lock(); *sink)
        (*sink)(line);
}

} // namespace ombrel::logging
