// The system's clock and its virtual stand-in.
#include "engine/base/clock.h"

#include "engine/base/immortal.h"

namespace ombrel {
namespace {

using Seconds = std::chrono::duration<double>;

class SystemClock final : public Clock {
public:
    double getSeconds() const override { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }
    WallTime getWallTime() const override { return std::chrono::system_clock::now(); }
};

/// Any fixed date would do: it makes runs in virtual time repeatable.
constexpr WallTime kVirtualStart = std::chrono::sys_days(std::chrono::June / 15 / 2026) + std::chrono::hours(12);

std::atomic<const Clock*> replacement = nullptr;

} // namespace

const Clock& Clock::getCurrent() {
    const Clock* clock = replacement;
    return clock != nullptr ? *clock : immortal<SystemClock>();
}

VirtualClock::VirtualClock() : wallTime(kVirtualStart) {
    replacement = this;
}

VirtualClock::~VirtualClock() {
    replacement = nullptr;
}

void VirtualClock::advance(double seconds) {
    elapsed += seconds;
    wallTime = wallTime.load() + std::chrono::round<WallTime::duration>(Seconds(seconds));
}

void VirtualClock::setWallTime(WallTime time) {
    wallTime = time;
}

} // namespace ombrel
